/*
 * Buttons exist only as entries that are rebuilt each frame. Calls to button() fill building_,
 * endFrame() swaps that list into shown_, and hit testing and drawing read shown_. A press copies
 * its entry into pressed_, and beginFrame() turns a release over that entry into clicked_, which
 * the next matching button() call consumes.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/core/world.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {
namespace {
bool same(const ImmediateGui::Entry& a, Rect rect, const std::string& label) {
    return a.rect == rect && a.label == label;
}
}  // namespace

bool ImmediateButton(Rect screenRect, const std::string& label, const ImmediateButtonStyle& style) {
    World* world = World::currentOrNull();
    UiSystem* ui = world ? world->system<UiSystem>() : nullptr;
    return ui && ui->immediate().button(screenRect, label, style);
}

bool ImmediateGui::button(Rect rect, const std::string& label, const ImmediateButtonStyle& style) {
    building_.push_back({rect, label, style});
    // Clearing the click here lets only the first of two identical buttons report it.
    if (clicked_ && same(*clicked_, rect, label)) {
        clicked_.reset();
        return true;
    }
    return false;
}

void ImmediateGui::beginFrame(const PointerDevice* pointer) {
    // A click lasts one frame: if the code stopped calling its button, the click is dropped here.
    clicked_.reset();
    if (!pointer) return;
    pointerAt_ = pointer->position();
    pointerDown_ = pointer->isDown();
    if (pointer->releasedThisFrame() && pressed_) {
        if (pressed_->rect.contains(pointerAt_)) clicked_ = pressed_;
        pressed_.reset();
    }
}

void ImmediateGui::endFrame() {
    shown_.swap(building_);
    building_.clear();
}

// Searches backwards because later entries are drawn over earlier ones. The pointer leads into
// shown_, so it must not be kept past endFrame().
const ImmediateGui::Entry* ImmediateGui::at(Vec2 screen) const {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (it->rect.contains(screen)) return &*it;
    return nullptr;
}

bool ImmediateGui::pointerDown(Vec2 screen) {
    pressed_.reset();
    const Entry* e = at(screen);
    if (!e) return false;
    // Stored as a copy, since shown_ is replaced before the release arrives. It is stored even
    // when the style lets the press through.
    pressed_ = *e;
    return e->style.blocksPointer;
}

bool ImmediateGui::hitTest(Vec2 screen) const {
    const Entry* e = at(screen);
    return e && e->style.blocksPointer;
}

void ImmediateGui::drawScreen(RenderBackend& backend) {
    // Text meshers are matched to buttons by index, so a stable call order lets each one reuse its
    // layout.
    labels_.resize(shown_.size());
    batcher_.begin(backend);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const Entry& e = shown_[i];
        const bool held = pointerDown_ && pressed_ && same(*pressed_, e.rect, e.label) && e.rect.contains(pointerAt_);
        const Color fill = held ? e.style.pressedFill : e.style.fill;
        if (fill.a > 0) {
            scratch_.clear();
            scratch_.addQuad(e.rect, {0, 0, 1, 1}, fill);
            batcher_.add(scratch_, {}, Color::white());
        }
        if (e.style.labelColor.a <= 0) continue;
        TextStyle text;
        text.fontSize = e.style.fontSize;
        text.color = e.style.labelColor;
        text.alignment = TextAnchor::MiddleCenter;
        scratch_.clear();
        labels_[i].build(fonts_, e.label, text, e.rect, scratch_);
        batcher_.add(scratch_, {}, Color::white());
    }
    batcher_.end();
}

}  // namespace eng::ui
