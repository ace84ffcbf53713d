/*
 * Creates, loads and saves RGBA pictures through the stb libraries. Their implementation macros
 * may be defined in only one source file of a program, or the linker finds duplicate symbols.
 */
#include "engine/render/image.h"

#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

// The fill reads as 0xRRGGBBAA: 0xFF000080 stores the bytes 255, 0, 0, 128 whatever the machine's
// byte order.
Image::Image(int width, int height, std::uint32_t fillRgba)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
    std::uint8_t c[4] = {static_cast<std::uint8_t>(fillRgba >> 24), static_cast<std::uint8_t>(fillRgba >> 16),
                         static_cast<std::uint8_t>(fillRgba >> 8), static_cast<std::uint8_t>(fillRgba)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], c, 4);
}

std::shared_ptr<Image> Image::loadFile(const std::string& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes the decoder deliver RGBA whatever the file holds; n receives the file's
    // own channel count and goes unused.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = std::string("cannot decode ") + path + ": " + stbi_failure_reason();
        return nullptr;
    }
    // Copied straight from the decoder's buffer: a sized Image would first clear every byte.
    auto img = std::make_shared<Image>();
    img->width_ = w;
    img->height_ = h;
    img->pixels_.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    // The buffer belongs to the decoder and is released once assign has copied it.
    stbi_image_free(data);
    return img;
}

bool Image::savePng(const std::string& path, std::string* error) const {
    // An empty picture fails before the encoder is called. The last argument is the row stride in
    // bytes.
    if (empty() || !stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace eng
