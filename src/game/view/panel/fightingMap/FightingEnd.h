#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class FightingPanel;

/// The end of a battle on its screen: the reward road, the next wave and the result panel.
class FightingEnd : public Object {
public:
    explicit FightingEnd(FightingPanel& panel);

    /// Computed battle, no round left.
    void getRaidResult();
    /// Stepped battle, a while after the result arrived.
    void playHandsBattle();
    void showReward(bool result, const Value& reward = Value());
    /// The guide's button name "quitBtn" highlights the result panel's quit button.
    void fightingGuide(const std::string& button);

private:
    Weak<FightingPanel> panel_;
};
