/*
 * Lists the players asking to join a guild and sends the officer's verdict on each. The list is
 * requested as the view is made; its reply replaces the stored applicants and builds one row for
 * each, in the same order. That shared order is what leads from a tapped button back to an
 * applicant, so rows and stored applicants must change together. A verdict does not edit the list
 * here: its answer triggers a fresh request, and the rows are built again from the new reply.
 */
#include "ApplicantsView.h"

#include <optional>

#include "InfoView.h"
#include "RowPlace.h"
#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "unionApply";
constexpr const char* ROW = "unionApplyItem";
// The rows stand in the sheet of the skin, four whole ones at a time.
constexpr int LIST_X = 20, LIST_Y = 28, LIST_WIDTH = 536, LIST_HEIGHT = 494, LIST_GAP = 10;
constexpr std::int32_t MEMBER = 0;

// Turns one entry of the reply into an Applicant, checking each field by its own range or length.
// The last argument of each read labels the field.
ApplicantsView::Applicant readApplicant(const Value& value) {
    using R = ReplyReader;
    const Value& entry = R::record(value, "guild applicant");
    return {R::text(entry["name"], R::NAME_CHARS, "applicant name"),
            R::number(entry["level"], R::COUNT, "applicant level"), R::number(entry["job"], R::JOB, "applicant job"),
            R::number(entry["sex"], R::SEX, "applicant sex")};
}

}  // namespace

ApplicantsView::ApplicantsView() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    backBtn_ = make<SoundButton>(skin_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &ApplicantsView::onBack);
    ask();
}

void ApplicantsView::ask() {
    CheckServerManager::inst().callServer(ServiceName::LEGION_APPLY_LIST, Value(),
                                          {this, &ApplicantsView::onApplicants});
}

// The whole list is read before anything changes; a list that comes once the view has been switched away is
// drawn nowhere.
void ApplicantsView::onApplicants(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "guild applicants");
    std::vector<Applicant> applicants;
    for (const Value& entry : ReplyReader::list(data["applyList"], ReplyReader::ENTRIES, "guild applicants"))
        applicants.push_back(readApplicant(entry));
    // Stored ahead of the stage test, so applicants() gives the latest list read even when no rows
    // are drawn for it.
    applicants_ = std::move(applicants);
    if (!stage()) return;
    // The old rows' buttons are let go first, since rowOf adds the new rows' buttons to the same
    // holder.
    rowButtons_.clear();
    std::vector<Ref<DisplayObject>> rows;
    // Here i serves as the row's name, its shading and its place in applicants_. Sorting or
    // filtering only one side would make a tap act on the wrong player.
    for (std::size_t i = 0; i < applicants_.size(); ++i) rows.push_back(rowOf(applicants_[i], i));
    list_->addItems(std::move(rows));
}

// The head opens nothing here.
Ref<Clip> ApplicantsView::rowOf(const Applicant& applicant, std::size_t index) {
    auto row = Library::current().create(ROW);
    row->setName(std::to_string(index));
    shadeRow(*row, index);
    auto head = row->part<Clip>("grid")->addChild(make<IconLoader>(Assets::middle(applicant.job, applicant.sex)));
    head->setMouseEnabled(false);
    // The names are the players' own: plain text.
    row->part<TextField>("playerName")->setText(applicant.name);
    row->part<TextField>("lev")->setText(std::to_string(applicant.level));
    // The rights are read from the last guild record as the row is built, so a change of position
    // shows only once the rows are built again. A plain member's row has both buttons too, but
    // hidden.
    bool officer = InfoView::unionInfo.position != MEMBER;
    rowButtons_.add(*row, "okBtn", this, &ApplicantsView::onApprove)->setVisible(officer);
    rowButtons_.add(*row, "cancelBtn", this, &ApplicantsView::onReject)->setVisible(officer);
    return row;
}

// Gives null when the event leads to no row or to an index past the end. The pointer reaches into
// applicants_ and holds only until the next list replaces it, so use it at once and do not keep
// it.
const ApplicantsView::Applicant* ApplicantsView::applicantOf(Event& e) const {
    auto index = tappedRow(*list_, e);
    return index && *index < applicants_.size() ? &applicants_[*index] : nullptr;
}

void ApplicantsView::onApprove(Event& e) {
    // The request carries the name, not the row's index, so it still means the same player if the
    // list has changed by the time it is handled.
    if (const Applicant* applicant = applicantOf(e))
        CheckServerManager::inst().callServer(ServiceName::LEGION_APPROVE, {{"name", applicant->name}},
                                              {this, &ApplicantsView::onAnswered});
}

void ApplicantsView::onReject(Event& e) {
    if (const Applicant* applicant = applicantOf(e))
        CheckServerManager::inst().callServer(ServiceName::LEGION_APPLY_DELETE, {{"name", applicant->name}},
                                              {this, &ApplicantsView::onAnswered});
}

// Only a list still shown is asked again.
void ApplicantsView::onAnswered(const Value&) {
    if (stage()) ask();
}

void ApplicantsView::onBack() {
    // Raised on the parent, not on this view, so the listener belongs on the window. A view
    // already detached raises nothing.
    if (parent()) parent()->dispatch(CustomEvent(CLOSE_APPLY_LIST));
}
