#include "FileBase.h"

#include "framework/utils/Debug.h"
#include "platform/storage/Storage.h"

std::string FileBase::pathOf(std::string_view name) const {
    return cacheDir_.empty() ? std::string(name) : cacheDir_ + "/" + std::string(name);
}

bool FileBase::save(std::string_view name, std::string_view bytes) {
    std::string path = pathOf(name);
    if (!Storage::write(path, bytes)) {
        Debug::error("could not write {0}; the old file stays", this, path);
        return false;
    }
    Storage::setNoBackup(path, preventBackup);
    return true;
}

void FileBase::saveAsync(std::string_view name, std::string bytes) {
    std::string path = pathOf(name);
    pending_.push_back(path);
    Storage::writeLater(path, std::move(bytes), Callback<bool>(this, &FileBase::saved));
}

// Writes finish in the order they were asked for, so the oldest pending name is the one done. The backup mark
// goes on the new file, which replaced the old one.
void FileBase::saved(bool ok) {
    std::string path = std::move(pending_.front());
    pending_.pop_front();
    if (ok)
        Storage::setNoBackup(path, preventBackup);
    else
        Debug::error("could not write {0}; the old file stays", this, path);
    dispatch(FILE_SAVE_COMPLETE);
}

std::optional<std::string> FileBase::read(std::string_view name) const { return Storage::read(pathOf(name)); }

bool FileBase::fileExists(std::string_view name) const { return Storage::exists(pathOf(name)); }

void FileBase::deleteFile(std::string_view name) { Storage::remove(pathOf(name)); }
