#include "GuideRequest.h"

#include "game/manager/CommandFailure.h"
#include "game/manager/GuideManager.h"

void GuideRequest::send(const std::string& command, Value args, CheckServerManager::Reply success) {
    auto request = make<GuideRequest>(GuideManager::inst().currentGuideId_In);
    CheckServerManager::inst().callServerOrFail(command, std::move(args), std::move(success),
                                                {request, &GuideRequest::onFailed});
}

// A refusal with a text of its own has had its toast from the queue.
void GuideRequest::onFailed(const Value& code) {
    if (code.isNone() || !CommandFailure::textOf(code)) CommandFailure::toast(FAILED);
    GuideManager::inst().relight(step_);
}
