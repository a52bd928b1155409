/*
 * Forwards what the player records ask for to the managers and views that carry it out. All calls
 * go through the one object held in a runtime-wide slot, which starts with the plain links and can
 * be exchanged by install.
 */
#include "RoleLinks.h"

#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
#include "game/view/compement/Alert.h"
#include "game/view/compement/LevelUpEffect.h"
#include "game/view/panel/role/RoleLevelUp.h"
#include "game/view/panel/union/UnionListPanel.h"
#include "platform/core/Runtime.h"

namespace {

/// Holds the installed links for the runtime.
class RoleLinksSlot : public Object {
public:
    Ref<RoleLinks> links = make<RoleLinks>();
};

/// Hands the message box's OK to an answer that takes no argument.
class PlainAnswer : public Object {
public:
    explicit PlainAnswer(Callback<> ok) : ok_(std::move(ok)) {}
    void answer(const Value&) { ok_(); }

private:
    Callback<> ok_;
};

}  // namespace

// The slot owns the object, so a caller should fetch the links for each use and not keep the
// reference past an install, which may destroy them.
RoleLinks& RoleLinks::current() { return *Runtime::current().single<RoleLinksSlot>().links; }

void RoleLinks::install(Ref<RoleLinks> links) {
    // Refused here because current() dereferences the slot without a check.
    if (!links) throw MissingError("no links to install");
    Runtime::current().single<RoleLinksSlot>().links = std::move(links);
}

void RoleLinks::callServer(const std::string& command, const Value& args, Callback<const Value&> done) {
    CheckServerManager::inst().callServer(command, args, std::move(done));
}

void RoleLinks::alert(const std::string& htmlText, Callback<> ok) {
    Alert::show(htmlText, Alert::OK_CANCEL, {make<PlainAnswer>(std::move(ok)), &PlainAnswer::answer});
}

void RoleLinks::levelUp(int level) {
    LevelUpEffect::play();
    GuideManager::inst().levelUpGuide(level);
}

void RoleLinks::levelUpWindow(int oldLevel, int newLevel) {
    std::vector<std::int32_t> levels = {oldLevel, newLevel};
    RoleLevelUp::instance().setData(levels);
}

void RoleLinks::closeGuildList() { UnionListPanel::closeIfOpen(); }
