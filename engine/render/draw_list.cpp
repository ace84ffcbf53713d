/*
 * Records a frame's clear colour, triangles and clip changes, works out where two recordings
 * differ, and plays one onto a real target. Commands hold offsets into vertex and index arrays
 * shared by the whole list, so their order and the array contents belong together. beginFrame
 * starts a new recording; the comparisons and replays then read it without changing it.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace eng {
namespace {

bool sameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           sameColor(a.color, b.color);
}

// The first check guarantees that b holds a clip whenever a does; two absent clips are equal.
bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Filtering reaches a little past a triangle's edges, and the target rounds to whole pixels.
constexpr float kBoundsMargin = 3;

// An empty rectangle adds nothing. Otherwise the gap is included: x 0 to 10 and x 20 to 25 give x
// 0 to 25.
Rect unite(const Rect& a, const Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap and stay
// separate areas.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Needs at least one vertex, which drawTriangles ensures by returning early. Vertices from x 10 to
// 20 give x 7 and width 16.
Rect boundsOf(const Vertex* v, int count) {
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        x1 = std::max(x1, v[i].position.x);
        y1 = std::max(y1, v[i].position.y);
    }
    return {x0 - kBoundsMargin, y0 - kBoundsMargin, x1 - x0 + 2 * kBoundsMargin, y1 - y0 + 2 * kBoundsMargin};
}

}  // namespace

// Pictures match when neither owner orders before the other, which still works once they are
// released or destroyed; two null pictures match as well. Vertex and index contents are left to
// the callers to compare.
bool DrawList::Command::operator==(const Command& o) const {
    const bool sameImage = !identity.owner_before(o.identity) && !o.identity.owner_before(identity);
    return sameImage && version == o.version && blend == o.blend && vertexCount == o.vertexCount &&
           indexCount == o.indexCount && isClip == o.isClip && sameClip(clip, o.clip);
}

// Clearing keeps the vectors' capacity, so a reused list need not allocate again for a frame of
// similar size.
void DrawList::beginFrame(Color clear) {
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::drawTriangles(const std::shared_ptr<Image>& image, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) {
    // An empty draw records nothing, so it cannot make the command counts of two frames differ.
    if (vertexCount <= 0 || (indices && indexCount <= 0)) return;
    Command c;
    c.image = image;
    c.identity = image;
    // Stored at record time: if the pixels are touched later, the next recording carries another
    // number and compares as changed.
    c.version = image ? image->version() : 0;
    c.blend = blend;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = vertexCount;
    c.bounds = boundsOf(vertices, vertexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    c.firstIndex = static_cast<int>(indices_.size());
    // -1 remembers that the index pointer was null, and draw passes null on again.
    c.indexCount = indices ? indexCount : -1;
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    commands_.push_back(std::move(c));
}

void DrawList::setClip(std::optional<Rect> clip) {
    Command c;
    c.isClip = true;
    c.clip = clip;
    commands_.push_back(std::move(c));
}

// Draws append in order, so equal commands with equal counts also have equal offsets, and the
// arrays can be compared whole. This std::equal checks the lengths too.
bool DrawList::sameAs(const DrawList& other) const {
    return sameColor(clear_, other.clear_) && commands_ == other.commands_ && indices_ == other.indices_ &&
           std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(), sameVertex);
}

void DrawList::releasePictures() {
    for (Command& c : commands_) c.image.reset();
}

namespace {

// Separate areas are redrawn separately: two small animations in opposite corners must not cost
// the screen between them. Past a few, one area over all of them is cheaper to clip.
constexpr std::size_t kMaxAreas = 4;

// Keeps the list free of overlaps by swallowing each area that r reaches. With areas at x 0 to 10
// and 20 to 30 in the same rows, adding 8 to 22 leaves a single 0 to 30.
void addArea(std::vector<Rect>& areas, Rect r) {
    for (std::size_t i = 0; i < areas.size();) {
        if (overlaps(areas[i], r)) {
            r = unite(r, areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the grown area may now reach one it missed
        } else {
            ++i;
        }
    }
    areas.push_back(r);
}

}  // namespace

// Pairs commands by position, so one extra draw already asks for a full redraw. True with no areas
// means nothing changed; after false, ignore the areas, which may be half filled.
bool DrawList::changedAreas(const DrawList& shown, std::vector<Rect>& areas) const {
    areas.clear();
    if (!sameColor(clear_, shown.clear_) || commands_.size() != shown.commands_.size()) return false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command &now = commands_[i], &was = shown.commands_[i];
        if (now.isClip != was.isClip || (now.isClip && !sameClip(now.clip, was.clip))) return false;
        if (now.isClip) continue;
        // The command comparison must come first: it proves the counts equal, which keeps the
        // reads from the shown list in range. Each list uses its own offsets, as an earlier
        // changed command may have shifted them.
        const bool same =
            now == was &&
            std::equal(vertices_.begin() + now.firstVertex, vertices_.begin() + now.firstVertex + now.vertexCount,
                       shown.vertices_.begin() + was.firstVertex, sameVertex) &&
            (now.indexCount < 0 ||
             std::equal(indices_.begin() + now.firstIndex, indices_.begin() + now.firstIndex + now.indexCount,
                        shown.indices_.begin() + was.firstIndex));
        // The old place must be repainted to erase the shape and the new one to show it.
        if (!same) addArea(areas, unite(now.bounds, was.bounds));
    }
    if (areas.size() > kMaxAreas) {
        Rect all;
        for (const Rect& r : areas) all = unite(all, r);
        areas.assign(1, all);
    }
    return true;
}

void DrawList::replay(RenderBackend& target) const {
    target.beginFrame(clear_);
    draw(target, nullptr);
}

void DrawList::replayPart(RenderBackend& target, const Rect& area) const {
    target.beginPartialFrame(clear_, area);
    draw(target, &area);
}

// Clip changes are replayed even for a partial area, because the draws after them depend on them.
void DrawList::draw(RenderBackend& target, const Rect* area) const {
    for (const Command& c : commands_) {
        if (c.isClip) {
            target.setClip(c.clip);
            continue;
        }
        if (area && !overlaps(c.bounds, *area)) continue;  // it would be clipped away whole
        const int* indices = c.indexCount < 0 ? nullptr : indices_.data() + c.firstIndex;
        target.drawTriangles(c.image, vertices_.data() + c.firstVertex, c.vertexCount, indices,
                             std::max(0, c.indexCount), c.blend);
    }
    target.endFrame();
}

}  // namespace eng
