/*
 * Draws the forge's cells and attribute previews into skins that the caller owns; nothing is
 * remembered between calls. An instance record is first turned into its table row by id through
 * rowOf, and the row then supplies icon, quality and attribute ranges. Pictures and badges are
 * added to what a cell already holds, so a cell that is used again has to pass through empty
 * first. The preview functions likewise write only the lines they have data for, so clearPreview
 * has to come before them or lines of the previous piece stay.
 */
#include "ForgeCells.h"

#include <algorithm>
#include <cmath>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/events/CustomEvent.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/utils/Utils.h"
#include "game/view/tips/EquipLines.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* LIST_CELL = "forgeGrid";
constexpr const char* BADGE = "fragmentIcon";
constexpr const char* UNKNOWN_ROLL = "    ??? ?????";

// Labels by attribute id − 1, padded to one width with ideographic (U+3000) and plain blanks.
constexpr const char* ATT_NAMES[] = {
    "生命值　 ", "攻击　　 ", "魔力　　 ", "灵力　　 ", "防御力　 ",
    "魔御力　 ", "命中　　 ", "物理躲避 ", "魔法躲避 ", "速度　　 ",
};
constexpr const char* WIDE_HEALTH = "生命值　  ";

void setText(Clip& skin, const std::string& name, const std::string& text) {
    skin.part<TextField>(name)->setText(text);
}

// The quality number is itself the frame number of the clip. The frame is made visible again
// because empty hides it.
void showQuality(Clip& cell, int quality) {
    auto frame = cell.part<Clip>("quality");
    frame->gotoAndStop(quality);
    frame->setVisible(true);
}

// Health shows its maximum alone, rates a percentage range and the rest a range of whole numbers.
// At factor 1.5, health from 100 to 200 reads 300, while attack from 10 to 20 reads 15 - 30.
std::string baseLine(int type, double min, double max, double factor, bool wideHealth) {
    std::string value;
    if (type == HeroManager::ATTR_HEALTHPOINT)
        value = std::to_string(EquipLines::wholeScaled(max, factor));
    else if (EquipLines::isRate(type))
        value = Utils::percentText(min * factor) + " - " + Utils::percentText(max * factor);
    else
        value = std::to_string(EquipLines::wholeScaled(min, factor)) + " - " +
                std::to_string(EquipLines::wholeScaled(max, factor));
    return ForgeCells::getAttName(type, wideHealth) + value;
}

}  // namespace

void ForgeCells::empty(Clip& cell) {
    auto quality = cell.part<Clip>("quality");
    quality->gotoAndStop(1);
    quality->setVisible(false);
    cell.part<Container>("sp")->removeChildren();
    cell.part<Container>("topLayer")->removeChildren();
    cell.part<TextField>("lev")->setText("");
    cell.part<TextField>("num")->setText("");
}

void ForgeCells::showEquipment(Clip& cell, const EquipmentData& eqp) {
    if (auto row = rowOf(eqp)) showEquipmentRow(cell, *row);
    cell.part<TextField>("lev")->setText(levelText(eqp.level));
}

void ForgeCells::showEquipmentRow(Clip& cell, const CfgEquipment& row) {
    cell.part<Container>("sp")->addChild(make<IconLoader>(Assets::equip(row.icon)));
    showQuality(cell, row.quality);
}

void ForgeCells::showItem(Clip& cell, const CfgItem& row) {
    bool fragment = row.type == FRAGMENT;
    cell.part<Container>("sp")->addChild(make<IconLoader>(fragment ? Assets::equip(row.icon) : Assets::item(row.icon)));
    showQuality(cell, row.quality);
    if (!fragment) return;
    auto badge = Library::current().create(BADGE);
    // Sets the badge flush with the cell's right edge: a badge 30 wide lies at x 70 in a cell of
    // 100.
    badge->setX(CELL_SIZE - badge->width());
    cell.part<Container>("topLayer")->addChild(badge);
}

void ForgeCells::showCount(Clip& cell, std::int64_t have, std::int64_t need) {
    std::string count = std::to_string(have) + "/" + std::to_string(need);
    auto num = cell.part<TextField>("num");
    // Only the short count goes in as HTML, because only it needs a colour. 3 of 5 gives a red
    // 3/5; 5 of 5 is no longer short and stays plain.
    if (have < need)
        num->setHtmlText(std::string("<font color='") + SHORT_COLOUR + "'>" + count + "</font>");
    else
        num->setText(count);
}

// Asks whether the holder has a child, so a picture counts from the moment its loader is added.
bool ForgeCells::holdsPicture(const Clip& cell) { return cell.part<Container>("sp")->numChildren() > 0; }

Ref<Clip> ForgeCells::equipmentCell(const EquipmentData& eqp, std::size_t index) {
    Ref<Clip> cell = Library::current().create(LIST_CELL);
    cell->setName(std::to_string(index));
    cell->part<TextField>("num")->setText(eqp.amount > 1 ? std::to_string(eqp.amount) : "");
    showEquipment(*cell, eqp);
    return cell;
}

Ref<Clip> ForgeCells::itemCell(const ItemData& stack, std::size_t index) {
    Ref<Clip> cell = Library::current().create(LIST_CELL);
    cell->setName(std::to_string(index));
    cell->part<TextField>("num")->setText(stack.amount > 1 ? std::to_string(stack.amount) : "");
    if (auto row = rowOf(stack)) showItem(*cell, *row);
    return cell;
}

Ref<CustomList> ForgeCells::strip(Clip& skin) {
    auto list = skin.addChild(make<CustomList>(CustomList::HORIZONTAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list->setPosition(LIST_X, LIST_Y);
    return list;
}

Ref<Clip> ForgeCells::tappedCell(const CustomList& list, CustomEvent& e) {
    // A tap may hit something deep inside a cell, such as its count text, so the search climbs
    // until it reaches a direct child of the strip's holder, which is the cell. A hit outside the
    // holder climbs past the root and ends as null.
    Ref<DisplayObject> at = e.skin();
    while (at && at->parent() != list.holder().get()) at = Ref<DisplayObject>(at->parent());
    return at.as<Clip>();
}

void ForgeCells::pick(const CustomList& list, DisplayObject& cell) {
    // Every cell is cleared first, so exactly one stays grey, also when the same cell is picked
    // twice.
    for (const auto& other : list.content()) Utils::unGray(*other);
    Utils::pickGray(cell);
}

void ForgeCells::clearPreview(Clip& skin) {
    for (const char* name : {"goodName", "addAtt1", "addAtt2", "addAtt3", "att1", "att2"}) setText(skin, name, "");
}

void ForgeCells::previewName(Clip& skin, const CfgEquipment& row) {
    // The name is escaped because the field reads it as markup; a < in a name would otherwise
    // break the line.
    skin.part<TextField>("goodName")
        ->setHtmlText("<font color='" + ItemCenter::getQualityColor(row.quality) + "'>" + Utils::escape(row.name) +
                      "</font>");
}

void ForgeCells::previewRolled(Clip& skin, const EquipmentData& eqp, bool exact) {
    const std::pair<int, double> rolled[] = {
        {eqp.effectType1, eqp.effectValue1}, {eqp.effectType2, eqp.effectValue2}, {eqp.effectType3, eqp.effectValue3}};
    // The line number follows the slot, not the number of lines written: with slot 2 unused (type
    // 0), slot 3 still goes to addAtt3 and addAtt2 stays as it was.
    for (int n = 1; n <= 3; ++n) {
        auto [type, value] = rolled[n - 1];
        if (type == 0 || !std::isfinite(value)) continue;
        // The size of the value decides its form: 0.05 and also 1 itself are shares and read as
        // percentages, while 12 reads as a number.
        std::string shown = value <= 1 ? Utils::percentText(value, false)
                            : exact    ? Value::numberToText(value)
                                       : std::to_string(EquipLines::wholeScaled(value, 1));
        setText(skin, "addAtt" + std::to_string(n), getAttName(type) + shown);
    }
}

void ForgeCells::previewBases(Clip& skin, const CfgEquipment& row, double factor, bool wideHealth) {
    // A factor that is infinite or not a number leaves both lines untouched, so after clearPreview
    // they stay blank.
    if (!std::isfinite(factor)) return;
    if (row.effectType1 > 0)
        setText(skin, "att1", baseLine(row.effectType1, row.effectValueMin1, row.effectValueMax1, factor, wideHealth));
    if (row.effectType2 > 0)
        setText(skin, "att2", baseLine(row.effectType2, row.effectValueMin2, row.effectValueMax2, factor, wideHealth));
}

void ForgeCells::previewUnknownRolls(Clip& skin) {
    setText(skin, "addAtt1", UNKNOWN_ROLL);
    setText(skin, "addAtt2", UNKNOWN_ROLL);
}

std::string ForgeCells::getAttName(int attribute, bool wideHealth) {
    if (wideHealth && attribute == HeroManager::ATTR_HEALTHPOINT) return WIDE_HEALTH;
    // Ids start at 1 and the table at 0, so id 10 reads entry 9. Ids 0 and 11 lie outside and give
    // the empty text, so a new attribute needs its label added at the end of the table.
    return attribute >= 1 && attribute <= int(std::size(ATT_NAMES)) ? ATT_NAMES[attribute - 1] : "";
}

Ref<CfgEquipment> ForgeCells::rowOf(const EquipmentData& eqp) {
    // The result can be null for an id the table lacks, so callers test it before use, as
    // showEquipment does.
    return ConfigManager::inst().getCFGById<CfgEquipment>(eqp.cfgEquipmentId);
}

Ref<CfgItem> ForgeCells::rowOf(const ItemData& stack) {
    return ConfigManager::inst().getCFGById<CfgItem>(stack.cfgItemId);
}

// Level 3 gives +3; level 0 or below gives no text, which also wipes an older level from the cell.
std::string ForgeCells::levelText(std::int32_t level) { return level > 0 ? "+" + std::to_string(level) : ""; }
