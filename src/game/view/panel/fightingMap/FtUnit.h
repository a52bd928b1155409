#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/Container.h"

/// A unit on the battle field as the screen sees it: the animation sprite of its figure, with what the screen
/// keeps on it for the round (home, depth, pending effects). The sprite itself reports its frames to the battle
/// manager. `FtUnit::create` makes the real one; a test puts its own maker in `FtUnit::maker()`.
class FtUnit : public Sprite {
public:
    /// The actions of an animation set.
    enum Action : std::int32_t {
        BREATH = 0,
        COMMON_FT = 1,
        EFFECT_TARGET = 2,
        DEATH = 3,
        SKILL_FT1 = 4,
    };

    /// Binds the sprite to an animation set and asks for one action's file from `folder`.
    virtual void setSourcedata(const std::string& name) = 0;
    virtual void load(std::int32_t action, const std::string& folder) = 0;
    /// Starts an action; an attack reports its cast and hit frames and its end to the battle manager.
    virtual void gotoPlay(std::int32_t action) = 0;
    /// The action shown now.
    virtual std::int32_t currentAction() const = 0;
    /// One displayed frame.
    virtual void draw() = 0;
    virtual void stop() = 0;
    /// A one-shot effect has shown its last frame.
    virtual bool canSend() const = 0;
    virtual void dispose() = 0;
    virtual void setInformationHp(std::int32_t hp) = 0;
    virtual void setLevel(std::int32_t level) = 0;
    virtual void addBuffIcon(const std::vector<std::int32_t>& buffs) = 0;
    virtual void concealHp() = 0;
    /// Hides the head bar (a dead unit).
    virtual void hideHead() = 0;
    /// Makes the sprite announce "McLoadComplete" when its current animation is ready.
    static constexpr const char* LOADED = "McLoadComplete";

    // What the sprite reads.
    std::int32_t roleType = 0;
    double roleScaleX = 1;
    std::int32_t allHp = 1;
    std::int32_t currHp = 0;
    std::int32_t uId = 0;
    std::int32_t playNum = 0;
    bool isLast = false;
    bool isAttickEffectAction = false;
    std::int32_t trajectoryAction = 0;
    std::int32_t roleSkillEffectType = 0;
    bool isEffectFarm = false;
    std::int32_t targetEffectActionfarm = 0;
    std::map<std::int32_t, Ref<FtUnit>> buffIdDic;

    // What the screen keeps on the sprite.
    std::int32_t side = 0;
    std::int32_t position = 0;
    std::int32_t job = 0;
    std::int32_t sex = 0;
    std::int32_t roleId = 0;
    double sideX = 0;
    double sideY = 0;
    int numLayer = 0;
    std::int32_t effectShade = 0;
    std::int32_t skillId = 0;
    std::int32_t playSkillEffectId = 0;
    std::int32_t soundId = 0;
    /// The monster's table row id; 0 for a figure.
    std::int32_t monsterId = 0;

    using Maker = std::function<Ref<FtUnit>(bool withHead)>;
    /// A unit (with its head bar) or an effect or shadow (without).
    static Ref<FtUnit> create(bool withHead);
    /// Replaces what `create` makes, for this runtime.
    static Maker& maker();
};
