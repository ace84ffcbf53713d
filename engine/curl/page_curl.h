#pragma once
// A strip the player peels back by dragging a corner, like the page of a book: the corner nearest
// the press follows the finger and the strip folds over along the line halfway between where the
// corner was and where it is, showing its shaded back. Peel progress is the share of the strip
// turned over. Passing completeAt raises onPeeled (with index) once; the strip then turns over the
// rest and fades away by itself. A strip let go before that falls back flat.
//
// Pointer events come from a collider on the same object; screen points are converted by the main
// camera.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/curl/page_fold.h"
#include "engine/data/action_event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

class PageCurl : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    /// Tint of the strip's back; the turned part darkens further towards the fold.
    Color backColor{0.82f, 0.8f, 0.78f, 1};
    /// When false, presses and drags are ignored (a held strip falls back).
    bool interactable = true;
    /// Carried by the peel event, so one handler can tell the strips apart.
    int index = 0;
    /// Peel progress past which the peel counts as done.
    float completeAt = 0.5f;
    float fallBackTime = 0.25f;
    float finishTime = 0.35f;
    /// Calls wired in data, made after the code listeners of onPeeled.
    ActionEvent peeledActions;

    Event<int> onPeeled;

    static void fields(Fields<PageCurl> f);

    /// 0 flat .. 1 turned over completely.
    float peelProgress() const;
    bool peeled() const { return state_ == State::Finishing || state_ == State::Gone; }
    bool held() const { return state_ == State::Held; }
    /// The strip as it lies now, in local units.
    PageFold currentFold() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Update() override;
    void draw(DrawContext& ctx) override;
    Rect worldBounds() const override;

private:
    enum class State { Flat, Held, FallingBack, Finishing, Gone };

    bool toLocal(Vec2 screen, Vec2& local) const;
    PageQuad quad() const;
    void letGo();

    State state_ = State::Flat;
    Vec2 corner_{};      // the grabbed corner, local units
    Vec2 tip_{};         // where that corner lies now
    Vec2 grabOffset_{};  // corner minus the press point, kept while dragging
    Vec2 motionFrom_{}, motionTo_{};
    float motionTime_ = 0;
    // Kept between frames so drawing allocates nothing once they have grown.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
