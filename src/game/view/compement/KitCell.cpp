/*
 * Draws rewards and goods into cells that the caller owns, and keeps no state between calls.
 * Drawing only adds to a cell: a new picture joins those already in the holder, and a quality or
 * amount of 0 leaves the old one showing. A reused cell therefore has to be cleared before it is
 * drawn again.
 */
#include "KitCell.h"

#include <algorithm>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/data/cfg/CfgItem.h"
#include "game/manager/ConfigManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {
// Item rows of this type are pieces of a piece of equipment.
constexpr int FRAGMENT = 9;
constexpr const char* BADGE = "fragmentIcon";
}  // namespace

void KitCell::clear(Clip& cell) {
    cell.part<Container>("sp")->removeChildren();
    cell.part<Container>("topLayer")->removeChildren();
    cell.part<Clip>("quality")->setVisible(false);
    cell.part<TextField>("num")->setText("");
}

void KitCell::draw(Clip& cell, std::string path, int quality, std::int64_t amount, bool fragment) {
    auto picture = cell.part<Container>("sp")->addChild(make<IconLoader>(std::move(path)));
    picture->setMouseEnabled(false);
    if (fragment) badge(*cell.part<Container>("topLayer"));
    if (quality > 0) {
        auto frame = cell.part<Clip>("quality");
        // Capped at the clip's last frame: with 5 frames, a quality of 7 stops on 5.
        frame->gotoAndStop(std::min(quality, frame->totalFrames()));
        frame->setVisible(true);
    }
    if (amount > 0) cell.part<TextField>("num")->setText(std::to_string(amount));
}

void KitCell::drawItem(Clip& cell, std::int32_t cfgItemId, std::int64_t amount) {
    auto item = ConfigManager::inst().getCFGById<CfgItem>(cfgItemId);
    if (!item) {
        if (amount > 0) cell.part<TextField>("num")->setText(std::to_string(amount));
        return;
    }
    draw(cell, Assets::item(item->icon), item->quality, amount, item->type == FRAGMENT);
}

void KitCell::badge(Container& layer) {
    auto mark = layer.addChild(Library::current().create(BADGE));
    mark->setMouseEnabled(false);
    // A badge 30 wide goes to x = 70, so that it ends at the picture's edge at 100.
    mark->setX(SIZE - mark->width());
}
