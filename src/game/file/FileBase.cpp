/*
 * Reads, writes and deletes whole files through Storage, either at once or later. Later saves go
 * through Storage::writeLater, while later reads and deletes are put off with Delay::call; each
 * kind has its own queue, whose front belongs to the next completion. Pooled streams carry the
 * path, and for reads the buffer, from the request to that completion.
 */
#include "FileBase.h"

#include <stdexcept>

#include "framework/utils/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Storage.h"
#include "platform/time/Delay.h"

namespace {
class StreamPool : public Object {
public:
    // Empty until streams() first needs it; the wrapper can be made without arguments, which
    // ObjectPool cannot.
    Ref<ObjectPool> pool;
};
}  // namespace

std::string FileBase::pathOf(std::string_view name) const {
    return cacheDir_.empty() ? std::string(name) : cacheDir_ + "/" + std::string(name);
}

std::string FileBase::contentFor(const std::string& path, std::string_view bytes, std::string_view mode) const {
    if (mode == WRITE) return std::string(bytes);
    if (mode != APPEND && mode != UPDATE) throw std::invalid_argument("no file mode '" + std::string(mode) + "'");
    std::string content = Storage::read(path).value_or("");
    if (mode == APPEND) return content + std::string(bytes);
    // Updating "abcdef" with "XY" gives "XYcdef"; updating "a" with "XYZ" grows it to three bytes
    // and gives "XYZ".
    if (content.size() < bytes.size()) content.resize(bytes.size());
    content.replace(0, bytes.size(), bytes);
    return content;
}

bool FileBase::save(std::string_view name, std::string_view bytes, std::string_view mode) {
    std::string path = pathOf(name);
    if (!Storage::write(path, contentFor(path, bytes, mode))) {
        Debug::error("could not write {0}; the old file stays", this, path);
        return false;
    }
    Storage::setNoBackup(path, preventBackup);
    return true;
}

// The old content is read at the call: reads wait for the writes asked for before, so it is what they left.
void FileBase::saveAsync(std::string_view name, std::string bytes, std::string_view mode) {
    std::string path = pathOf(name);
    // Comes before the stream is queued, so an unknown mode throws and leaves saving_ as it was.
    std::string content = contentFor(path, bytes, mode);
    saving_.push_back(takeStream(path));
    Storage::writeLater(path, std::move(content), Callback<bool>(this, &FileBase::saved));
}

Ref<FileBase::Stream> FileBase::takeStream(std::string path) {
    auto stream = streams().get<Stream>();
    stream->path = std::move(path);
    return stream;
}

// Writes finish in the order they were asked for, so the oldest stream is the one done. The backup mark goes on
// the new file, which replaced the old one.
void FileBase::saved(bool ok) {
    Ref<Stream> stream = std::move(saving_.front());
    saving_.pop_front();
    // preventBackup is read when the write ends, so a change made after the request still counts.
    if (ok)
        Storage::setNoBackup(stream->path, preventBackup);
    else
        Debug::error("could not write {0}; the old file stays", this, stream->path);
    streams().reclaim(stream);
    // Sent after a failed write too: it marks the end of the save, not its success.
    dispatch(FileEvent(FileEvent::FILE_SAVE_COMPLETE));
}

std::optional<std::string> FileBase::read(std::string_view name) const { return Storage::read(pathOf(name)); }

void FileBase::readAsync(std::string_view name, std::shared_ptr<std::string> buffer) {
    auto stream = takeStream(pathOf(name));
    // Without a caller's buffer a private one stands in, so readNext() can append unchecked.
    stream->buffer = buffer ? std::move(buffer) : std::make_shared<std::string>();
    reading_.push_back(stream);
    // One call for each queued stream, as readNext() takes exactly one from the front.
    Delay::call(0, this, &FileBase::readNext);
}

void FileBase::readNext() {
    Ref<Stream> stream = std::move(reading_.front());
    reading_.pop_front();
    if (auto bytes = Storage::read(stream->path)) *stream->buffer += *bytes;
    // Let go before the stream returns to the pool, which would otherwise keep the caller's buffer
    // alive.
    stream->buffer.reset();
    streams().reclaim(stream);
    dispatch(FileEvent(FileEvent::FILE_READ_COMPLETE));
}

bool FileBase::fileExists(std::string_view name) const { return Storage::exists(pathOf(name)); }

void FileBase::deleteFile(std::string_view name) { Storage::remove(pathOf(name)); }

void FileBase::deleteFileAsync(std::string_view name) {
    // The full path is settled now; only the removal waits.
    deleting_.push_back(pathOf(name));
    Delay::call(0, this, &FileBase::deleteNext);
}

void FileBase::deleteNext() {
    Storage::remove(deleting_.front());
    deleting_.pop_front();
}

ObjectPool& FileBase::streams() {
    auto& shared = Runtime::current().single<StreamPool>();
    if (!shared.pool) shared.pool = ObjectPool::of<Stream>();
    return *shared.pool;
}
