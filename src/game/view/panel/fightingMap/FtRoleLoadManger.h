#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

class CommonEffectLoadVo;
class FtUnit;

/// Loads the battle's effects one after another before the first round, so that playback finds them ready.
class FtRoleLoadManger : public EventDispatcher {
public:
    static FtRoleLoadManger& inst();

    /// Puts an effect on the list unless it is there already.
    void add(const std::string& name, const std::string& folder);
    /// Loads the next effect of the list; with none left announces "LoadCompleteAll".
    void skillLoadCenter();
    void clearEffect();

    std::vector<Ref<CommonEffectLoadVo>> loadList;
    std::map<std::string, Ref<FtUnit>> effectDic;

    static constexpr const char* LOAD_COMPLETE_ALL = "LoadCompleteAll";

private:
    void onLoaded();

    Ref<FtUnit> loading_;
    std::string folder_;
};
