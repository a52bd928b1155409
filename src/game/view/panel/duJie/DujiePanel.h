#pragma once

#include <cstdint>
#include <string>

#include "game/core/State.h"
#include "platform/core/Value.h"

class CfgGrade;
class Clip;
class IconLoader;
class SoundButton;

/// The tribulation: the grade the hero fights for, its boss and the bonus it gives, and the fight for it, paid
/// in silver after the player agrees to the price. The server says whether the hero may fight; after each fight
/// the screen asks again, so it shows the next grade under the battle.
class DujiePanel : public State {
public:
    /// The tribulation's battle type.
    static constexpr int BATTLE_TYPE = 11;

    DujiePanel();

    /// The grade on show, or empty before the first reply and after a fight.
    const Ref<CfgGrade>& grade() const { return grade_; }

    /// The bonus line's name for one attribute id, padded to line up; empty for an unknown id.
    static std::string attributeName(int id);
    /// The attack name of a job's name, for a grade that raises several attacks.
    static std::string attackName(const std::string& jobName);

private:
    void askInfo();
    void onInfo(const Value& reply);
    void showBoss();
    void showBonus();
    void onFight();
    void onConfirmed(const Value&);
    void onBattle(const Value& reply);
    void onBack();

    Ref<Clip> skin_;
    Ref<SoundButton> backBtn_;
    Ref<SoundButton> dujieBtn_;
    Ref<IconLoader> boss_;
    Ref<CfgGrade> grade_;
};
