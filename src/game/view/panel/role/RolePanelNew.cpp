#include "RolePanelNew.h"

#include <cmath>

#include "ChangeEqpPanel.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/AttributesCalc.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/EquipParts.h"
#include "game/manager/GuideManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/Main.h"
#include "game/view/compement/Grid.h"
#include "game/view/panel/duJie/DujiePanel.h"
#include "game/view/tips/EquipTip.h"
#include "game/view/tips/TipManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "rolePanelNew";
constexpr const char* TIP = "attributeTip";
constexpr const char* TIP_CLOSE = "closeBtn";
constexpr const char* LABEL_END = "_as";
constexpr const char* POWER_LABEL = "<font color='#c28833' size='22' ><b>战力   </b></font>";
constexpr const char* NOTHING_TO_CHANGE = "没有装备可更换!";
// The toast of an empty part with nothing to put in it is gone at once.
constexpr std::uint32_t NOTHING_COLOUR = 0xFF0000;
constexpr double NOTHING_Y = 200;
constexpr double NOTHING_SECONDS = 0;

// Where the hero's picture stands on each page.
constexpr double PICTURE_X = 130, PICTURE_Y = 120;
constexpr double ATTRIBUTE_PICTURE_X = 230, ATTRIBUTE_PICTURE_Y = 70;
// The attribute tip rises from just short of the end of its label's text.
constexpr double TIP_RISE = 30, TIP_BACK = 15;

constexpr const char* ATTRIBUTES[] = {"role_hp",           "atk_gongji",    "atk_moli",
                                      "role_speed",        "role_hit",      "role_defense",
                                      "role_spellDefense", "role_atkDodge", "role_spellDodge"};

std::string whole(double x) { return std::to_string(static_cast<long long>(std::trunc(x))); }
std::string range(double min, double max) { return whole(min) + "-" + whole(max); }
std::string exact(double x) { return Value::numberToText(x); }

// Where a text's own characters end, wherever its box aligns them.
double textEnd(const TextField& text) {
    auto align = text.defaultTextFormat().align.value_or(TextFormat::Align::Left);
    double slack = text.width() - text.textWidth();
    if (align == TextFormat::Align::Right) return text.width();
    if (align == TextFormat::Align::Center) return text.width() - slack / 2;
    return text.textWidth();
}

bool hasUnworn(int type) {
    for (const auto& [id, eqp] : ItemCenter::inst().equipmentIdDic)
        if (!eqp->isEquip && EquipParts::typeOf(*eqp) == type) return true;
    return false;
}

}  // namespace

RolePanelNew::RolePanelNew() { build(); }

RolePanelNew::RolePanelNew(Ref<OtherRoleVo> other) : other_(std::move(other)) { build(); }

void RolePanelNew::build() {
    skin_ = addChild(Library::current().create(SKIN));
    page_ = skin_->part<Clip>("role_Page");
    page1_ = page_->part<Clip>("role_Page1");
    page2_ = page_->part<Clip>("role_Page2");
    closeBtn_ = button(skin_->part<Clip>("bg_panel"), "closeBtn", &RolePanelNew::onCloseBtn);
    shuxingBtn_ = button(page1_, "shuxingBtn", &RolePanelNew::showAttributes);
    equipBtn_ = button(page2_, "equipBtn", &RolePanelNew::showEquipment);
    dujieBtn_ = button(page1_, "dujieBtn", &RolePanelNew::onTribulation);
    dujieBtn_->setVisible(!other_ && HeroDataNew::inst().level() >= TRIBULATION_LEVEL);
    if (other_)
        buildOtherCells();
    else
        buildOwnCells();
    showName();
    // Another player's power is kept but not shown, so its strip goes too.
    page1_->part<DisplayObject>("powerBg")->setVisible(!other_);
    if (!other_) {
        askPower();
        UpdateData::inst().on(UpdateData::POWER_CHANGED, this, &RolePanelNew::onPowerChanged);
        on(Event::REMOVED, this, &RolePanelNew::onRemoved);
    }
    page1_->setVisible(true);
    page2_->setVisible(false);
    showPictures();
    listenToLabels();
}

Ref<SoundButton> RolePanelNew::button(const Ref<Clip>& in, const char* name, void (RolePanelNew::*handler)()) {
    auto wrapped = make<SoundButton>(in->part<Clip>(name));
    wrapped->on(MouseEvent::CLICK, this, handler);
    return wrapped;
}

// The own cells replace those of any earlier character screen in the store, which from now on shows the
// hero's pieces here.
void RolePanelNew::buildOwnCells() {
    ItemCenter& store = ItemCenter::inst();
    for (int part = 1; part <= PARTS; ++part) {
        auto cell = newCell(part);
        store.registerEquipGrid(part, cell);
        cell->on(MouseEvent::CLICK, this, &RolePanelNew::onOwnCell);
    }
    for (const auto& [part, id] : HeroManager::inst().equipeDownDic)
        if (id != 0) store.addEquipToRole(id, part);
}

// Only the parts with a piece the reply described answer a tap.
void RolePanelNew::buildOtherCells() {
    for (int part = 1; part <= PARTS; ++part) {
        auto cell = newCell(part);
        auto eqp = other_->getEqpById(other_->equipment(part));
        if (!eqp) continue;
        cell->setOtherRoleEqpIcon(*eqp);
        cell->on(MouseEvent::CLICK, this, &RolePanelNew::onOtherCell);
    }
}

Ref<Grid> RolePanelNew::newCell(int part) {
    auto cell = page1_->part<Container>("equip_" + std::to_string(part))->addChild(make<Grid>());
    cell->index = part;
    cells_.push_back(cell);
    return cell;
}

void RolePanelNew::showName() {
    int level = other_ ? other_->level : HeroDataNew::inst().level();
    const std::string& name = other_ ? other_->name : RoleData::inst().name;
    // A player's name is shown as it is, never read as markup.
    page_->part<TextField>("hero_name")->setText("Lv." + std::to_string(level) + "  " + name);
}

void RolePanelNew::showPictures() {
    int job = other_ ? other_->job : HeroDataNew::inst().job;
    int sex = other_ ? other_->sex : RoleData::inst().sex;
    std::string path = Assets::rolePic(0, job, sex);
    picture_ = page1_->part<Container>("headBg")->addChild(make<IconLoader>(path));
    picture_->setPosition(PICTURE_X, PICTURE_Y);
    picture_->setMouseEnabled(false);
    picture_->setMouseChildren(false);
    attributePicture_ = page2_->addChild(make<IconLoader>(path));
    attributePicture_->setPosition(ATTRIBUTE_PICTURE_X, ATTRIBUTE_PICTURE_Y);
    attributePicture_->setMouseEnabled(false);
    attributePicture_->setMouseChildren(false);
}

void RolePanelNew::listenToLabels() {
    for (const char* name : ATTRIBUTES) {
        auto label = page2_->part<TextField>(std::string(name) + LABEL_END);
        label->on(MouseEvent::MOUSE_DOWN, this, &RolePanelNew::onLabelDown);
        label->on(MouseEvent::MOUSE_UP, this, &RolePanelNew::onLabelUp);
        label->on(MouseEvent::RELEASE_OUTSIDE, this, &RolePanelNew::onLabelUp);
    }
}

// Until the answer comes, and should it never come, the screen shows the power it heard last.
void RolePanelNew::askPower() {
    if (std::int32_t known = RoleData::inst().enterprise()) onPower(known);
    RoleData::inst().getEnterprise({this, &RolePanelNew::onPower});
}

// A closed screen may still hear its answer; it writes where nobody looks.
void RolePanelNew::onPower(std::int32_t power) {
    page_->part<TextField>("warPower")->setHtmlText(POWER_LABEL + std::to_string(power));
}

void RolePanelNew::onPowerChanged(UpdateChangeEvent&) { askPower(); }

void RolePanelNew::onRemoved(Event& e) {
    if (e.target() != this) return;
    UpdateData::inst().off(UpdateData::POWER_CHANGED, this, &RolePanelNew::onPowerChanged);
    off(Event::REMOVED, this, &RolePanelNew::onRemoved);
}

Ref<Grid> RolePanelNew::cellOf(const MouseEvent& e) const {
    for (auto* at = dynamic_cast<const DisplayObject*>(e.target()); at; at = at->parent())
        for (const auto& cell : cells_)
            if (cell.get() == at) return cell;
    return {};
}

void RolePanelNew::onOwnCell(MouseEvent& e) {
    if (isGuide_) return;
    auto cell = cellOf(e);
    if (!cell) return;
    if (cell->itemId == 0) {
        int type = EquipParts::typeOfPart(cell->index);
        if (!hasUnworn(type)) {
            UIManager::inst().info(Utils::getHtmlText(NOTHING_TO_CHANGE, NOTHING_COLOUR), NOTHING_Y, NOTHING_SECONDS);
            // A guide that lit this part for a piece the player no longer has (sold, or its wearing lost on the
            // way) would wait for it for ever: it goes on to its next step.
            if (GuideManager::inst().isGuide) GuideManager::inst().guideManeger();
            return;
        }
        UIManager::inst().openPanelInMain<ChangeEqpPanel>(false, Value(type));
        GuideManager::inst().guideManeger();
        return;
    }
    auto& store = ItemCenter::inst().equipmentIdDic;
    if (auto worn = store.find(cell->itemId); worn != store.end())
        TipManager::getInstance().showEquipTip(worn->second, EquipTip::WORN);
    GuideManager::inst().guideManeger();
}

// Another player's pieces are only looked at: the tip offers nothing but closing.
void RolePanelNew::onOtherCell(MouseEvent& e) {
    auto cell = cellOf(e);
    if (!cell) return;
    TipManager::getInstance().showEquipTip(other_->getEqpById(other_->equipment(cell->index)), EquipTip::VIEW_ONLY);
}

void RolePanelNew::showAttributes() {
    if (isGuide_) return;
    page1_->setVisible(false);
    page2_->setVisible(true);
    if (other_)
        fillOtherAttributes();
    else
        fillOwnAttributes();
}

// Worked out anew each time, from what the hero wears now.
void RolePanelNew::fillOwnAttributes() {
    auto calc = make<AttributesCalc>();
    const AttributesCalc& a = *calc;
    setText("role_hp", whole(a.healthPoint * a.att_Rate1));
    setText("atk_gongji", range(a.attackMin1 * a.att_Rate2, a.attackMax1 * a.att_Rate2));
    setText("atk_moli", range(a.attackMin2 * a.att_Rate3, a.attackMax2 * a.att_Rate3));
    setText("role_speed", whole(a.speed * a.att_Rate10));
    setText("role_hit", Utils::percentText(a.hit * a.att_Rate7));
    setText("role_defense", range(a.defendMin1 * a.att_Rate5, a.defendMax1 * a.att_Rate5));
    setText("role_spellDefense", range(a.defendMin2 * a.att_Rate6, a.defendMax2 * a.att_Rate6));
    setText("role_atkDodge", Utils::percentText(a.dodge1 * a.att_Rate8));
    setText("role_spellDodge", Utils::percentText(a.dodge2 * a.att_Rate9));
    RoleData::inst().getEnterprise({this, &RolePanelNew::ignorePower});
}

// The server's values as they came.
void RolePanelNew::fillOtherAttributes() {
    const OtherRoleVo& o = *other_;
    setText("role_hp", exact(o.heroHp));
    setText("atk_gongji", exact(o.heroMinAttack1) + "-" + exact(o.heroMaxAttack1));
    setText("atk_moli", exact(o.heroMinAttack2) + "-" + exact(o.heroMaxAttack2));
    setText("role_speed", exact(o.heroSpeed));
    setText("role_hit", Utils::percentText(o.herohit));
    setText("role_defense", exact(o.heroMinDefend1) + "-" + exact(o.heroMaxDefend1));
    setText("role_spellDefense", exact(o.heroMinDefend2) + "-" + exact(o.heroMaxDefend2));
    setText("role_atkDodge", Utils::percentText(o.heroDodge1));
    setText("role_spellDodge", Utils::percentText(o.heroDodge2));
}

void RolePanelNew::setText(const char* name, const std::string& text) { page2_->part<TextField>(name)->setText(text); }

void RolePanelNew::showEquipment() {
    if (isGuide_) return;
    hideTip();
    page2_->setVisible(false);
    page1_->setVisible(true);
}

// The tribulation lies on the world map's own layer, as an activity screen, in place of this one.
void RolePanelNew::onTribulation() {
    if (isGuide_ || !Main::instance()) return;
    close();
    UIManager::inst().openSpecialPanel(make<DujiePanel>());
}

void RolePanelNew::close() {
    picture_->clear();
    attributePicture_->clear();
    if (other_)
        removeFromParent();
    else
        UIManager::inst().openPanelInMain<RolePanelNew>(true);
}

void RolePanelNew::onCloseBtn() {
    close();
    GuideManager::inst().guideManeger();
}

void RolePanelNew::roleGuideBtn(const std::string& button) {
    auto main = Main::instance();
    if (!main) return;
    if (button == GuideManager::armsGrid) {
        skin_->setChildIndex(page_.get(), skin_->numChildren() - 1);
        main->guide(page1_->part<DisplayObject>("equip_1"));
    } else if (button == GuideManager::tipsTakeOffBtn) {
        main->guide(TipManager::getInstance().guide(button));
    } else if (button == GuideManager::closeBtn) {
        isGuide_ = true;
        lightClose();
    }
}

// The weapon's tip that the step before opened lies over this screen and takes every tap that misses it, so the
// lit close button would be out of reach: the tip's own close is lit first, then this screen's. The step's arrow
// points at this screen's close, which the tip hides, so it waits for the tip to go.
void RolePanelNew::lightClose() {
    auto main = Main::instance();
    if (!main) return;
    if (Ref<Tip> tip = TipManager::getInstance().latest()) {
        tip->on(Tip::CLOSED, this, &RolePanelNew::lightClose);
        main->guide(tip->skin()->part<DisplayObject>(TIP_CLOSE));
        main->quitArrow();
        return;
    }
    main->guide(closeBtn_->display());
}

void RolePanelNew::onLabelDown(MouseEvent& e) {
    auto* label = dynamic_cast<TextField*>(e.currentTarget());
    if (!label) return;
    hideTip();
    Point end = label->localToGlobal({textEnd(*label), 0});
    Point at = page2_->globalToLocal(end);
    tip_ = page2_->addChild(Library::current().create(TIP));
    tip_->setMouseEnabled(false);
    tip_->setPosition(at.x - TIP_BACK, at.y - TIP_RISE);
}

void RolePanelNew::onLabelUp(MouseEvent&) { hideTip(); }

void RolePanelNew::hideTip() {
    if (!tip_) return;
    tip_->removeFromParent();
    tip_.reset();
}
