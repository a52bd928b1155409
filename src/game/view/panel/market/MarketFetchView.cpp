/*
 * Binds ShelfList to the collect skin and its service and asks for the goods at once; a button
 * sends the listing's recordId, and the reply goes to fetched with the success text.
 */
#include "MarketFetchView.h"

#include "game/configs/ServiceName.h"
#include "game/manager/CheckServerManager.h"

MarketFetchView::MarketFetchView() : ShelfList("marketFetch", "fetchBtn", ServiceName::AUCTION_LIST) { ask(); }

void MarketFetchView::onButton(const AuctionBaseSO& listing) {
    CheckServerManager::inst().callServer(ServiceName::AUCTION_FETCH,
                                          {{"recordId", listing.recordId}, {"type", COLLECT}},
                                          {this, &MarketFetchView::onFetched});
}

void MarketFetchView::onFetched(const Value& reply) { fetched(reply, "collected goods", COLLECTED); }
