/*
 * Feeds the shelf view with a search by name: the text is fixed at construction, and ask sends it
 * with the current page, the reply going to onList.
 */
#include "MarketSearchView.h"

#include "MarketRow.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/manager/CheckServerManager.h"

namespace {
constexpr const char* SKIN = "marketSearch";
constexpr const char* PRICE = "money";
}  // namespace

// The name is in place before the body runs, which ask depends on.
MarketSearchView::MarketSearchView(std::string name) : MarketShelfView(SKIN, PRICE), name_(std::move(name)) { ask(); }

void MarketSearchView::ask() {
    CheckServerManager::inst().callServer(ServiceName::AUCTION_SEARCH,
                                          {{"name", name_}, {"page", curPage_}, {"number", MarketRow::ROWS}},
                                          {this, &MarketSearchView::onList});
}
