/*
 * Lists the hero's mails as rows and collects their goods, one mail at a time or all at once. The
 * constructor asks for the list, `onList` draws it, and both ways of collecting end in
 * `onCollected`, which stores what came and asks for the list again. A row is tied to its mail
 * only by its place in `mails_`, so the mails and the rows are replaced together. The guide can
 * point at the collect-all and close buttons, and is called again after a list is drawn and after
 * closing.
 */
#include "EmailPanel.h"

#include "game/assets/Assets.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/cfg/CfgCard.h"
#include "game/data/cfg/CfgEquipment.h"
#include "game/data/cfg/CfgItem.h"
#include "game/data/mail/MailInfoVo.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/compement/KitCell.h"
#include "game/view/panel/union/RowPlace.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
using R = ReplyReader;

constexpr const char* SKIN = "mailMC";
constexpr const char* ROW = "mailItem";
constexpr int LIST_X = 45, LIST_Y = 120, LIST_WIDTH = 540, LIST_HEIGHT = 500, LIST_GAP = 15;
// Values of a mail's `type`, which decides in `mailRow` where the name and picture come from.
constexpr int ITEM = 1, EQUIPMENT = 2, CARD = 3, SILVER = 4, GOLD = 5, VOUCHERS = 6;
// The currency mails show their coin on the plainest frame.
constexpr int CURRENCY_QUALITY = 1;

// A balance of a collect reply: absent leaves the balance as it is.
struct Balance {
    // Kept beside the number so that a missing balance can be told from a balance of 0. It refers
    // into the reply and must not outlive it.
    const Value& value;
    std::int32_t amount;
};

Balance balanceOf(const Value& data, const char* key) {
    const Value& value = data[key];
    return {value, R::number(value, R::COUNT, key)};
}
}  // namespace

EmailPanel::EmailPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    closeBtn_ = make<SoundButton>(skin_->part<Clip>("bg")->part<Clip>("closeBtn"));
    closeBtn_->on(MouseEvent::CLICK, this, &EmailPanel::onClose);
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, LIST_GAP));
    list_->setPosition(LIST_X, LIST_Y);
    allFetchBtn_ = make<SoundButton>(skin_->part<Clip>("allFetchBtn"));
    allFetchBtn_->on(MouseEvent::CLICK, this, &EmailPanel::onFetchAll);
    ask();
}

void EmailPanel::ask() {
    CheckServerManager::inst().callServer(ServiceName::MAIL_LIST, Value::object(), {this, &EmailPanel::onList});
}

// The whole list is read before anything changes, so a refused one leaves the rows as they were. A waiting guide
// step goes on once the list is shown.
void EmailPanel::onList(const Value& reply) {
    const Value& data = R::object(reply, "mail list");
    std::vector<Ref<MailInfoVo>> mails;
    for (const auto& entry : R::list(data["list"], R::ENTRIES, "mails")) {
        auto mail = make<MailInfoVo>();
        R::fill(*mail, R::record(entry, "a mail"), "a mail");
        mails.push_back(std::move(mail));
    }
    // A reply for a panel already closed stops here, so it neither draws rows nor moves the guide
    // on.
    if (!stage()) return;
    mails_ = std::move(mails);
    // `mailRow` adds a button for each row, so the old ones go first or they would pile up with
    // every refresh.
    fetchBtns_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t k = 0; k < mails_.size(); ++k) rows.push_back(mailRow(*mails_[k], k));
    list_->addItems(std::move(rows));
    GuideManager::inst().guideManeger();
}

// A mail of goods whose row the tables lack shows no name and no picture; it is collected all the same.
Ref<Clip> EmailPanel::mailRow(const MailInfoVo& mail, std::size_t index) {
    auto row = Library::current().create(ROW);
    row->setName(std::to_string(index));
    auto button = make<SoundButton>(row->part<Clip>("fetchBtn"));
    button->on(MouseEvent::CLICK, this, &EmailPanel::onFetch);
    fetchBtns_.push_back(button);
    auto cell = row->part<Clip>("grid");
    // Emptied first, since some of the cases below draw nothing into the cell.
    KitCell::clear(*cell);
    auto name = row->part<TextField>("itsname");
    auto currency = [&](const char* shown, int picture) {
        name->setText(shown);
        KitCell::draw(*cell, Assets::item(picture), CURRENCY_QUALITY, mail.amount);
    };
    ConfigManager& tables = ConfigManager::inst();
    switch (mail.type) {
        case ITEM:
            if (auto item = tables.getCFGById<CfgItem>(mail.id)) name->setText(item->name);
            KitCell::drawItem(*cell, mail.id, mail.amount);
            break;
        case EQUIPMENT:
            if (auto piece = tables.getCFGById<CfgEquipment>(mail.id)) {
                name->setText(piece->name);
                KitCell::draw(*cell, Assets::equip(piece->icon), piece->quality, mail.amount);
            }
            break;
        case CARD:
            if (auto card = tables.getCFGById<CfgCard>(mail.id)) {
                name->setText(card->name);
                KitCell::draw(*cell, Assets::card(card->icon), 0, mail.amount);
            }
            break;
        case SILVER: currency(SILVER_NAME, KitCell::SILVER); break;
        case GOLD: currency(GOLD_NAME, KitCell::GOLD); break;
        case VOUCHERS: currency(VOUCHERS_NAME, KitCell::VOUCHERS); break;
        // An unknown type leaves before the content is set, so its row keeps the skin's own texts
        // and an empty cell, yet its collect button is already wired.
        default: return row;
    }
    row->part<TextField>("lev")->setText(mail.content);
    return row;
}

void EmailPanel::onFetch(Event& e) {
    auto place = tappedRow(*list_, e);
    // With three mails the places are 0 to 2; a tap that finds no row, or a place past the end,
    // asks nothing. The server gets the mail's id, not its place.
    if (!place || *place >= mails_.size()) return;
    CheckServerManager::inst().callServer(ServiceName::MAIL_ATTACHMENT, {{"mailId", mails_[*place]->mailId}},
                                          {this, &EmailPanel::onCollected});
}

void EmailPanel::onFetchAll() {
    // Once the guide has pointed at the close button, collect-all does nothing.
    if (isGuide_) return;
    CheckServerManager::inst().callServer(ServiceName::ALL_MAIL_ATTACHMENT, Value::object(),
                                          {this, &EmailPanel::onCollected});
}

// The goods and balances are the hero's even when the mailbox has gone; a balance the reply leaves out stays as it
// was.
void EmailPanel::onCollected(const Value& reply) {
    const Value& data = R::object(reply, "mail collected");
    // All three are read before the goods are stored, so a refused number changes nothing. They
    // are new balances, not gains: a gold of 0 sets it to 0, while no gold key leaves it alone.
    Balance silver = balanceOf(data, "silver"), gold = balanceOf(data, "gold"), bindGold = balanceOf(data, "bindGold");
    ItemCenter::inst().getReward(R::object(data["reward"], "mail reward"));
    UIManager::inst().info(COLLECTED);
    RoleData& role = RoleData::inst();
    if (!silver.value.isNone()) role.setSilver(silver.amount);
    if (!gold.value.isNone()) role.setGold(gold.amount);
    if (!bindGold.value.isNone()) role.setBindGold(bindGold.amount);
    if (stage()) ask();
}

void EmailPanel::onClose() {
    // The panel goes first, so the guide is called with the mailbox already closed.
    UIManager::inst().openPanelInMain<EmailPanel>(true);
    GuideManager::inst().guideManeger();
}

void EmailPanel::guide(const std::string& buttonName) {
    auto main = Main::instance();
    if (!main) return;
    if (buttonName == GuideManager::allFetchBtn) {
        auto button = allFetchBtn_->display();
        // The list was added after the skin's own parts and so lies over them; the button becomes
        // the last child so that nothing else in the skin covers it while the guide points at it.
        skin_->setChildIndex(button.get(), skin_->numChildren() - 1);
        main->guide(button);
    } else if (buttonName == GuideManager::closeBtn) {
        isGuide_ = true;
        main->guide(closeBtn_->display());
    }
}
