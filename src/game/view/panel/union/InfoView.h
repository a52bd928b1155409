#pragma once

#include "game/data/union/UnionInfoVo.h"
#include "platform/display/Container.h"

/// The information tab of the guild window: the guild's name, level, members, experience and notice, the notice's
/// editing by the leader, and donations. It keeps the last guild read for the run, from which the other tabs take
/// the hero's rights and the guild's level, even once the hero has left that guild.
class InfoView : public Sprite {
public:
    /// The last guild the information view read; empty until the first one.
    static UnionInfoVo unionInfo;
};
