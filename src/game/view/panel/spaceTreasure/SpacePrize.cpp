/*
 * Draws a prize into a cell and gives its reward's name. Both go through the same two steps, from
 * the prize's index to its "cfg_random" row and from there to the reward's record, whose concrete
 * type decides the picture and the name.
 */
#include "SpacePrize.h"

#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/cfg/CfgRandom.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ItemCenter.h"
#include "game/view/panel/ectype/EctypeGoods.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {
constexpr int BEST_QUALITY = 5;

// Empty when the prize has no row, so callers need one check for the reward.
Ref<Record> rewardOf(std::int32_t index) {
    auto prize = ConfigManager::inst().getCFGById<CfgRandom>(index);
    return prize ? ItemCenter::inst().getCFGDataById(prize->rewardItems) : Ref<Record>();
}
}  // namespace

void SpacePrize::clear(Clip& cell) {
    cell.part<Container>("sp")->removeChildren();
    cell.part<Clip>("grid")->part<Container>("topLayer")->removeChildren();
    cell.part<Clip>("quality")->setVisible(false);
    cell.part<TextField>("num")->setText("");
}

bool SpacePrize::draw(Clip& cell, std::int32_t index) {
    clear(cell);
    auto prize = ConfigManager::inst().getCFGById<CfgRandom>(index);
    Ref<Record> reward = rewardOf(index);
    if (!prize || !reward) return false;
    auto picture = cell.part<Container>("sp");
    if (auto card = reward.as<CfgCard>()) {
        EctypeGoods::layCard(card->icon, *picture);
    } else {
        EctypeGoods::lay(*reward, *picture, *cell.part<Clip>("grid")->part<Container>("topLayer"));
        // Only qualities 1 to 5 have a frame to show: 3 stops the clip at frame 3, while 0 or 6
        // leaves it hidden and its position untouched.
        int quality = EctypeGoods::quality(*reward);
        auto frame = cell.part<Clip>("quality");
        frame->setVisible(quality >= 1 && quality <= BEST_QUALITY);
        if (frame->visible()) frame->gotoAndStop(quality);
    }
    cell.part<TextField>("num")->setText(std::to_string(prize->rewardItemAmounts));
    return true;
}

std::string SpacePrize::name(std::int32_t index) {
    Ref<Record> reward = rewardOf(index);
    // The first type that matches gives the name; a reward of any other type has none and falls
    // through to the empty text.
    if (auto item = reward.as<CfgItem>()) return item->name;
    if (auto equipment = reward.as<CfgEquipment>()) return equipment->name;
    if (auto card = reward.as<CfgCard>()) return card->name;
    return "";
}
