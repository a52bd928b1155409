#pragma once

#include <cstdint>
#include <string>

#include "../display/DisplayObject.h"
#include "Artwork.h"

/// Shows one SVG drawing in its box (the viewBox, in the drawing's own coordinates), sharp at any scale. Taps hit
/// only where it has paint, or anywhere in the box when it takes them on the whole box. A drawing may know a
/// rectangle of its box that it paints wholly opaque (its art says so, and the baker has checked it): what lies
/// under it there is not painted.
class Drawing : public DisplayObject {
public:
    explicit Drawing(Ref<Artwork> art, bool hitBox = false, Rect opaque = {});
    ~Drawing() override;

    /// A drawing of SVG text of its own, its box read from its viewBox.
    static Ref<Drawing> fromSvg(const std::string& svg, bool hitBox = false);

    const Ref<Artwork>& art() const { return art_; }
    Rect box() const;
    bool hitsBox() const { return hitBox_; }
    void setHitsBox(bool on) { hitBox_ = on; }

protected:
    Rect contentBounds() const override;
    Rect opaqueContent() const override;
    void paintContent(Canvas& canvas) const override;
    bool hitContent(Point local) const override;
    bool prepareContent(const Matrix& device, FrameReadying& frame) override;

private:
    Ref<Artwork> art_;
    bool hitBox_;
    // How it was shown in the last frame readied: which frame, at what scale on the device, whether that scale had
    // changed from the frame before, whether it is moving and for how many frames it has held since, and whether
    // its picture was there.
    Artwork::Showing showing_ = Artwork::Showing::still;
    std::uint64_t frame_ = 0;
    double scaleX_ = 0, scaleY_ = 0;
    bool rescaledBefore_ = false;
    bool moving_ = false;
    int held_ = 0;
    bool ready_ = false;
    Rect opaque_;
};
