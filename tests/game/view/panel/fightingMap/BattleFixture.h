#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "../../../manager/GatewayFixture.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/FightingManager.h"
#include "game/manager/ReplyReader.h"
#include "game/view/panel/fightingMap/FightingPanel.h"
#include "game/view/panel/fightingMap/FtUnit.h"
#include "platform/time/Delay.h"

namespace battle {

// Both `RoleData` and the hero's `rId` in `actors` carry this id, which ties the unit to the
// player.
constexpr std::int32_t HERO_ROLE = 777;

/// A unit without art that plays its actions as the animation sprite does: one frame a drawing step at the
/// battle's speed, its cast and hit frames and the ends of attacks and reactions reported to the battle manager.
class StandIn : public FtUnit {
public:
    explicit StandIn(std::vector<std::string>& log) : log_(&log) {}

    // Ready at the next poll, as art that is already in the cache.
    void setSourcedata(const std::string& name) override {
        name_ = name;
        Delay::call(READY_MS, Callback<>(this, &StandIn::announce));
    }
    void load(std::int32_t, const std::string&) override {}
    void gotoPlay(std::int32_t action) override {
        // An action asked for again while it runs goes on from its frame; one that has stopped
        // starts over at frame 1.
        if (action == action_ && playing_) return;
        action_ = action;
        frame_ = 1;
        playing_ = true;
        landed_ = false;
        if (action != BREATH) log_->push_back(fmt::format("{} plays {}", uId, action));
    }
    std::int32_t currentAction() const override { return action_; }
    void draw() override {
        if (!playing_) return;
        // The speed is the number of draws skipped per frame: at 0 each draw advances, at 1 every
        // second one. With `pace_` at 0 and speed 1, a hit on frame 6 is reported on the 12th draw
        // and the attack ends on the 28th.
        if (++pace_ <= FightingManager::inst().fightingSpeed) return;
        pace_ = 0;
        // Tested first, so a hit frame of 14 or more is not reached in a 14-frame attack; `end`
        // then reports the hit together with the return.
        if (frame_ >= frames()) return end();
        if (isAttickEffectAction && trajectoryAction != 0 && trajectoryAction == frame_ && attacking()) {
            // Cleared before the call, so the cast is reported once and nothing the manager sets
            // up during the call is wiped afterwards.
            trajectoryAction = 0;
            isAttickEffectAction = false;
            FightingManager::inst().skillActionOver(roleSkillEffectType, uId);
        }
        if (isEffectFarm && targetEffectActionfarm == frame_ && attacking() && !landed_) {
            landed_ = true;
            FightingManager::inst().attackActionOver(true, false);
        }
        ++frame_;
    }
    void stop() override { playing_ = false; }
    bool canSend() const override { return frame_ >= frames(); }
    void dispose() override { playing_ = false; }
    // `settle` reads this to choose between death and idling, and `hpOf` hands it to the tests.
    void setInformationHp(std::int32_t hp) override { currHp = hp; }
    void setLevel(std::int32_t) override {}
    void addBuffIcon(const std::vector<std::int32_t>& buffs) override { icons = buffs; }
    void concealHp() override {}
    void hideHead() override {}

    std::vector<std::int32_t> icons;
    static constexpr int READY_MS = 100;
    static constexpr int ATTACK_FRAMES = 14;
    static constexpr int REACTION_FRAMES = 5;

private:
    bool attacking() const { return action_ == COMMON_FT || action_ >= SKILL_FT1; }
    int frames() const {
        if (roleType == 5) return 3;
        return action_ == EFFECT_TARGET || action_ == DEATH ? REACTION_FRAMES : ATTACK_FRAMES;
    }
    void announce() { dispatch(LOADED); }
    void end() {
        // Death and units with `playNum` 1 stop here, idling loops, a reaction goes on through
        // `knock` and `settle`, and whatever is left is an attack that has to return.
        const int was = action_;
        if (playNum == 1 || was == DEATH) {
            playing_ = false;
            return;
        }
        if (was == BREATH) {
            frame_ = 1;
            return;
        }
        if (was == EFFECT_TARGET) {
            playing_ = false;
            FightingManager::inst().isAttick = false;
            // The knock-back comes after 100 ms and the unit settles 600 ms later. For the last
            // target, `effectActionOver` follows at once at speed 0 and after 200 ms more
            // otherwise.
            Delay::call(100, Callback<>(this, &StandIn::knock));
            return;
        }
        const bool landed = landed_;
        // The callback is chosen before `gotoPlay` clears `landed_`. A hit already reported leaves
        // just the return to tell; otherwise both go in one call, so an attack whose hit frame
        // never came still hands over.
        Delay::call(FightingManager::inst().fightingSpeed == 0 ? 100 : 300,
                    Callback<>(this, landed ? &StandIn::returned : &StandIn::landedAndReturned));
        gotoPlay(BREATH);
    }
    void returned() { FightingManager::inst().attackActionOver(false, true); }
    void landedAndReturned() { FightingManager::inst().attackActionOver(true, true); }
    void knock() {
        FightingManager::inst().effectDisplacementM(uId);
        Delay::call(600, Callback<>(this, &StandIn::settle));
    }
    void settle() {
        if (currHp <= 0)
            gotoPlay(DEATH);
        else
            gotoPlay(BREATH);
        if (!isLast) return;
        isLast = false;
        if (FightingManager::inst().fightingSpeed == 0)
            FightingManager::inst().effectActionOver();
        else
            Delay::call(200, Callback<>(this, &StandIn::lastDone));
    }
    void lastDone() { FightingManager::inst().effectActionOver(); }

    std::vector<std::string>* log_;
    std::string name_;
    std::int32_t action_ = BREATH;
    int frame_ = 0;
    int pace_ = 0;
    bool playing_ = true;
    bool landed_ = false;
};

/// A battle screen over stand-in units, with the tables of one hero, two monsters and a few skills.
class BattleFixture : public GatewayFixture {
protected:
    BattleFixture() {
        // Has to be in place before a battle starts, because the units are built through it. A
        // derived fixture can set another maker in its own constructor, which runs after this one.
        FtUnit::maker() = [this](bool) { return Ref<FtUnit>(make<StandIn>(log)); };
        RoleData::inst().roleId = HERO_ROLE;
        RoleData::inst().name = "青衣";
        tables({{"cfg_monster", Value::list({monster(5001, 1, 2), monster(5002, 2, 2), monster(5901, 2, 4)})},
                {"cfg_skill", Value::list({skill(2001, 1, 4), skill(2002, 2, 7), skill(2003, 2, 8)})},
                {"cfg_raid_mission", Value::list({Value{{"cfgRaidMissionId", 70101}, {"backGround", 6}}})}});
        runFrames();
    }
    void TearDown() override {
        turn([] { FightingManager::inst().closeFighting(); });
        step(3000);
        GatewayFixture::TearDown();
    }

    static Value monster(int id, int attackType, int type) {
        return Value{{"cfgMonsterId", id}, {"face", id},     {"attackType", attackType}, {"type", type},
                     {"effectFarm", 6},    {"ownEffect", 0}, {"trajectoryAction", 4},    {"sound", id}};
    }
    static Value skill(int id, int castType, int action) {
        return Value{{"cfgSkillId", id},      {"castType", castType}, {"action", action}, {"effectFarm", 7},
                     {"trajectoryAction", 5}, {"castShade1", 7101},   {"skillType", 1},   {"sound", id}};
    }
    static Value actor(int uId, int side, int pos, int ut, int rId, int job, int hp) {
        return Value{{"n", uId == 1 ? "青衣" : "怪"},
                     {"hp", hp},
                     {"side", side},
                     {"pos", pos},
                     {"rId", rId},
                     {"uId", uId},
                     {"ut", ut},
                     {"j", job},
                     {"sex", 1},
                     {"level", 10},
                     {"spd", 1.0},
                     {"power", 0}};
    }
    /// The hero (unit 1) against two monsters (units 4 and 5).
    static Value actors() {
        return Value::list(
            {actor(1, 1, 1, 1, HERO_ROLE, 1001, 100), actor(4, 2, 1, 2, 5001, 0, 50), actor(5, 2, 2, 2, 5002, 0, 50)});
    }
    // `thp` is what the target has left, not the damage: `target(4, 7)` brings a monster of 50
    // down to 7.
    static Value target(int uId, int thp, int ac = 1) { return Value{{"ac", ac}, {"uId", uId}, {"thp", thp}}; }
    static Value round(int id, int at, int av, int uId, Value ets, Value aad = Value::list()) {
        return Value{{"roundId", id},
                     {"prd", Value::list()},
                     {"rad", Value{{"at", at}, {"av", av}, {"uId", uId}, {"ets", std::move(ets)}}},
                     {"aad", std::move(aad)}};
    }
    static Value emptyRound(int id) { return Value{{"roundId", id}, {"prd", Value::list()}}; }
    // Comes wrapped in a list, ready to be a round's `aad`; to join several in one list, take
    // `[0]` of each.
    static Value piece(int uId, int thp, Value bl = Value::list()) {
        return Value::list({Value{{"ets", Value::list({Value{{"uId", uId}, {"thp", thp}, {"bl", std::move(bl)}}})}}});
    }
    // Units, rounds and result sit under `reply`; a stepped battle has its `bpd` at the top level
    // instead.
    static Value computed(Value rounds, int winner = 1, int type = 6, Value units = actors()) {
        return Value{{"battleType", 1},
                     {"type", type},
                     {"reply", Value{{"brl", std::move(rounds)},
                                     {"brd", Value{{"ws", winner}}},
                                     {"bpd", Value{{"bhl", std::move(units)}}}}}};
    }

    /// Hands a battle reply over as a reply's callback does, so that a refused one ends with its toast.
    class HandOff : public Object {
    public:
        void take(const Value& reply) { FightingManager::inst().setFighting(reply, 0); }
    };
    void start(const Value& reply) {
        auto handOff = make<HandOff>();
        turn([&] { ReplyReader::deliver({handOff, &HandOff::take}, reply); });
        // No world map here: the screen lies on the document object.
        if (panel() && !panel()->parent()) app->addChild(panel());
    }
    Ref<FightingPanel> panel() const { return FightingManager::inst().panel(); }
    /// Steps the clock a frame at a time until `done` or the time is up.
    bool until(const std::function<bool()>& done, int ms = 60000) {
        // `done` is asked before each step, so a condition that already holds costs no time and
        // the caller stops on the first frame where it is true. At 33 ms a step, the default limit
        // allows 1819 steps.
        for (int t = 0; t < ms; t += 33) {
            if (done()) return true;
            step(33);
        }
        return done();
    }
    /// The unit's HP bar, or -1 while it is not on the field.
    std::int32_t hpOf(int uId) const {
        Ref<FtUnit> unit = panel() ? panel()->getRoleByUid(uId) : Ref<FtUnit>();
        return unit ? unit->currHp : -1;
    }
    void tap(double x, double y) {
        turn([&] {
            stage->touchBegin(1, {x, y});
            stage->touchEnd(1, {x, y});
        });
    }

    std::vector<std::string> log;
};

}  // namespace battle
