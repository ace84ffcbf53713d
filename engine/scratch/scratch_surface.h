#pragma once
// A scratch surface: the covering sprite of the SpriteRenderer on the same object, drawn through a
// mask that a brush erases or restores at the brush point's world position while the pointer is
// down (not under the finger: a tool's scratch point does the work). The game reaches everything
// through this one component:
//   mode          the surface's own, and mask().mode, the one the brush uses; setMode sets both
//   mask          fillInstantly, clearInstantly, brushPoint, brushScale, reset
//   progress      erased, setProgress, scrubSound, stopSound
//   erase texture the brush shape (a sprite's alpha); one surface may take another's
//
// Erase progress is measured in every frame in which the brush changed the mask. A fill or clear
// shows at once but is measured on the next frame, so until then the old value is reported; a
// caller that needs the value at once sets it with setProgress. The reported value is also the last
// one the meter saw: a measurement that differs from it starts scrubSound, when the preference
// "Sound" is 1 and the source is not already playing. Scratching never stops the sound; it ends
// with its clip or with stopSound.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scratch/brush_shape.h"
#include "engine/scratch/scratch_mask.h"

namespace eng {

class SpriteRenderer;

class ScratchSurface : public Component {
public:
    /// The surface's mode; handed to the mask when the surface starts and on reset.
    ScratchMode mode = ScratchMode::Erase;
    Transform* brushPoint = nullptr;
    Vec2 brushScale{1, 1};
    /// The brush shape; without one the brush is a round soft disc kDefaultBrushSize across.
    std::shared_ptr<Sprite> eraseTexture;
    /// Starts fully erased (progress 1), as painting surfaces do.
    bool startFilled = false;
    /// Started while the progress changes; another surface's or a tool's source may replace it.
    AudioSource* scrubSound = nullptr;

    static constexpr float kDefaultBrushSize = 0.5f;  // world units

    static void fields(Fields<ScratchSurface> f);

    /// Switches the surface and its mask together, as the game does.
    void setMode(ScratchMode m);

    /// The mask, for its mode and for reading texels. Fill, clear and reset go through the surface,
    /// which schedules their measurement.
    ScratchMask& mask() { return mask_; }
    const ScratchMask& mask() const { return mask_; }
    void fillInstantly();
    void clearInstantly();
    /// Clears the mask and initialises the surface again from its renderer's sprite and mode.
    void reset();

    /// Erase progress, 0 (all shows) to 1 (all erased), as last measured or set.
    float erased() const { return progress_; }
    /// Takes `value` as the progress now, so a next measurement of the same value is no change.
    void setProgress(float value) { progress_ = value; }
    void stopSound();

    /// Mask texel (origin top-left) under a world point.
    Vec2 worldToTexel(Vec3 world) const;
    /// The brush as it prints on this mask now (its size follows the brush scale and both scales).
    const BrushShape& currentPrint();

    void Awake() override;
    void Update() override;

private:
    bool initialise();
    bool applyBrush();
    void measureNextFrame();
    void measure();
    bool soundOn() const;

    ScratchMask mask_;
    float progress_ = 0;
    SpriteRenderer* renderer_ = nullptr;
    bool measureDue_ = false;
    std::uint64_t changedFrame_ = 0;
    bool stroking_ = false;
    Vec2 lastTexel_{};
    // The brush shape and its print, rebuilt when the erase texture or the print size changes.
    const Sprite* shapeSource_ = nullptr;
    bool shapeBuilt_ = false;
    BrushShape shape_;
    BrushShape print_;
};

}  // namespace eng
