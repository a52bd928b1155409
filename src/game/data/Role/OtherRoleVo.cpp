/*
 * Turns the server's reply about another player into plain fields and a map of equipment pieces
 * keyed by id. The reply is checked as a record first, then its equipment, hero and attribute
 * objects go to one reader each, and the war power is read last. Values are stored as they are
 * read, so a read that throws part-way leaves the earlier ones in place.
 */
#include "OtherRoleVo.h"

#include <utility>

#include "game/manager/ReplyReader.h"

namespace {

using R = ReplyReader;

}  // namespace

void OtherRoleVo::parse(const Value& reply) {
    R::record(reply, "another player");
    parseEquipment(R::object(reply["equipmentData"], "another player's equipment"));
    parseHero(R::object(reply["heroDateSo"], "another player's hero"));
    parseAttributes(R::object(reply["roleSo"], "another player's attributes"));
    enterprise = R::number(reply["enterprise"], R::COUNT, "another player's war power");
}

// Another player's pieces come in as the enter-game pieces do.
void OtherRoleVo::parseEquipment(const Value& equipmentData) {
    for (const auto& entry : R::list(equipmentData["equipments"], R::ENTRIES, "another player's pieces")) {
        auto eqp = EquipmentData::fromList(entry);
        // A second piece with the same id replaces the first. Parsing only adds to the map;
        // clear() is what empties it.
        equipmentsById_[eqp->equipmentId] = eqp;
    }
}

void OtherRoleVo::parseHero(const Value& hero) {
    level = R::number(hero["level"], R::COUNT, "another hero's level");
    name = R::text(hero["name"], R::NAME_CHARS, "another hero's name");
    job = R::number(hero["job"], R::JOB, "another hero's job");
    sex = R::number(hero["sex"], R::SEX, "another hero's sex");
    // The reply counts parts from 1 and the array from 0: i = 0 reads "equipment1" and i = 7 reads
    // "equipment8".
    for (std::size_t i = 0; i < equipments.size(); ++i)
        equipments[i] = R::number(hero["equipment" + std::to_string(i + 1)], R::COUNT, "another hero's piece");
}

void OtherRoleVo::parseAttributes(const Value& role) {
    // Pairs each reply key with the address of its member, so that one loop reads them all; the
    // key also serves as the label given to the reader.
    std::pair<const char*, double*> fields[] = {
        {"heroHp", &heroHp},
        {"heroMinAttack1", &heroMinAttack1},
        {"heroMaxAttack1", &heroMaxAttack1},
        {"heroMinAttack2", &heroMinAttack2},
        {"heroMaxAttack2", &heroMaxAttack2},
        {"heroMinAttack3", &heroMinAttack3},
        {"heroMaxAttack3", &heroMaxAttack3},
        {"heroMinDefend1", &heroMinDefend1},
        {"heroMaxDefend1", &heroMaxDefend1},
        {"heroMinDefend2", &heroMinDefend2},
        {"heroMaxDefend2", &heroMaxDefend2},
        {"herohit", &herohit},
        {"heroDodge1", &heroDodge1},
        {"heroDodge2", &heroDodge2},
        {"heroSpeed", &heroSpeed},
    };
    for (auto [key, field] : fields) *field = R::real(role[key], key);
}

Ref<EquipmentData> OtherRoleVo::getEqpById(std::int32_t id) const {
    auto at = equipmentsById_.find(id);
    return at == equipmentsById_.end() ? Ref<EquipmentData>() : at->second;
}

std::int32_t OtherRoleVo::equipment(int part) const {
    // Part 1 is index 0 and part 8 is index 7. The range is checked before the cast to an unsigned
    // index, so 0, 9 or a negative part gives 0.
    return part >= 1 && part <= int(equipments.size()) ? equipments[std::size_t(part - 1)] : 0;
}

void OtherRoleVo::clear() {
    level = job = sex = enterprise = 0;
    name.clear();
    equipments.fill(0);
    // Names the same members as the table in parseAttributes; an attribute added there has to be
    // added here too, or it outlives a clear.
    for (double* field : {&heroHp, &heroMinAttack1, &heroMaxAttack1, &heroMinAttack2, &heroMaxAttack2, &heroMinAttack3,
                          &heroMaxAttack3, &heroMinDefend1, &heroMaxDefend1, &heroMinDefend2, &heroMaxDefend2, &herohit,
                          &heroDodge1, &heroDodge2, &heroSpeed})
        *field = 0;
    equipmentsById_.clear();
}
