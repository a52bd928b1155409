#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../core/State.h"
#include "platform/core/Value.h"

class CityButton;
class Clip;
class Container;
class ArrowsPanel;
class DisplayObject;
class EctypePanel;
class FightingGuidePanel;
class GuidePanel;
class GuideStoryPanel;
class IconLoader;
class ProgressBar;
class SoundButton;
class TownControls;
class TextField;
class UpdateChangeEvent;

/// The world map the player lives on after entering the game: the map with its three cities under the HUD of
/// name, level, experience, currencies and the buttons of every other screen. One instance serves the whole run;
/// each show polls the world every few seconds, keeps the red dots and starts the marquee of server notices.
class Main : public State {
public:
    Main();

    /// The world map of this run, through which the other screens reach its layers; empty before it is made.
    static Ref<Main> instance();

    /// Runs on every show: the screen never counts itself initialised, so an entry after an account switch
    /// brings the texts, the music, the head picture and both timers back.
    void initialize() override;
    /// Leaving for another full screen: the timers stop and the inventory is forgotten. The layers and the
    /// change handlers stay for the next show.
    void destroy() override;

    const Ref<Clip>& frontUI() const { return frontUI_; }
    const Ref<Clip>& midUI() const { return midUI_; }

    /// Leaves the world map for a town: the town's skin over the HUD, its picture behind and its music.
    void gotoTown(std::int32_t townId = 1001);

    /// The world poll, which a battle stops while it runs.
    void starFastBagTimer();
    void stopFastBagTimer();
    void playCurrentCitySceneSound();
    /// Another player's character screen, over everything and outside the panel slot, once the server has
    /// described the hero.
    void getOtherPlayerInfo(std::int32_t roleId);

    /// Opens a screen for another screen, as its city does: "ectypePanel" the dungeon screen, "arenaPanel" the
    /// arena in the panel slot; other names nothing.
    void selfMotionOpenPanel(const std::string& type);
    /// A chapter chosen on the dungeon screen's strip: the screen shows its map.
    void chooseRaid(std::int32_t id, std::int32_t eliteRaidId);
    /// Asks the server for a battle of mode `type` (1 computed, 2 stepped), type code `fbtype` and `index`.
    void fightingStar(int type, int fbtype, std::int32_t index);
    /// Every battle reply goes this way to the battle screen, with the background of the dungeon mission last
    /// chosen.
    void reidBattleBattle(const Value& data);
    /// The dungeon screen this map opened last, or empty.
    const Ref<EctypePanel>& ectypePanel() const { return ectypePanel_; }

    /// Lights up `button` for the newbie guide: a faint shade goes into the button's parent under it, so only the
    /// button (and what lies in layers above) takes taps, with the step's arrow and talk bubble over everything.
    /// `isAddOtherShade` lays a second shade: over the HUD's bottom bar without `otherMc` (the chat button then
    /// rests), else into `otherMc`, at its origin with `isIndex`, at its top or at child `otherNum`.
    void guide(const Ref<DisplayObject>& button, bool isAddOtherShade = false, const Ref<Container>& otherMc = {},
               int otherNum = 0, bool isIndex = false);
    /// Takes the shade and the arrow away; the next step makes new ones.
    void quitGuide();
    /// Takes the arrow away and leaves the shade; the step's next highlight shows it again.
    void quitArrow();
    /// Takes the talk bubble away.
    void quitTalk();
    /// Tells the story of a guide step on the story layer.
    void storyTalk(std::int32_t guideCfgId);
    /// The battle guide's card of a step, over everything on the map and over the battle screen.
    void fightingGuide(std::int32_t id);
    void closeFightingGuide();
    /// Every overlay of the guide goes, the extra shade too; the chat button works again.
    void removeAllGuide();
    /// The guide's steps on the map's own controls, by the name the step gives.
    void guideMain_button(const std::string& button);
    /// The extra shade goes and the chat button works again.
    void removeOtherShade();
    /// The chat button's switch: off while the guide's extra shade covers the bottom bar.
    bool chatSwitch() const { return chatSwitch_; }
    /// The story told now, or empty.
    Ref<GuideStoryPanel> story() const;
    /// The control the guide has lit, right above its shade, or empty.
    Ref<DisplayObject> litControl() const;

    /// The dungeon mission whose background the next battle shows.
    std::int32_t currentEctypeID = 0;
    /// The newbie guide's current step.
    std::int32_t currentGuideCfgId = 0;

    static constexpr const char* POLL_TIMER = "1";
    static constexpr const char* NOTICE_TIMER = "noticeTime";
    static constexpr int POLL_SECONDS = 3;
    static constexpr int NOTICE_SECONDS = 12;

private:
    void wrapHud();
    void buildMap();
    Ref<SoundButton> wrap(const Ref<Clip>& clip);
    void toggleSocial();
    void toggleBag();
    void openHome();
    void openSkills();
    void openMall();
    void openForge();
    void openArena();
    void openRank();
    void openBenefits();
    void openRecharge();
    void openChat();
    void openSettings();
    void advanceGuide();
    void setGuideTalk();
    void layOtherShade(const Ref<Container>& otherMc, int otherNum, bool isIndex);
    void putBack();
    /// Closes the panel of that class when it is the one open, else opens it in the panel slot.
    template <class Panel>
    void toggle();
    void initTown(std::int32_t townId);
    void leaveTown();
    void replaceMapLayer(Ref<Clip> layer, bool overHud);
    void ectypeLoadComplete();
    void openRole();
    void onItemLast(const Value& reply);
    void onOtherRole(const Value& reply);

    void onChange(UpdateChangeEvent& e);
    void changed(const std::string& key);
    void showLevel();
    void showExperience();
    void showPrompt();
    void markNews(Container& target, const Value& flag);
    void clearNews();
    void forgetDungeon();

    void pollWorld();
    void onWorld(const Value& reply);
    void nextNotice();
    void noticeGone();
    void clearNotices();

    Ref<IconLoader> background_;
    Ref<Clip> midUI_;
    Ref<Clip> frontUI_;
    Ref<Sprite> storyLayer_;

    Ref<TextField> silver_;
    Ref<TextField> gold_;
    // The HUD has a slot for the vouchers too; left at 0 it would tell the player a wrong balance.
    Ref<TextField> bindGold_;
    Ref<TextField> userName_;
    Ref<Container> lvSp_;
    Ref<ProgressBar> expBar_;
    Ref<IconLoader> head_;
    // Kept so their clicks stay wired; the screens they open come with their own screens.
    std::vector<Ref<SoundButton>> buttons_;
    // The map's own buttons, made anew with each map layer.
    std::vector<Ref<SoundButton>> mapButtons_;
    Ref<TownControls> town_;
    Ref<EctypePanel> ectypePanel_;
    // The cities' small raid icons are prepared by these, which their handlers need alive.
    std::vector<Ref<CityButton>> cities_;
    std::vector<Ref<TextField>> marquee_;

    Ref<GuidePanel> shade_;
    // The control lit last, and where it lay among its parent's parts before.
    Weak<DisplayObject> lit_;
    int litFrom_ = 0;
    Ref<GuidePanel> otherShade_;
    Ref<ArrowsPanel> arrow_;
    Ref<Clip> talk_;
    Ref<FightingGuidePanel> fightingGuide_;
    Weak<GuideStoryPanel> story_;
    bool chatSwitch_ = true;
};
