#pragma once

// Private to the platform: the pixels behind a `Picture`, for the code that paints them.

#include <QImage>

#include "Picture.h"

struct PictureStore {
    QImage image;
    double density = 1;
};

class PictureAccess {
public:
    /// Takes the image over; its device pixel ratio is set to the density, so a painter sizes it right.
    static Ref<Picture> adopt(QImage image, double density) {
        image.setDevicePixelRatio(density);
        return make<Picture>(std::make_unique<PictureStore>(PictureStore{std::move(image), density}));
    }
    static const QImage& image(const Picture& picture) { return picture.store_->image; }
};
