/*
 * Keeps string ids and display texts that are looked up by name or by position. The lists are
 * fixed arrays, so an entry's place is its meaning: inserting one in the middle shifts those after
 * it.
 */
#pragma once

#include <array>

/// Sound ids, one event type, effect-type numbers and name lists shared by the screens.
struct NameConst {
    static constexpr const char* SOUND_CLICK = "click";
    static constexpr const char* SOUND_SCENE = "scene";
    static constexpr const char* SOUND_FIGHTING = "fighting";
    // Spelt "word", in the text as well; whatever looks the id up needs this exact text.
    static constexpr const char* SOUND_WORDMAP = "wordMap";
    static constexpr const char* SOUND_MINGHUCUN = "minghucun";
    static constexpr const char* SOUND_TIANHONG = "tianhong";
    static constexpr const char* SOUND_LANSHA = "lansha";
    static constexpr const char* SOUND_HONGYAN = "hongyan";
    static constexpr const char* SOUND_CHANGE_PAGE = "changePage";
    static constexpr const char* SOUND_BATTLE = "battle";
    static constexpr const char* SOUND_WHAC = "whacamole";

    static constexpr const char* SKILL_UP_EVENT = "SKILL_UP_EVENT";

    // These numbers start at 1 and effectTypes at 0, so a type's label is at type - 1:
    // effectType_defence is 3 and its label, "防御", is at index 2.
    static constexpr int effectType_hp = 1;
    static constexpr int effectType_attack = 2;
    static constexpr int effectType_defence = 3;

    // The size is written out: with fewer texts than 15 the remaining entries would be null
    // pointers.
    static constexpr std::array<const char*, 15> effectTypes = {"血量", "攻击", "防御",     "怒气", "命中",
                                                                "闪避", "暴击", "韧性",     "破甲", "格挡",
                                                                "破伤", "速度", "神圣伤害", "伤害", "免伤"};
    static constexpr std::array<const char*, 7> eventTypes = {"战斗", "探索",     "功勋",    "经验",
                                                              "银两", "资源加成", "属性加成"};
    // The percentages and the doubling are part of the text; changing them here alters the label
    // and no calculation.
    static constexpr std::array<const char*, 5> eventBuffTypes = {"攻击+50%", "防御+50%", "功勋双倍", "经验双倍",
                                                                  "银币双倍"};
    // Five names, while Const numbers seven kinds from SILVER to PRESTIGE, so those numbers cannot
    // serve as indexes here.
    static constexpr std::array<const char*, 5> moneyNames = {"银两", "元宝", "功勋", "精魄", "积分"};
    static constexpr std::array<const char*, 3> arenaNames = {"普通擂台", "高分擂台", "黄金擂台"};
};
