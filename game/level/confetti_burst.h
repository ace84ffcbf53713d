#pragma once
// Confetti drawn on the UI, above the win screen: pieces shot out of the element's rectangle that
// tumble, flutter and fall. Flat-coloured paper strips from the palette, or copies of one sprite.
// Runs on game time; a fixed seed makes every burst the same.
#include <memory>
#include <random>
#include <vector>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace glowcare {

class ConfettiBurst : public eng::ui::Graphic {
public:
    std::shared_ptr<eng::Sprite> sprite;  // none: paper strips
    std::vector<eng::Color> palette;      // each piece takes one; empty: the graphic's colour
    int count = 60;
    float direction = 90;        // degrees on screen, 0 = right, 90 = up
    float spread = 30;           // degrees either side
    eng::Vec2 speed{900, 1600};  // reference pixels a second
    float gravity = 1400;        // pixels a second squared, downwards
    float drag = 1.2f;           // fraction of speed lost a second
    eng::Vec2 lifetime{2.2f, 3.2f};
    eng::Vec2 size{22, 38};
    eng::Vec2 spin{-540, 540};  // degrees a second
    float flutter = 3;          // flips a second, seen as the piece narrowing and widening
    int seed = 11;

    void Play();
    void Stop();
    bool isPlaying() const { return !pieces_.empty(); }
    int pieceCount() const { return static_cast<int>(pieces_.size()); }

    void Update() override;
    void populate(const eng::Rect& rect, eng::ui::UiMesh& out, eng::ui::FontLibrary& fonts) override;

    static void fields(eng::Fields<ConfettiBurst> f);

private:
    struct Piece {
        eng::Vec2 position;  // in the element's space, relative to its rectangle's corner
        eng::Vec2 velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0, phase = 0;
        eng::Color color;
    };
    float between(eng::Vec2 range);

    std::vector<Piece> pieces_;
    std::minstd_rand random_{11};
};

}  // namespace glowcare
