#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/union/UnionInfoVo.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class SoundButton;
class TextField;

/// The information tab of the guild window: the guild's name, level, members, experience and notice, the notice's
/// editing by the leader, and donations. It keeps the last guild read for the run, from which the other tabs take
/// the hero's rights and the guild's level, even once the hero has left that guild.
///
/// Made anew at every showing, it asks for the guild at once. A reply that comes once the view has left the
/// window still becomes the guild read and the balances, and draws nothing.
class InfoView : public Sprite {
public:
    /// Raised on the window to show the donation list in this view's place.
    static constexpr const char* OPEN_DONATE_lIST = "OPEN_DONATE_lIST";
    static constexpr const char* NOTICE_HINT = "公会会长可点击'编辑'按钮,再点击公会板，编辑公会公告！";
    static constexpr std::uint32_t HINT_COLOR = 0x22E48B;
    static constexpr std::uint32_t NOTICE_COLOR = 0xFFFFFF;
    static constexpr std::size_t NOTICE_CHARS = 50;
    static constexpr const char* NOTICE_TOO_LONG = "编辑公告最多五十个字!";
    static constexpr const char* DONATED = "捐献成功!";
    /// A donation's first price; each one the hero has made doubles the next.
    static constexpr std::int64_t GOLD_PRICE = 10;
    static constexpr std::int64_t SILVER_PRICE = 10000;
    static constexpr std::int32_t DONATION_EXPERIENCE = 1;

    /// The last guild the information view read; empty until the first one.
    static UnionInfoVo unionInfo;

    InfoView();

    /// The next donation's price after `count` of them; past any balance it stays at the largest one.
    static std::int32_t price(std::int64_t first, std::int32_t count);

    const Ref<Clip>& skin() const { return skin_; }
    bool editing() const { return editing_; }

private:
    void ask();
    void onInfo(const Value& reply);
    void showNotice(const std::string& notice);
    void lockNotice();
    void onEdit();
    void onFinish();
    void onNoticeSaved(const Value& reply);
    void onDonateTap();
    void onDonate(std::int32_t gold, std::int32_t silver);
    void onDonated(const Value& reply);
    void onWatchDonations();

    Ref<Clip> skin_;
    Ref<TextField> notice_;
    Ref<SoundButton> editBtn_;
    Ref<SoundButton> finishBtn_;
    Ref<SoundButton> donateBtn_;
    Ref<SoundButton> watchDonateBtn_;
    bool editing_ = false;
    // Donations are priced from this view's own reading of the guild, not from one left by an earlier window.
    bool read_ = false;
    // The amounts of the donation on its way.
    std::int32_t gold_ = 0;
    std::int32_t silver_ = 0;
};
