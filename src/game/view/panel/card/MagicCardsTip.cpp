/*
 * Builds one card's text as markup, sizes the tip around it and turns its buttons into events for
 * the card screen. Showing a card stores it, sets the text and then fits the layout, since the
 * height follows from the text. The tip itself sends nothing to the server and does not close
 * itself; its listener does both.
 */
#include "MagicCardsTip.h"

#include "MagicCards.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgCardSuit.h"
#include "game/data/inst/CardData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HeroManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

constexpr const char* SKIN = "magicCardsTip";
constexpr const char* SUIT_HEADING = "集齐整套可获得";
constexpr const char* BREAK = "<br>";

// Puts the content in as markup, so plain text such as a card's name has to be escaped first. The
// closing break gives each piece its own line.
std::string font(const char* colour, int size, const std::string& content) {
    return "<font color='" + std::string(colour) + "' size='" + std::to_string(size) + "'>" + content + "</font>" +
           BREAK;
}

std::string line(int type, int value) { return MagicCards::tipCaption(type) + "：" + std::to_string(value); }

}  // namespace

MagicCardsTip::MagicCardsTip() {
    skin_ = addChild(Library::current().create(SKIN));
    txt_ = skin_->part<TextField>("txt");
    strengthBtn_ = make<SoundButton>(skin_->part<Clip>("strengthBtn"));
    strengthBtn_->on(MouseEvent::CLICK, this, &MagicCardsTip::onStrength);
    useBtn_ = make<SoundButton>(skin_->part<Clip>("useBtn"));
    useBtn_->on(MouseEvent::CLICK, this, &MagicCardsTip::onUse);
}

void MagicCardsTip::show(const Ref<CardData>& card) {
    card_ = card;
    txt_->setHtmlText(text(card->cfgCardId, HeroDataNew::inst().job));
    fit();
}

std::string MagicCardsTip::text(std::int32_t cfgCardId, std::int32_t job) {
    auto row = ConfigManager::inst().getCFGById<CfgCard>(cfgCardId);
    if (!row) return "";
    std::string html = font("#00ffff", 24, Utils::escape(row->name));
    bool attack = row->effectType1 == HeroManager::ATTR_ATTACK1;
    // An attack card's pair is shown whatever its type; for other cards type 0 means an unused
    // pair.
    for (auto [type, value] : MagicCards::pairsOf(*row, job))
        if (attack || type != 0) html += font("#fff99d", 20, line(type, value));
    // The heading stands even when no suit row is found.
    html += font("#ef9c00", 20, SUIT_HEADING);
    if (auto suit = ConfigManager::inst().getCFGById<CfgCardSuit>(row->cfgCardSuitId))
        for (auto [type, value] :
             {std::pair{suit->addType1, suit->addValue1}, std::pair{suit->addType2, suit->addValue2}})
            if (type != 0) html += font("#74ff82", 20, line(type, value));
    return html;
}

// The text's own height, the buttons under it, and the ground under them.
void MagicCardsTip::fit() {
    // With the text at y 20 and 180 high, the buttons go to 220; buttons 50 high then stretch the
    // ground to 290.
    txt_->setHeight(txt_->textHeight());
    double buttons = txt_->y() + txt_->height() + MARGIN;
    strengthBtn_->setY(buttons);
    useBtn_->setY(buttons);
    skin_->part<DisplayObject>("bg")->setHeight(buttons + strengthBtn_->height() + MARGIN);
}

void MagicCardsTip::onStrength() { dispatch(CustomEvent(STRENGTH_CLICK)); }

void MagicCardsTip::onUse() {
    // Before the first show() there is no card, and the tap does nothing.
    if (card_) dispatch(CustomEvent(USE_CLICK, Value(card_->cardId)));
}
