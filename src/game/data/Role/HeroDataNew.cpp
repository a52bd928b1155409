/*
 * Keeps the hero's level, experience, equipment ids and card ids, and announces level and
 * experience to listeners under their key. Both ways of setting a level end in storeLevel, but
 * only setLevel can report a level-up first.
 */
#include "HeroDataNew.h"

#include <stdexcept>

#include "RoleLinks.h"
#include "game/events/UpdateChangeEvent.h"
#include "platform/core/Runtime.h"

namespace {

constexpr std::int32_t WARRIOR = 1001;
constexpr std::int32_t MAGE = 1002;
constexpr std::int32_t EXORCIST = 1003;

// Parts and slots are counted from 1, as the replies and the screens name them.
template <class Slots>
auto& slotOf(Slots& slots, int number, const char* what) {
    // Checked before the cast, since number 0 would otherwise wrap to a huge index.
    if (number < 1 || number > int(slots.size()))
        throw std::out_of_range(std::string("no ") + what + " " + std::to_string(number));
    return slots[std::size_t(number - 1)];
}

}  // namespace

HeroDataNew& HeroDataNew::inst() { return Runtime::current().single<HeroDataNew>(); }

// A stored level of 0 means none is known yet, so the first one is no level-up; an equal or lower
// level is just stored.
void HeroDataNew::setLevel(std::int32_t value) {
    // The guide reads the old level while it starts the module of the new one.
    if (value > level_ && level_ != 0) RoleLinks::current().levelUp(value);
    storeLevel(value);
}

void HeroDataNew::enterLevel(std::int32_t value) { storeLevel(value); }

// Stored before it is announced, so a listener that reads the level back gets the new one.
void HeroDataNew::storeLevel(std::int32_t value) {
    level_ = value;
    announce("level", level_);
}

void HeroDataNew::setExperience(std::int32_t value) {
    experience_ = value;
    announce("experience", experience_);
}

void HeroDataNew::announce(const char* key, std::int32_t value) {
    dispatch(UpdateChangeEvent(UpdateChangeEvent::UPDATE_CHANGE, Value::object({{key, value}})));
}

std::int32_t HeroDataNew::equipment(int part) const { return slotOf(equipment_, part, "equipment part"); }

void HeroDataNew::setEquipment(int part, std::int32_t equipmentId) {
    slotOf(equipment_, part, "equipment part") = equipmentId;
}

std::int32_t HeroDataNew::card(int slot) const { return slotOf(cards_, slot, "card slot"); }

void HeroDataNew::setCard(int slot, std::int32_t cardId) { slotOf(cards_, slot, "card slot") = cardId; }

// AttributesCalc compares these exact texts to find the job's own attack; an unknown job gives an
// empty name and matches none.
std::string HeroDataNew::getJobName(std::int32_t jobId) {
    switch (jobId) {
        case WARRIOR: return "战士";
        case MAGE: return "法师";
        case EXORCIST: return "降魔师";
        default: return "";
    }
}
