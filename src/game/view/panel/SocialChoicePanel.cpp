#include "SocialChoicePanel.h"

#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/friends/FriendsPanel.h"
#include "game/view/panel/mail/EmailPanel.h"
#include "game/view/panel/union/UnionBasePanel.h"
#include "game/view/panel/union/UnionListPanel.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
constexpr const char* SKIN = "socialChoice";
constexpr const char* NEWS_DOT = "helpPoint";
// The poll's red-dot flag of the mail button.
constexpr std::size_t MAIL_NEWS = 6;
}  // namespace

SocialChoicePanel::SocialChoicePanel() {
    skin_ = addChild(Library::current().create(SKIN));
    friendBtn_ = make<SoundButton>(skin_->part<Clip>("friendBtn"));
    unionBtn_ = make<SoundButton>(skin_->part<Clip>("unionBtn"));
    homeBtn_ = make<SoundButton>(skin_->part<Clip>("homeBtn"));
    friendBtn_->on(MouseEvent::CLICK, this, &SocialChoicePanel::onFriends);
    unionBtn_->on(MouseEvent::CLICK, this, &SocialChoicePanel::onGuild);
    homeBtn_->on(MouseEvent::CLICK, this, &SocialChoicePanel::onMail);
    markMail();
    on(Event::ADDED, this, &SocialChoicePanel::onAdded);
}

// Before the first world poll there is no list, and the mail button has no dot.
void SocialChoicePanel::markMail() {
    const Value& prompt = UpdateData::inst().prompt();
    if (!prompt.isList() || prompt.size() <= MAIL_NEWS || prompt[MAIL_NEWS] != Value(1)) return;
    Ref<Clip> button = homeBtn_->display();
    double width = button->width();
    auto dot = button->addChild(Library::current().create(NEWS_DOT));
    dot->setMouseEnabled(false);
    dot->setPosition(width - dot->width(), 0);
}

void SocialChoicePanel::onAdded(Event& e) {
    if (e.target() != this) return;
    off(Event::ADDED, this, &SocialChoicePanel::onAdded);
    setPosition(X, Y);
    on(MouseEvent::CLICK, this, &SocialChoicePanel::onTap);
}

// A tap beside the buttons closes the chooser.
void SocialChoicePanel::onTap(MouseEvent& e) {
    if (onButton(e) || isGuide_) return;
    UIManager::inst().openPanelInMain<SocialChoicePanel>(true);
}

void SocialChoicePanel::onFriends() {
    if (!isGuide_) FriendsPanel::open();
}

// A hero without a guild is shown the guilds to join or found; a member, the guild's window.
void SocialChoicePanel::onGuild() {
    if (isGuide_) return;
    if (RoleData::inst().legionId == 0)
        UIManager::inst().openPanelInMain<UnionListPanel>();
    else
        UnionBasePanel::open();
}

// The mailbox takes the chooser's place; a guide step on it goes on in the mailbox.
void SocialChoicePanel::onMail() {
    UIManager::inst().openPanelInMain<EmailPanel>();
    GuideManager::inst().guideManeger();
}

void SocialChoicePanel::guide(const std::string& button) {
    if (button != GuideManager::emailPanelBtn) return;
    isGuide_ = true;
    if (auto main = Main::instance()) main->guide(homeBtn_->display());
}

bool SocialChoicePanel::onButton(const MouseEvent& e) const {
    const DisplayObject* buttons[] = {friendBtn_->display().get(), unionBtn_->display().get(),
                                      homeBtn_->display().get()};
    for (auto* at = dynamic_cast<const DisplayObject*>(e.target()); at && at != this; at = at->parent())
        for (const DisplayObject* button : buttons)
            if (at == button) return true;
    return false;
}
