/*
 * Checks how LaunchOptions turns command line arguments into parameters and a size, and how
 * App::run fails when there is no display. The first test reads into the shared options whose
 * parameters App also returns; the last one changes environment variables and puts them back
 * before its checks.
 */
#include <cstdlib>
#include <optional>

#include "RuntimeTest.h"
#include "platform/app/App.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Value.h"

class Launch : public RuntimeTest {};

TEST_F(Launch, KeyValueArgumentsBecomeParametersAndTheSizeIsReadFromThem) {
    auto& options = LaunchOptions::current();
    // A value starts after the first = and keeps later ones, as the gateway does. A name alone
    // reads as "true", arguments without two dashes or without a name are dropped, and the later
    // size wins.
    options.read({"--gateway=http://127.0.0.1:8080/x?a=b", "stray", "-x=1", "--=3", "--", "--debug", "--size=320x480",
                  "--size=360x640"});
    EXPECT_EQ(options.parameters(),
              (Value{{"gateway", "http://127.0.0.1:8080/x?a=b"}, {"debug", "true"}, {"size", "360x640"}}));
    ASSERT_TRUE(options.size());
    EXPECT_EQ(options.size()->width, 360);
    EXPECT_EQ(options.size()->height, 640);
    EXPECT_EQ(&App::parameters(), &options.parameters());
    EXPECT_FALSE(App::version().empty());

    for (const char* bad :
         {"--size=640", "--size=x960", "--size=0x960", "--size=640x96o", "--size=-640x960", "--size=640x99999"}) {
        // New options for each case, so no size from an earlier read can remain.
        auto fresh = make<LaunchOptions>();
        fresh->read({bad});
        EXPECT_FALSE(fresh->size()) << bad;
    }
}

// Without a display the windowing system would abort the process; the app says why and returns instead.
TEST(App, WithoutADisplayItSaysSoAndReturnsNonZero) {
    // An empty optional marks a variable that was not set, so the restore leaves it unset instead
    // of setting it to an empty text.
    std::optional<std::string> saved[3];
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    for (int i = 0; i < 3; ++i) {
        if (const char* v = std::getenv(names[i])) saved[i] = v;
        unsetenv(names[i]);
    }
    char name[] = "tavrin";
    char* argv[] = {name, nullptr};
    bool started = false;
    testing::internal::CaptureStderr();
    int code = App::run(1, argv, [&](Stage&) { started = true; });
    std::string said = testing::internal::GetCapturedStderr();
    for (int i = 0; i < 3; ++i)
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    EXPECT_NE(code, 0);
    EXPECT_FALSE(started);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
}
