/*
 * Answers size, density and pixel queries from the one `PictureStore` that the picture owns.
 */
#include "Picture.h"

#include "PictureAccess.h"

Picture::Picture(std::unique_ptr<PictureStore> store) : store_(std::move(store)) {}

// Defined here because the `unique_ptr` can delete a `PictureStore` only where that type is
// complete.
Picture::~Picture() = default;

int Picture::width() const noexcept { return store_->image.width(); }

int Picture::height() const noexcept { return store_->image.height(); }

double Picture::density() const noexcept { return store_->density; }

std::uint32_t Picture::pixel(int x, int y) const {
    if (!store_->image.valid(x, y)) return 0;
    return store_->image.pixelColor(x, y).rgba();
}
