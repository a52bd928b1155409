/*
 * Keeps the four slots, the paged list of unworn cards and the attribute totals in step with the
 * cards that ItemCenter stores. A card's isEquip flag decides whether it is listed or summed,
 * while HeroDataNew holds the id worn in each slot. Taps only ask the server; the flag, the slot
 * and then the list change when its reply arrives, in that order, because the rebuild reads the
 * flags. A tap in the list is traced back to its card through page and cell numbers, so the pages
 * and free_ must be built together.
 */
#include "MagicCards.h"

#include <algorithm>

#include "MagicCardsTip.h"
#include "framework/core/Kelvo.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgCardSuit.h"
#include "game/data/inst/CardData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HeroManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "game/view/compement/Alert.h"
#include "game/view/panel/forge/StrengthPanel.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "magicCards";
constexpr const char* PAGE = "magicCardsList";
// Cells count from grid0 and slot parts from part1; the tap handlers read the numbers back out of
// these names.
constexpr const char* CELL_PREFIX = "grid";
constexpr const char* PART_PREFIX = "part";
constexpr const char* CAPTION_COLOUR = "#d2cbb9";

// Captions by attribute id − 1: the summary's, then the tip's.
constexpr const char* SUMMARY_CAPTIONS[] = {"血量",     "物理攻击", "魔力",     "道术攻击",  "物理防御",
                                            "魔法防御", "命中",     "物理躲避", "魔法躲避 ", "速度"};
// Must stay as long as the summary's table, since known() measures that one and guards both.
constexpr const char* TIP_CAPTIONS[] = {"血量 ",     "物理攻击 ", "魔力 ",     "道术攻击 ", "物理防御 ",
                                        "魔法防御 ", "命中 ",     "物理躲避 ", "魔法躲避 ", "速度 "};

// Job names of the hero, in the order of a card's three pairs.
constexpr const char* JOB_OF_PAIR[] = {"战士", "法师", "降魔师"};

using R = ReplyReader;

// Ids start at 1, so with ten captions 1 to 10 pass, and 0 or 11 does not.
bool known(int attribute) { return attribute >= 1 && attribute <= int(std::size(SUMMARY_CAPTIONS)); }

void toast(const char* text, std::uint32_t colour) { UIManager::inst().info(Utils::getHtmlText(text, colour)); }

// Sums by attribute, in the order each attribute first came; unknown ids are left out.
std::vector<std::pair<int, int>> summed(const std::vector<std::pair<int, int>>& pairs) {
    // For example (1, 50), (3, 20), (1, 30) becomes (1, 80), (3, 20): a repeated attribute adds to
    // its first entry and takes no line of its own.
    std::vector<std::pair<int, int>> sums;
    for (auto [type, value] : pairs) {
        if (!known(type)) continue;
        auto at = std::find_if(sums.begin(), sums.end(), [type](const auto& s) { return s.first == type; });
        if (at == sums.end())
            sums.emplace_back(type, value);
        else
            at->second += value;
    }
    return sums;
}

// Reads the number behind a prefix of the given length: "grid7" with 4 gives 7. A name with
// nothing behind the prefix gives -1, which the callers' range checks turn away.
int trailingNumber(const std::string& name, std::size_t prefix) {
    if (name.size() <= prefix) return -1;
    try {
        return std::stoi(name.substr(prefix));
    } catch (const std::exception&) {
        // stoi throws both for text that is no number and for one too large for an int; either way
        // the name counts as having none.
        return -1;
    }
}

}  // namespace

MagicCards::MagicCards() {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &MagicCards::onClose);
    // One listener on the common parent serves all four slots; onSlotTap tells them apart by the
    // name of the part touched.
    skin_->part<Clip>("posBg")->on(MouseEvent::CLICK, this, &MagicCards::onSlotTap);
    list_ = skin_->addChild(make<CustomList>(CustomList::HORIZONTAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    list_->on(CustomList::ITEM_CLICK, this, &MagicCards::onCardTap);
    HeroDataNew& hero = HeroDataNew::inst();
    // An id of 0 marks an empty slot, which gets no picture.
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (std::int32_t id = hero.card(slot)) fillSlot(slot, id);
    buildList();
}

std::string MagicCards::summaryCaption(int attribute) {
    return known(attribute) ? SUMMARY_CAPTIONS[attribute - 1] : "";
}

std::string MagicCards::tipCaption(int attribute) { return known(attribute) ? TIP_CAPTIONS[attribute - 1] : ""; }

// The callers treat an empty result as a card to pass over: it is not listed, adds nothing to the
// totals and cannot be worn. The range check also lets the index be used as a slot number without
// another test.
Ref<CfgCard> MagicCards::rowOf(const CardData& card) {
    auto row = ConfigManager::inst().getCFGById<CfgCard>(card.cfgCardId);
    return row && row->index >= 1 && row->index <= SLOTS ? row : Ref<CfgCard>();
}

std::vector<std::pair<int, int>> MagicCards::pairsOf(const CfgCard& row, std::int32_t job) {
    std::vector<std::pair<int, int>> pairs = {
        {row.effectType1, row.effectValue1}, {row.effectType2, row.effectValue2}, {row.effectType3, row.effectValue3}};
    // The first effect's type alone marks an attack card. Its three pairs are then alternatives,
    // one for each job, whereas any other card gives all three together.
    if (row.effectType1 != HeroManager::ATTR_ATTACK1) return pairs;
    std::string name = HeroDataNew::getJobName(job);
    // A hero whose job name is 法师 gets only the second pair. A name that matches none of the three
    // falls through to all the pairs.
    for (std::size_t k = 0; k < std::size(JOB_OF_PAIR); ++k)
        if (name == JOB_OF_PAIR[k]) return {pairs[k]};
    return pairs;
}

Ref<IconLoader> MagicCards::slotPicture(int slot) const {
    auto at = slotPictures_.find(slot);
    return at == slotPictures_.end() ? Ref<IconLoader>() : at->second;
}

// The picture lies on the ground over its part, which still takes the tap.
void MagicCards::fillSlot(int slot, std::int32_t cardId) {
    // Clears any earlier picture, so filling a slot twice does not stack two. It also sets the
    // hero's id for the slot to 0, which is why setCard has to come last here.
    emptySlot(slot);
    auto picture = make<IconLoader>();
    auto& store = ItemCenter::inst().cardIdDic;
    // A card without an entry or a usable row leaves the picture blank, but the slot still counts
    // as filled.
    if (auto at = store.find(cardId); at != store.end())
        if (auto row = rowOf(*at->second)) picture->setUrl(Assets::magicCard(row->icon));
    auto part = skin_->part<DisplayObject>(PART_PREFIX + std::to_string(slot));
    // The picture becomes a child of the ground, not of the part, so the offset inside the part is
    // turned into the ground's coordinates by way of the global ones.
    Point at = skin_->part<Clip>("bg")->globalToLocal(part->localToGlobal({PICTURE_X, PICTURE_Y}));
    picture->setPosition(at.x, at.y);
    picture->setMouseEnabled(false);
    picture->setMouseChildren(false);
    slotPictures_[slot] = skin_->part<Clip>("bg")->addChild(picture);
    HeroDataNew::inst().setCard(slot, cardId);
}

// Works on a slot without a picture too, and clears the hero's id along with the picture.
void MagicCards::emptySlot(int slot) {
    if (auto picture = slotPicture(slot); picture && picture->parent()) picture->removeFromParent();
    slotPictures_.erase(slot);
    HeroDataNew::inst().setCard(slot, 0);
}

// Unworn cards with a row, in the store's order, bound ones too.
void MagicCards::buildList() {
    free_.clear();
    for (const auto& [id, card] : ItemCenter::inst().cardIdDic)
        if (!card->isEquip && rowOf(*card)) free_.push_back(card);
    std::vector<Ref<DisplayObject>> pages;
    // With 23 cards this makes three pages, of 10, 10 and 3. The page's name is its number, which
    // onCardTap needs to find the card again.
    for (std::size_t first = 0; first < free_.size(); first += GRIDNUM) {
        Ref<Clip> page = Library::current().create(PAGE);
        page->setName(std::to_string(first / GRIDNUM));
        for (std::size_t i = 0; i < GRIDNUM && first + i < free_.size(); ++i) {
            auto cell = page->part<Clip>(CELL_PREFIX + std::to_string(i));
            cell->part<TextField>("lev")->setText("");
            // The row is there, because the filter above let in only cards that have one.
            cell->part<Container>("sp")->addChild(make<IconLoader>(Assets::magicCard(rowOf(*free_[first + i])->icon)));
        }
        pages.push_back(page);
    }
    list_->addItems(std::move(pages));
    // The totals depend on the same flags as the list, so each rebuild of the list renews them as
    // well.
    buildSummary();
}

void MagicCards::buildSummary() {
    std::vector<Ref<CfgCard>> worn;
    for (const auto& [id, card] : ItemCenter::inst().cardIdDic)
        if (card->isEquip)
            if (auto row = rowOf(*card)) worn.push_back(row);
    std::int32_t job = HeroDataNew::inst().job;
    std::vector<std::pair<int, int>> pairs;
    for (const auto& row : worn)
        for (auto pair : pairsOf(*row, job)) pairs.push_back(pair);
    showLines("att", ATTRIBUTE_LINES, summed(pairs));

    // The count is tested first, so front() is not reached with no card worn. A worn card without
    // a usable row is missing from the count and so costs the bonus.
    bool suit = worn.size() == SLOTS && std::all_of(worn.begin(), worn.end(), [&](const Ref<CfgCard>& row) {
                    return row->cfgCardSuitId == worn.front()->cfgCardSuitId;
                });
    std::vector<std::pair<int, int>> bonus;
    // Without a full suit the bonus stays empty, and showLines then hides all the suit lines.
    if (suit)
        if (auto row = ConfigManager::inst().getCFGById<CfgCardSuit>(worn.front()->cfgCardSuitId))
            bonus = summed({{row->addType1, row->addValue1}, {row->addType2, row->addValue2}});
    showLines("suit", SUIT_LINES, bonus);
}

// Line k shows entry k - 1. Two sums over six lines fill the first two and hide the other four;
// sums beyond the last line are not shown.
void MagicCards::showLines(const char* prefix, int lines, const std::vector<std::pair<int, int>>& sums) {
    for (int k = 1; k <= lines; ++k) {
        auto line = skin_->part<TextField>(prefix + std::to_string(k));
        bool shown = k <= int(sums.size());
        line->setVisible(shown);
        if (!shown) continue;
        auto [type, value] = sums[std::size_t(k - 1)];
        line->setHtmlText("<font color='" + std::string(CAPTION_COLOUR) + "'>" + summaryCaption(type) + " ：</font>" +
                          std::to_string(value));
    }
}

// The list tells what was touched; the cell and its page are found above it.
void MagicCards::onCardTap(CustomEvent& e) {
    // Climbs from the touched object until its parent is the list's holder: that object is the
    // page, and the last "grid" name passed on the way is the cell. If the climb runs out of
    // parents, the touch was outside the pages.
    Ref<DisplayObject> cell, at = e.skin();
    while (at && at->parent() != list_->holder().get()) {
        if (at->name().rfind(CELL_PREFIX, 0) == 0) cell = at;
        at = Ref<DisplayObject>(at->parent());
    }
    if (!at || !cell) return;
    int page = trailingNumber(at->name(), 0),
        i = trailingNumber(cell->name(), std::char_traits<char>::length(CELL_PREFIX));
    if (page < 0 || i < 0) return;
    // Page 1 and cell grid3 give index 13. The last page may have cells without a card, so with 13
    // cards that index is already past the end.
    std::size_t index = std::size_t(page) * GRIDNUM + std::size_t(i);
    if (index >= free_.size()) return;
    // One tip is reused from card to card, so its listeners are attached once.
    if (!tip_) {
        tip_ = addChild(make<MagicCardsTip>());
        tip_->on(MagicCardsTip::USE_CLICK, this, &MagicCards::onUse);
        tip_->on(MagicCardsTip::STRENGTH_CLICK, this, &MagicCards::onStrength);
    }
    setChildIndex(tip_.get(), numChildren() - 1);
    // Filling comes before placing, because show() sets the height of the ground that placeTip
    // measures.
    tip_->show(free_[index]);
    placeTip(*cell.as<Clip>());
}

// From the middle of the cell, or back to its right edge where the design screen would cut the tip off; a tip
// of the lower row rises as far as it must to end on the screen.
void MagicCards::placeTip(const Clip& cell) {
    Rect here = cell.bounds(this);
    auto ground = tip_->skin()->part<DisplayObject>("bg");
    double width = ground->width(), height = ground->height();
    Container* app = Kelvo::app();
    Rect onScreen = app ? cell.bounds(app) : here;
    // A cell at x 400 and 100 wide with a tip of 250 would reach 700, past 640, so the tip's right
    // edge is set on the cell's right edge.
    bool passes = onScreen.x + onScreen.width / 2 + width > STAGE_WIDTH;
    // A top at 700 with a height of 300 ends at 1000, so the tip rises by 40; one that fits gives
    // 0.
    double below = std::max(0.0, onScreen.y + height - STAGE_HEIGHT);
    tip_->setPosition(passes ? here.x + here.width - width : here.x + here.width / 2, here.y - below);
}

void MagicCards::removeTip() {
    if (tip_ && tip_->parent()) tip_->removeFromParent();
    tip_.reset();
}

void MagicCards::onUse(CustomEvent& e) {
    std::int32_t cardId = e.data.toInt();
    removeTip();
    auto& store = ItemCenter::inst().cardIdDic;
    auto at = store.find(cardId);
    if (at == store.end()) return;
    auto row = rowOf(*at->second);
    if (!row) return;
    // Each card fits only the slot its row names, so a taken slot stops the request even when
    // others are empty.
    if (HeroDataNew::inst().card(row->index) != 0) return toast(FULL_SLOT_TOAST, FULL_COLOUR);
    CheckServerManager::inst().callServer(ServiceName::CARD_EQUIP, {{"cardId", cardId}, {"cardIndex", row->index}},
                                          {this, &MagicCards::onWorn});
}

// The tip's strengthen leads to the equipment's strengthening, a panel of its own in this one's place.
void MagicCards::onStrength() {
    removeTip();
    UIManager::inst().openPanelInMain<StrengthPanel>(false, StrengthPanel::alone());
}

// A card the store does not hold, or a slot that is none of the four, is not taken from the reply.
void MagicCards::onWorn(const Value& reply) {
    std::int32_t cardId = R::number(reply["cardId"], R::COUNT, "the card worn");
    std::int32_t slot = R::number(reply["cardIndex"], {1, SLOTS}, "its slot");
    toast(WORN_TOAST, DONE_COLOUR);
    auto& store = ItemCenter::inst().cardIdDic;
    auto at = store.find(cardId);
    if (at == store.end()) return;
    // Must be set before buildList, which would otherwise list the card as unworn and leave it out
    // of the totals.
    at->second->isEquip = true;
    fillSlot(slot, cardId);
    buildList();
}

void MagicCards::onSlotTap(MouseEvent& e) {
    auto* part = dynamic_cast<DisplayObject*>(e.target());
    // Touches on anything not named as a slot part are ignored; "part3" gives slot 3.
    if (!part || part->name().rfind(PART_PREFIX, 0) != 0) return;
    int slot = trailingNumber(part->name(), std::char_traits<char>::length(PART_PREFIX));
    if (slot < 1 || slot > SLOTS) return;
    std::int32_t cardId = HeroDataNew::inst().card(slot);
    if (cardId == 0) return;
    // The id and slot travel with the question, so takeOff asks for the card that was tapped.
    Alert::show(OFF_QUESTION, Alert::OK_CANCEL, {this, &MagicCards::takeOff}, {},
                Value::object({{"cardId", cardId}, {"card_index", slot}}));
}

void MagicCards::takeOff(const Value& param) {
    CheckServerManager::inst().callServer(ServiceName::CARD_REMOVE,
                                          {{"cardId", param["cardId"]}, {"cardIndex", param["card_index"]}},
                                          {this, &MagicCards::onTakenOff});
}

void MagicCards::onTakenOff(const Value& reply) {
    std::int32_t cardId = R::number(reply["cardId"], R::COUNT, "the card taken off");
    std::int32_t slot = R::number(reply["cardIndex"], {1, SLOTS}, "its slot");
    toast(OFF_TOAST, DONE_COLOUR);
    auto& store = ItemCenter::inst().cardIdDic;
    auto at = store.find(cardId);
    if (at == store.end()) return;
    // The reverse of onWorn: with the flag cleared first, the rebuild puts the card back in the
    // list.
    at->second->isEquip = false;
    emptySlot(slot);
    buildList();
}

void MagicCards::onClose() { UIManager::inst().openPanelInMain<MagicCards>(true); }
