/*
 * Runs file saves, reads and deletes against a temporary folder and checks the rules by which an
 * object pool hands out and takes back. The fixture points Storage at that folder and has a
 * listener collect the type of each completion event it hears. Synchronous calls are checked at
 * once; asynchronous ones start inside turn() and are checked after hears() or step() has let the
 * work finish.
 */
#include "../../platform/services/TempFolder.h"
#include "RuntimeTest.h"
#include "game/file/StorageFile.h"
#include "platform/net/EventPump.h"
#include "platform/storage/Storage.h"

namespace {

class Heard : public Object {
public:
    void file(Event& e) { types.push_back(e.type()); }
    std::vector<std::string> types;
};

class FileBaseTest : public RuntimeTest {
protected:
    FileBaseTest() {
        Storage::setRoot(folder.path());
        files->on(FileEvent::FILE_SAVE_COMPLETE, heard.get(), &Heard::file);
        files->on(FileEvent::FILE_READ_COMPLETE, heard.get(), &Heard::file);
    }
    // The count is a total since the fixture was built, not since the last call. The answer is
    // false if the limit of 5000 runs out first.
    bool hears(std::size_t count) {
        return EventPump::runUntil([&] { return heard->types.size() >= count; }, 5000);
    }
    TempFolder folder;
    Ref<StorageFile> files = make<StorageFile>();
    Ref<Heard> heard = make<Heard>();
};

TEST_F(FileBaseTest, EachModePlacesTheBytesInTheFile) {
    struct Case {
        const char* mode;
        const char* content;
    };
    // UPDATE overwrites from the start and keeps the tail, so "xy" over "abcd" gives "xycd".
    const Case cases[] = {{FileBase::WRITE, "xy"}, {FileBase::APPEND, "abcdxy"}, {FileBase::UPDATE, "xycd"}};
    for (const auto& c : cases) {
        folder.put("f.data", "abcd");
        EXPECT_TRUE(files->save("f.data", "xy", c.mode));
        EXPECT_EQ(folder.text("f.data"), c.content) << c.mode;
    }
    folder.put("f.data", "abcd");
    turn([&] { files->saveAsync("f.data", "xy", FileBase::APPEND); });
    ASSERT_TRUE(hears(1));
    EXPECT_EQ(folder.text("f.data"), "abcdxy");
    EXPECT_THROW(files->save("f.data", "xy", "read"), std::invalid_argument);
}

TEST_F(FileBaseTest, ReadsAndDeletesOnALaterTurn) {
    folder.put("f.data", "body");
    auto buffer = std::make_shared<std::string>("head:");
    // The read is asked for before the delete in the same turn, so it still finds "body".
    turn([&] {
        files->readAsync("f.data", buffer);
        files->readAsync("missing.data", buffer);
        files->deleteFileAsync("f.data");
    });
    EXPECT_EQ(*buffer, "head:") << "read inside the call";
    step(1);
    EXPECT_EQ(*buffer, "head:body") << "bytes go after what the buffer held; a missing file adds none";
    // The read of the missing file reports completion too, which makes two events for two reads;
    // the delete adds none of the types listened for.
    EXPECT_EQ(heard->types, (std::vector<std::string>{"file_read_complete", "file_read_complete"}));
    EXPECT_FALSE(files->fileExists("f.data"));
}

TEST_F(FileBaseTest, APoolHandsOutWhatCameBackLastAndRefusesWrongReturns) {
    auto pool = ObjectPool::of<Heard>(2);
    EXPECT_EQ(pool->size(), 2);
    Ref<Object> first = pool->get(), second = pool->get(), third = pool->get();
    EXPECT_EQ(pool->size(), 3) << "a growing pool makes a third";
    pool->reclaim(first);
    EXPECT_EQ(pool->get(), first);

    auto fixed = ObjectPool::of<Heard>(1, false);
    Ref<Object> only = fixed->get();
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // The cases share one pool and run in order: its single object is already out, so the first
    // finds none left, and the third gives it back once before the wrong second return.
    const Case cases[] = {
        {[&] { fixed->get(); }, "object pool exhausted."},
        {[&] { fixed->reclaim({}); }, "reclaim an empty object."},
        {[&] {
             fixed->reclaim(only);
             fixed->reclaim(only);
         },
         "wrong reclaim."},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(fixed->size(), 1);
}

}  // namespace
