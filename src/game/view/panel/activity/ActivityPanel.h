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
/// the latest poll.
class ActivityPanel : public State {
public:
    ActivityPanel();

    /// The guide's step on the space-treasure banner: it lights up, and the close button no longer closes.
    void guide(const std::string& button);

    /// The banners, top to bottom, by the name of their art.
    static constexpr const char* TILES[] = {"activity_boss", "activity_shiwangdian", "activity_reward", "activity_ddz",
                                            "spaceTreasure"};

    const Ref<CustomList>& list() const { return list_; }
    const std::vector<Ref<Clip>>& tiles() const { return tiles_; }
    int egionStage() const { return egionStage_; }
    bool isGuide() const { return isGuide_; }

private:
    void onTap(CustomEvent& e);
    void onBoss(const Value& reply);
    void openSpaceTreasure();
    void onClose();
    void onPoll(UpdateChangeEvent& e);
    void onRemoved(Event& e);

    Ref<Clip> skin_;
    Ref<SoundButton> closeBtn_;
    Ref<CustomList> list_;
    std::vector<Ref<Clip>> tiles_;
    Ref<Clip> spaceGuide_;
    int egionStage_ = 0;
    bool isGuide_ = false;
};
