#pragma once

#include <array>
#include <string>

#include "../../core/State.h"
#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"

class MouseEvent;

/// The older character list: the account's heroes (up to three) as cards, to delete one, create another or enter
/// the game with one. Delete and enter act on the card last tapped, the first when none was.
class CreateRoleNew : public State {
public:
    void initialize() override;

    /// Shows one card for each hero of {heroList: [{heroId, name, job, level}]} and hides the rest.
    void setHeadData(const Value& data);

    static constexpr int HEADS = 3;
    // Another hero may be created while the account has fewer than this.
    static constexpr int MOST_HEROES = 2;

    /// The job's name on a card; empty for an unknown job.
    static const char* jobName(int job);

private:
    void onHead(MouseEvent& e);
    std::int32_t chosenHero() const;

    void deleteHero();
    void onDeleted(const Value& reply);
    void createAnother();
    void enter();
    void onEntered(const Value& reply);
    void onEnded(const Value&);
    void onClosed();

    Ref<Clip> skin_;
    Ref<SoundButton> deleteHeroBtn_;
    Ref<SoundButton> setRoleBtn_;
    Ref<SoundButton> enterGameBtn_;
    std::array<Ref<Clip>, HEADS> heads_;
    // 0 until a card is tapped.
    int highlighted_ = 0;
    // A request of this screen is unanswered: deleting or entering twice would act twice.
    bool asking_ = false;
};
