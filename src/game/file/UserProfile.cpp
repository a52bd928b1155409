/*
 * Writes the signed-in account to a length-prefixed file, and on reading checks only that the file
 * holds something.
 */
#include "UserProfile.h"

#include <limits>
#include <stdexcept>

#include "framework/utils/Debug.h"
#include "platform/core/Runtime.h"

UserProfile& UserProfile::inst() { return Runtime::current().single<UserProfile>(); }

std::string UserProfile::roleBytes(const std::string& account) {
    if (account.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("an account longer than 65535 bytes");
    std::string bytes;
    // High byte first: an account of 300 bytes gives 1 and 44, as 1 * 256 + 44 = 300.
    bytes.push_back(static_cast<char>(account.size() >> 8));
    bytes.push_back(static_cast<char>(account.size() & 0xFF));
    return bytes + account;
}

void UserProfile::saveRole() {
    try {
        save(ROLE_FILE, roleBytes(account));
    } catch (const std::exception& e) {
        Debug::error("the account file was not written: {0}", this, std::string(e.what()));
    }
}

void UserProfile::readRole() {
    auto bytes = fileExists(ROLE_FILE) ? read(ROLE_FILE) : std::nullopt;
    // A file with content leaves `account` as it stands in memory.
    if (!bytes || bytes->empty()) account = "";
}
