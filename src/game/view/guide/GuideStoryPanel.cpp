/*
 * Plays a step's lines as a dialogue: getTalk loads the lines and portraits and shows the first
 * line, then each tap calls showLine until the lines run out. next_ is the index of the line to
 * come, and ended_, once set, stays set. finish is dispose followed by a call to the guide, so a
 * story cut short by dispose alone leaves the guide where it was.
 */
#include "GuideStoryPanel.h"

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/Cfg_newbie_guide.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
// Both portraits stand on the top edge of the text box, the character's on the right.
constexpr double SCREEN_WIDTH = 640;
constexpr double SCREEN_HEIGHT = 960;
constexpr double ABOVE_BOTTOM = 190;
constexpr const char* NAME_END = ":";
}  // namespace

GuideStoryPanel::GuideStoryPanel() {
    npc_ = addChild(make<IconLoader>());
    hero_ = addChild(make<IconLoader>());
    skin_ = addChild(Library::current().create(SYMBOL));
    box_ = skin_->part<Clip>("box");
    // The text box is the picture of that character id, under the texts.
    boxPicture_ = make<IconLoader>(Assets::npcHead(BOX_PICTURE));
    box_->addChildAt(boxPicture_, 0);
    name_ = box_->part<TextField>("nameText");
    talk_ = box_->part<TextField>("talkText");
    name_->setMouseEnabled(false);
    talk_->setMouseEnabled(false);
    // The portraits stand by their lower edge, which takes their height, so they are placed once a
    // picture has loaded.
    npc_->on(IconLoader::LOAD_COMPLETE, this, &GuideStoryPanel::placeNpc);
    hero_->on(IconLoader::LOAD_COMPLETE, this, &GuideStoryPanel::placeHero);
    on(MouseEvent::CLICK, this, &GuideStoryPanel::onTap);
}

void GuideStoryPanel::getTalk(std::int32_t guideCfgId) {
    // Without the step's row the lines stay as they were. On a new panel there are none, so
    // showLine ends the story at once and the guide moves on.
    if (auto step = ConfigManager::inst().getCFGById<Cfg_newbie_guide>(guideCfgId)) {
        lines_ = step->spirit;
        npcName_ = step->npcName;
        npc_->setUrl(Assets::npcHead(step->roleIconId));
    }
    hero_->setUrl(Assets::bigHead(HeroDataNew::inst().job, RoleData::inst().sex));
    next_ = 0;
    showLine();
}

void GuideStoryPanel::placeNpc(Event&) {
    // A picture 200 wide and 300 high goes to x 640 - 200 = 440 and y 960 - 300 - 190 = 470.
    npc_->setPosition(SCREEN_WIDTH - npc_->width(), SCREEN_HEIGHT - npc_->height() - ABOVE_BOTTOM);
}

void GuideStoryPanel::placeHero(Event&) { hero_->setPosition(0, SCREEN_HEIGHT - hero_->height() - ABOVE_BOTTOM); }

void GuideStoryPanel::onTap(MouseEvent&) {
    if (!ended_) showLine();
}

// Whoever speaks stands in front; the other waits behind the dim. An empty line ends the story as its end does.
void GuideStoryPanel::showLine() {
    if (next_ >= lines_.size() || lines_[next_].toText().empty()) return finish();
    line_ = lines_[next_++].toText();
    // Reading the first character needs a line that is not empty, which the check above ensures.
    bool hero = line_.front() == HERO_MARK;
    const Ref<IconLoader>& speaker = hero ? hero_ : npc_;
    const Ref<IconLoader>& listener = hero ? npc_ : hero_;
    setChildIndex(speaker.get(), numChildren() - 1);
    setChildIndex(listener.get(), 0);
    // The mark is cut from the shown text only; line_ keeps it.
    talk_->setText(hero ? line_.substr(1) : line_);
    name_->setText((hero ? RoleData::inst().name : npcName_) + NAME_END);
    name_->setTextFormat(ConfigManager::getStoryNameFormat());
    talk_->setTextFormat(ConfigManager::getStoryTalkFormat());
}

void GuideStoryPanel::finish() {
    // The panel leaves the screen before the guide moves on. No member is used after this call,
    // which gives up the parent's hold on the panel.
    dispose();
    GuideManager::inst().guideManeger();
}

void GuideStoryPanel::dispose() {
    if (ended_) return;
    ended_ = true;
    npc_->clear();
    hero_->clear();
    removeFromParent();
}
