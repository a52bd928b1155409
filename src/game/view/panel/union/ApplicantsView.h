#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class Event;

/// The guild window's view of the players asking to join, reached from the member list: one row each with the
/// head, name and level, and for the leader and vice leaders the buttons that take the player in or turn them
/// away, after either of which the list is asked again. Made anew at every showing; it asks its list when made.
/// Its back button raises its close on the window, its parent.
class ApplicantsView : public Sprite {
public:
    /// Raised on the window for a new member list.
    static constexpr const char* CLOSE_APPLY_LIST = "CLOSE_APPLY_lIST";

    /// One player asking to join.
    struct Applicant {
        std::string name;
        std::int32_t level = 0;
        std::int32_t job = 0;
        std::int32_t sex = 0;
    };

    ApplicantsView();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    const std::vector<Applicant>& applicants() const { return applicants_; }

private:
    void ask();
    void onApplicants(const Value& reply);
    Ref<Clip> rowOf(const Applicant& applicant, std::size_t index);
    const Applicant* applicantOf(Event& e) const;
    void onApprove(Event& e);
    void onReject(Event& e);
    void onAnswered(const Value& reply);
    void onBack();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<SoundButton> backBtn_;
    std::vector<Applicant> applicants_;
    SoundButtons rowButtons_;
};
