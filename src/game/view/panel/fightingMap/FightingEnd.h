#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

class Clip;
class Event;
class FightingPanel;
class FtOverPanel;

/// The end of a battle on its screen. A lost battle and the battles that only show their outcome go straight to
/// the result panel; any other won battle asks the server what follows: the next wave on the same screen, or the
/// mission's reward and the victory panel. An end request that never gets its answer shows the screen's way out.
class FightingEnd : public Object {
public:
    explicit FightingEnd(FightingPanel& panel);

    /// Computed battle, no round left.
    void getRaidResult();
    /// Stepped battle, a while after the result arrived.
    void playHandsBattle();
    /// The stars for the record, the result panel when the screen has none yet, and a won mission's progress.
    void showReward(bool result, const Value& reward = Value());
    /// The control a guide step names, for the guide to light up: the result panel's quit button for "quitBtn"
    /// once the panel is up, else empty.
    Ref<Clip> fightingGuide(const std::string& button) const;

    /// The result panel, once the battle has one.
    const Ref<FtOverPanel>& overPanel() const { return overPanel_; }

    /// Battle types that show only their outcome, in a computed and in a stepped battle.
    static bool panelOnly(std::int32_t type, std::int32_t mode);

private:
    class Request;

    void ask(const char* command, const Value& args, void (FightingEnd::*answer)(const Value&));
    void onRaidInfo(const Value& reply);
    void onNextWave(const Value& reply);
    void onMissionReward(const Value& reply);
    void onQuit(Event& e);
    void raiseProgress(const FightingPanel& panel);

    Weak<FightingPanel> panel_;
    Ref<FtOverPanel> overPanel_;
};
