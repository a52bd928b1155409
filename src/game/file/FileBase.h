#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"

/// Whole files in one folder of the app's storage. Every write goes to a temporary name first and then takes the
/// old file's place, so a failed write leaves the old file as it was.
class FileBase : public EventDispatcher {
public:
    static constexpr const char* FILE_SAVE_COMPLETE = "file_save_complete";

    /// Writes the whole file and marks it for the backup as `preventBackup` says; false when it failed.
    bool save(std::string_view name, std::string_view bytes);
    /// The same on a worker; "file_save_complete" follows on a later turn. The bytes are taken at the call.
    void saveAsync(std::string_view name, std::string bytes);
    /// The whole file, or nothing when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    bool fileExists(std::string_view name) const;
    void deleteFile(std::string_view name);

    /// True: files written here stay out of the device's backup.
    bool preventBackup = true;

protected:
    explicit FileBase(std::string cacheDir) : cacheDir_(std::move(cacheDir)) {}
    std::string pathOf(std::string_view name) const;

private:
    void saved(bool ok);

    std::string cacheDir_;
    std::deque<std::string> pending_;
};
