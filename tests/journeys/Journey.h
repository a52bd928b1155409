#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Player.h"
#include "PracticeGateway.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/UpdateData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/ItemCenter.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/GameTimer.h"
#include "game/view/Main.h"
#include "game/view/guide/GuidePanel.h"
#include "game/view/panel/market/MarketPanel.h"
#include "platform/clip/Clip.h"
#include "platform/core/Object.h"
#include "platform/text/TextField.h"

/// The whole client against a practice gateway of its own, in folders of the test's own. The player starts when
/// the test first asks for it, so that a test can give the account its state first.
class Journey : public testing::Test {
protected:
    Journey() {
        PracticeGateway::practiceKeys();
        gateway = std::make_unique<PracticeGateway>(scratch.filePath("gateway").toStdString());
    }

    /// The client, started on first use; the operator signs the player in on a later turn. TAVRIN_SIZE (WxH) plays
    /// it on a screen of that size, to look at the shots of another phone.
    Player& play() {
        if (!player_) {
            std::vector<std::string> options = {"--storage=" + scratch.filePath("storage").toStdString(),
                                                "--gateway=" + gateway->url()};
            if (const char* size = std::getenv("TAVRIN_SIZE")) options.push_back(std::string("--size=") + size);
            player_ = std::make_unique<Player>(options);
            player_->wait(100);
        }
        return *player_;
    }
    /// Ends the client, as closing the game would; the next `play` starts it again on the same storage.
    void quit() { player_.reset(); }

    /// A module past the newbie guide's last: a hero whose roleData carries it as `guideId` has been through the
    /// guide, which then leaves the world map to the player.
    static constexpr int GUIDE_DONE = 99;

    /// Gives the account what entering the game hands back (a JSON object's text).
    void state(const std::string& game, const std::string& account = "player") {
        post("/practice/state", R"({"account": ")" + account + R"(", "state": )" + game + "}");
    }
    /// Gives the account its game and enters it by the enter button, past the notice.
    void enter(const nlohmann::json& game) {
        state(game.dump());
        play().tap("enterBtn").until("frontUI").until("NoticePanel/okBtn").tap("NoticePanel/okBtn").wait(200);
    }
    /// Enters the game as `enter` does and waits for the first world poll's answer.
    void enterPolled(const nlohmann::json& game) {
        enter(game);
        untilPolled();
    }
    /// The town of trade, with its market and its shop.
    static constexpr int TRADE_TOWN = 1002;
    /// No control of the world map shows a town: a journey goes to one as its city would, unless it is in one.
    void inTown(int town) {
        if (Main::instance()->midUI()->symbol() != "townUI") Main::instance()->gotoTown(town);
        play().wait(300);
    }
    /// Opens the market by the trading town's market button.
    void openMarket() {
        inTown(TRADE_TOWN);
        play().tap("townUI/marketBtn").until("market");
        play().wait(300);
    }
    /// Taps a part, waits for the answers its tap asked, and gives the screen a moment to draw them.
    void tapAndSettle(const std::string& path) {
        play().tap(path);
        settle();
        play().wait(300);
    }
    /// The open market, if the open panel is the market.
    static Ref<MarketPanel> marketPanel() { return UIManager::inst().getCurOpenPanel().as<MarketPanel>(); }
    /// The market's view under its tabs, if it is a `View`.
    template <class View>
    static Ref<View> marketView() {
        auto market = marketPanel();
        return market ? market->view().as<View>() : nullptr;
    }
    /// The text of a clip's part.
    static std::string textIn(const Clip& clip, const std::string& part) { return clip.part<TextField>(part)->text(); }
    /// The address of the picture in a cell's holder (`sp` unless named); empty while it holds none.
    static std::string pictureIn(const Clip& cell, const std::string& holder = "sp") {
        auto found = cell.findPart<Container>(holder);
        if (!found || found->numChildren() == 0) return "";
        auto picture = found->childAt(0).as<IconLoader>();
        return picture ? picture->url() : "";
    }
    /// A list one entry longer than any reply's list may be, every entry this one.
    static nlohmann::json overlong(const nlohmann::json& entry) {
        return nlohmann::json(std::vector<nlohmann::json>(ReplyReader::ENTRIES + 1, entry));
    }
    /// The pieces of an item that the hero holds, over all its stacks.
    static std::int64_t held(std::int32_t cfgItemId) {
        std::int64_t pieces = 0;
        for (const auto& [id, item] : ItemCenter::inst().itemIdDic)
            if (item->cfgItemId == cfgItemId) pieces += item->amount;
        return pieces;
    }
    /// Whether the guide lights the control: on top of its parent, right above the guide's shade.
    static bool lit(const DisplayObject& button) {
        Container* parent = button.parent();
        if (!parent) return false;
        int at = parent->childIndex(&button);
        return at == parent->numChildren() - 1 && at > 0 && parent->childAt(at - 1).as<GuidePanel>();
    }
    /// Taps the control, which the guide must light.
    void tapLit(const DisplayObject& button) {
        ASSERT_TRUE(lit(button)) << button.name() << " at step " << GuideManager::inst().currentGuideId_In;
        play().tap(button);
    }
    /// Plays on until the first world poll has brought the red dots' flags.
    void untilPolled() {
        play().until([] { return UpdateData::inst().prompt().isList(); }, "the first world poll");
    }
    /// From the world map, taps the social chooser's guild button: the guild list, or the window of a member.
    Player& tapGuildButton() { return play().tap("socialBtn").until("socialChoice").tap("socialChoice/unionBtn"); }
    /// Plays on until every request the game sent is answered.
    void settle() {
        play().until([] { return CheckServerManager::inst().waiting() == 0; }, "the requests answered");
    }
    /// The count of live objects once it has held still for thirty frames, each given a real moment, so that the
    /// pictures still loading or rasterising on the workers are counted with it.
    std::int64_t settledLiveCount() {
        constexpr int stillFrames = 30;
        constexpr auto moment = std::chrono::milliseconds(20);
        std::int64_t last = -1;
        int still = 0;
        play().until(
            [&] {
                std::this_thread::sleep_for(moment);
                if (Object::liveCount() != last) {
                    last = Object::liveCount();
                    still = 0;
                }
                return ++still >= stillFrames;
            },
            "the live objects settled");
        return last;
    }
    /// Plays `round` two hundred times and then two hundred times more: the second run leaves the count of live
    /// objects and the game timer's entries where the first left them, and no error reaches the loop.
    void expectRoundsLeaveNothing(const std::function<void()>& round) {
        constexpr int rounds = 200;
        constexpr int restMs = 2000;
        auto run = [&] {
            for (int i = 0; i < rounds; ++i) round();
            play().wait(restMs);
        };
        run();
        std::int64_t before = settledLiveCount();
        std::size_t timers = GameTimer::getInstance().timerCount();
        run();
        EXPECT_EQ(settledLiveCount(), before);
        EXPECT_EQ(GameTimer::getInstance().timerCount(), timers);
        EXPECT_EQ(play().errors(), 0) << play().lastError();
    }
    /// Scripts the gateway's next answer to a command.
    void next(const std::string& body) { post("/practice/next", body); }
    /// From now on the gateway delays, drops, refuses or garbles about one answer in ten, as `seed` throws it.
    void faults(unsigned seed) { post("/practice/faults", R"({"seed": )" + std::to_string(seed) + "}"); }
    /// A payment of `yuanbao` made at the operator reaches the account's hero at the gateway; the client hears of
    /// it with its next world poll.
    void pay(long long yuanbao, const std::string& account = "player") {
        post("/practice/pay", R"({"account": ")" + account + R"(", "yuanbao": )" + std::to_string(yuanbao) + "}");
    }
    /// What the gateway last heard of a command.
    std::string last(const std::string& command) {
        auto answer = httplib::Client(base()).Get("/practice/last?command=" + command);
        return answer ? answer->body : "";
    }

    /// Pictures for a person to look at, kept when TAVRIN_SHOTS names a folder.
    void shot(const std::string& name) {
        const char* folder = std::getenv("TAVRIN_SHOTS");
        play().shot(folder ? std::string(folder) + "/" + name : scratch.filePath(name.c_str()).toStdString());
    }

    QTemporaryDir scratch;
    std::unique_ptr<PracticeGateway> gateway;

private:
    void post(const std::string& path, const std::string& body) {
        auto answer = httplib::Client(base()).Post(path, body, "application/json");
        ASSERT_TRUE(answer && answer->status == 200) << path << " " << body;
    }
    std::string base() const { return gateway->url().substr(0, gateway->url().find("/gateway")); }

    std::unique_ptr<Player> player_;
};
