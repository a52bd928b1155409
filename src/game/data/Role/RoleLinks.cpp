#include "RoleLinks.h"

#include "game/manager/CheckServerManager.h"
#include "platform/core/Runtime.h"

namespace {

/// Holds the installed links for the runtime.
class RoleLinksSlot : public Object {
public:
    Ref<RoleLinks> links = make<RoleLinks>();
};

}  // namespace

RoleLinks& RoleLinks::current() { return *Runtime::current().single<RoleLinksSlot>().links; }

void RoleLinks::install(Ref<RoleLinks> links) {
    if (!links) throw MissingError("no links to install");
    Runtime::current().single<RoleLinksSlot>().links = std::move(links);
}

void RoleLinks::callServer(const std::string& command, const Value& args, Callback<const Value&> done) {
    CheckServerManager::inst().callServer(command, args, std::move(done));
}

void RoleLinks::alert(const std::string&, Callback<>) { throw MissingError("no message box to ask the player"); }

void RoleLinks::levelUp(int) {}

void RoleLinks::closeGuildList() {}
