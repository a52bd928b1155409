/*
 * Fetches the guild's donations once and draws them as rows of a scrolling list. The constructor
 * builds the frame and sends the request; `onList` then works in two passes, checking and copying
 * each entry through `readEntry` before it makes the first row. Leaving is left to the parent,
 * which is told by an event.
 */
#include "DonateListView.h"

#include <string>

#include "RowPlace.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "unionApply";
constexpr const char* ROW = "unionInfoIten";
// The list stands in the sheet of its skin, its rows no wider than the design screen.
constexpr int LIST_X = 20, LIST_Y = 28, LIST_WIDTH = 536, LIST_HEIGHT = 494, LIST_GAP = 10;

using R = ReplyReader;

// The whole list is read before anything is drawn: an entry of the wrong kinds or past its bounds refuses it all.
Ref<UnionDonateVo> readEntry(const Value& value) {
    const Value& entry = R::record(value, "donation");
    auto donation = make<UnionDonateVo>();
    // The general fill comes first and the fields read below are written over it, so what the rows
    // show has passed its own range or length check.
    R::fill(*donation, entry, "donation");
    donation->name = R::text(entry["name"], R::NAME_CHARS, "donation name");
    donation->job = R::number(entry["job"], R::JOB, "donation job");
    donation->level = R::number(entry["level"], R::COUNT, "donation level");
    donation->silverContribute = R::number(entry["silverContribute"], R::COUNT, "donation silverContribute");
    donation->goldContribute = R::number(entry["goldContribute"], R::COUNT, "donation goldContribute");
    return donation;
}
}  // namespace

DonateListView::DonateListView() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    backBtn_ = make<SoundButton>(skin_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &DonateListView::onBack);
    CheckServerManager::inst().callServer(ServiceName::LEGION_CONTRIBUTE_LIST, Value(),
                                          {this, &DonateListView::onList});
}

// Rows in the reply's order, each named by its place in it; a player's name is plain text.
void DonateListView::onList(const Value& reply) {
    const Value& data = R::object(reply, "donation list");
    std::vector<Ref<UnionDonateVo>> entries;
    for (const Value& value : R::list(data["contributeList"], R::ENTRIES, "contributeList"))
        entries.push_back(readEntry(value));
    // The reply may come after the view has left the window; then neither the entries nor the list
    // change.
    if (!stage()) return;
    // Replaced only once the whole reply has been read. Entries and rows share their index, so the
    // row named "0" shows `entries_[0]`.
    entries_ = std::move(entries);
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const UnionDonateVo& entry = *entries_[i];
        auto row = Library::current().create(ROW);
        row->setName(std::to_string(i));
        shadeRow(*row, i);
        row->part<TextField>("txt1")->setText(entry.name);
        row->part<TextField>("txt2")->setText(RoleData::getJobName(entry.job));
        row->part<TextField>("txt3")->setText(std::to_string(entry.level));
        // Silver 20000 and gold 10 read "银子20000,元宝10"; a kind never given shows as 0.
        row->part<TextField>("txt4")->setText("银子" + std::to_string(entry.silverContribute) + ",元宝" +
                                              std::to_string(entry.goldContribute));
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

void DonateListView::onBack() {
    // The event is raised on the parent because that is where the views are exchanged; a view
    // already taken out has nobody to tell.
    if (parent()) parent()->dispatch(CustomEvent(CLOSE_DONATE_lIST));
}
