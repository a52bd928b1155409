#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FileEvent.h"
#include "ObjectPool.h"
#include "platform/events/EventDispatcher.h"

/// Whole files in one folder of the app's storage. Every write goes to a temporary name first and then takes the
/// old file's place, so a failed write leaves the old file as it was.
class FileBase : public EventDispatcher {
public:
    static constexpr const char* FILE_SAVE_COMPLETE = FileEvent::FILE_SAVE_COMPLETE;

    // How a save opens its file.
    /// Created or emptied first.
    static constexpr const char* WRITE = "write";
    /// The bytes go after what the file holds.
    static constexpr const char* APPEND = "append";
    /// The bytes go over the file's start; what lies beyond them stays.
    static constexpr const char* UPDATE = "update";

    /// Writes the file in `mode` and marks it for the backup as `preventBackup` says; false when it failed.
    /// `std::invalid_argument` for a mode that is none of the three.
    bool save(std::string_view name, std::string_view bytes, std::string_view mode = WRITE);
    /// The same on a worker; "file_save_complete" follows on a later turn. The bytes are taken at the call.
    void saveAsync(std::string_view name, std::string bytes, std::string_view mode = WRITE);
    /// The whole file, or nothing when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    /// Appends the file's bytes to the end of `buffer` on a later turn, then "file_read_complete". A file that
    /// cannot be read adds nothing.
    void readAsync(std::string_view name, std::shared_ptr<std::string> buffer);
    bool fileExists(std::string_view name) const;
    void deleteFile(std::string_view name);
    /// Deletes the file on a later turn, after the writes asked for before it.
    void deleteFileAsync(std::string_view name);

    /// True: files written here stay out of the device's backup.
    bool preventBackup = true;

protected:
    explicit FileBase(std::string cacheDir) : cacheDir_(std::move(cacheDir)) {}
    std::string pathOf(std::string_view name) const;

private:
    /// What one piece of work on a worker needs until it ends. Streams are shared by every file base of the run
    /// and used again once their work is done.
    class Stream : public Object {
    public:
        std::string path;
        std::shared_ptr<std::string> buffer;
    };

    /// The streams of every file base of the run.
    static ObjectPool& streams();
    /// The file's new content for a save in `mode`.
    std::string contentFor(const std::string& path, std::string_view bytes, std::string_view mode) const;
    Ref<Stream> takeStream(std::string path);
    void saved(bool ok);
    void readNext();
    void deleteNext();

    std::string cacheDir_;
    std::deque<Ref<Stream>> saving_;
    std::deque<Ref<Stream>> reading_;
    std::deque<std::string> deleting_;
};
