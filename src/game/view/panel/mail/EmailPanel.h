#pragma once

#include <string>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class Event;
class MailInfoVo;
class SoundButton;

/// The mailbox: the hero's mails in a scrolled list, each with its one attachment, collected mail by mail or all at
/// once. Built anew at every opening; it asks for the mails as it is built.
class EmailPanel : public State {
public:
    EmailPanel();

    /// The newbie guide's hook for the steps of this screen.
    void guide(const std::string& buttonName);

    /// The names and pictures of the currency mails.
    static constexpr const char* SILVER_NAME = "银子";
    static constexpr const char* GOLD_NAME = "元宝";
    static constexpr const char* VOUCHERS_NAME = "礼券";
    static constexpr const char* COLLECTED = "领取邮件成功";

    /// Set by the guide's close step: from then on collect-all does nothing.
    bool guideLock() const { return isGuide_; }
    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    /// The mails shown, in the order of the last list.
    const std::vector<Ref<MailInfoVo>>& mails() const { return mails_; }

private:
    void ask();
    void onList(const Value& reply);
    Ref<Clip> mailRow(const MailInfoVo& mail, std::size_t index);
    void onFetch(Event& e);
    void onFetchAll();
    void onCollected(const Value& reply);
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<SoundButton> closeBtn_;
    Ref<SoundButton> allFetchBtn_;
    std::vector<Ref<SoundButton>> fetchBtns_;
    std::vector<Ref<MailInfoVo>> mails_;
    bool isGuide_ = false;
};
