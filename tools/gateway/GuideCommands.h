#pragma once

#include "Call.h"
#include "Context.h"

/// The newbie guide's two reports. A module the client has finished is kept as the account's `guideId`, so
/// the next entry to the game starts the module after it and never repeats one; a mission's story is told
/// only the first time the client asks for it.
///
///   GUIDE {guideId}                    → {}
///   GUIDE_STORYID {cfgRaidId}          → {isFirst: 1 the first time for that mission, else 0}
class GuideCommands {
public:
    explicit GuideCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json finish(const Call& call);
    nlohmann::json story(const Call& call);

    Context context_;
};
