#pragma once

#include <map>
#include <string>
#include <vector>

#include "ActionData.h"
#include "platform/display/Container.h"

class Clip;
class DisplayObject;
class IconLoader;
class Picture;
class CfgMonster;

/// The frame-animation sprite of the battle: it plays one animation set action by action at the battle's speed.
/// It serves the figures (with a head bar of hit points, level and buffs, and frame reports that drive the
/// battle), their shadows, buff effects and one-shot effects. It does not drive itself: its owner calls `draw`
/// once a displayed frame.
///
///     auto figure = make<Anmationbitmap>();
///     figure->setSourcedata("myLoad", "role3010011");
///     for (int action : AnConst::actionArr) figure->Action = action, figure->load("role30/1001");
///     figure->gotoPlay(AnConst::BREATH, 1);
class Anmationbitmap : public Container {
public:
    static constexpr const char* CATEGORY = "myLoad";
    static constexpr int EFFECT = 5;
    static constexpr int BIG_BOSS = 4;
    /// The highest a big boss's bar may stand on the field, clear of the turn bar.
    static constexpr double BOSS_HEAD_MIN_Y = 130;

    Anmationbitmap();
    ~Anmationbitmap() override;

    /// Binds the sprite to a set (the category is always "myLoad") and starts polling for its action to be ready.
    void setSourcedata(const std::string& category, const std::string& name);
    /// Asks for the file of the current `Action`; true when a request went out.
    bool load(const std::string& folder = "");
    /// Plays an action from its first frame; the action and direction it has already change nothing.
    void gotoPlay(int action, int direction);
    /// Once a displayed frame.
    void draw();
    /// Stops where it stands.
    void stop();
    /// Whether the action has reached its last frame (within `off` frames) and is drawn.
    bool CanSend(int off = 0) const;

    void setInformationHp(int hp);
    void setLevel(int level);
    void addBuffIcon(const std::vector<int>& buffIds);
    /// Effects and shadows have no head bar.
    void concealHp();
    /// Unbinds the sprite and clears it.
    void dispose();

    const Ref<ActionData>& data() const { return _data; }
    const std::string& name() const { return _name; }
    bool playing() const { return isPlay; }
    int frameCounter() const { return delfnum; }
    Picture& picture() const { return *bitmap_; }
    Clip& headBar() const { return *head_; }

    /// The current action; owners set it before `load` to ask for another action's file without playing it.
    int Action = 0;
    /// 1 stops at the last frame instead of looping.
    int playNum = 0;
    /// The battle unit kind (1 hero, 2 and 3 monster, 4 big boss); EFFECT draws at double size.
    int roleType = 0;
    /// -1 mirrors the sprite.
    double roleScaleX = 1;
    /// The full hit points, and the last given.
    int allHp = 0;
    int currHp = 0;

    // Frame reports: the cast frame, the hit frame, and what happened during the attack.
    bool isAttickEffectAction = false;
    int trajectoryAction = 0;
    int roleSkillEffectType = 0;
    bool isEffectFarm = false;
    int targetEffectActionfarm = 0;
    bool isNextAttAction = false;
    int isEffectFarmRepeatFarm = 0;
    /// The last target of the current attack.
    bool isLast = false;
    int uId = 0;

    /// The buff icons shown, and the buff-effect sprites the battle put on this one.
    std::map<int, Ref<IconLoader>> buffIconDic;
    std::map<int, Ref<DisplayObject>> buffIdDic;

    // The battle's own notes on the figure; the sprite never reads them.
    int side = 0;
    int position = 0;
    double sideX = 0;
    double sideY = 0;
    int numLayer = 0;
    int job = 0;
    int sex = 0;
    int roleId = 0;
    Ref<CfgMonster> monsterCfg;
    int targetUid = 0;
    int effectShade = 0;
    int skillId = 0;
    int playSkillEffectId = 0;
    int soundId = 0;

private:
    class AttackEnd;
    friend class AttackEnd;

    void step();
    void place(const ActionData::Frame& frame, int offX, int offY);
    void placeHeadBar();
    void endOfAction();
    void reportFrames();
    void attackEnded(bool landed);
    void knockBack();
    void reactionEnd();
    void lastTargetDone();
    void poll();
    void trail();
    double barWidth(const char* bar) const;
    void setBarWidth(const char* bar, double width);

    Ref<ActionData> _data;
    std::string _name;
    std::string _category;
    bool isuser = false;
    int dir = 1;
    int delfnum = 0;
    int maxnum = 6;
    int loack = 1;
    int speed = 1;
    bool isPlay = true;
    double Hp = 0;
    double hpBgW = 0;
    bool isSetHpPoint = false;
    int patience_ = 0;
    double headWidth_ = 0;
    double headHeight_ = 0;

    Ref<Picture> bitmap_;
    Ref<Clip> head_;
    std::vector<Ref<IconLoader>> icons_;
};
