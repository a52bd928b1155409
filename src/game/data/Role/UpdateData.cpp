/*
 * Takes in the reply of the world poll and spreads it over this record, RoleData and the user
 * interface. updateTo works in three stages: it reads the kept keys into checked values, assigns
 * each through its setter, and then sends one change event with the whole reply. Some setters do
 * more than store: they copy the value to RoleData, greet a new guild member, or fetch friend
 * requests, which lead to one message box per requester. startEntry sets the values from which the
 * first poll of a new entry is judged.
 */
#include "UpdateData.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "RoleData.h"
#include "RoleLinks.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/core/Runtime.h"

namespace {

using R = ReplyReader;

// How each key of the poll that is kept is read.
enum class Kind { Amount, Count, Flag, Real, Text, Messages, Flags };
// A key needs both a row here and a branch in assign: without the row it is never read, and
// without the branch its checked value is dropped.
constexpr std::pair<std::string_view, Kind> KEPT[] = {
    {"lastMesId", Kind::Amount},
    {"isFriend", Kind::Flag},
    {"isTeam", Kind::Flag},
    {"isMail", Kind::Flag},
    {"time", Kind::Real},
    {"legionId", Kind::Count},
    {"messages", Kind::Messages},
    {"cityStage", Kind::Amount},
    {"legionStage", Kind::Amount},
    {"dragonBossStart", Kind::Flag},
    {"legionBossStart", Kind::Flag},
    {"prompt", Kind::Flags},
    {"zombieCounts", Kind::Count},
    {"gold", Kind::Count},
    {"vipLevel", Kind::Count},
    {"totalCharge", Kind::Count},
    {"noticeNow", Kind::Text},
};

// Each message as its record holds it.
Value messagesOf(const Value& list) {
    Value read = Value::list();
    for (const Value& entry : R::list(list, R::ENTRIES, "the chat messages")) {
        // Each entry goes through a fresh record and back into values, so that a bad message is
        // met while the reply is still being read; setMessages later builds the records that are
        // kept.
        auto message = make<MessageSO>();
        R::fill(*message, entry, "a chat message");
        read.push(message->fieldValues());
    }
    return read;
}

// The value of a kept key in its type and range; none for a key that is not kept.
std::optional<Value> readKept(std::string_view key, const Value& v) {
    auto kept = std::find_if(std::begin(KEPT), std::end(KEPT), [&](const auto& k) { return k.first == key; });
    // An unknown key is no error: it is skipped here, and listeners still find it in the reply
    // that the change event carries.
    if (kept == std::end(KEPT)) return std::nullopt;
    switch (kept->second) {
        case Kind::Amount: return Value(R::number(v, R::AMOUNT, key));
        case Kind::Count: return Value(R::number(v, R::COUNT, key));
        case Kind::Flag: return Value(v.toBool());
        case Kind::Real: return Value(R::real(v, key));
        case Kind::Text: return Value(R::text(v, R::TEXT_CHARS, key));
        case Kind::Messages: return messagesOf(v);
        case Kind::Flags: return Value(R::list(v, R::ENTRIES, key));
    }
    return std::nullopt;
}

}  // namespace

/// One friend request on its own box: OK adds the player whose name the box shows.
class FriendRequest : public Object {
public:
    explicit FriendRequest(std::string name) : name_(std::move(name)) {}

    void ask() {
        // The box takes HTML text, so the name is escaped; a name holding "<b>" is shown as typed
        // and not as bold text.
        RoleLinks::current().alert(Utils::escape(name_) + "加你为好友，是否同意？", {this, &FriendRequest::accept});
    }

private:
    // The name goes to the server as the player sent it; only what is shown is escaped.
    void accept() {
        RoleLinks::current().callServer(ServiceName::FRIENDS_ADD, Value::object({{"name", name_}}),
                                        {this, &FriendRequest::onAdded});
    }
    void onAdded(const Value& reply) {
        // The name shown is the one in the server's reply, not the one kept from the request, and
        // is escaped for the same reason.
        UIManager::inst().info("成功添加玩家" + Utils::escape(R::text(reply["name"], R::NAME_CHARS, "a new friend")) +
                               "为你的好友！");
    }

    std::string name_;
};

/// The answer to one fetch of the friend requests: a box for each requester, in the list's order.
class FriendRequestList : public Object {
public:
    void onList(const Value& reply) {
        // All names are read before the first box opens, so a list with one bad entry opens no box
        // rather than only some of them.
        std::vector<std::string> names;
        for (const auto& requester : R::list(reply["frms"], R::ENTRIES, "the friend requests"))
            names.push_back(R::text(R::record(requester, "a friend request")["name"], R::NAME_CHARS, "a requester"));
        for (std::string& name : names) make<FriendRequest>(std::move(name))->ask();
    }
};

UpdateData& UpdateData::inst() { return Runtime::current().single<UpdateData>(); }

// Every kept value is read before the first is stored, so that a refused reply changes nothing.
void UpdateData::updateTo(const Value& reply) {
    // A list of pairs keeps the order in which the entries were read, and the setters run in that
    // same order.
    std::vector<std::pair<std::string, Value>> read;
    for (const auto& [key, value] : R::object(reply, "the world poll").entries())
        if (std::optional<Value> v = readKept(key, value)) read.emplace_back(key, std::move(*v));
    for (const auto& [key, value] : read) assign(key, value);
    // Sent once, after all setters have run, so a listener that reads this record or RoleData
    // finds the values of the whole poll and not a half-applied one.
    dispatch(UpdateChangeEvent(UpdateChangeEvent::UPDATE_CHANGE, reply));
}

// Expects values that readKept has already converted, so the conversions here only unwrap them. A
// name without a branch is ignored.
void UpdateData::assign(const std::string& key, const Value& v) {
    if (key == "lastMesId")
        setLastMesId(v.toInt());
    else if (key == "isFriend")
        setIsFriend(v.toBool());
    else if (key == "isTeam")
        setIsTeam(v.toBool());
    else if (key == "isMail")
        setIsMail(v.toBool());
    else if (key == "time")
        setTime(v.toNumber());
    else if (key == "legionId")
        setLegionId(v.toNumber());
    else if (key == "messages")
        setMessages(v);
    else if (key == "cityStage")
        setCityStage(v.toInt());
    else if (key == "legionStage")
        setLegionStage(v.toInt());
    else if (key == "dragonBossStart")
        setDragonBossStart(v.toBool());
    else if (key == "legionBossStart")
        setLegionBossStart(v.toBool());
    else if (key == "prompt")
        setPrompt(v);
    else if (key == "zombieCounts")
        setZombieCounts(v.toInt());
    else if (key == "gold")
        setGold(v.toInt());
    else if (key == "vipLevel")
        setVipLevel(v.toInt());
    else if (key == "totalCharge")
        setTotalCharge(v.toInt());
    else if (key == "noticeNow")
        setNoticeNow(v.text());
}

void UpdateData::setLastMesId(std::int32_t value) {
    trace("lastMesId:" + std::to_string(value));
    lastMesId_ = value;
}

void UpdateData::setIsFriend(bool value) {
    isFriend_ = value;
    // There is no comparison with the former value: each poll that carries a true flag fetches the
    // list again.
    if (value) askFriendRequests();
}

void UpdateData::askFriendRequests() {
    auto list = make<FriendRequestList>();
    RoleLinks::current().callServer(ServiceName::FRIEND_REQUEST_LIST, Value::object(),
                                    {list, &FriendRequestList::onList});
}

void UpdateData::setLegionId(double value) {
    // Only a step from a known 0 to another id is greeted: 0 to 7 shows the message and closes the
    // guild list, while -1 to 7, the first poll after an entry, and 7 to 0 are silent.
    if (legionId_ == 0 && value != legionId_) {
        UIManager::inst().info(Utils::getHtmlText("恭喜您加入了一个新公会!", ColorConst::INFO_COLOR));
        RoleLinks::current().closeGuildList();
    }
    legionId_ = value;
    // RoleData holds the id as a 32-bit integer, so the number is converted for its copy.
    RoleData::inst().legionId = Value(value).toInt();
}

void UpdateData::setMessages(const Value& list) {
    for (const auto& entry : list.items()) {
        auto message = make<MessageSO>();
        message->updateTo(entry);
        messages_.push_back(std::move(message));
    }
    // Drops the oldest messages and keeps the newest MESSAGES_KEPT; with three too many, the first
    // three go. The size test also keeps the subtraction from reaching before the beginning of the
    // list.
    if (messages_.size() > MESSAGES_KEPT)
        messages_.erase(messages_.begin(), messages_.end() - std::ptrdiff_t(MESSAGES_KEPT));
}

void UpdateData::setZombieCounts(std::int32_t value) {
    zombieCounts_ = value;
    // Both copies are set together; RoleData's is a plain field, so this sends no event of its
    // own.
    RoleData::inst().zombieCount = value;
}

void UpdateData::setGold(std::int32_t value) {
    gold_ = value;
    // RoleData announces each assignment, so a poll that carries gold sends a "gold" event even
    // when the amount is the same.
    RoleData::inst().setGold(value);
}

void UpdateData::setVipLevel(std::int32_t value) {
    vipLevel_ = value;
    // RoleData ignores an unchanged level, so repeated polls with the same value send no
    // "vipLevel" event.
    RoleData::inst().setVipLevel(value);
}

void UpdateData::setTotalCharge(std::int32_t value) {
    totalCharge_ = value;
    RoleData::inst().setTotalCharge(value);
}

void UpdateData::setNoticeNow(const std::string& value) {
    // An empty notice adds nothing and leaves those already queued in place.
    if (value.empty()) return;
    trace("跑马灯：" + value);
    notices_.push_back(value);
}

void UpdateData::startEntry(bool anotherRole) {
    // -1 stands for a guild not heard of yet. With 0 here, a player who already has a guild would
    // be greeted as a new member on the first poll of each entry.
    legionId_ = -1;
    if (!anotherRole) return;
    // Reached only when another role enters; the same role coming back keeps its messages, its
    // last message id and its prompts.
    messages_.clear();
    lastMesId_ = -1;
    prompt_ = Value();
    // Clears this record's copy only; RoleData::startEntry resets the other one.
    vipLevel_ = 0;
}
