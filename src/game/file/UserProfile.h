#pragma once

#include <string>

#include "StorageFile.h"

/// The signed-in player's platform account, kept in memory, and the account file written after each login.
class UserProfile : public StorageFile {
public:
    static UserProfile& inst();
    UserProfile() { preventBackup = false; }

    /// Writes "role.data": the account's UTF-8 byte length in two bytes, big-endian, then the bytes. A failure is
    /// logged and keeps the old file; the login goes on.
    void saveRole();
    /// Only whether the file holds anything is read back: without it the account is "".
    void readRole();
    /// The file's bytes for an account; an account beyond 65535 bytes is refused with `std::length_error`.
    static std::string roleBytes(const std::string& account);

    static constexpr const char* ROLE_FILE = "role.data";
    static constexpr int PLATFORM_ID = 100;

    std::string account;
    std::string token;
    int platformId = PLATFORM_ID;
};
