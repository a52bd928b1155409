/*
 * Keeps the account values that other parts of the client read, and sends a change event from the
 * setters of the balances, the VIP level and the recharge total. The combat power takes a longer
 * way: getEnterprise wraps the caller's callback in a call object, whose reply handler first
 * updates the record, which may show a toast, and then runs the callback. The sound switch is not
 * held in a member but read from and written to local storage. startEntry resets what must not
 * carry over into a new entry.
 */
#include "RoleData.h"

#include "RoleLinks.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/core/Runtime.h"
#include "platform/storage/SharedObject.h"

namespace {

constexpr const char* SOUND_STORE = "soundOpen";
constexpr const char* SOUND_KEY = "soundOpen";

constexpr std::int32_t WARRIOR = 1001;
constexpr std::int32_t MAGE = 1002;
constexpr std::int32_t EXORCIST = 1003;

}  // namespace

/// One combat-power request: keeps the caller's answer until the reply comes.
class EnterpriseCall : public Object {
public:
    explicit EnterpriseCall(Callback<std::int32_t> done) : done_(std::move(done)) {}

    void onReply(const Value& reply) {
        std::int32_t enterprise = ReplyReader::number(reply["enterprise"], ReplyReader::COUNT, "the war power");
        // The record is updated before the caller is answered, so a callback that reads
        // enterprise() already sees the new power.
        RoleData::inst().onEnterprise(enterprise);
        done_(enterprise);
    }

private:
    Callback<std::int32_t> done_;
};

RoleData& RoleData::inst() { return Runtime::current().single<RoleData>(); }

void RoleData::setGold(std::int32_t value) {
    gold_ = value;
    announce("gold", gold_);
}

void RoleData::setBindGold(std::int32_t value) {
    bindGold_ = value;
    announce("bindGold", bindGold_);
}

void RoleData::setSilver(std::int32_t value) {
    silver_ = value;
    announce("silver", silver_);
}

void RoleData::setVipLevel(std::int32_t value) {
    // The same value again sends no event, unlike the balances above, which announce even an
    // unchanged amount.
    if (value == vipLevel_) return;
    vipLevel_ = value;
    announce("vipLevel", vipLevel_);
}

void RoleData::setTotalCharge(std::int32_t value) {
    if (value == totalCharge_) return;
    totalCharge_ = value;
    announce("totalCharge", totalCharge_);
}

void RoleData::announce(const char* key, std::int32_t value) {
    // The event carries an object with this one key only, so a listener can tell from the key
    // which value was set.
    dispatch(UpdateChangeEvent(UpdateChangeEvent::UPDATE_CHANGE, Value::object({{key, value}})));
}

bool RoleData::soundOpen() const {
    // A device that has stored nothing yet counts as switched on; only a stored false value turns
    // the sound off.
    const Value& stored = SharedObject::getLocal(SOUND_STORE)->data()[SOUND_KEY];
    return stored.isNone() || stored.toBool();
}

void RoleData::setSoundOpen(bool on) {
    auto store = SharedObject::getLocal(SOUND_STORE);
    store->data()[SOUND_KEY] = on;
    store->flush();
}

std::string RoleData::getJobName(std::int32_t job) {
    switch (job) {
        case WARRIOR: return "战士";
        case MAGE: return "法师";
        case EXORCIST: return "降魔师";
        default: return "通用";
    }
}

void RoleData::getEnterprise(Callback<std::int32_t> done) {
    auto call = make<EnterpriseCall>(std::move(done));
    RoleLinks::current().callServer(ServiceName::ROLE_ENTERPRISE, Value::object(), {call, &EnterpriseCall::onReply});
}

void RoleData::onEnterprise(std::int32_t enterprise) {
    std::int32_t old = enterprise_;
    enterprise_ = enterprise;
    // 0 means that no power is known yet, so the first answer after an entry is stored without a
    // toast: 0 to 500 is silent, 500 to 450 shows "战力 -50".
    if (old == 0 || enterprise == old) return;
    // The difference is taken in 64 bits: two far-apart powers must not wrap into the wrong sign.
    std::int64_t change = std::int64_t(enterprise) - old;
    // The change cannot be 0 here, as equal values have returned above. A loss is negated before
    // printing because the text already holds the minus sign.
    if (change > 0)
        UIManager::inst().info(Utils::getHtmlText("战力 +" + std::to_string(change), ColorConst::GREEN_COLOR));
    else
        UIManager::inst().info(Utils::getHtmlText("战力 -" + std::to_string(-change), ColorConst::RED_COLOR));
}

void RoleData::startEntry(bool anotherRole) {
    // With the old power forgotten, the next answer counts as the first one and is not compared
    // with a value from the previous entry.
    enterprise_ = 0;
    if (!anotherRole) return;
    // Written straight to the field, so no "vipLevel" event goes out for this reset.
    vipLevel_ = 0;
    legionRaidCount = 0;
}
