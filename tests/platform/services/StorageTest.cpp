/*
 * Exercises file storage and shared objects against a real folder on disk. Each fixture test gets
 * a fresh temporary folder that becomes the storage root before its body runs, so a test can place
 * or read files directly and compare them with what the storage reports. Queued writes answer to a
 * small listener that keeps their results in order, and warnings are looked up among the lines the
 * base fixture has traced. The one test outside the fixture builds a Runtime of its own, to see
 * which root is chosen when none is given.
 */
#include <cstdlib>

#include "RuntimeTest.h"
#include "TempFolder.h"
#include "platform/net/EventPump.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/Storage.h"

namespace {
class Answers : public Object {
public:
    void written(bool ok) { heard.push_back(ok); }
    std::vector<bool> heard;
};

bool traces(const std::vector<std::string>& traced, const std::string& part) {
    for (const auto& line : traced)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
}  // namespace

class StorageFolder : public RuntimeTest {
protected:
    // Members are built before this body runs, so the folder already exists when its path becomes
    // the root.
    StorageFolder() { Storage::setRoot(folder.path()); }
    TempFolder folder;
};

TEST_F(StorageFolder, WritesReplaceFilesWholeAndLeaveNothingElseBehind) {
    // The explicit length of 4 keeps the zero byte and what follows it; built from the pointer
    // alone the string would end after "a".
    std::string bytes("a\0b\xFF", 4);
    EXPECT_FALSE(Storage::exists("cache/1/pack.bin"));
    ASSERT_TRUE(Storage::write("cache/1/pack.bin", "old"));
    ASSERT_TRUE(Storage::write("cache/1/pack.bin", bytes));
    EXPECT_EQ(Storage::read("cache/1/pack.bin"), bytes);
    EXPECT_EQ(folder.text("cache/1/pack.bin"), bytes);
    // A default-made iterator marks the end, so this counts the folder's entries: pack.bin and
    // nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path("cache/1")), {}), 1)
        << "a temporary file was left behind";

    EXPECT_TRUE(Storage::remove("cache/1/pack.bin"));
    EXPECT_FALSE(Storage::exists("cache/1/pack.bin"));
    EXPECT_EQ(Storage::read("cache/1/pack.bin"), std::nullopt);
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(Storage::remove("cache/1/pack.bin"));
}

TEST_F(StorageFolder, AFailedWriteKeepsTheOldFileAndSaysSo) {
    // The longest name a file may have: its temporary neighbour's name is too long to make.
    std::string longest(250, 'n');
    // Written straight to its name, without the storage, so the old content does not depend on a
    // temporary neighbour.
    folder.put(longest, "old");
    EXPECT_FALSE(Storage::write(longest, "new"));
    EXPECT_EQ(Storage::read(longest), "old");
    EXPECT_TRUE(traces(traced, "WARN:[storage] cannot write " + longest));

    // A file already has the name the folder would need, so nothing can be created below it.
    folder.put("plain", "a file, not a folder");
    EXPECT_FALSE(Storage::write("plain/inner", "x"));
}

TEST_F(StorageFolder, NamesMustStayInsideTheFolder) {
    // Refused are the empty name, an absolute path, climbing out at once or midway ("a/../../b"
    // ends at "../b"), empty parts, a trailing slash, a lone dot and a backslash.
    for (const char* name : {"", "/etc/passwd", "../up", "a/../../b", "a//b", "a/", ".", "a\\b"})
        EXPECT_THROW(Storage::read(name), std::invalid_argument) << name;
}

TEST_F(StorageFolder, WritesLaterLandInTheOrderAskedAndAnswerOnALaterTurn) {
    folder.put("plain", "a file, not a folder");
    auto answers = make<Answers>();
    turn([&] {
        Storage::writeLater("save.dat", "1", {answers, &Answers::written});
        // This write names no listener, so four writes give three answers.
        Storage::writeLater("save.dat", "2");
        Storage::writeLater("save.dat", "3", {answers, &Answers::written});
        Storage::writeLater("plain/inner", "fails", {answers, &Answers::written});
    });
    EXPECT_TRUE(answers->heard.empty()) << "answered inside the call";
    EXPECT_TRUE(EventPump::runUntil([&] { return answers->heard.size() == 3; }, 5000));
    // The answers keep the order of asking: "1" and "3" succeed, and the write below a plain file
    // fails without holding up the others.
    EXPECT_EQ(answers->heard, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Storage::read("save.dat"), "3");

    // A write made at once still comes after the ones asked before it.
    Storage::writeLater("save.dat", "queued");
    Storage::write("save.dat", "now");
    EXPECT_EQ(Storage::read("save.dat"), "now");
}

TEST_F(StorageFolder, FilesCanBeMarkedToBeLeftOutOfBackups) {
    Storage::write("cache.bin", "x");
    EXPECT_FALSE(Storage::isNoBackup("cache.bin"));
    EXPECT_TRUE(Storage::setNoBackup("cache.bin"));
    EXPECT_TRUE(Storage::isNoBackup("cache.bin"));
    EXPECT_TRUE(Storage::setNoBackup("cache.bin", false));
    EXPECT_FALSE(Storage::isNoBackup("cache.bin"));
}

TEST(StorageRoot, WithoutAnOptionItIsTheAppsFolderInTheUsersDataHome) {
    TempFolder home;
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned; afterwards `before`
    // only tells whether the variable was set at all.
    std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    {
        // The inner scope ends the Runtime while the changed variable and the temporary home are
        // still in place.
        Runtime runtime;
        EXPECT_EQ(Storage::root(), home.path() + "/tavrin");
    }
    // An unset variable is unset again rather than left as an empty one, since the environment is
    // shared by the whole process.
    before ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST_F(StorageFolder, ASharedObjectKeepsItsDataAsJsonInItsOrder) {
    // "zoom" stands before "music" on purpose: keys kept in alphabetical order would fail the
    // check below.
    folder.put("shared/player/settings.json", R"({"zoom":2,"music":true})");
    auto settings = SharedObject::getLocal("player/settings");
    // Asking twice for one name gives the same object, not a second copy of its data.
    EXPECT_EQ(SharedObject::getLocal("player/settings"), settings);
    EXPECT_EQ(settings->data().keys(), (std::vector<std::string>{"zoom", "music"}));

    settings->data()["music"] = false;
    settings->data()["name"] = "小明";
    ASSERT_TRUE(settings->flush());
    // A changed key keeps its place, a new one goes to the end, and the Chinese text is written as
    // it is, not escaped.
    EXPECT_EQ(folder.text("shared/player/settings.json"), R"({"zoom":2,"music":false,"name":"小明"})");

    settings->clear();
    EXPECT_TRUE(settings->data().empty());
    // No flush is needed here: clearing removes the file too.
    EXPECT_FALSE(Storage::exists("shared/player/settings.json"));
}

TEST_F(StorageFolder, ADamagedSharedObjectReadsAsEmptyDataAndSaysSo) {
    int n = 0;
    // Three kinds of damage: JSON cut short, sound JSON that is an array instead of an object, and
    // two raw bytes whose leading zero needs the explicit length.
    for (const std::string& damaged : {std::string("{\"cut\":"), std::string("[1,2]"), std::string("\0\x01", 2)}) {
        // Each case takes a new name, because a name used before would give back the object
        // already read.
        std::string name = "damaged" + std::to_string(n++);
        folder.put("shared/" + name + ".json", damaged);
        traced.clear();
        auto record = SharedObject::getLocal(name);
        EXPECT_TRUE(record->data().isObject() && record->data().empty()) << damaged;
        EXPECT_TRUE(traces(traced, "WARN:[storage] the shared object '" + name + "' is damaged")) << damaged;
    }
}
