#pragma once

#include "Call.h"
#include "Context.h"

/// The newbie guide's two commands: a module done, and whether a won mission's story is new to the player.
///
///   GUIDE {guideId}                           → {}; the account's guideId becomes the highest module done
///   GUIDE_STORYID {cfgRaidId}                 → {isFirst: 1 the first time for that mission, else 0}
class GuideCommands {
public:
    explicit GuideCommands(Context context) : context_(context) {}
    void enlist(CommandTable& table);

private:
    nlohmann::json done(const Call& call);
    nlohmann::json story(const Call& call);

    Context context_;
};
