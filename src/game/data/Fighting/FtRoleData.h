/*
 * Keeps one participant's identity, place and strength as fields that can be filled by name. speed
 * starts as NaN instead of 0, so a participant whose speed was never filled can be told apart from
 * one with speed 0; a speed of 1.25 counts as 125 in the turn order.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Model.h"

/// One battle participant.
class FtRoleData : public Model {
public:
    std::string name;
    std::int32_t roleId = 0;
    /// The unit id every step uses.
    std::int32_t uid = 0;
    std::int32_t side = 0;
    std::int32_t position = 0;
    std::int32_t hp = 0;
    /// Unit kind.
    std::int32_t ut = 0;
    std::int32_t job = 0;
    std::int32_t sex = 0;
    std::int32_t level = 0;
    /// The turn order uses int(speed × 100).
    double speed = NOT_A_NUMBER;
    std::int32_t power = 0;

    // The unit id's key is spelled uid here, while ActionDataVo and EffectedVo spell theirs uId.
    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<FtRoleData>(
            "com.velkor.data.Fighting::FtRoleData", Model::recordClass(), field("name", &FtRoleData::name),
            field("roleId", &FtRoleData::roleId), field("uid", &FtRoleData::uid), field("side", &FtRoleData::side),
            field("position", &FtRoleData::position), field("hp", &FtRoleData::hp), field("ut", &FtRoleData::ut),
            field("job", &FtRoleData::job), field("sex", &FtRoleData::sex), field("level", &FtRoleData::level),
            field("speed", &FtRoleData::speed), field("power", &FtRoleData::power));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
