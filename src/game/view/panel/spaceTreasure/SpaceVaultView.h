#pragma once

#include <cstdint>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class SoundButton;

/// The vault tab of space treasure: its ten prizes, the draws held and the countdown to the vault's next
/// refresh, kept on the timer "drawTime" while the view is shown; the start button draws a prize. Made anew at
/// every showing; it asks the vault when made, and again when the countdown runs out.
class SpaceVaultView : public Sprite {
public:
    static constexpr const char* TIMER = "drawTime";
    static constexpr int GRIDS = 10;
    static constexpr const char* COUNTDOWN = "宝库剩余刷新时间：";

    SpaceVaultView();

    /// Stops the countdown, when it runs.
    static void stopCountdown();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<SoundButton>& startBtn() const { return startBtn_; }
    /// The seconds left to the refresh, as the countdown last counted them.
    std::int64_t left() const { return left_; }

private:
    void ask();
    void onVault(const Value& reply);
    void tick();
    void showCountdown();
    void onStart();
    void onDrawn(const Value& reply);
    void openMall();

    Ref<Clip> skin_;
    Ref<SoundButton> startBtn_;
    Ref<SoundButton> buyBtn_;
    std::int64_t left_ = 0;
};
