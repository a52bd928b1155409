/*
 * Shows the grade to fight for and runs the paid fight for it. The constructor asks for the grade,
 * onInfo stores it in grade_ and fills the name, boss and bonus, and the fight button leads
 * through a price prompt to the battle request. onBattle then takes the price, empties grade_ and
 * asks again, which closes the circle. An empty grade_ means that there is nothing to fight for
 * yet.
 */
#include "DujiePanel.h"

#include "framework/utils/Debug.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgGrade.h"
#include "game/data/cfg/CfgMonster.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/Alert.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/Graphics.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "dujie";
constexpr double SCREEN_WIDTH = 640, SCREEN_HEIGHT = 960;
constexpr std::uint32_t VEIL_COLOUR = 0x665754;
constexpr double VEIL_ALPHA = 0.7;
// Monsters of this type are the boss's followers.
constexpr std::int32_t FOLLOWER = 1;
constexpr int AUTO = 1;

// The names of a single bonus, padded with ideographic spaces so that the values line up.
struct AttributeName {
    const char* name;
    int pad;
};
// The order is part of the meaning: attribute id 1 is the first entry, so a new entry in the
// middle would rename those after it.
constexpr AttributeName ATTRIBUTES[] = {
    {"生命值", 1}, {"攻击", 0}, {"魔力", 2},     {"灵力", 2},     {"防御力", 1},
    {"魔防力", 1}, {"命中", 2}, {"物理躲避", 0}, {"魔法躲避", 0}, {"速度", 2},
};
constexpr const char* IDEOGRAPHIC_SPACE = "\u3000";

}  // namespace

DujiePanel::DujiePanel() {
    Graphics& veil = graphics();
    veil.beginFill(VEIL_COLOUR, VEIL_ALPHA);
    veil.drawRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    veil.endFill();
    skin_ = addChild(Library::current().create(SKIN));
    // One loader is made here and stays for the panel's life; showBoss changes just its picture.
    boss_ = skin_->part<Container>("monsterSp")->addChild(make<IconLoader>());
    boss_->setMouseEnabled(false);
    backBtn_ = make<SoundButton>(skin_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &DujiePanel::onBack);
    dujieBtn_ = make<SoundButton>(skin_->part<Clip>("dujieBtn"));
    dujieBtn_->on(MouseEvent::CLICK, this, &DujiePanel::onFight);
    askInfo();
}

std::string DujiePanel::attributeName(int id) {
    // Ids come from the grade table, so the range is checked before the id becomes an index.
    if (id < 1 || id > int(std::size(ATTRIBUTES))) return "";
    const AttributeName& attribute = ATTRIBUTES[id - 1];
    std::string name = attribute.name;
    // Id 3 picks "魔力" with a pad of 2 and so gets two wide spaces, then the plain space added to
    // each known name.
    for (int i = 0; i < attribute.pad; ++i) name += IDEOGRAPHIC_SPACE;
    return name + " ";
}

std::string DujiePanel::attackName(const std::string& jobName) {
    if (jobName == "战士") return "物理攻击";
    if (jobName == "法师") return "魔法攻击";
    if (jobName == "降魔师") return "道术攻击";
    return "";
}

void DujiePanel::askInfo() {
    CheckServerManager::inst().callServer(ServiceName::DUJIE_INFO, Value(), {this, &DujiePanel::onInfo});
}

// A grade the table does not know leaves the screen as it was, with nothing to fight for.
void DujiePanel::onInfo(const Value& reply) {
    if (!reply.isObject()) return Debug::warn("a grade reply that is no record", this);
    // Two ids arrive: recordIdNow goes into the role's data, while recordId picks the grade to
    // show. The first is stored even when the second has no row.
    RoleData::inst().recordId = reply["recordIdNow"].toInt();
    grade_ = ConfigManager::inst().getCFGById<CfgGrade>(reply["recordId"].toInt());
    if (!grade_) return Debug::warn("no grade {0}", this, reply["recordId"]);
    skin_->part<TextField>("monsterName")->setText(grade_->grade);
    showBoss();
    showBonus();
    // The button follows the server's answer; onFight itself checks just that a grade is there.
    dujieBtn_->setEnabled(reply["canFight"].toBool());
}

// The boss is the last of the grade's monsters that is not a follower.
void DujiePanel::showBoss() {
    Ref<CfgMonster> boss;
    for (const Value& id : grade_->monsters) {
        auto monster = ConfigManager::inst().getCFGById<CfgMonster>(id.toInt());
        if (!monster) Debug::warn("no monster {0}", this, id);
        // Each match replaces the one before. With types 1, 2, 1, 2 the fourth monster wins, and
        // an id without a row is skipped after the warning.
        if (monster && monster->type != FOLLOWER) boss = monster;
    }
    if (boss)
        boss_->setUrl(Assets::monsterPic(boss->face));
    else
        boss_->clear();
}

void DujiePanel::showBonus() {
    const Value::List& types = grade_->effectType;
    // Several types are summed up as one attack name chosen by the hero's job, a single type is
    // named by its id, and none gives an empty name.
    std::string name = types.size() > 1 ? attackName(HeroDataNew::getJobName(HeroDataNew::inst().job))
                       : types.empty()  ? ""
                                        : attributeName(types.front().toInt());
    const Value::List& values = grade_->effectValue;
    // Just the first value is shown, even for several types. A single type 2 with value 50 reads
    // "攻击", three spaces and "+50".
    std::string value = values.empty() ? "" : values.front().toText();
    skin_->part<TextField>("attTxt")->setText(name + "  +" + value);
}

void DujiePanel::onFight() {
    // grade_ is empty between a fight and the next reply, and there is no price to name in that
    // time.
    if (!grade_) return;
    Alert::show("渡劫需要" + std::to_string(grade_->price) + "银子祭天！现在开始渡劫吗？", Alert::OK_CANCEL,
                {this, &DujiePanel::onConfirmed});
}

void DujiePanel::onConfirmed(const Value&) {
    CheckServerManager::inst().callServer(
        ServiceName::BATTLE, {{"type", BATTLE_TYPE}, {"battleType", AUTO}, {"idx", 0}}, {this, &DujiePanel::onBattle});
}

// The silver goes once the server has let the fight in, won or lost, and even when its battle cannot be played;
// the next grade is asked at once and drawn under the battle.
void DujiePanel::onBattle(const Value& reply) {
    // The price is read from grade_, so this must come before the reset in the next step.
    if (grade_) RoleData::inst().setSilver(RoleData::inst().silver() - grade_->price);
    // Until onInfo brings the next grade, a press on the fight button does nothing.
    grade_.reset();
    askInfo();
    if (auto main = Main::instance()) main->reidBattleBattle(reply);
}

void DujiePanel::onBack() { UIManager::inst().closeSpecialPanel(*this); }
