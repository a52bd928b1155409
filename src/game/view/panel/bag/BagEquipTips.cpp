/*
 * Shows one held piece of equipment and sends the requests to wear it, take it off or drop it. The
 * constructor chooses the buttons by kind; setEquipTips then looks the piece up and fills up to
 * six attribute lines, three from the configuration and three from the piece's own values. The
 * request handlers act on the piece last set and do nothing without one. Wearing and dropping keep
 * the tip up until the reply is handled, while taking off removes it as soon as the request is
 * sent.
 */
#include "BagEquipTips.h"

#include <array>
#include <tuple>

#include "game/configs/ServiceName.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EquipParts.h"
#include "game/manager/GuideManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/utils/Utils.h"
#include "game/view/tips/EquipLines.h"
#include "platform/clip/Library.h"
#include "platform/text/TextField.h"

namespace {

constexpr int IN_BAG = 1;
constexpr int LINES = 3;
constexpr const char* SPACING = "   ";

// The skin's texts that a piece fills; each new piece starts from them empty.
constexpr std::array<const char*, 10> TEXTS = {"type1", "type2", "type3", "type4", "type5",
                                               "type6", "level", "price", "type",  "nameLine"};

}  // namespace

BagEquipTips::BagEquipTips(int kind)
    : skin_(addChild(Library::current().create("bagEquipTips"))),
      equipBtn_(make<SoundButton>(skin_->part<Clip>("equipBtn"))),
      takeOffBtn_(make<SoundButton>(skin_->part<Clip>("takeOffBtn"))),
      giveUpBtn_(make<SoundButton>(skin_->part<Clip>("giveUpBtn"))),
      closeBtn_(make<SoundButton>(skin_->part<Clip>("closeBtn"))) {
    equipBtn_->on(MouseEvent::CLICK, this, &BagEquipTips::onWear);
    takeOffBtn_->on(MouseEvent::CLICK, this, &BagEquipTips::onTakeOff);
    giveUpBtn_->on(MouseEvent::CLICK, this, &BagEquipTips::onGiveUp);
    closeBtn_->on(MouseEvent::CLICK, this, &BagEquipTips::onClose);
    // Any kind other than IN_BAG is treated as a worn piece, which can be taken off but neither
    // worn nor dropped from here.
    bool inBag = kind == IN_BAG;
    takeOffBtn_->setVisible(!inBag);
    equipBtn_->setVisible(inBag);
    giveUpBtn_->setVisible(inBag);
}

void BagEquipTips::setEquipTips(std::int32_t equipmentId) {
    clearTexts();
    auto held = ItemCenter::inst().equipmentIdDic.find(equipmentId);
    // An id that is not held empties eqp_ rather than keeping the earlier piece, so the buttons
    // cannot act on something the tip no longer shows.
    eqp_ = held != ItemCenter::inst().equipmentIdDic.end() ? held->second : Ref<EquipmentData>();
    if (!eqp_) return;
    auto cfg = ConfigManager::inst().getCFGById<CfgEquipment>(eqp_->cfgEquipmentId);
    if (!cfg) return;
    // Kept for onWear, which works out the part to wear the piece on from it.
    cfgType_ = cfg->type;
    auto name = skin_->part<TextField>("nameLine");
    // The level is shown only when above zero: level 3 adds "+3" to the name, level 0 leaves it
    // bare.
    name->setText(cfg->name + (eqp_->level > 0 ? "+" + std::to_string(eqp_->level) : ""));
    skin_->part<TextField>("level")->setText(std::to_string(cfg->level));
    skin_->part<TextField>("price")->setText(std::to_string(cfg->price));
    // Types count from 1 and the array from 0, so type 1 reads entry 0. A type outside the array
    // leaves the text empty.
    if (cfg->type >= 1 && cfg->type <= int(ItemCenter::equipTypeArr.size()))
        skin_->part<TextField>("type")->setText(ItemCenter::equipTypeArr[std::size_t(cfg->type - 1)]);
    fillBase(eqp_->level, eqp_->type);
    fillRolled();
}

void BagEquipTips::clearTexts() {
    for (const char* text : TEXTS) skin_->part<TextField>(text)->setText("");
    cfgType_ = 0;
}

// Health shows the scaled maximum; the other attributes the minimum as the table has it, then the scaled maximum.
void BagEquipTips::fillBase(std::int32_t level, std::int32_t forgeType) {
    std::optional<double> factor = EquipLines::forgeFactor(level, forgeType);
    auto cfg = ConfigManager::inst().getCFGById<CfgEquipment>(eqp_->cfgEquipmentId);
    // Without a factor for this level and forge type the lines stay empty, as clearTexts left
    // them.
    if (!factor || !cfg) return;
    const std::array<std::tuple<int, double, double>, LINES> base = {
        std::tuple<int, double, double>{cfg->effectType1, cfg->effectValueMin1, cfg->effectValueMax1},
        {cfg->effectType2, cfg->effectValueMin2, cfg->effectValueMax2},
        {cfg->effectType3, cfg->effectValueMin3, cfg->effectValueMax3}};
    for (int n = 0; n < LINES; ++n) {
        auto [type, min, max] = base[std::size_t(n)];
        // Type 0 means no effect, yet its line keeps its place: if only the second effect is 0,
        // type1 and type3 are filled and type2 stays empty.
        if (type == 0) continue;
        std::string top = std::to_string(EquipLines::wholeScaled(max, *factor));
        // With a scaled maximum of 120, health ends in "+120", while another attribute with a
        // minimum of 80 ends in "80一120".
        std::string line = EquipLines::label(type) + SPACING +
                           (type == HeroManager::ATTR_HEALTHPOINT ? "+" + top : Value::numberToText(min) + "一" + top);
        skin_->part<TextField>("type" + std::to_string(n + 1))->setText(line);
    }
}

void BagEquipTips::fillRolled() {
    const std::array<std::pair<int, double>, LINES> rolled = {std::pair{eqp_->effectType1, eqp_->effectValue1},
                                                              std::pair{eqp_->effectType2, eqp_->effectValue2},
                                                              std::pair{eqp_->effectType3, eqp_->effectValue3}};
    for (int n = 0; n < LINES; ++n) {
        auto [type, value] = rolled[std::size_t(n)];
        if (type == 0) continue;
        std::string shown = EquipLines::isRate(type) ? Utils::percentText(value, false) : Value::numberToText(value);
        // The rolled values take the lower three lines, after those of fillBase: n of 0 gives
        // type4 and n of 2 gives type6.
        skin_->part<TextField>("type" + std::to_string(n + LINES + 1))
            ->setText(EquipLines::label(type) + SPACING + "+" + shown);
    }
}

void BagEquipTips::onWear() {
    if (!eqp_) return;
    CheckServerManager::inst().callServer(
        ServiceName::EQUIP, {{"equipmentId", eqp_->equipmentId}, {"part", EquipParts::wearPart(cfgType_)}},
        {this, &BagEquipTips::onWorn});
    // The guide is called right after the request is sent, whereas taking off and dropping call it
    // once their reply has been handled.
    GuideManager::inst().guideManeger();
}

void BagEquipTips::onTakeOff() {
    if (!eqp_) return;
    // Taking off sends curIndex as the part, where wearing derives the part from the configured
    // type.
    CheckServerManager::inst().callServer(ServiceName::EQUIP_REMOVE,
                                          {{"equipmentId", eqp_->equipmentId}, {"part", curIndex}},
                                          {this, &BagEquipTips::onTakenOff});
    removeFromParent();
}

void BagEquipTips::onGiveUp() {
    if (!eqp_) return;
    CheckServerManager::inst().callServer(ServiceName::DROP, {{"type", 2}, {"id", eqp_->equipmentId}},
                                          {this, &BagEquipTips::onDropped});
}

// This tip leaves the bound flag as it was.
void BagEquipTips::onWorn(const Value& reply) {
    EquipParts::wear(reply, false);
    removeFromParent();
}

void BagEquipTips::onTakenOff(const Value& reply) {
    EquipParts::takeOff(reply);
    GuideManager::inst().guideManeger();
}

void BagEquipTips::onDropped(const Value& reply) {
    // The id comes from the reply and not from eqp_, which another setEquipTips may have changed
    // since the request.
    ItemCenter::inst().removeEquip(reply["id"].toInt(), true);
    removeFromParent();
    GuideManager::inst().guideManeger();
}

// Answers the clip for a guide step to point at, even if the constructor hid that button. An
// unknown name gives an empty Ref, so the caller must check the result.
Ref<Clip> BagEquipTips::guide(std::string_view button) const {
    if (button == "equipTipsUseBtn") return equipBtn_->display();
    if (button == "tipsTakeOffBtn") return takeOffBtn_->display();
    return {};
}
