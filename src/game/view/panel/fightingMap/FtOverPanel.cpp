/*
 * Builds the whole result screen in its constructor: veil, skin, the stars of a victory, the quit
 * button, then the reward. The reward goes two separate ways, into the player's records and into
 * the texts and cells of the skin. After that two events drive the panel: frame events until the
 * stars settle, and the click that hides it and dispatches QUIT.
 */
#include "FtOverPanel.h"

#include <algorithm>
#include <string>

#include "framework/core/Config.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/view/panel/ectype/EctypeGoods.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "FightingPanelJiesuan";
constexpr const char* STARS = "FightingPanel_starMc";
constexpr const char* CELL = "itemGridNew";
constexpr std::uint32_t DIM_COLOR = 0x000000;
constexpr double DIM_ALPHA = 0.5;
constexpr int THREE_STARS_ABOVE = 70;
constexpr int TWO_STARS_ABOVE = 40;
// Each star springs in over ten frames and has settled half-way through them.
constexpr int FRAMES_A_STAR = 10;
constexpr int SETTLED_EARLY = 5;
constexpr int MIN_STARS = 1;
constexpr int MAX_STARS = 3;
// The gains are toasted under the panel, where they cover neither the banner nor the stars.
constexpr double GAIN_TOASTS_Y = 750;

enum Kind { CARD, ITEM, EQUIPMENT };
}  // namespace

// Making a panel has a lasting effect: a second one made with the same reward credits it again.
// With no reward nothing is credited and the skin's texts stay as they came.
FtOverPanel::FtOverPanel(const Value& reward, bool result, int stars) {
    dim();
    skin_ = addChild(Library::current().create(SKIN));
    skin_->setY(SKIN_Y);
    if (result) showStars(stars);
    quitBtn_ = make<SoundButton>(skin_->part<Clip>(QUIT));
    quitBtn_->on(MouseEvent::CLICK, this, &FtOverPanel::onQuit);
    if (!reward.isNone() && !reward.isNull()) {
        creditReward(reward);
        showReward(reward);
    }
    skin_->part<DisplayObject>("defeated")->setVisible(!result);
    skin_->part<DisplayObject>("victory")->setVisible(result);
}

// The percentage is cut to a whole number before comparing, and both limits are exclusive: 709 of
// 1000 HP gives 70 and so two stars, 710 gives 71 and three. A start of zero or less returns
// first, which also keeps the division from a zero divisor.
int FtOverPanel::starsFor(std::int64_t remaining, std::int64_t start) {
    if (start <= 0) return MIN_STARS;
    std::int64_t percent = remaining * 100 / start;
    if (percent > THREE_STARS_ABOVE) return 3;
    if (percent > TWO_STARS_ABOVE) return 2;
    return 1;
}

Ref<Clip> FtOverPanel::fightingGuide(std::string_view button) const {
    return button == QUIT ? quitBtn_->display() : Ref<Clip>();
}

// The battle stays in sight under the result, but no tap reaches it.
void FtOverPanel::dim() {
    Graphics& veil = graphics();
    veil.beginFill(DIM_COLOR, DIM_ALPHA);
    veil.drawRect(0, 0, Config::gameWidth(), Config::gameHeight());
    veil.endFill();
}

void FtOverPanel::showStars(int stars) {
    stars_ = skin_->addChild(Library::current().create(STARS));
    stars_->setPosition(STARS_X, STARS_Y);
    // The target lies half-way through the last earned star: 3 stars give 10 * 3 - 5 = 25, 1 gives
    // 5. Clamping sends 0 stars to frame 5 as well.
    lastStarFrame_ = FRAMES_A_STAR * std::clamp(stars, MIN_STARS, MAX_STARS) - SETTLED_EARLY;
    stars_->setLoops(false);
    stars_->on(Event::ENTER_FRAME, this, &FtOverPanel::onStarFrame);
    stars_->gotoAndPlay(1);
}

void FtOverPanel::onStarFrame(Event&) {
    // Compares by order, not equality, so a clip that has run past the target is still caught and
    // set back to it.
    if (stars_->currentFrame() < lastStarFrame_) return;
    stars_->gotoAndStop(lastStarFrame_);
    stars_->off(Event::ENTER_FRAME, this, &FtOverPanel::onStarFrame);
}

void FtOverPanel::onQuit(Event&) {
    setVisible(false);
    dispatch(QUIT);
}

// Adds to the current totals, so it must run once per reward. The goods are handed over whole,
// including those that find no cell on the panel.
void FtOverPanel::creditReward(const Value& reward) {
    HeroDataNew& hero = HeroDataNew::inst();
    RoleData& role = RoleData::inst();
    hero.setExperience(hero.experience() + reward["rewardExp"].toInt());
    role.setSilver(role.silver() + reward["rewardSilver"].toInt());
    role.skillPoint += reward["rewardSkillPoint"].toInt();
    ItemCenter::inst().getReward(reward["reward"], GAIN_TOASTS_Y);
}

void FtOverPanel::showReward(const Value& reward) {
    for (const Ref<Clip>& cell : cells_) cell->removeFromParent();
    cells_.clear();
    skin_->part<TextField>("money")->setText(std::to_string(reward["rewardSilver"].toInt()));
    skin_->part<TextField>("experience")->setText(std::to_string(reward["rewardExp"].toInt()));
    skin_->part<TextField>("skill")->setText(std::to_string(reward["rewardSkillPoint"].toInt()));
    const Value& goods = reward["reward"];
    // The three kinds share the six places in this order: four cards and three items show four
    // cards, two items and no equipment.
    for (const auto& entry : goods["cardRewardList"].items()) addCell(CARD, entry["cfgId"].toInt());
    for (const auto& entry : goods["itemRewardList"].items()) addCell(ITEM, entry["cfgId"].toInt());
    for (const auto& entry : goods["equipRewardList"].items()) addCell(EQUIPMENT, entry["cfgId"].toInt());
}

// A reward whose table row is missing still takes its place, without a picture.
void FtOverPanel::addCell(int kind, std::int32_t cfgId) {
    if (cells_.size() >= MAX_CELLS) return;
    Ref<Clip> cell = skin_->addChild(Library::current().create(CELL));
    // The cell is not yet in cells_, so the size is its index: the first stands at 35, the third
    // two cell widths further.
    cell->setPosition(CELLS_X + double(cells_.size()) * cell->width(), CELLS_Y);
    cells_.push_back(cell);
    auto picture = cell->part<Container>("sp");
    if (kind == CARD) {
        EctypeGoods::layCard(cfgId, *picture);
        return;
    }
    auto row = kind == ITEM ? ConfigManager::inst().getCFGById<CfgItem>(cfgId).as<Record>()
                            : ConfigManager::inst().getCFGById<CfgEquipment>(cfgId).as<Record>();
    if (row) EctypeGoods::lay(*row, *picture, *cell->part<Container>("topLayer"));
}
