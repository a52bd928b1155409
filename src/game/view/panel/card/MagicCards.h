#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/core/State.h"
#include "platform/core/Value.h"

class CardData;
class CfgCard;
class Clip;
class CustomEvent;
class CustomList;
class IconLoader;
class MagicCardsTip;
class MouseEvent;
class SoundButton;

/// The card screen: the hero's four card slots, what the worn cards add and the bonus of four cards of one suit,
/// and the cards not worn in pages of ten. A card's tap opens its tip, which wears it; a filled slot's tap offers
/// to take its card off. Built anew at each opening.
class MagicCards : public State {
public:
    static constexpr int SLOTS = 4;
    static constexpr int GRIDNUM = 10;
    static constexpr int ATTRIBUTE_LINES = 6;
    static constexpr int SUIT_LINES = 3;
    static constexpr double LIST_X = 46, LIST_Y = 486;
    static constexpr int LIST_WIDTH = 550, LIST_HEIGHT = 230, LIST_GAP = 14;
    /// A slot's picture stands this far into its part.
    static constexpr double PICTURE_X = 12, PICTURE_Y = 27;
    /// The design screen the tip must keep inside.
    static constexpr double STAGE_WIDTH = 640;
    static constexpr double STAGE_HEIGHT = 960;

    static constexpr const char* FULL_SLOT_TOAST = "魔卡槽已满，请先移除1张已使用的魔卡!";
    static constexpr const char* WORN_TOAST = "装备卡片成功!";
    static constexpr const char* OFF_TOAST = "卸载卡片成功!";
    static constexpr const char* OFF_QUESTION = "确定要卸载该卡片吗";
    static constexpr std::uint32_t DONE_COLOUR = 0x00CC66;
    static constexpr std::uint32_t FULL_COLOUR = 0xFF3300;

    MagicCards();

    /// A card's attribute pairs by the job rule: an attack card gives the one pair of the hero's job.
    static std::vector<std::pair<int, int>> pairsOf(const CfgCard& row, std::int32_t job);
    /// The captions of the summary and of the tip; an unknown id has none.
    static std::string summaryCaption(int attribute);
    static std::string tipCaption(int attribute);
    /// A card with a row whose slot is one of the four, else empty.
    static Ref<CfgCard> rowOf(const CardData& card);

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    /// The tip, empty until a card's tap makes one.
    const Ref<MagicCardsTip>& tip() const { return tip_; }
    /// The picture of a filled slot, or empty.
    Ref<IconLoader> slotPicture(int slot) const;

private:
    void fillSlot(int slot, std::int32_t cardId);
    void emptySlot(int slot);
    void buildList();
    void buildSummary();
    void showLines(const char* prefix, int lines, const std::vector<std::pair<int, int>>& pairs);

    void onCardTap(CustomEvent& e);
    void placeTip(const Clip& cell);
    void removeTip();
    void onUse(CustomEvent& e);
    void onStrength();
    void onWorn(const Value& reply);
    void onSlotTap(MouseEvent& e);
    void takeOff(const Value& param);
    void onTakenOff(const Value& reply);
    void onClose();

    Ref<Clip> skin_;
    Ref<SoundButton> closeBtn_;
    Ref<CustomList> list_;
    Ref<MagicCardsTip> tip_;
    std::vector<Ref<CardData>> free_;
    std::map<int, Ref<IconLoader>> slotPictures_;
};
