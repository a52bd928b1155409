/*
 * Runs the framework's start-up against a test file server and checks what it leaves in the
 * configuration, the locale manager and the socket manager. The fixture points the web base at the
 * server, and start() then calls Kelvo::init and pumps events until the completion callback has
 * counted up. A test must put its files and settings in place before start(), because the
 * configuration is read first and decides which language file is requested.
 */
#include "RuntimeTest.h"
#include "TestFileServer.h"
#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "framework/ds/ArrayCollection.h"
#include "framework/locale/LocaleManager.h"
#include "framework/net/connector/SocketManager.h"
#include "framework/tasks/Task.h"
#include "platform/display/Container.h"
#include "platform/net/EventPump.h"

namespace {
constexpr int patienceMs = 5000;

class StartUp : public Object {
public:
    void complete() { ++completed; }
    void progress(Task& task) { progressed.push_back(task.name()); }
    int completed = 0;
    std::vector<std::string> progressed;
};
}  // namespace

class KelvoTest : public RuntimeTest {
protected:
    KelvoTest() { Config::setConfig("webbase", files.base()); }

    // Starts the framework with both start-up files and waits for it to finish.
    void start() {
        // The callbacks get a plain pointer to startUp, which the fixture keeps alive through its
        // Ref.
        turn([&] {
            Kelvo::init(*app, {startUp.get(), &StartUp::complete}, {startUp.get(), &StartUp::progress}, true, true);
        });
        EXPECT_EQ(startUp->completed, 0) << "completed before the files were read";
        EXPECT_TRUE(EventPump::runUntil([&] { return startUp->completed > 0; }, patienceMs));
        EXPECT_EQ(startUp->completed, 1);
        EXPECT_TRUE(Kelvo::initialized());
    }

    std::vector<std::string> paths() {
        std::vector<std::string> got;
        for (const auto& request : files.received()) got.push_back(request.path);
        return got;
    }

    Ref<Sprite> app = make<Sprite>();
    Ref<StartUp> startUp = make<StartUp>();
    TestFileServer files;
};

TEST_F(KelvoTest, BothStartUpFilesAreReadAndTheirValuesServed) {
    // Parsing fills only empty keys, so this earlier value survives the account given in the file.
    Config::setConfig("account", "kept");
    files.put("config.xml", R"(<config>
        <gateway>http://game.example:808/gateway</gateway>
        <lang>en_us</lang>
        <account>overwritten</account>
        <server>127.0.0.1:9123</server>
    </config>)");
    files.put("locale/en_us/lang.xml", R"(<texts><t name="hello">hi {0}</t></texts>)");
    start();

    EXPECT_EQ(paths(), (std::vector<std::string>{"/config.xml", "/locale/en_us/lang.xml"}));
    EXPECT_EQ(Config::gateway(), "http://game.example:808/gateway");
    EXPECT_EQ(Config::getConfig("account"), Value("kept"));
    EXPECT_EQ(SocketManager::instance().host, "127.0.0.1");
    EXPECT_EQ(SocketManager::instance().port, 9123);
    EXPECT_EQ(LocaleManager::instance().getText("hello", "you"), "hi you");
    EXPECT_EQ(startUp->progressed.front(), "Loading Config...");
    EXPECT_EQ(startUp->progressed.back(), "Loading Locale...");
}

// Neither file is put on the server, so both loads use up their attempts, 2 x 4 = 8 requests, and
// start-up still completes. With no configured language the address falls back to zh_cn.
TEST_F(KelvoTest, StartUpGoesOnWithoutEitherFile) {
    start();
    EXPECT_EQ(files.received().size(), 8u) << "four attempts at each file";
    EXPECT_EQ(paths().back(), "/locale/zh_cn/lang.xml");
    EXPECT_EQ(LocaleManager::instance().getText("hello"), "undefined");
    EXPECT_TRUE(Amf3Aliases::inst().writesItself(ArrayCollection::CLASS_ALIAS)) << "collections read back";
}

TEST_F(KelvoTest, AServerValueThatIsNotHostAndPortLeavesTheSocketClientAlone) {
    // In turn: no port, a port that is no number, no host, a port above 65535, and a space inside
    // the port.
    for (const char* server : {"127.0.0.1", "127.0.0.1:x", ":9123", "127.0.0.1:70000", "127.0.0.1:91 23"}) {
        SCOPED_TRACE(server);
        // The key must be emptied each round, or the value from the previous round's file would be
        // kept and the new one never tried.
        Config::setConfig("server", "");
        files.put("config.xml", std::string("<config><server>") + server + "</server></config>");
        files.put("locale/zh_cn/lang.xml", "<texts/>");
        // start() expects 0 before the files are read and exactly 1 afterwards, so the count from
        // the last round has to go.
        startUp->completed = 0;
        start();
        EXPECT_EQ(SocketManager::instance().host, "");
        EXPECT_EQ(SocketManager::instance().port, 0);
    }
}
