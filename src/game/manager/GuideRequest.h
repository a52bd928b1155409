#pragma once

#include <cstdint>
#include <string>

#include "game/manager/CheckServerManager.h"

/// A request that a lit guide control sends, whose reply moves the guide on. Should it fail, the guide would wait
/// for that reply for good: instead the player is told, and the step that was lit is lit again, so that the tap
/// can be made again. Outside a module the player is only told.
class GuideRequest : public Object {
public:
    /// Sends `command` through the in-game queue; `success` gets the reply as `callServer` gives it.
    static void send(const std::string& command, Value args, CheckServerManager::Reply success);

    explicit GuideRequest(std::int32_t step) : step_(step) {}

    /// Told when nothing else told the player: the request came to nothing, or its refusal has no text.
    static constexpr const char* FAILED = "未能完成，请再点一次";

private:
    void onFailed(const Value& code);

    // The step that was shown when the control was tapped.
    std::int32_t step_;
};
