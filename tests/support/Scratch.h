#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

/// A fresh folder for one test's files. CTest runs tests in processes side by side, so the name carries the
/// process's id: two tests never share a folder.
inline std::filesystem::path scratchFolder(const std::string& name) {
    static int made = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("tavrin-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
