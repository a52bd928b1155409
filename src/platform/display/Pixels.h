#pragma once

#include <cstdint>
#include <memory>

#include "../core/Geometry.h"
#include "../core/Object.h"
#include "Filter.h"

class Picture;
class DisplayObject;

/// A block of pixels in 0xAARRGGBB, counted and shared: every Picture that shows it shows each change at once.
/// It is addressed in its own pixels; `density` says how many of them make one design pixel (2 for a picture baked
/// at twice its design size), and a Picture shows it at its design size, `width() / density()`.
class Pixels : public Object {
public:
    /// Every pixel starts as `fill`. An opaque block (`transparent` false) keeps every alpha at 0xff. Throws
    /// std::invalid_argument for a size that is not positive or too large to hold.
    Pixels(int width, int height, bool transparent = true, std::uint32_t fill = 0xffffffff, double density = 1);
    ~Pixels() override;

    /// 0 × 0 once disposed.
    int width() const;
    int height() const;
    bool transparent() const;
    /// Whether every pixel is known to be opaque: a block without alpha, or one whose pixels were all opaque when
    /// it was made or decoded and have not been written since with anything that might not be. Whatever lies under
    /// a picture of it is hidden.
    bool opaque() const;
    double density() const { return density_; }
    double designWidth() const { return width() / density_; }
    double designHeight() const { return height() / density_; }

    /// 0 outside the block.
    std::uint32_t getPixel32(int x, int y) const;
    /// Ignored outside the block.
    void setPixel32(int x, int y, std::uint32_t argb);
    /// Replaces the pixels of the rectangle, alpha included.
    void fillRect(const Rect& r, std::uint32_t argb);
    /// Puts the source's rectangle here with its top left at `dest`, replacing what was there (alpha included, as
    /// far as this block keeps it); what falls outside either block is left out. The source may be this block.
    void copyPixels(const Pixels& source, const Rect& sourceRect, Point dest);
    /// Runs the colour matrix over the rectangle, in place.
    void applyColorMatrix(const Rect& r, const ColorMatrixFilter& filter);
    /// Paints the object's content and children, in its own space moved by `offset`, over these pixels.
    void draw(const DisplayObject& source, Point offset = {});
    /// A block of its own with the same pixels and density.
    Ref<Pixels> clone() const;

    /// How many device pixels one design pixel covers on the screen the game is shown on; 0 while unknown. Pictures
    /// made for denser screens are decoded down to it (never below 1), as no more of their pixels can be seen.
    static double screenDensity();
    static void setScreenDensity(double density);

    /// Lets go of the pixels now: the block measures 0 × 0 and shows nothing, and reading or writing it throws
    /// MissingError.
    void dispose();
    bool disposed() const;

private:
    friend class PixelsAccess;
    friend class Picture;
    template <class T, class... Args>
    friend auto make(Args&&... args);
    struct Store;

    explicit Pixels(std::unique_ptr<Store> store, double density);
    Store& store() const;
    /// Tells every picture that shows these pixels to paint again.
    void touched();
    void watch(Picture& view);

    std::unique_ptr<Store> store_;
    double density_ = 1;
};
