#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "RuntimeTest.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/display/FrameTicks.h"

/// A runtime whose library reads from a folder of its own, which the test fills with baked clip files.
class ClipFixture : public RuntimeTest {
public:
    /// SVG text as the baker writes it inside an `<art>`.
    static std::string escaped(const std::string& svg) {
        std::string out;
        for (char c : svg) {
            if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else if (c == '&')
                out += "&amp;";
            else if (c == '"')
                out += "&quot;";
            else
                out += c;
        }
        return out;
    }

    /// A gold disc filling a 40 × 40 box: paint in the middle, none in the corners.
    static std::string disc() {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><circle cx="20" cy="20" r="20" fill="#d9b45f"/></svg>)";
    }

protected:
    ClipFixture() {
        static int made = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("tavrin-clips-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(root_);
        Library::current().setRoot(root_.string());
    }
    ~ClipFixture() override { std::filesystem::remove_all(root_); }

    void write(const std::string& relative, const std::string& text) {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void remove(const std::string& relative) { std::filesystem::remove(root_ / relative); }

    /// Frame ticks, a frame's time apart, each its own turn.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            step(kFrameMs);
            turn([] { FrameTicks::send(); });
        }
    }

    static constexpr int kFrameMs = 33;

private:
    std::filesystem::path root_;
};
