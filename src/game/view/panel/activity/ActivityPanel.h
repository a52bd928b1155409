#pragma once

#include <string>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomEvent;
class CustomList;
class MouseEvent;
class SoundButton;
class UpdateChangeEvent;

/// The activity hub: a list of the timed activities as banners, toggled by the HUD's home-page button. The
/// banners' red dots are read from the world poll at opening; a tap on a banner opens its activity's screen,
/// once that screen is built, and a drag of the list opens nothing. While open it keeps the guild-war phase of
/// the latest poll, by which the guild war opens its declaration list or its match panel inside the hub; the
/// city siege opens its own panel. No banner of those two is made yet.
class ActivityPanel : public State {
public:
    ActivityPanel();

    /// The guide's step on the space-treasure banner: it lights up, and the close button no longer closes.
    void guide(const std::string& button);
    /// Opens the activity of the banner whose art is named `name`; a name of no activity does nothing.
    void openActivity(const std::string& name);

    /// The banners, top to bottom, by the name of their art.
    static constexpr const char* TILES[] = {"activity_boss", "activity_shiwangdian", "activity_reward", "activity_ddz",
                                            "spaceTreasure"};

    const Ref<CustomList>& list() const { return list_; }
    const std::vector<Ref<Clip>>& tiles() const { return tiles_; }
    int egionStage() const { return egionStage_; }
    /// The guild war's view laid into the hub, when one is.
    const Ref<Sprite>& warView() const { return warView_; }

    static constexpr const char* NO_GUILD_TEXT = "您还未加入公会！！！";
    static constexpr const char* NOT_OPEN_TEXT = "活动未开启！！！";
    bool isGuide() const { return isGuide_; }

private:
    void onTap(CustomEvent& e);
    void onBoss(const Value& reply);
    void openGuildWar();
    void onWarList(const Value& reply);
    void onWarInfo(const Value& reply);
    void showWarView(Ref<Sprite> view, double x, double y);
    void openCitySiege();
    void onCityDeclared(const Value& reply);
    void openSpaceTreasure();
    void onClose();
    void onPoll(UpdateChangeEvent& e);
    void onRemoved(Event& e);

    Ref<Clip> skin_;
    Ref<SoundButton> closeBtn_;
    Ref<CustomList> list_;
    std::vector<Ref<Clip>> tiles_;
    Ref<Clip> spaceGuide_;
    Ref<Sprite> warView_;
    int egionStage_ = 0;
    bool isGuide_ = false;
};
