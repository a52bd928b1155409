#include <string>

#include <nlohmann/json.hpp>

#include "Battles.h"
#include "Journey.h"
#include "game/controls/CustomList.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/data/mail/MailInfoVo.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/panel/mail/EmailPanel.h"
#include "platform/clip/Clip.h"
#include "platform/text/TextField.h"

namespace {

// A level-30 swordsman past the newbie guide, with 100000 silver and no yuanbao or vouchers; the welcome mails
// wait for him.
nlohmann::json addressee() {
    nlohmann::json game = battles::hero(30, 200105);
    game["roleData"].update({{"guideId", 99}});
    return game;
}

}  // namespace

// The mailbox from the social chooser's mail button, against the practice gateway.
class MailJourney : public BattleJourney {
protected:
    static Ref<EmailPanel> mailbox() { return UIManager::inst().getCurOpenPanel().as<EmailPanel>(); }
    void openMailbox() {
        play().tap("socialBtn").until("socialChoice").tap("socialChoice/homeBtn").until("mailMC");
        settle();
        play().wait(500);
    }
    Ref<Clip> row(std::size_t n) { return mailbox()->list()->content().at(n).as<Clip>(); }
    /// Collects the mail of the row, in view, and waits for the list drawn after it.
    void collect(std::size_t n) {
        play().tap(*row(n)->part<Clip>("fetchBtn"));
        settle();
        play().wait(300);
    }
    void collectAll() {
        play().tap("mailMC/allFetchBtn");
        settle();
        play().wait(300);
    }
    void closeMailbox() { play().tap("mailMC/bg/closeBtn").wait(300); }
    /// The world poll brings the server's yuanbao: held off, only the mailbox's answers move a balance.
    static void holdPoll() { Main::instance()->stopFastBagTimer(); }
};

TEST_F(MailJourney, TheMailboxShowsEveryKindOfAttachmentAndCollectsThemOneByOneOrAllAtOnce) {
    enterPolled(addressee());
    play().tap("socialBtn").until("socialChoice").wait(300);
    EXPECT_TRUE(play().shows("socialChoice/homeBtn/helpPoint")) << "mail waits";
    play().tap("socialChoice/homeBtn").until("mailMC");
    settle();
    play().wait(500);
    ASSERT_TRUE(mailbox());
    ASSERT_EQ(mailbox()->list()->content().size(), 9u) << "more mails than the view holds";
    shot("mail.png");

    // Row, name, picture, quality frame (0: none shown), fragment badge, amount shown.
    struct Case {
        std::size_t row;
        const char* name;
        const char* picture;
        int quality;
        bool badge;
        const char* num;
    };
    const Case cases[] = {{0, "回春丹", "assets/icon/item/10001.png", 1, false, "5"},
                          {1, "青锋剑碎片", "assets/icon/item/3102.png", 2, true, "3"},
                          {2, "赤霄法杖", "assets/icon/equip/3103.png", 3, false, "1"},
                          {3, "白虎卡", "assets/icon/card/4001.png", 0, false, "1"},
                          {4, "银子", "assets/icon/item/3001.png", 1, false, "5000"},
                          {5, "元宝", "assets/icon/item/1001.png", 1, false, "100"},
                          {6, "礼券", "assets/icon/item/2001.png", 1, false, "50"},
                          {7, "龙吟剑", "assets/icon/equip/3105.png", 5, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = row(c.row);
        EXPECT_EQ(shown->name(), std::to_string(c.row));
        EXPECT_EQ(textIn(*shown, "itsname"), c.name);
        EXPECT_EQ(textIn(*shown, "lev"), mailbox()->mails()[c.row]->content);
        EXPECT_FALSE(textIn(*shown, "lev").empty());
        auto grid = shown->part<Clip>("grid");
        EXPECT_EQ(pictureIn(*grid), c.picture);
        EXPECT_EQ(textIn(*grid, "num"), c.num);
        EXPECT_EQ(grid->part<Container>("topLayer")->numChildren(), c.badge ? 1 : 0);
        auto quality = grid->part<Clip>("quality");
        EXPECT_EQ(quality->visible(), c.quality > 0);
        if (c.quality > 0) {
            EXPECT_EQ(quality->currentFrame(), c.quality);
        }
    }

    // The list scrolls to the mails below the view.
    play().drag(320, 700, 320, 300).wait(1200);
    shot("mail-scrolled.png");
    play().drag(320, 300, 320, 700).wait(1200);

    holdPoll();
    play().tap(*row(0)->part<Clip>("fetchBtn"));
    play().untilText(EmailPanel::COLLECTED);
    settle();
    play().wait(300);
    EXPECT_EQ(held(10001), 5);
    EXPECT_EQ(mailbox()->list()->content().size(), 8u);
    EXPECT_EQ(textIn(*row(0), "itsname"), "青锋剑碎片") << "the collected mail is gone";

    std::size_t pieces = ItemCenter::inst().equipmentIdDic.size(), cards = ItemCenter::inst().cardIdDic.size();
    play().wait(2500);
    play().tap("mailMC/allFetchBtn");
    play().untilText(EmailPanel::COLLECTED);
    settle();
    play().wait(300);
    EXPECT_EQ(mailbox()->list()->content().size(), 0u);
    EXPECT_EQ(held(10006), 3);
    EXPECT_EQ(held(10007), 2);
    EXPECT_EQ(ItemCenter::inst().equipmentIdDic.size(), pieces + 2);
    EXPECT_EQ(ItemCenter::inst().cardIdDic.size(), cards + 1);
    EXPECT_EQ(RoleData::inst().silver(), 100000 + 5000);
    EXPECT_EQ(RoleData::inst().gold(), 100);
    EXPECT_EQ(RoleData::inst().bindGold(), 50);
    EXPECT_EQ(play().textOf("frontUI/money/gold"), "100");
    EXPECT_EQ(play().textOf("frontUI/money/bindGold"), "50");
    EXPECT_EQ(play().textOf("frontUI/money/silver"), "105000");
    shot("mail-empty.png");
    Main::instance()->starFastBagTimer();

    // Once the mailbox is empty the mail button has no dot.
    closeMailbox();
    play().wait(3500);
    play().tap("socialBtn").until("socialChoice").wait(300);
    EXPECT_FALSE(play().shows("socialChoice/homeBtn/helpPoint"));
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// The mail guide starts at level 8, which a mission brings the hero to: the social button, the mail button, then
// collect-all, which the mails' arrival moves on to the close button. From then on collect-all does nothing while
// a single mail is still collected.
TEST_F(MailJourney, ANewHeroIsLedToTheMailboxAtLevelEight) {
    nlohmann::json game = battles::hero(7, 200102);
    game["hero"]["experience"] = 2910;
    Journey::enter(game);
    ASSERT_FALSE(GuideManager::inst().isGuide);
    fightFirstMission();
    play().tap("FightingPanel/speedMc");
    play().until([] { return HeroDataNew::inst().level() == 8; }, "level 8");
    play().until([] { return GuideManager::inst().currentGuideId_In == 181; }, "the mail guide");
    play().wait(2000);
    shot("guide-mail-social.png");
    tapLit(*Main::instance()->frontUI()->part<DisplayObject>("socialBtn"));
    play().until("socialChoice").wait(500);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 182);
    shot("guide-mail-button.png");

    // The mails come a moment later, so that collect-all is seen lit first.
    next(R"({"command": "MAIL_LIST", "action": "delay", "ms": 1500})");
    auto chooser = UIManager::inst().getCurOpenPanel()->childAt(0).as<Clip>();
    tapLit(*chooser->part<DisplayObject>("homeBtn"));
    play().until("mailMC").wait(300);
    ASSERT_TRUE(mailbox());
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 183);
    EXPECT_TRUE(lit(*mailbox()->skin()->part<DisplayObject>("allFetchBtn")));
    shot("guide-mail-all.png");
    settle();
    play().wait(500);
    EXPECT_EQ(GuideManager::inst().currentGuideId_In, 184);
    EXPECT_TRUE(mailbox()->guideLock());
    auto closeBtn = mailbox()->skin()->part<Clip>("bg")->part<DisplayObject>("closeBtn");
    EXPECT_TRUE(lit(*closeBtn));
    EXPECT_NE(last("GUIDE").find(R"("guideId":18)"), std::string::npos) << "the module is done for the server";
    shot("guide-mail-close.png");

    play().tap("mailMC/allFetchBtn").wait(500);
    EXPECT_EQ(last("ALL_MAIL_ATTACHMENT"), "");
    EXPECT_EQ(mailbox()->list()->content().size(), 9u);
    std::int64_t pills = held(10001);
    collect(0);
    EXPECT_EQ(held(10001), pills + 5) << "a single mail is collected";
    EXPECT_EQ(mailbox()->list()->content().size(), 8u);
    play().tap("mailMC/allFetchBtn").wait(500);
    EXPECT_EQ(last("ALL_MAIL_ATTACHMENT"), "");
    closeMailbox();
    EXPECT_FALSE(mailbox());
    EXPECT_FALSE(GuideManager::inst().isGuide);
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

// An answer that comes after the mailbox closed still credits the goods and the balances; a refused, garbled or
// oversized one changes nothing and keeps the list; one lacking a balance leaves that balance. A mail whose row
// the tables lack shows no name or picture and is collected all the same.
TEST_F(MailJourney, LateAnswersStillPayAndAnswersThatCannotBeUsedChangeNothing) {
    enterPolled(addressee());
    openMailbox();
    holdPoll();

    next(R"({"command": "MAIL_ATTACHMENT", "action": "delay", "ms": 2500})");
    play().tap(*row(0)->part<Clip>("fetchBtn")).wait(300);
    UIManager::inst().openPanelInMain<EmailPanel>(true);
    EXPECT_FALSE(mailbox());
    settle();
    play().wait(300);
    EXPECT_EQ(held(10001), 5);
    EXPECT_EQ(play().errors(), 0) << play().lastError();

    openMailbox();
    ASSERT_EQ(mailbox()->list()->content().size(), 8u);
    nlohmann::json many = overlong({{"cfgId", 10007}, {"id", 900}, {"amount", 1}});
    const std::string answers[] = {
        R"("action": "refuse", "code": 1005)", R"("action": "garble")",
        R"("action": "reply", "data": {"silver": "lots", "gold": 1, "bindGold": 1, "reward": {}})",
        R"("action": "reply", "data": {"silver": -5, "gold": 1, "bindGold": 1, "reward": {}})",
        R"("action": "reply", "data": {"silver": 1, "gold": 1, "bindGold": 1, "reward": {"itemRewardList": )" +
            many.dump() + "}}"};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 60));
        next(R"({"command": "MAIL_ATTACHMENT", )" + answer + "}");
        collect(0);
        EXPECT_EQ(held(10006), 0);
        EXPECT_EQ(held(10007), 0);
        EXPECT_EQ(RoleData::inst().silver(), 100000);
        EXPECT_EQ(mailbox()->list()->content().size(), 8u);
        EXPECT_EQ(textIn(*row(0), "itsname"), "青锋剑碎片");
    }
    // A refused or garbled list keeps the rows drawn.
    for (const char* answer : {R"("action": "refuse", "code": 1003)", R"("action": "garble")",
                               R"("action": "reply", "data": {"list": [{"mailId": "x"}]})"}) {
        SCOPED_TRACE(answer);
        next(R"({"command": "MAIL_ATTACHMENT", "action": "reply", "data": {"reward": {}}})");
        next(std::string(R"({"command": "MAIL_LIST", )") + answer + "}");
        collect(0);
        EXPECT_EQ(mailbox()->list()->content().size(), 8u);
        EXPECT_EQ(textIn(*row(0), "itsname"), "青锋剑碎片");
    }

    // Only the yuanbao: the silver and the vouchers stay.
    next(R"({"command": "MAIL_ATTACHMENT", "action": "reply", "data": {"gold": 77, "reward": {}}})");
    collect(0);
    EXPECT_EQ(RoleData::inst().gold(), 77);
    EXPECT_EQ(RoleData::inst().silver(), 100000);
    EXPECT_EQ(RoleData::inst().bindGold(), 0);

    // Rows the tables lack, and a kind the mailbox does not know.
    next(R"({"command": "MAIL_LIST", "action": "reply", "data": {"list": [)"
         R"({"mailId": 1, "title": "", "content": "失落之物", "type": 1, "id": 99999, "amount": 2},)"
         R"({"mailId": 2, "title": "", "content": "失落之兵", "type": 2, "id": 99999, "amount": 1},)"
         R"({"mailId": 3, "title": "", "content": "未知之物", "type": 7, "id": 1, "amount": 1}]}})");
    next(R"({"command": "ALL_MAIL_ATTACHMENT", "action": "reply", "data": {"reward": {}}})");
    collectAll();
    ASSERT_EQ(mailbox()->list()->content().size(), 3u);
    for (std::size_t n : {0u, 1u}) {
        EXPECT_EQ(textIn(*row(n), "itsname"), "");
        EXPECT_EQ(pictureIn(*row(n)->part<Clip>("grid")), "");
    }
    EXPECT_EQ(textIn(*row(0), "lev"), "失落之物");
    EXPECT_EQ(textIn(*row(2), "lev"), "") << "an unknown kind leaves the skin's texts";
    EXPECT_EQ(pictureIn(*row(2)->part<Clip>("grid")), "");
    shot("mail-missing.png");
    next(R"({"command": "MAIL_ATTACHMENT", "action": "reply", "data": {"gold": 77, "reward": {}}})");
    collect(0);
    EXPECT_NE(last("MAIL_ATTACHMENT").find(R"("mailId":1)"), std::string::npos);
    Main::instance()->starFastBagTimer();
    EXPECT_EQ(play().errors(), 0) << play().lastError();
}

TEST_F(MailJourney, OpeningAndClosingTheMailboxTwoHundredTimesLeavesNothingAlive) {
    enterPolled(addressee());
    expectRoundsLeaveNothing([&] {
        play().tap("socialBtn");
        play().tap("socialChoice/homeBtn");
        settle();
        play().tap("mailMC/bg/closeBtn");
    });
}
