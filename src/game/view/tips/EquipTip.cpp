/*
 * The constructor wires the buttons, fills the skin from the piece and its config row, then shows
 * the buttons that suit the tip's kind. A click closes the tip and sends a server call, asks about
 * binding or opens the change panel. The inventory, the hero's parts and the silver are updated
 * only from the server's replies. Selling and taking off then announce the changed power, after
 * the stored data is up to date.
 */
#include "EquipTip.h"

#include "EquipLines.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EquipParts.h"
#include "game/manager/GuideManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/role/ChangeEqpPanel.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* BIND_QUESTION = "装备即绑定，确定穿上该装备吗？";
constexpr const char* WORN_SUIT_COLOR = "#3399ff";
constexpr const char* MISSING_SUIT_COLOR = "#666666";

// The skin's button row: every button, or the close button alone in the middle.
constexpr int ROW_FULL = 1;
// These two numbers are frames of the "btns" clip, while the FRAME_ values below are frames of the
// whole skin.
constexpr int ROW_CLOSE_ONLY = 2;
// The skin's frames by the boxes shown: the base box always, the rolled box adds 1, the suit box 2.
constexpr int FRAME_BASE = 1;
constexpr int FRAME_ROLLED = 1;
constexpr int FRAME_SUIT = 2;

void announcePower() { UpdateData::inst().dispatch(UpdateChangeEvent(UpdateData::POWER_CHANGED)); }

}  // namespace

EquipTip::EquipTip(Ref<EquipmentData> eqp, Ref<CfgEquipment> cfg, int kind)
    : Tip("equipAlert"),
      eqp_(std::move(eqp)),
      cfg_(std::move(cfg)),
      useBtn_(button("useBtn")),
      sellBtn_(button("sellBtn")),
      unloadBtn_(button("unloadBtn")),
      changeBtn_(button("changeBtn")),
      closeBtn_(button("closeBtn")) {
    useBtn_->on(MouseEvent::CLICK, this, &EquipTip::onWear);
    sellBtn_->on(MouseEvent::CLICK, this, &EquipTip::onSell);
    unloadBtn_->on(MouseEvent::CLICK, this, &EquipTip::onTakeOff);
    changeBtn_->on(MouseEvent::CLICK, this, &EquipTip::onChange);
    closeBtn_->on(MouseEvent::CLICK, this, &EquipTip::onClose);
    // Both cfg_ and eqp_ are read without a check from here on, so the caller must pass a piece
    // and its config row, neither of them empty.
    fill();
    layButtons(kind);
}

void EquipTip::fill() {
    skin()
        ->part<TextField>("goodName")
        ->setHtmlText("<font color='" + ItemCenter::getQualityColor(cfg_->quality) + "'>" + Utils::escape(cfg_->name) +
                      "</font>");
    skin()->part<TextField>("price")->setText(std::to_string(cfg_->sellPrice));
    auto grid = skin()->part<Clip>("grid");
    // Level 0 clears the field rather than showing "+0".
    grid->part<TextField>("lev")->setText(eqp_->level > 0 ? "+" + std::to_string(eqp_->level) : "");
    grid->part<Clip>("sp")->addChild(make<IconLoader>(Assets::equip(cfg_->icon)));
    auto quality = grid->part<Clip>("quality");
    quality->setVisible(true);
    quality->gotoAndStop(cfg_->quality);
    fillBase();
    // Both fills run before the frame is chosen, and each call is needed for its side effect: it
    // writes the lines and shows or hides its box.
    bool rolled = fillRolled();
    bool suit = fillSuit();
    skin()->gotoAndStop(FRAME_BASE + (rolled ? FRAME_ROLLED : 0) + (suit ? FRAME_SUIT : 0));
}

// Without a forge row for the piece's level the base lines stay empty: any number shown would be a guess.
void EquipTip::fillBase() {
    auto box = skin()->part<Clip>("bg1");
    std::optional<double> factor = EquipLines::forgeFactor(eqp_->level, eqp_->type);
    if (!factor) return;
    // Type 0 marks an unused attribute, whose text field is left as the skin has it.
    if (cfg_->effectType1 != 0)
        box->part<TextField>("txt1")->setText(
            EquipLines::baseLine(cfg_->effectType1, cfg_->effectValueMin1, cfg_->effectValueMax1, *factor));
    if (cfg_->effectType2 != 0)
        box->part<TextField>("txt2")->setText(
            EquipLines::baseLine(cfg_->effectType2, cfg_->effectValueMin2, cfg_->effectValueMax2, *factor));
}

// The third rolled attribute has no line, but it still keeps the box.
bool EquipTip::fillRolled() {
    auto box = skin()->part<Clip>("bg2");
    if (eqp_->effectType1 != 0)
        box->part<TextField>("txt1")->setText(EquipLines::rolledLine(eqp_->effectType1, eqp_->effectValue1));
    if (eqp_->effectType2 != 0)
        box->part<TextField>("txt2")->setText(EquipLines::rolledLine(eqp_->effectType2, eqp_->effectValue2));
    // A piece with only effectType3 set shows the box without writing a line, and still counts
    // toward the skin's frame.
    bool shown = eqp_->effectType1 != 0 || eqp_->effectType2 != 0 || eqp_->effectType3 != 0;
    box->setVisible(shown);
    return shown;
}

// The suit's pieces, lit for those the hero wears, and its bonuses.
bool EquipTip::fillSuit() {
    auto box = skin()->part<Clip>("bg3");
    Ref<CfgEquipmentSuit> suit = EquipLines::suitOf(eqp_->cfgEquipmentId);
    box->setVisible(bool(suit));
    if (!suit) return false;
    // The fields count from 1 and the list from 0: "name1" shows EquipmentId[0].
    for (std::size_t k = 1; k <= suit->EquipmentId.size(); ++k) {
        auto field = box->findPart<TextField>("name" + std::to_string(k));
        std::int32_t id = suit->EquipmentId[k - 1].toInt();
        auto piece = ConfigManager::inst().getCFGById<CfgEquipment>(id);
        // A suit may list more pieces than the skin has name fields, or an id without a config
        // row; such an entry is skipped and the others keep their places.
        if (!field || !piece) continue;
        // Worn pieces are matched by config id, so another copy of the same equipment lights the
        // name too, not just the piece in this tip.
        const char* color = EquipLines::isWorn(id) ? WORN_SUIT_COLOR : MISSING_SUIT_COLOR;
        field->setHtmlText(std::string("<font color='") + color + "'>" + Utils::escape(piece->name) + "</font>");
    }
    if (suit->addType1 != 0)
        box->part<TextField>("txt1")->setText(EquipLines::suitLine(suit->addType1, suit->addValue1));
    if (suit->addType2 != 0)
        box->part<TextField>("txt2")->setText(EquipLines::suitLine(suit->addType2, suit->addValue2));
    return true;
}

void EquipTip::layButtons(int kind) {
    bool inBag = kind == IN_BAG;
    bool viewOnly = kind == VIEW_ONLY;
    useBtn_->setVisible(inBag);
    sellBtn_->setVisible(inBag);
    // Every kind other than IN_BAG and VIEW_ONLY gets the buttons of a worn piece.
    unloadBtn_->setVisible(!inBag && !viewOnly);
    changeBtn_->setVisible(!inBag && !viewOnly);
    skin()->part<Clip>("btns")->gotoAndStop(viewOnly ? ROW_CLOSE_ONLY : ROW_FULL);
}

// Wearing binds: an unbound piece asks first, and the guide's next step may point at the box's OK.
void EquipTip::onWear() {
    // The tip closes before the question opens, yet eqp_ is read below and the handlers are bound
    // to this object, so close() must not be taken as the end of its life.
    close();
    if (eqp_->isBand)
        wear();
    else
        Alert::show(BIND_QUESTION, Alert::OK_CANCEL, {this, &EquipTip::wearBound});
    // Runs once the request is sent or the question is up, so that the guide meets the new state
    // of the screen.
    GuideManager::inst().guideManeger();
}

// The answer to the binding question comes in here; its value is ignored, and the guide moves on a
// second time after the request.
void EquipTip::wearBound(const Value&) {
    wear();
    GuideManager::inst().guideManeger();
}

void EquipTip::wear(const Value&) {
    // The part to fill follows from the equipment type alone, whereas taking off also passes the
    // piece's id to find its part.
    int part = EquipParts::wearPart(cfg_->type);
    CheckServerManager::inst().callServer(ServiceName::EQUIP, {{"equipmentId", eqp_->equipmentId}, {"part", part}},
                                          {this, &EquipTip::onWorn});
}

void EquipTip::onSell() {
    // Type 2 marks the id as that of a piece of equipment; GoodsTip sends type 1 with the id of an
    // item stack. The amount is 1 because a tip stands for a single piece.
    CheckServerManager::inst().callServer(
        ServiceName::ITEM_SALE, {{"type", 2}, {"amount", 1}, {"id", eqp_->equipmentId}}, {this, &EquipTip::onSold});
    close();
}

void EquipTip::onTakeOff() {
    int part = EquipParts::takeOffPart(cfg_->type, eqp_->equipmentId);
    CheckServerManager::inst().callServer(
        ServiceName::EQUIP_REMOVE, {{"equipmentId", eqp_->equipmentId}, {"part", part}}, {this, &EquipTip::onTakenOff});
    close();
}

void EquipTip::onChange() {
    close();
    // The panel gets the id of the worn piece, and nothing is taken off at this point.
    UIManager::inst().openPanelInMain<ChangeEqpPanel>(false, ChangeEqpPanel::worn(eqp_->equipmentId));
}

// The guide is not called here, as it already moved on when the request was sent.
void EquipTip::onWorn(const Value& reply) { EquipParts::wear(reply); }

void EquipTip::onTakenOff(const Value& reply) {
    // The parts must be updated before the announcement, or listeners would work out the power
    // with the piece still on.
    EquipParts::takeOff(reply);
    announcePower();
    GuideManager::inst().guideManeger();
}

void EquipTip::onSold(const Value& reply) {
    // The piece is found by the id in the reply, not by eqp_; a nonzero amount is passed on as
    // true.
    ItemCenter::inst().removeEquip(reply["id"].toInt(), reply["amount"].toInt() != 0);
    // The value is the new silver balance and replaces the old one; a reply without it leaves the
    // silver alone.
    if (reply.has("value")) RoleData::inst().setSilver(reply["value"].toInt());
    announcePower();
}
