/*
 * Checks how the account is written to and read from its role file under a temporary storage root.
 * The tests work on the shared profile instance, so each sets the account itself before it saves
 * or reads.
 */
#include <filesystem>

#include "../../platform/services/TempFolder.h"
#include "RuntimeTest.h"
#include "framework/utils/Debug.h"
#include "game/file/UserProfile.h"
#include "platform/storage/Storage.h"

namespace {

class UserProfileTest : public RuntimeTest {
protected:
    UserProfileTest() {
        Storage::setRoot(folder.path());
        Debug::setDebug(true);
    }
    TempFolder folder;
};

TEST_F(UserProfileTest, TheAccountFileIsALengthAndTheUtf8Account) {
    struct Case {
        std::string account;
        std::string bytes;
    };
    // The length is two bytes, high byte first, and counts UTF-8 bytes, not characters: the two
    // characters of "玩家" take three bytes each, which makes 6. The explicit size of 2 keeps the
    // zero bytes, which would otherwise end the literal.
    const Case cases[] = {
        {"12345", std::string("\x00\x05", 2) + "12345"},
        {"", std::string("\x00\x00", 2)},
        {"玩家", std::string("\x00\x06", 2) + "玩家"},
    };
    for (const auto& c : cases) {
        UserProfile::inst().account = c.account;
        UserProfile::inst().saveRole();
        EXPECT_EQ(folder.text(UserProfile::ROLE_FILE), c.bytes) << c.account;
    }
    EXPECT_FALSE(Storage::isNoBackup(UserProfile::ROLE_FILE)) << "the account goes into the backup";
    // Two bytes count up to 65535, so a text one byte longer is refused instead of having its
    // length wrap to 0.
    EXPECT_THROW(UserProfile::roleBytes(std::string(65536, 'a')), std::length_error);
}

TEST_F(UserProfileTest, OnlyAMissingFileClearsTheAccount) {
    auto& profile = UserProfile::inst();
    profile.account = "kept";
    profile.readRole();
    EXPECT_EQ(profile.account, "");

    folder.put(UserProfile::ROLE_FILE, std::string("\x00\x03old", 5));
    profile.account = "signed";
    profile.readRole();
    EXPECT_EQ(profile.account, "signed") << "the file is never decoded";
}

TEST_F(UserProfileTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directories(folder.path(UserProfile::ROLE_FILE) + "/inside");
    UserProfile::inst().account = "12345";
    EXPECT_NO_THROW(UserProfile::inst().saveRole());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path(UserProfile::ROLE_FILE)));
    bool logged = false;
    for (const auto& line : traced) logged |= line.find("role.data") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
