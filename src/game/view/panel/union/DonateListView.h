#pragma once

#include <vector>

#include "game/data/union/UnionDonateVo.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class SoundButton;

/// The donation list of the guild window, reached from the information view: each member's name, job, level and
/// what the member gave in silver and yuanbao, in the server's order. Made anew at every showing, it asks for the
/// list at once; its back button brings a fresh information view.
class DonateListView : public Sprite {
public:
    /// Raised on the window to show the information view in this view's place.
    static constexpr const char* CLOSE_DONATE_lIST = "CLOSE_DONATE_lIST";

    DonateListView();

    const Ref<CustomList>& list() const { return list_; }
    const std::vector<Ref<UnionDonateVo>>& entries() const { return entries_; }

private:
    void onList(const Value& reply);
    void onBack();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<SoundButton> backBtn_;
    std::vector<Ref<UnionDonateVo>> entries_;
};
