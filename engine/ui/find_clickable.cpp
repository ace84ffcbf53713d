/*
 * Finds the point to tap to press a given button, or says why there is none. findClickable gathers
 * the buttons that match, checks the state of each, then has obstacle resolve a tap at its centre
 * with a raycast and handlerOf, as a real press is resolved. The first button to pass wins;
 * immediate-mode buttons are compared by label when none does.
 */
#include "engine/ui/find_clickable.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {
namespace {

bool matches(const GameObject& o, const std::string& nameOrPath) {
    if (o.name() == nameOrPath) return true;
    const std::string path = o.path();
    // The added slash makes the tail start at a whole path step: "Panel/Play" matches
    // "Canvas/Panel/Play" but not "Canvas/MyPanel/Play".
    return path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with("/" + nameOrPath));
}

const Canvas* liveCanvasOf(const GameObject& o) {
    const Canvas* found = nullptr;
    for (const GameObject* p = &o; p; p = p->parentObject())
        if (auto* c = p->GetComponent<Canvas>()) found = c;  // the outermost one draws the branch
    // Null covers both an object with no canvas above it and one whose outermost canvas is off.
    return found && found->isActiveAndEnabled() ? found : nullptr;
}

// Why a tap at the button's centre would not press it; empty when it would.
std::string obstacle(World& world, UiSystem& ui, const Button& button, Vec2 at, const std::string& name) {
    const Rect screen{0, 0, kReferenceWidth, kReferenceHeight};
    if (!screen.contains(at)) return name + " is off screen";
    if (auto* router = world.system<PointerRouter>()) {
        PointerLayer* top = router->layerAt(at);
        // Either of the UI's own layers may be on top; a different pointer layer there would take
        // the tap first. With no layer at all, the raycast below supplies the reason.
        const bool ours = top == &ui.canvases(false) || top == &ui.canvases(true);
        if (top && !ours) return name + " is hidden behind an overlay";
    }
    CanvasLayer::Hit hit = ui.raycast(at);
    GameObject* target = hit.graphic ? CanvasLayer::handlerOf(hit.graphic->gameObject()) : nullptr;
    // Compares the object that handles the press, not the graphic hit, so a label on top of the
    // button still counts as the button.
    if (target == button.gameObject()) return {};
    if (!hit.graphic) return name + " has no raycast target at its centre";
    return name + " is hidden behind " + hit.graphic->gameObject()->path();
}

}  // namespace

std::optional<Vec2> findClickable(World& world, const std::string& nameOrPath, std::string* why) {
    std::string reason;
    auto fail = [&](std::string r) -> std::optional<Vec2> {
        if (why) *why = std::move(r);
        return std::nullopt;
    };
    UiSystem* ui = world.system<UiSystem>();
    if (!ui) return fail("this world has no UI");

    std::vector<Button*> candidates;
    for (Button* b : world.FindObjectsOfType<Button>(true))
        if (matches(*b->gameObject(), nameOrPath)) candidates.push_back(b);

    for (Button* b : candidates) {
        std::string r;
        // The first failing check names the reason, and obstacle is asked only when all of them
        // pass.
        if (!b->gameObject()->activeInHierarchy())
            r = nameOrPath + " is not active";
        else if (!b->enabled())
            r = nameOrPath + " has its button disabled";
        else if (!liveCanvasOf(*b->gameObject()))
            r = nameOrPath + " is not on an enabled canvas";
        else if (!b->IsInteractable())
            r = nameOrPath + " is not interactable";
        Vec2 at = nodeOf(*b->gameObject()).screenCenter();
        if (r.empty()) r = obstacle(world, *ui, *b, at, nameOrPath);
        if (r.empty()) return at;
        // Report the most telling reason: an active button's over an inactive one's.
        if (reason.empty() || b->gameObject()->activeInHierarchy()) reason = r;
    }
    for (const auto& e : ui->immediate().shown())
        if (e.label == nameOrPath) return e.rect.center();
    return fail(reason.empty() ? "no button named " + nameOrPath : reason);
}

}  // namespace eng::ui
