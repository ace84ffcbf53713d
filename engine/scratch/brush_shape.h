#pragma once
// The shape a scratch brush prints: a grid of strengths (255 acts fully, 0 not at all), with the
// span of non-zero texels of each row so a print skips the empty corners of a round brush.
#include <cstdint>
#include <vector>

namespace eng {

class Sprite;

class BrushShape {
public:
    struct Span {
        int begin = 0, end = 0;
    };

    BrushShape() = default;
    BrushShape(int width, int height, std::vector<std::uint8_t> strength);
    /// The alpha of the sprite's region: opaque texels act fully, transparent ones not at all.
    static BrushShape fromSprite(const Sprite& sprite);
    /// A round brush with a soft rim, `diameter` texels across.
    static BrushShape disc(int diameter);
    /// The same shape at another size (nearest texel): how it prints on a mask of another resolution.
    BrushShape resized(int width, int height) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::uint8_t* row(int y) const { return strength_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint8_t at(int x, int y) const { return row(y)[x]; }
    Span span(int y) const { return spans_[static_cast<std::size_t>(y)]; }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> strength_;
    std::vector<Span> spans_;
};

}  // namespace eng
