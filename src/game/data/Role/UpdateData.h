#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/data/Model.h"
#include "game/data/inst/MessageSO.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

/// The state of the world poll: what screens read later (chat, marquee notices, red dots, the server time), the
/// values passed on to the account, and the friend requests and guild joining it reacts to at once. Every reply
/// is announced whole with "UPDATE_CHANGE", after it has been stored; the same object carries "战力改变".
class UpdateData : public EventDispatcher {
public:
    /// The chat messages kept for the chat window.
    static constexpr std::size_t MESSAGES_KEPT = 20;
    static constexpr const char* POWER_CHANGED = "战力改变";

    static UpdateData& inst();

    /// Stores the keys it knows, in the reply's order, running what each of them sets off, then announces the
    /// whole reply.
    void updateTo(const Value& reply);

    std::int32_t lastMesId() const noexcept { return lastMesId_; }
    bool isFriend() const noexcept { return isFriend_; }
    bool isTeam() const noexcept { return isTeam_; }
    bool isMail() const noexcept { return isMail_; }
    /// The server's clock in milliseconds: the login's time stamp until a poll brings a newer one.
    double time() const noexcept { return time_; }
    /// −1 until the first reply of an entry to the game.
    double legionId() const noexcept { return legionId_; }
    const std::vector<Ref<MessageSO>>& messages() const noexcept { return messages_; }
    std::int32_t cityStage() const noexcept { return cityStage_; }
    std::int32_t legionStage() const noexcept { return legionStage_; }
    bool dragonBossStart() const noexcept { return dragonBossStart_; }
    bool legionBossStart() const noexcept { return legionBossStart_; }
    /// The red-dot flags by index; absent until a reply brings them.
    const Value& prompt() const noexcept { return prompt_; }
    std::int32_t zombieCounts() const noexcept { return zombieCounts_; }
    std::int32_t gold() const noexcept { return gold_; }
    std::int32_t vipLevel() const noexcept { return vipLevel_; }
    std::int32_t totalCharge() const noexcept { return totalCharge_; }
    /// The marquee takes them from the front.
    std::deque<std::string>& notices() noexcept { return notices_; }

    void setLastMesId(std::int32_t value);
    void setIsFriend(bool value);
    void setIsTeam(bool value) { isTeam_ = value; }
    void setIsMail(bool value) { isMail_ = value; }
    void setTime(double value) { time_ = value; }
    void setLegionId(double value);
    /// Appends the messages of a reply.
    void setMessages(const Value& list);
    void setCityStage(std::int32_t value) { cityStage_ = value; }
    void setLegionStage(std::int32_t value) { legionStage_ = value; }
    void setDragonBossStart(bool value) { dragonBossStart_ = value; }
    void setLegionBossStart(bool value) { legionBossStart_ = value; }
    void setPrompt(const Value& value) { prompt_ = value; }
    void setZombieCounts(std::int32_t value);
    void setGold(std::int32_t value);
    void setVipLevel(std::int32_t value);
    void setTotalCharge(std::int32_t value);
    /// A new marquee notice; an empty one is dropped.
    void setNoticeNow(const std::string& value);

    /// A new entry to the game: the guild id is unknown again. When another role enters, the chat, the last
    /// message id and the red dots of the previous one go as well.
    void startEntry(bool anotherRole);

private:
    void assign(const std::string& key, const Value& value);
    void askFriendRequests();

    std::int32_t lastMesId_ = -1;
    bool isFriend_ = false;
    bool isTeam_ = false;
    bool isMail_ = false;
    double time_ = NOT_A_NUMBER;
    double legionId_ = -1;
    std::vector<Ref<MessageSO>> messages_;
    std::int32_t cityStage_ = 0;
    std::int32_t legionStage_ = 0;
    bool dragonBossStart_ = false;
    bool legionBossStart_ = false;
    Value prompt_;
    std::int32_t zombieCounts_ = 0;
    std::int32_t gold_ = 0;
    std::int32_t vipLevel_ = 0;
    std::int32_t totalCharge_ = 0;
    std::deque<std::string> notices_;
};
