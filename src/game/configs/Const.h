/*
 * Holds compile-time numbers in separate groups, most of which count up from 1. The groups overlap
 * in value and are all plain int, so the compiler does not notice a number from one group used in
 * another.
 */
#pragma once

#include <array>

/// Numbers of the older game model.
struct Const {
    static constexpr int cardWidth = 168;
    static constexpr int cardHeight = 254;
    static constexpr int EVENT_GAP = 550;
    static constexpr int MAX_ENERGY = 100;
    // Equal to MAX_ENERGY but declared on its own: changing one leaves the other as it was.
    static constexpr int TOTAL_ENERGY = 100;
    static constexpr int GEM_MAX_LEVEL = 30;
    static constexpr int ARENA_MAX_COUNT = 10;

    static constexpr int JOB_DAHAOJIE = 1;
    static constexpr int JOB_YUDAONV = 2;
    static constexpr int JOB_XIAOYAOSHENG = 3;
    static constexpr int JOB_JIANMEIREN = 4;

    static constexpr int NORMAL_BATTLE = 1;
    static constexpr int ARENA_BATTLE = 2;
    static constexpr int QIYU_BATTLE = 3;
    static constexpr int TOWER_BATTLE = 4;
    static constexpr int SWORD_BATTLE = 5;

    // Fields are numbered in another order than battles: the arena is battle 2 but field 4, the
    // tower battle 4 but field 3. Convert by name, not by number.
    static constexpr int NORMAL_FIELD = 1;
    static constexpr int TENSEI_FIELD = 2;
    static constexpr int TOWER_FIELD = 3;
    static constexpr int ARENA_FIELD = 4;
    static constexpr int SWORD_FIELD = 5;

    static constexpr int SILVER = 1;
    static constexpr int GOLD = 2;
    static constexpr int GAS = 3;
    static constexpr int GEM = 4;
    static constexpr int SCORCE = 5;
    static constexpr int ENERGY = 6;
    static constexpr int PRESTIGE = 7;

    static constexpr int OPEN_ENHANCE = 1;
    static constexpr int OPEN_TRAIN = 2;
    // Not the number of GEM above, which is 4.
    static constexpr int OPEN_GEM = 3;
    static constexpr int OPEN_ARENA = 4;
    static constexpr int OPEN_BRAVERY = 5;
    static constexpr int OPEN_Inherit = 6;
    static constexpr int OPEN_TOWER = 7;
    static constexpr int OPEN_TENSEI = 8;
    static constexpr int OPEN_TALENT = 9;
    static constexpr int OPEN_SWORD = 10;
    static constexpr int OPEN_EQUIPUPGRADE = 11;
    static constexpr int OPEN_STAR = 12;
    static constexpr int OPEN_BEAUTY = 13;

    static constexpr int DEAD_EFFECT = 230;
    // The same number as DEAD_EFFECT, so the value alone cannot tell the two apart, and both as
    // cases of one switch would not compile.
    static constexpr int INJURED_EFFECT = 230;

    static constexpr int GIFTTYPE_PLAYER = 1;
    static constexpr int GIFTTYPE_LEVEL = 2;
    static constexpr int GIFTTYPE_VIP = 3;
    static constexpr int GIFTTYPE_LOGIN = 4;
    static constexpr int GIFTTYPE_SIGN = 5;
    static constexpr int GIFTTYPE_HERO = 6;

    // Indexed from 0 to 3; the entries rise but not by even steps.
    static constexpr std::array<int, 4> BUY_ENERMY_TIMES = {1, 2, 5, 10};
};
