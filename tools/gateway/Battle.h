#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tables.h"

/// A buff on a fighter: what it does, how strongly, and for how many more of its bearer's turns.
struct Buff {
    int id = 0;
    int type = 0;
    double value = 0;
    int left = 0;
};

/// A skill a fighter may cast, at the level it knows it.
struct KnownSkill {
    int id = 0;
    int level = 1;
};

/// One unit of a battle, with everything the fight changes about it.
struct Fighter {
    int uId = 0;
    int side = 0;
    int pos = 0;
    /// Unit kind on the wire: 1 a player's hero, 2 or 3 a monster, 4 the big boss.
    int ut = 0;
    int job = 0;
    int sex = 0;
    int level = 1;
    long long rId = 0;
    std::string name;
    long long hp = 0;
    long long maxHp = 0;
    long long attackMin = 0;
    long long attackMax = 0;
    /// Which defence holds against this fighter's normal attack: 1 the physical one, 2 the magical one.
    int attackKind = 1;
    long long defend1 = 0;
    long long defend2 = 0;
    double hit = 0;
    double dodge1 = 0;
    double dodge2 = 0;
    /// Hundredths of time between two of its turns; a smaller interval acts more often.
    int interval = 100;
    int power = 0;
    int acts = 0;
    std::vector<KnownSkill> skills;
    std::vector<Buff> buffs;

    bool alive() const { return hp > 0; }
};

/// A fight the gateway plays out itself, the same way for the same seed: turns by speed, normal attacks and
/// skills bought with power, several targets, dodges, heals, buffs that last some turns, and deaths, until one
/// side stands alone or the round limit gives the fight to the defenders. Each round is kept as the wire record
/// the client plays. The whole battle is a JSON value, so a battle stepped one round at a time can rest in the
/// account's state between two commands.
class Battle {
public:
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;
    static constexpr int NORMAL_ATTACK = 1;
    static constexpr int SKILL = 2;
    static constexpr int MOST_POWER = 6;
    /// A fight still standing after this many rounds is lost by the side that attacked.
    static constexpr int MOST_ROUNDS = 80;

    Battle() = default;
    Battle(long long id, std::uint64_t seed, int mode, std::vector<Fighter> fighters);

    /// Plays one round and returns it; nothing once the fight is decided.
    nlohmann::json step(const Tables& tables);
    /// Plays the fight to its end.
    void playOut(const Tables& tables);

    bool decided() const { return winner_ != 0; }
    /// The winning side, 0 while the fight goes on.
    int winner() const { return winner_; }
    long long id() const { return id_; }
    int mode() const { return mode_; }
    const std::vector<nlohmann::json>& rounds() const { return rounds_; }
    /// The actor records of the fight's start.
    const nlohmann::json& actors() const { return actors_; }
    /// The first fighter of the left side, normally the player's hero; null when there is none.
    const Fighter* hero() const;
    /// Every fighter as it stands now, both sides.
    const std::vector<Fighter>& fighters() const { return fighters_; }

    /// The skill the hero casts at its next turn with power enough for it; 0 for none.
    int queued() const { return queued_; }
    void queue(int cfgSkillId) { queued_ = cfgSkillId; }

    friend void to_json(nlohmann::json& out, const Battle& battle);
    friend void from_json(const nlohmann::json& in, Battle& battle);

private:
    Fighter& nextActor();
    nlohmann::json startTurn(Fighter& actor);
    const nlohmann::json* chooseSkill(const Tables& tables, const Fighter& actor);
    nlohmann::json act(Fighter& actor, const nlohmann::json* skill, nlohmann::json& after);
    std::vector<Fighter*> targets(Fighter& actor, const nlohmann::json* skill);
    nlohmann::json strike(Fighter& actor, Fighter& target, const nlohmann::json* skill, int level);
    void addBuff(Fighter& bearer, const nlohmann::json& skill);
    void decide();

    double attackOf(const Fighter& fighter);
    double defenceOf(const Fighter& fighter, int kind) const;
    double draw();

    static nlohmann::json change(const Fighter& fighter);
    static nlohmann::json buffIds(const Fighter& fighter);
    static nlohmann::json actor(const Fighter& fighter);

    long long id_ = 0;
    std::uint64_t seed_ = 0;
    std::uint64_t draws_ = 0;
    int mode_ = 1;
    int roundId_ = 0;
    int winner_ = 0;
    int queued_ = 0;
    std::vector<Fighter> fighters_;
    std::vector<nlohmann::json> rounds_;
    nlohmann::json actors_ = nlohmann::json::array();
};
