#pragma once

#include <cstdint>
#include <memory>

#include "../core/Object.h"

class PictureAccess;
struct PictureStore;

/// A decoded picture: its pixels, ready to paint, and how many of them make one design pixel. A picture drawn at
/// twice the detail says so with the PNG text key `density` = 2, and then measures half its pixel size.
class Picture : public Object {
public:
    /// Pictures are made by the decoder (or, inside the platform, by `PictureAccess`).
    explicit Picture(std::unique_ptr<PictureStore> store);
    ~Picture() override;

    int width() const noexcept;
    int height() const noexcept;
    double density() const noexcept;
    double designWidth() const noexcept { return width() / density(); }
    double designHeight() const noexcept { return height() / density(); }
    /// The pixel as 0xAARRGGBB (not premultiplied); 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;

private:
    friend class PictureAccess;

    std::unique_ptr<PictureStore> store_;
};
