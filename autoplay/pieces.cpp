/*
 * Decides from the tool's class which tip it touches with and which components of the level still
 * wait for it. Positions are read once, at the call, while each piece's closure looks at the live
 * object again whenever it is asked. The closures hold plain pointers, so a Reach must not be kept
 * after the level's objects are gone.
 */
#include "autoplay/pieces.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/tools/pick_and_drop_tools.h"
#include "game/tools/squeeze_spread_tools.h"

namespace glowcare::autoplay {
namespace {

eng::Vec3 centreOf(const eng::GameObject& o) {
    // The collider's centre is preferred because an object's origin need not lie on the part that
    // has to be touched.
    if (auto* c = o.GetComponent<eng::Collider2D>(); c && c->inSimulation()) return {c->bounds().center(), 0};
    return o.transform()->position();
}

/// The tool's tagged contact collider (on a child), if it is live.
eng::Transform* taggedTip(const eng::GameObject& tool, const std::string& tag) {
    std::vector<eng::Collider2D*> colliders;
    tool.GetComponentsInChildren(colliders);
    for (eng::Collider2D* c : colliders)
        if (c->gameObject() != &tool && c->CompareTag(tag) && c->isActiveAndEnabled()) return c->transform();
    return nullptr;
}

/// Every active `Target` of the level whose flag is still down.
template <class Target>
std::vector<Piece> waiting(const eng::GameObject& level, bool Target::*flag) {
    std::vector<Target*> found;
    level.GetComponentsInChildren(found);
    std::vector<Piece> out;
    for (Target* t : found)
        if (!(t->*flag)) out.push_back({centreOf(*t->gameObject()), [t, flag] { return t->*flag; }});
    return out;
}

/// A squeezing tool's tip, tagged for the spots it serves.
eng::Transform* squeezeTip(const eng::GameObject& tool) {
    // The first tag with a live tip wins, so a tool carrying both "Tube" and "Gel" reaches with
    // "Tube".
    for (const char* tag : {"Tube", "SerumLid", "Shampo", "Gel"})
        if (eng::Transform* tip = taggedTip(tool, tag)) return tip;
    return nullptr;
}

/// Every spot still waiting for a blob.
std::vector<Piece> waitingSpots(const eng::GameObject& level) {
    std::vector<Piece> out = waiting(level, &BlobSpot::isTriggerd);
    for (auto more : {waiting(level, &ShampoInteractor::isTriggerd), waiting(level, &GelLidInteractor::isTriggerd)})
        out.insert(out.end(), more.begin(), more.end());
    return out;
}

Reach trashReach(const TrashTweezerDrag& tweezer, const eng::GameObject& level) {
    Reach r;
    auto* grip = tweezer.gameObject()->GetComponentInChildren<TrashInteractor>();
    // A grip that cannot take another piece gives an empty Reach, the same answer as for a tool
    // that touches nothing.
    if (!grip || !grip->canPickAnother) return r;
    r.tip = grip->transform();
    // Held slightly longer than the grip's own wait: a waitTime of 0.5 gives 0.55 s.
    r.hold = grip->waitTime + 0.05f;
    std::vector<eng::Collider2D*> colliders;
    level.GetComponentsInChildren(colliders);
    for (eng::Collider2D* c : colliders) {
        if (!c->CompareTag(grip->Tag)) continue;
        // The tag alone is not enough: the grip must also list a sprite of the same name. Level
        // pieces that share a name therefore all match one entry.
        bool held = std::any_of(grip->trashObj.begin(), grip->trashObj.end(),
                                [&](eng::SpriteRenderer* copy) { return copy && copy->name() == c->name(); });
        if (!held) continue;
        eng::GameObject* piece = c->gameObject();
        // These pieces have no flag to read, so going inactive is what counts as taken.
        r.pieces.push_back({centreOf(*piece), [piece] { return !piece->activeInHierarchy(); }});
    }
    return r;
}

}  // namespace

Reach reachFor(const DragTool& tool, const eng::GameObject& level) {
    const eng::GameObject& o = *tool.gameObject();
    if (auto* tweezer = dynamic_cast<const TrashTweezerDrag*>(&tool)) return trashReach(*tweezer, level);
    Reach r;
    // The first cast that matches decides, so a class derived from one of these has to be tested
    // above its base.
    if (dynamic_cast<const TweezerDrag*>(&tool)) {
        r.tip = taggedTip(o, "Tweezer");
        r.pieces = waiting(level, &ClippedMass::isClipped);
    } else if (dynamic_cast<const WaxClipperDrag*>(&tool)) {
        r.tip = taggedTip(o, "WaxClipper");
        r.pieces = waiting(level, &WaxClipperInteractor::isClipped);
    } else if (dynamic_cast<const EarWaxToolDrag*>(&tool)) {
        r.tip = taggedTip(o, "WaxClipper");
        r.pieces = waiting(level, &EarWaxInteractor::isClipped);
    } else if (dynamic_cast<const NailCutterDrag*>(&tool)) {
        r.tip = taggedTip(o, "NailCutter");
        r.pieces = waiting(level, &Nails::isCutted);
    } else if (dynamic_cast<const SqueezeTool*>(&tool)) {
        r.tip = squeezeTip(o);
        r.pieces = waitingSpots(level);
    }
    // Keeps the rule that a Reach with pieces also has a tip, so a caller that finds pieces can
    // use the tip.
    if (!r.tip) r.pieces.clear();
    return r;
}

}  // namespace glowcare::autoplay
