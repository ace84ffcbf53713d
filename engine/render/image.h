#pragma once
// A CPU-side RGBA8 picture. Backends upload it as a texture and upload it again when its version
// changes, so code that edits pixels (scratch masks, text atlases) calls touch() afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::uint32_t fillRgba = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// Row-major, top row first, 4 bytes a pixel (r, g, b, a), straight (not premultiplied) alpha.
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* pixel(int x, int y) { return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const {
        return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    }

    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

    /// Decodes a PNG (or any format stb_image reads); nullptr with `error` set on failure.
    static std::shared_ptr<Image> loadFile(const std::string& path, std::string* error = nullptr);
    bool savePng(const std::string& path, std::string* error = nullptr) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace eng
