#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

/// What the player's records ask of the rest of the client: the in-game request queue, the message box with OK
/// and Cancel, the level-up effect with its newbie-guide module, the older model's level-up pop-up, and the panel
/// slot. Tests install links of their
/// own to answer them.
///
/// The plain links send commands through the in-game queue, ask through the shared message box, play the
/// level-up effect on the document object and close the guild list in the panel slot.
class RoleLinks : public Object {
public:
    /// The installed links, the plain ones until something is installed.
    static RoleLinks& current();
    static void install(Ref<RoleLinks> links);

    /// One signed in-game command under the wait indicator; `done` gets the reply's data on success only.
    virtual void callServer(const std::string& command, const Value& args, Callback<const Value&> done);
    /// A message box with OK and Cancel showing `htmlText`; OK runs `ok`, Cancel only closes the box.
    virtual void alert(const std::string& htmlText, Callback<> ok);
    /// The hero rose to `level`: the level-up effect over everything, then the guide module of that level.
    virtual void levelUp(int level);
    /// The older player record rose from `oldLevel` to `newLevel`: its level-up pop-up, which claims the reward.
    virtual void levelUpWindow(int oldLevel, int newLevel);
    /// Closes the open panel when it is the guild list of players without a guild.
    virtual void closeGuildList();
};
