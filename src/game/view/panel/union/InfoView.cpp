/*
 * Shows the guild's record, and keeps it in the static `unionInfo`, which outlives the view. `ask`
 * and `onInfo` form a cycle: at construction and after each accepted donation the guild is
 * requested, checked by `read`, copied into the shared record and drawn if the view is on the
 * stage. The notice field moves between a locked and an editable state through `lockNotice` and
 * `onEdit`. A donation goes from `price` through the dialog to the server, and its reply leads
 * back to `ask`.
 */
#include "InfoView.h"

#include <limits>
#include <string>

#include "UnionAlert.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgLegionLevel.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

UnionInfoVo InfoView::unionInfo;

namespace {
constexpr const char* SKIN = "unionInfo";
constexpr std::uint32_t DONATED_COLOR = 0x00CC66;
constexpr std::uint32_t EDIT_BORDER = 0xD9B45F;
constexpr ReplyReader::Range POSITION = {0, 2};

using R = ReplyReader;

std::string text(std::int32_t value) { return std::to_string(value); }

// The whole reply is read before anything changes: a guild of the wrong kinds, past its bounds or with figures
// below nothing is refused whole and leaves the guild read as it was.
void read(const Value& reply, UnionInfoVo& into) {
    const Value& data = R::object(reply, "guild");
    // The fill runs before the checks below, so `into` has to be a scratch record; `onInfo` passes
    // a new one and copies it on only after this returns.
    R::fill(into, data, "guild");
    // The results are dropped: these calls serve only to refuse a field of the wrong kind or out
    // of range.
    for (const char* count : {"legionId", "level", "experience", "number", "numberLimit", "material", "materialLimit",
                              "goldContribute", "silverContribute", "goldCount", "silverCount"})
        R::number(data[count], R::COUNT, count);
    R::number(data["position"], POSITION, "guild position");
    for (const char* name : {"name", "leaderName"}) R::text(data[name], R::NAME_CHARS, name);
}
}  // namespace

InfoView::InfoView() {
    skin_ = addChild(Library::current().create(SKIN));
    notice_ = skin_->part<TextField>("noticeTxt");
    notice_->setWordWrap(true);
    lockNotice();
    editBtn_ = make<SoundButton>(skin_->part<Clip>("editBtn"));
    editBtn_->on(MouseEvent::CLICK, this, &InfoView::onEdit);
    finishBtn_ = make<SoundButton>(skin_->part<Clip>("finishBtn"));
    finishBtn_->on(MouseEvent::CLICK, this, &InfoView::onFinish);
    finishBtn_->setVisible(false);
    donateBtn_ = make<SoundButton>(skin_->part<Clip>("donateBtn"));
    donateBtn_->on(MouseEvent::CLICK, this, &InfoView::onDonateTap);
    watchDonateBtn_ = make<SoundButton>(skin_->part<Clip>("watchDonateBtn"));
    watchDonateBtn_->on(MouseEvent::CLICK, this, &InfoView::onWatchDonations);
    ask();
}

// Doubles `first` once for each earlier donation: `price(10, 3)` is 80, and a count of zero or
// less gives `first` itself. `price(10000, 18)` would be 2621440000 and comes back as 2147483647.
// The loop stops once that limit is reached, so a large count can neither overflow the 64-bit
// value nor run long.
std::int32_t InfoView::price(std::int64_t first, std::int32_t count) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    std::int64_t out = first;
    for (std::int32_t i = 0; i < count && out < most; ++i) out *= 2;
    return static_cast<std::int32_t>(std::min(out, most));
}

void InfoView::ask() { CheckServerManager::inst().callServer(ServiceName::LEGION, Value(), {this, &InfoView::onInfo}); }

// Without its level's row the lines show the guild's own figures.
void InfoView::onInfo(const Value& reply) {
    auto guild = make<UnionInfoVo>();
    read(reply, *guild);
    unionInfo.updateTo(guild->fieldValues());
    read_ = true;
    if (!stage()) return;
    const UnionInfoVo& info = unionInfo;
    auto level = ConfigManager::inst().getCFGById<CfgLegionLevel>(info.level);
    skin_->part<TextField>("nameTxt")->setText(info.name);
    skin_->part<TextField>("levTxt")->setText(text(info.level));
    // With 12 members and a level row allowing 30 this reads "12/30"; without the row the second
    // figure is the guild's own `numberLimit`.
    skin_->part<TextField>("numTxt")->setText(text(info.number) + "/" + text(level ? level->number : info.numberLimit));
    skin_->part<TextField>("expTxt")->setText(level ? text(info.experience) + "/" + text(level->experience)
                                                    : text(info.experience));
    // Locking comes before the new text, so an edit still open when a guild reply arrives is ended
    // and the board shows the server's notice.
    lockNotice();
    showNotice(info.notice);
    // The leader is recognised by name, so the edit button appears only when the role's name
    // equals the guild's `leaderName` exactly.
    editBtn_->setVisible(RoleData::inst().name == info.leaderName);
    finishBtn_->setVisible(false);
}

// The board as it is read: no caret, no selection, no frame.
void InfoView::lockNotice() {
    editing_ = false;
    // Focus is cleared only if the notice holds it, so another field keeps its own. The
    // constructor calls this before the view has a stage, hence the null check.
    if (Stage* s = stage(); s && s->focus() == notice_.get()) s->setFocus(nullptr);
    notice_->setType(TextField::Type::Dynamic);
    notice_->setSelectable(false);
    notice_->setBorder(false);
}

// The notice is the guild's own text, shown as typed in its colour; only the hint stands in for an empty one.
void InfoView::showNotice(const std::string& notice) {
    TextFormat format;
    format.color = notice.empty() ? HINT_COLOR : NOTICE_COLOR;
    notice_->setDefaultTextFormat(format);
    notice_->setText(notice.empty() ? NOTICE_HINT : notice);
}

void InfoView::onEdit() {
    editing_ = true;
    finishBtn_->setVisible(true);
    editBtn_->setVisible(false);
    // The hint is real text in the field, not an overlay. It is cleared before typing starts, or
    // it would be sent as part of the notice; an existing notice stays to be edited.
    if (notice_->text() == NOTICE_HINT) {
        TextFormat format;
        format.color = NOTICE_COLOR;
        notice_->setDefaultTextFormat(format);
        notice_->setText("");
    }
    notice_->setType(TextField::Type::Input);
    notice_->setSelectable(true);
    notice_->setBorderColor(EDIT_BORDER);
    notice_->setBorder(true);
    if (Stage* s = stage()) s->setFocus(notice_.get());
}

void InfoView::onFinish() {
    editBtn_->setVisible(true);
    finishBtn_->setVisible(false);
    lockNotice();
    std::string notice = notice_->text();
    // The limit counts characters, but `resize` counts bytes. Sixty Chinese characters of three
    // bytes each are 180 bytes, and the cut falls at byte 150, after the fiftieth; resizing to 50
    // would split a character.
    if (utf8::length(notice) > NOTICE_CHARS) {
        notice.resize(utf8::offsetOf(notice, NOTICE_CHARS));
        notice_->setText(notice);
        UIManager::inst().info(NOTICE_TOO_LONG);
    }
    CheckServerManager::inst().callServer(ServiceName::LEGION_NOTICE, {{"notice", notice}},
                                          {this, &InfoView::onNoticeSaved});
}

// The notice on the board is already the one sent.
void InfoView::onNoticeSaved(const Value&) {}

void InfoView::onDonateTap() {
    if (!read_) return;
    // The counts are donations already made: a `goldCount` of 2 offers gold at 40, and a
    // `silverCount` of 0 offers silver at 10000.
    UnionAlert::donate_show(price(GOLD_PRICE, unionInfo.goldCount), DONATION_EXPERIENCE,
                            price(SILVER_PRICE, unionInfo.silverCount), DONATION_EXPERIENCE,
                            {this, &InfoView::onDonate});
}

void InfoView::onDonate(std::int32_t gold, std::int32_t silver) {
    // Both at zero means nothing was chosen, so no call is made.
    if (gold == 0 && silver == 0) return;
    gold_ = gold;
    silver_ = silver;
    // The call says only which kinds are given, not how much; the amounts wait in `gold_` and
    // `silver_` for `onDonated`. A kind not chosen is 0 there and leaves its balance as it is.
    CheckServerManager::inst().callServer(ServiceName::LEGION_CONTRIBUTE,
                                          {{"contributeGold", gold > 0}, {"contributeSilver", silver > 0}},
                                          {this, &InfoView::onDonated});
}

// The server's reply carries no balances: the donation comes off them here, and the guild read again brings the
// next prices.
void InfoView::onDonated(const Value&) {
    UIManager::inst().info(Utils::getHtmlText(DONATED, DONATED_COLOR));
    RoleData& role = RoleData::inst();
    role.setGold(role.gold() - gold_);
    role.setSilver(role.silver() - silver_);
    ask();
}

void InfoView::onWatchDonations() {
    if (parent()) parent()->dispatch(CustomEvent(OPEN_DONATE_lIST));
}
