/*
 * Fills the skill screen from the store as it is built: skills into numbered cells, placed ones
 * into two groups of slots. A tap on a cell marks it and opens one shared tip, whose upgrade event
 * comes back to onSkillUp. A press on a filled slot lifts an icon that follows the finger, and
 * letting go asks the server to take the skill out; removeSucces then empties the slot. Three
 * records have to agree: the map from slot to skill, the battle's list in SkillManager and each
 * skill's idx. placeSkill and removeSucces update all three together.
 */
#include "SkillPanelNew.h"

#include <algorithm>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/events/skillUpEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/SkillManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "skillTips.h"

namespace {

constexpr const char* SKIN = "skillPanelNew";
constexpr const char* CELL_PREFIX = "skill_";

using R = ReplyReader;

// The run's preset map, outside any one screen.
class PresetSlots : public Object {
public:
    // Slot name, such as "skill_6", to the id of the skill in it; 0 stands for an empty slot.
    std::map<std::string, std::int32_t> slots;
};

// Null for a skill the store does not hold, so a caller with an id from elsewhere has to check.
Ref<skillDataNew> learned(std::int32_t skillId) {
    auto& dic = SkillManager::inst().skillDic;
    auto found = dic.find(skillId);
    return found == dic.end() ? Ref<skillDataNew>() : found->second;
}

// The slots of a skill's group: 1 to 4 for an active skill, 5 to 8 for any other.
std::pair<int, int> groupOf(const skillDataNew& skill) {
    int first = skill.cfgSkill->skillType == SkillPanelNew::ACTIVE ? SkillPanelNew::FIRST_ACTIVE_SLOT
                                                                   : SkillPanelNew::FIRST_PASSIVE_SLOT;
    // Both ends belong to the group: 5 + 4 - 1 gives 8 as the last passive slot.
    return {first, first + SkillPanelNew::SLOTS_A_GROUP - 1};
}

// Its last entry: a skill placed twice leaves once.
void dropFromPreset(std::int32_t skillId) {
    auto& list = SkillManager::inst().skillIdArr;
    auto last = std::find(list.rbegin(), list.rend(), skillId);
    // A reverse iterator's base() lies one element further on, hence the step before it. In {7, 9,
    // 7} the search for 7 stops at index 2, next moves to index 1, and the base of that is index 2
    // again, the element to erase.
    if (last != list.rend()) list.erase(std::next(last).base());
}

Ref<IconLoader> skillIcon(std::int32_t skillId, double x, double y) {
    auto icon = make<IconLoader>(Assets::skill(skillId));
    icon->setPosition(x, y);
    return icon;
}

}  // namespace

std::map<std::string, std::int32_t>& SkillPanelNew::skill_IdDic() {
    return Runtime::current().single<PresetSlots>().slots;
}

SkillPanelNew::SkillPanelNew() {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("panel_bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &SkillPanelNew::onClose);
    points_ = skin_->part<TextField>("skill_nun");
    points_->setText(std::to_string(RoleData::inst().skillPoint));
    for (int n = 1; n <= CELLS; ++n) {
        auto c = cell(n);
        c->part<TextField>("level")->setText("1");
        c->setVisible(false);
    }
    auto& presets = skill_IdDic();
    // Below this level the fourth slot of each group, 4 and 8, shows its lock.
    bool shut = HeroDataNew::inst().level() < LAST_SLOTS_LEVEL;
    for (int n = 1; n <= LAST_SLOT; ++n) {
        auto s = slot(n);
        s->on(MouseEvent::MOUSE_DOWN, this, &SkillPanelNew::onSlotPress);
        // The map outlives the screen, so it is emptied before the loop below fills it. An id left
        // from an earlier opening would look to placeSkill like a skill being pushed out, and that
        // skill's idx would be set to 0.
        presets[slotName(n)] = 0;
        s->part<DisplayObject>("lock")->setVisible(shut && (n == SLOTS_A_GROUP || n == LAST_SLOT));
    }
    // Two lists with the same name: SkillManager's holds the placed skills for the battle,
    // UIManager's the skills shown in the cells, in cell order. Both are filled again below and
    // would hold doubles if they were not cleared.
    SkillManager::inst().skillIdArr.clear();
    UIManager::inst().skillIdArr.clear();
    // A skill the table lacks has neither a cell nor a slot; one past the cells keeps its slot.
    for (const auto& [id, skill] : SkillManager::inst().skillDic) {
        if (!skill->cfgSkill) continue;
        if (nextCell_ <= CELLS) setSkillGrid(id);
        if (skill->idx > 0) setSkillYushe(id, skill->idx);
    }
}

Ref<Clip> SkillPanelNew::cell(int n) const { return skin_->part<Clip>(slotName(n)); }

Ref<Clip> SkillPanelNew::slot(int n) const {
    // The numbers run on through both groups, so slot 5 is the first one inside "skill_beidong".
    const char* group = n < FIRST_PASSIVE_SLOT ? "skill_zhudong" : "skill_beidong";
    return skin_->part<Clip>(group)->part<Clip>(slotName(n));
}

// Needs a learned skill and a free cell, neither of which is checked here. The id is pushed in
// step with nextCell_, so cell n always shows entry n - 1 of the list; onCellTap and onSkillUp
// count on that.
void SkillPanelNew::setSkillGrid(std::int32_t skillId) {
    auto c = cell(nextCell_);
    c->setVisible(true);
    c->part<Container>("icon")->addChild(skillIcon(skillId, CELL_ICON_X, CELL_ICON_Y));
    c->part<TextField>("level")->setText(std::to_string(learned(skillId)->level));
    UIManager::inst().skillIdArr.push_back(skillId);
    ++nextCell_;
    c->on(MouseEvent::CLICK, this, &SkillPanelNew::onCellTap);
}

// Changes the records only, not the picture, and returns the slot's name, or the empty text when
// it refuses. All checks come before the first change, so a refusal leaves everything as it was: a
// passive skill with index 3 falls outside 5 to 8 and is turned away.
std::string SkillPanelNew::placeSkill(std::int32_t skillId, std::int32_t index) {
    auto skill = learned(skillId);
    if (!skill || !skill->cfgSkill) return "";
    auto [first, last] = groupOf(*skill);
    if (index < first || index > last) return "";
    std::string name = slotName(index);
    auto& presets = skill_IdDic();
    // The battle reads the preset list: a skill pushed out of its slot is out of the battle too, and one placed
    // again where it was is there once.
    if (std::int32_t before = presets[name]; before != 0) {
        presets[name] = 0;
        dropFromPreset(before);
        // This comes before the new idx is written below. When a skill is placed again in its own
        // slot, `out` and `skill` are the same record, and the other order would leave it at 0.
        if (auto out = learned(before)) out->idx = 0;
    }
    presets[name] = skillId;
    SkillManager::inst().skillIdArr.push_back(skillId);
    skill->idx = index;
    return name;
}

bool SkillPanelNew::setSkillYushe(std::int32_t skillId, std::int32_t index) {
    if (placeSkill(skillId, index).empty()) return false;
    auto holder = slot(index)->part<Container>("icon");
    // The slot shows one icon, so the previous one goes first.
    holder->removeChildren();
    holder->addChild(skillIcon(skillId, SLOT_ICON_X, SLOT_ICON_Y));
    return true;
}

void SkillPanelNew::onCellTap(MouseEvent& e) {
    if (guideLock_) return;
    auto& shown = UIManager::inst().skillIdArr;
    for (int n = 1; n <= int(shown.size()); ++n) {
        auto c = cell(n);
        bool tapped = c.get() == e.currentTarget();
        // The loop runs through all shown cells, even past the tapped one, to take the mark off
        // the others.
        c->part<DisplayObject>("select")->setVisible(tapped);
        if (!tapped) continue;
        currentCell_ = n;
        auto skill = learned(shown[std::size_t(n - 1)]);
        if (!skill) continue;
        // One tip serves every cell; making it only once also keeps its upgrade listener single.
        if (!tip_) {
            tip_ = skin_->addChild(make<skillTips>(*this));
            tip_->on(skillTips::SKILL_UP_EVENT, this, &SkillPanelNew::onSkillUp);
        }
        // A guided upgrade took the tip off for good.
        if (!tip_->gone()) {
            skin_->setChildIndex(tip_.get(), skin_->numChildren() - 1);
            tip_->show(skill);
            placeTip(*c, skin_->globalToLocal({e.stageX, e.stageY}).x);
        }
    }
    GuideManager::inst().guideManeger();
}

// Beside the cell, on the side of the skin away from the tap.
void SkillPanelNew::placeTip(const Clip& c, double tapX) {
    double width = tip_->skin()->width();
    bool leftHalf = tapX < SKIN_WIDTH / 2;
    // In the left half the tip's left edge stands TIP_OFFSET from the cell's x; in the right half
    // its right edge stands there, so the tip extends leftward.
    tip_->setPosition(leftHalf ? c.x() + TIP_OFFSET : c.x() + TIP_OFFSET - width, c.y() + TIP_OFFSET);
}

// The reply names its skill: its own cell shows the level, whichever cell was tapped since.
void SkillPanelNew::onSkillUp(skillUpEvent& e) {
    points_->setText(std::to_string(e.skillPoint));
    auto& shown = UIManager::inst().skillIdArr;
    auto at = std::find(shown.begin(), shown.end(), e.cfgSkillId);
    // List positions count from 0 and cells from 1: a skill found at position 2 is in cell 3. A
    // skill without a cell only updates the points.
    if (at != shown.end())
        cell(int(at - shown.begin()) + 1)->part<TextField>("level")->setText(std::to_string(e.level));
}

void SkillPanelNew::onSlotPress(MouseEvent& e) {
    if (guideLock_ || !stage()) return;
    auto pressed = Ref<Clip>(dynamic_cast<Clip*>(e.currentTarget()));
    if (!pressed) return;
    pressX_ = e.stageX;
    pressY_ = e.stageY;
    // The clip's own name doubles as the key into the preset map.
    pressedSlot_ = pressed->name();
    // The toast does not end the press: a skill held in a locked slot can still be taken out.
    if (pressed->part<DisplayObject>("lock")->visible())
        UIManager::inst().info(Utils::getHtmlText(LOCKED_TOAST, LOCKED_COLOUR));
    std::int32_t held = skill_IdDic()[pressedSlot_];
    if (held == 0) return;
    takeOutId_ = held;
    if (!proxy_) proxy_ = make<Sprite>();
    proxy_->addChild(skillIcon(held, 0, 0));
    Point at = skin_->globalToLocal({pressX_, pressY_});
    proxy_->setPosition(at.x - PROXY_OFFSET, at.y - PROXY_OFFSET);
    // The icon lies under the finger and must not become the target of its events.
    proxy_->setMouseEnabled(false);
    proxy_->setMouseChildren(false);
    skin_->addChild(proxy_);
    // A second press before the release keeps the stage listeners already in place.
    if (following_) return;
    following_ = true;
    stage()->on(MouseEvent::MOUSE_MOVE, this, &SkillPanelNew::onFingerMove);
    stage()->on(MouseEvent::RELEASE_OUTSIDE, this, &SkillPanelNew::onFingerUp);
}

void SkillPanelNew::onFingerMove(MouseEvent& e) {
    Point at = skin_->globalToLocal({e.stageX, e.stageY});
    proxy_->setPosition(at.x - PROXY_OFFSET, at.y - PROXY_OFFSET);
}

// Wherever the finger lets go, also where it pressed: the skill comes out.
void SkillPanelNew::onFingerUp(MouseEvent&) {
    stopFollowing();
    if (proxy_ && proxy_->parent()) proxy_->removeFromParent();
    // Nothing is emptied yet: the slot keeps its skill and icon until the server's reply reaches
    // removeSucces.
    CheckServerManager::inst().callServer(ServiceName::SKILL_DWON, {{"cfgSkillId", takeOutId_}},
                                          {this, &SkillPanelNew::removeSucces});
}

void SkillPanelNew::stopFollowing() {
    if (!following_) return;
    following_ = false;
    if (!stage()) return;
    stage()->off(MouseEvent::MOUSE_MOVE, this, &SkillPanelNew::onFingerMove);
    stage()->off(MouseEvent::RELEASE_OUTSIDE, this, &SkillPanelNew::onFingerUp);
}

// The slot that holds the reply's skill empties, whichever was pressed since.
void SkillPanelNew::removeSucces(const Value& reply) {
    std::int32_t id = R::number(reply["cfgSkillId"], R::COUNT, "the skill taken out");
    auto skill = learned(id);
    if (!skill) return;
    for (auto& [name, held] : skill_IdDic()) {
        if (held != id) continue;
        held = 0;
        // The number behind the prefix picks the clip: "skill_6" gives slot 6.
        slot(std::stoi(name.substr(std::char_traits<char>::length(CELL_PREFIX))))
            ->part<Container>("icon")
            ->removeChildren();
    }
    // With idx at 0 the next opening leaves the skill out of the slots.
    skill->idx = 0;
    dropFromPreset(id);
}

void SkillPanelNew::onClose() {
    // Has to come before the panel closes, while stage() can still be reached to take the
    // listeners off.
    stopFollowing();
    UIManager::inst().openPanelInMain<SkillPanelNew>(true);
    GuideManager::inst().guideManeger();
}

void SkillPanelNew::skillGuideBtn(const std::string& buttonName) {
    auto main = Main::instance();
    if (!main) return;
    if (buttonName == GuideManager::skill) {
        main->guide(cell(1));
    } else if (buttonName == GuideManager::skillTipsUseBtn || buttonName == GuideManager::skillTipsUpBtn) {
        // The tip's buttons can be lit only while the tip is on display; otherwise the step lights
        // nothing.
        if (tip_ && tip_->parent()) main->guide(tip_->guideButton(buttonName));
    } else if (buttonName == GuideManager::closeBtn) {
        // From here cells and slots ignore taps, which leaves the close button as the way on.
        guideLock_ = true;
        main->guide(closeBtn_->display());
    }
}
