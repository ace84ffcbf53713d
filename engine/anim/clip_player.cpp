/*
 * Each advance moves the time, sends the events crossed on the way and then writes the curve
 * values to their targets. Targets are looked up by path once and kept in bindings_, parallel to
 * the clip's curves, until the clip or the destroy epoch changes. Event handlers can call back
 * into play or stop; serial_ reveals that, and the interrupted advance then leaves without
 * touching the newer state.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/data/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {
constexpr int kMaxWrapsPerFrame = 8;  // a tiny looping clip under a long frame does not spin
}

void ClipPlayer::play(std::shared_ptr<AnimationClip> clip, float startTime) {
    clip_ = std::move(clip);
    ++serial_;
    playing_ = clip_ != nullptr;
    fireStart_ = true;
    time_ = clip_ ? std::clamp(startTime, 0.0f, clip_->length) : 0.0f;
}

void ClipPlayer::stop() {
    ++serial_;
    playing_ = false;
    time_ = 0;
}

// Resolves each curve's path below the owner. A binding with a null object marks a curve that
// apply skips, whether the object or its needed sprite renderer was not found.
void ClipPlayer::bind(GameObject& owner, const AnimContext& ctx) {
    boundClip_ = clip_.get();
    boundEpoch_ = ctx.destroyEpoch;
    bindings_.assign(clip_->curves.size(), Binding{});
    for (std::size_t i = 0; i < clip_->curves.size(); ++i) {
        const AnimationCurve& curve = clip_->curves[i];
        Transform* t = owner.transform()->Find(curve.path);
        Binding& b = bindings_[i];
        b.object = t ? t->gameObject() : nullptr;
        b.rect = b.object ? b.object->GetComponent<ui::RectTransform>() : nullptr;
        if (b.object && curve.needsSprite()) {
            b.sprite = b.object->GetComponent<SpriteRenderer>();
            if (!b.sprite) b.object = nullptr;
        }
        if (!b.object && !warned_)
            Log::warning("animation '" + clip_->resourcePath() + "' on '" + owner.path() + "': no " +
                         (t ? "SpriteRenderer on '" : "object '") + curve.path + "'");
    }
    // Set after the loop, so the first bind with failures logs each of them and later rebinds stay
    // silent.
    warned_ = warned_ || std::any_of(bindings_.begin(), bindings_.end(), [](const Binding& b) { return !b.object; });
}

void ClipPlayer::apply(GameObject& owner, const AnimContext& ctx) {
    // Cached raw pointers are used just while the epoch matches, since a destroyed object may be
    // among them.
    if (boundClip_ != clip_.get() || boundEpoch_ != ctx.destroyEpoch) bind(owner, ctx);
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        if (!b.object) continue;
        const AnimationCurve& curve = clip_->curves[i];
        const float v = curve.evaluate(time_);
        Transform* t = b.object->transform();
        // Read afresh for each curve, so a PositionY curve keeps the x that a PositionX curve
        // wrote a moment earlier.
        Vec3 p = t->localPosition(), s = t->localScale();
        switch (curve.property) {
            case AnimProperty::PositionX:
                if (b.rect)
                    b.rect->anchoredPosition.x = v;
                else
                    t->setLocalPosition({v, p.y, p.z});
                break;
            case AnimProperty::PositionY:
                if (b.rect)
                    b.rect->anchoredPosition.y = v;
                else
                    t->setLocalPosition({p.x, v, p.z});
                break;
            case AnimProperty::RotationZ:
                t->setLocalEulerZ(v);
                break;
            case AnimProperty::ScaleX:
                t->setLocalScale({v, s.y, s.z});
                break;
            case AnimProperty::ScaleY:
                t->setLocalScale({s.x, v, s.z});
                break;
            case AnimProperty::Scale:
                t->setLocalScale({v, v, s.z});
                break;
            case AnimProperty::ColorR:
                b.sprite->color.r = v;
                break;
            case AnimProperty::ColorG:
                b.sprite->color.g = v;
                break;
            case AnimProperty::ColorB:
                b.sprite->color.b = v;
                break;
            case AnimProperty::Alpha:
                b.sprite->color.a = v;
                break;
            case AnimProperty::Active:
                b.object->SetActive(v >= 0.5f);
                break;
        }
    }
}

bool ClipPlayer::fire(GameObject& owner, float from, float to, bool includeFrom, const AnimContext& ctx) {
    if (!ctx.registry) return true;
    const std::uint32_t serial = serial_;
    // Handlers may play another clip on this player: hold this one until the sweep ends.
    std::shared_ptr<AnimationClip> clip = clip_;
    for (const AnimationEventKey& e : clip->events) {
        // Leaving early relies on the clip's events being sorted by time.
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        ctx.registry->sendMessage(owner, e.method, e.arg);
        // A handler called play or stop; the remaining events belong to playback that has ended.
        if (serial_ != serial) return false;
    }
    return true;
}

void ClipPlayer::advance(GameObject& owner, float dt, const AnimContext& ctx) {
    if (!playing_ || !clip_) return;
    const float length = clip_->length;
    float from = time_, to = time_ + std::max(0.0f, dt);
    bool includeFrom = fireStart_;
    fireStart_ = false;
    if (clip_->loop && length > 0) {
        // With length 1, time 0.75 and dt 1.5, the target is 2.25: events fire over (0.75, 1],
        // then [0, 1], and the time lands on 0.25. A target exactly on the end does not wrap until
        // the next advance.
        for (int wraps = 0; to > length && wraps < kMaxWrapsPerFrame; ++wraps) {
            if (!fire(owner, from, length, includeFrom, ctx)) return;
            from = 0;
            to -= length;
            includeFrom = true;
        }
        // When the wrap limit is reached, the leftover time is dropped and the clip rests on its
        // end.
        to = std::min(to, length);
    } else if (to >= length) {
        // A looping clip of zero length also comes here and stops.
        to = length;
        playing_ = false;
    }
    // Time and playing_ are stored before the last events fire, so a handler that calls play is
    // not overwritten afterwards.
    time_ = to;
    if (!fire(owner, from, to, includeFrom, ctx)) return;
    apply(owner, ctx);
}

}  // namespace eng
