#pragma once

#include <cstdint>

#include "platform/display/Container.h"

class IconLoader;

/// One chapter of the dungeon screen's strip: the chapter's picture, plain or lit when it is the one chosen.
/// It measures 215 × 112 whatever its pictures, so the strip lays its chapters out before they arrive.
class RaidCell : public Sprite {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 112;
    static constexpr int NORMAL = 1;
    static constexpr int SELECTED = 2;

    /// The picture of `icon` (the chapter's in its table) stands for chapter `raidId`; both looks show, the lit
    /// one on top, until `change` picks one.
    RaidCell(std::int32_t raidId, std::int32_t icon);

    /// Shows only the plain look (1) or only the lit one (2).
    void change(int look);
    int look() const { return look_; }

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    std::int32_t raidId;
    /// The chapter's elite twin.
    std::int32_t eliteRaidId;

private:
    Ref<IconLoader> normal_;
    Ref<IconLoader> selected_;
    int look_ = 0;
};
