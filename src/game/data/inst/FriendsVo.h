#pragma once

#include <cstdint>
#include <string>

#include "game/data/CustomVo.h"

/// One player in a friends list.
class FriendsVo : public CustomVo {
public:
    std::int32_t job = 0;
    std::int32_t sex = 0;
    std::int32_t level = 0;
    /// False: the row offers to add the player.
    bool isFriend = false;
    /// The key of every friend command on the row.
    std::string name;
    bool isOnline = false;
    std::int32_t roleId = 0;
    /// 0: today's present not sent yet.
    std::int32_t presentOrNot = 0;
    /// 1: a present from this player waits.
    std::int32_t isHasGift = 0;

    static const RecordType& recordClass() {
        static const RecordType t = RecordType::derived<FriendsVo>(
            "com.velkor.data.inst::FriendsVo", CustomVo::recordClass(), field("job", &FriendsVo::job),
            field("sex", &FriendsVo::sex), field("level", &FriendsVo::level), field("isFriend", &FriendsVo::isFriend),
            field("name", &FriendsVo::name), field("isOnline", &FriendsVo::isOnline),
            field("roleId", &FriendsVo::roleId), field("presentOrNot", &FriendsVo::presentOrNot),
            field("isHasGift", &FriendsVo::isHasGift));
        return t;
    }
    const RecordType& recordType() const override { return recordClass(); }
};
