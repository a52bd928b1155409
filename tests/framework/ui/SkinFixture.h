#pragma once

#include <string>

#include "../../platform/clip/ClipFixture.h"
#include "platform/display/Stage.h"

/// A stage and a library of small skins written by the test.
class SkinFixture : public ClipFixture {
protected:
    SkinFixture() { stage->resize(640, 960); }

    /// A one-frame skin of the symbol `t/NAME`, of the given parts.
    void skin(const std::string& name, const std::string& parts) {
        write("skins/t/" + name + ".clp", R"(<clip symbol="t/)" + name + R"(" frames="1">)" + parts + "</clip>\n");
    }
    static std::string rect(const std::string& name, double x, double y, double w, double h) {
        return R"(<rect name=")" + name + R"(" x=")" + std::to_string(x) + R"(" y=")" + std::to_string(y) +
               R"(" width=")" + std::to_string(w) + R"(" height=")" + std::to_string(h) +
               R"(" fill="#336699" opacity="1"/>)";
    }
    /// One frame of the stage: the frame tick, then the render pass.
    void frame() {
        step(kFrameMs);
        turn([this] { stage->frame(); });
    }

    Ref<Stage> stage = make<Stage>();
};
