/*
 * Creates a uniquely named folder under the system's temporary directory, reads and writes files
 * in it directly, and deletes it with all its contents on destruction.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/codec/Uid.h"

/// A folder of its own for one test, gone afterwards.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / ("tavrin-test-" + Uid::create())) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would share the path, and the first of the two to die would delete the folder under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string path(const std::string& name) const { return (path_ / name).string(); }

    void put(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string text(const std::string& name) const {
        // A missing file reads as an empty string, just like an empty one.
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path path_;
};
