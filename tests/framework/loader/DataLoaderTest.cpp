/*
 * Checks the data loader against a test file server: how addresses are resolved and stamped, how
 * content is read in each format, and how failures, time-outs and retries are reported. The
 * fixture's load() attaches an Outcome, starts the loader and pumps events until the last event is
 * no longer a retry. Where one test runs several cases, the server's request count goes on rising,
 * so a variable named seen marks where the current case begins. Logging is switched on because
 * some checks search the traced lines.
 */
#include <regex>

#include "RuntimeTest.h"
#include "TestFileServer.h"
#include "framework/core/Config.h"
#include "framework/loader/DataLoader.h"
#include "framework/tasks/TaskEvent.h"
#include "framework/utils/Debug.h"
#include "platform/net/EventPump.h"

namespace {
constexpr int patienceMs = 5000;

// What a loader reported, in order.
class Outcome : public Object {
public:
    // Must be attached before the load starts, or early events would be missed.
    explicit Outcome(DataLoader& loader) {
        for (const char* type : {TaskEvent::TASK_COMPLETE, TaskEvent::TASK_RETYR, TaskEvent::TASK_ERROR})
            loader.on(type, this, &Outcome::record);
    }
    void record(TaskEvent& e) { events.push_back(e.type()); }
    // A retry is followed by another attempt, so only a completion or an error as the last event
    // means the loader has finished.
    bool ended() const { return !events.empty() && events.back() != TaskEvent::TASK_RETYR; }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;
}  // namespace

class DataLoaderTest : public RuntimeTest {
protected:
    DataLoaderTest() {
        Config::setConfig("webbase", files.base());
        Debug::setDebug(true);
    }

    // Also checks that nothing is reported from inside load() itself, so callers can count on
    // hearing the result later. If no final event comes within patienceMs, the expectation fails
    // and the unfinished outcome is returned.
    Ref<Outcome> load(const Ref<DataLoader>& loader) {
        auto outcome = make<Outcome>(*loader);
        turn([&] { loader->load(); });
        EXPECT_TRUE(outcome->events.empty()) << "answered inside load()";
        EXPECT_TRUE(EventPump::runUntil([&] { return outcome->ended(); }, patienceMs));
        return outcome;
    }

    // Looks for a part of a line, since the full lines also hold dates and time stamps.
    bool logged(const std::string& words) const {
        for (const std::string& line : traced)
            if (line.find(words) != std::string::npos) return true;
        return false;
    }

    TestFileServer files;
};

// Uses no fixture, since resolve() and stamp() are static and take what they need as arguments.
TEST(LoaderAddressTest, RelativeAddressesGoBehindTheWebBaseAndEveryStampIsAdded) {
    // A relative address gets the web base and then the uuid as a folder: "a.xml" with "res/" and
    // "u1" becomes "res/u1/a.xml". Absolute and empty addresses are left as they are. The stamp
    // follows "?", or "&" when there is a query already, and an earlier ver is kept beside the new
    // one.
    struct Case {
        const char* url;
        const char* webbase;
        const char* uuid;
        const char* resolved;
        const char* stamped;
    } cases[] = {
        {"data/a.txt", "", "", "data/a.txt", "data/a.txt?ver=77"},
        {"data/a.txt?x=1", "", "", "data/a.txt?x=1", "data/a.txt?x=1&ver=77"},
        {"a.xml", "res/", "u1", "res/u1/a.xml", "res/u1/a.xml?ver=77"},
        {"a.xml", "res/", "", "res/a.xml", "res/a.xml?ver=77"},
        {"http://cdn/a.xml", "res/", "u1", "http://cdn/a.xml", "http://cdn/a.xml?ver=77"},
        {"", "res/", "u1", "", "?ver=77"},
        {"a.txt?ver=1", "", "", "a.txt?ver=1", "a.txt?ver=1&ver=77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string resolved = AbstractLoader::resolve(c.url, c.webbase, c.uuid);
        EXPECT_EQ(resolved, c.resolved);
        EXPECT_EQ(AbstractLoader::stamp(resolved, 77), c.stamped);
    }
}

TEST_F(DataLoaderTest, EachAttemptIsStampedWithTheTimeButTheBaseGoesInFrontOnce) {
    files.put("data/a.txt", "hello");

    // An uncached loader adds one stamp per attempt, and a retry adds one more whether cached or
    // not. Uncached, the first request thus has 1 stamp and the second 1 + 1 + 1 = 3; cached, they
    // have 0 and 1. Thirteen digits are a Unix time in milliseconds.
    struct Case {
        bool cache;
        std::regex first;
        std::regex second;
    } cases[] = {
        {false, std::regex(R"(/data/a\.txt\?ver=(\d{13}))"),
         std::regex(R"(/data/a\.txt\?ver=\d{13}&ver=\d{13}&ver=\d{13})")},
        {true, std::regex(R"(/data/a\.txt)"), std::regex(R"(/data/a\.txt\?ver=\d{13})")},
    };
    std::size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cache ? "cached" : "stamped");
        // Only the first request of this case gets the 503; an empty answer lets the server send
        // the stored file. In the second case seen is 2, so request 3 is the one refused.
        files.answer([first = seen + 1](const TestFileServer::Received& got) -> std::optional<TestFileServer::Reply> {
            if (got.number == first) return TestFileServer::Reply{503, "busy"};
            return std::nullopt;
        });
        auto loader = make<DataLoader>("data/a.txt");
        loader->setCache(c.cache);
        // Taken before loading, so that no stamp of this case can be smaller.
        std::int64_t before = AbstractLoader::unixNow();
        auto outcome = load(loader);
        EXPECT_EQ(outcome->events, (Events{"task_retry", "task_complete"}));

        auto got = files.received();
        // Stops the test here if a request is missing, because the lines below index both.
        ASSERT_EQ(got.size(), seen + 2);
        EXPECT_TRUE(std::regex_match(got[seen].target, c.first)) << got[seen].target;
        EXPECT_TRUE(std::regex_match(got[seen + 1].target, c.second)) << got[seen + 1].target;
        std::smatch stampText;
        if (std::regex_search(got[seen + 1].target, stampText, std::regex(R"(ver=(\d+))"))) {
            EXPECT_GE(std::stoll(stampText[1]), before);
        }
        EXPECT_EQ(*loader->text(), "hello");
        EXPECT_FALSE(loader->isLoading());
        seen = got.size();
    }
}

TEST_F(DataLoaderTest, EachFormatReadsItsContent) {
    files.put("f.txt", "plain");
    files.put("f.xml", R"(<a k="v"><b>x</b></a>)");
    files.put("f.json", R"({"n":[1,2]})");
    // The length is given because the first byte is zero and would otherwise end the string at
    // once.
    files.put("f.bin", std::string("\x00\xff\x01", 3));

    auto text = make<DataLoader>("f.txt");
    // The asset format hands its content over as text, just like the default format.
    auto asset = make<DataLoader>("f.txt", ResourceType::ASSET_FORMAT);
    auto xml = make<DataLoader>("f.xml", ResourceType::XML_DATA_FORMAT);
    auto json = make<DataLoader>("f.json", ResourceType::JSON_DATA_FORMAT);
    auto binary = make<DataLoader>("f.bin", ResourceType::BINARY_DATA_FORMAT);
    for (const auto& loader : {text, asset, xml, json, binary})
        EXPECT_EQ(load(loader)->events, Events{"task_complete"}) << loader->dataFormat();

    EXPECT_EQ(*text->text(), "plain");
    EXPECT_EQ(*asset->text(), "plain");
    ASSERT_TRUE(xml->xml());
    EXPECT_EQ(xml->xml()->attribute("k"), "v");
    EXPECT_EQ(xml->xml()->children.at(0).text, "x");
    EXPECT_EQ(*json->json(), (Value{{"n", Value::list({1, 2})}}));
    EXPECT_EQ(binary->bytes()->data, std::string("\x00\xff\x01", 3));

    // Disposing drops the content, so bytes() returns null from then on.
    binary->dispose();
    EXPECT_EQ(binary->bytes(), nullptr);
    EXPECT_TRUE(logged("resource " + files.base() + "f.txt?ver="));
}

TEST_F(DataLoaderTest, FourFailedAttemptsEndInOneErrorAndASecondAttemptCanSucceed) {
    // An empty file stands for one the server does not have. With a file and succeedOn 0 every
    // request is answered with 200, so the failures come from parsing the content.
    struct Case {
        const char* name;
        std::string file;
        const char* format;
        std::size_t succeedOn;  // 0: never
        Events events;
        const char* log;
    } cases[] = {
        {"missing file",
         "",
         ResourceType::TEXT_DATA_FORMAT,
         0,
         {"task_retry", "task_retry", "task_retry", "task_error"},
         "load fail"},
        {"not JSON",
         "{nope",
         ResourceType::JSON_DATA_FORMAT,
         0,
         {"task_retry", "task_retry", "task_retry", "task_error"},
         "Can't parse data to the require format."},
        {"not XML",
         "<a><b></a>",
         ResourceType::XML_DATA_FORMAT,
         0,
         {"task_retry", "task_retry", "task_retry", "task_error"},
         "Can't parse data to the require format."},
        {"second attempt", "fine", ResourceType::TEXT_DATA_FORMAT, 2, {"task_retry", "task_complete"}, "load complete"},
    };
    std::size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that a message logged by an earlier case cannot satisfy this one.
        traced.clear();
        files.answer([&c, seen](const TestFileServer::Received& got) -> std::optional<TestFileServer::Reply> {
            // Request numbers run on over the cases, so seen is taken off to get the attempt. With
            // succeedOn 2, attempt 1 gets 404 and attempt 2 gets the file.
            if (c.file.empty() || got.number - seen < c.succeedOn) return TestFileServer::Reply{404, "gone"};
            return TestFileServer::Reply{200, c.file};
        });
        auto loader = make<DataLoader>("f", c.format);
        auto outcome = load(loader);
        EXPECT_EQ(outcome->events, c.events);
        EXPECT_EQ(files.received().size() - seen, c.succeedOn ? c.succeedOn : 4);
        EXPECT_TRUE(logged(c.log));
        if (!c.succeedOn) {
            // A loader that failed for good holds no content, not even the text it could not
            // parse.
            EXPECT_TRUE(std::holds_alternative<std::monostate>(loader->content()));
        }
        seen = files.received().size();
    }
}

TEST_F(DataLoaderTest, AServerThatNeverAnswersTimesOutEachAttemptAfterFortySeconds) {
    files.answer([](const TestFileServer::Received&) { return TestFileServer::Reply{.silent = true}; });
    auto loader = make<DataLoader>("slow.txt");
    auto outcome = make<Outcome>(*loader);
    turn([&] { loader->load(); });
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // The request travels in real time while the time-out runs on stepped time, so the request
        // must have arrived before the clock is moved.
        ASSERT_TRUE(EventPump::runUntil([&] { return files.received().size() == std::size_t(attempt); }, patienceMs));
        // One millisecond short of the limit no new event may have come; the next step ends this
        // attempt and leads to the following one.
        step(DataLoader::TIMEOUT_SECONDS * 1000 - 1);
        EXPECT_EQ(outcome->events.size(), std::size_t(attempt - 1));
        step(1);
    }
    EXPECT_EQ(outcome->events, (Events{"task_retry", "task_retry", "task_retry", "task_error"}));
    EXPECT_TRUE(logged("Task time out"));
}

TEST_F(DataLoaderTest, ARetryOfARelativeAddressKeepsOneWebBase) {
    // A web base that no request can reach: every attempt fails, and each retry must keep the address's one base.
    Config::setConfig("webbase", "res/");
    auto loader = make<DataLoader>("a.txt");
    // Caching leaves only the stamps that the retries add. Four attempts include three retries,
    // hence the three stamps in the final address.
    loader->setCache(true);
    loader->setUuid("u1");
    auto outcome = load(loader);
    EXPECT_EQ(outcome->events, (Events{"task_retry", "task_retry", "task_retry", "task_error"}));
    EXPECT_TRUE(std::regex_match(loader->url(), std::regex(R"(res/u1/a\.txt\?ver=\d{13}&ver=\d{13}&ver=\d{13})")))
        << loader->url();
}
