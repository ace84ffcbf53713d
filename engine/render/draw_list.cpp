#include "engine/render/draw_list.h"

#include <algorithm>

namespace eng {
namespace {

bool sameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           sameColor(a.color, b.color);
}

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

bool DrawList::Command::operator==(const Command& o) const {
    const bool sameImage = !identity.owner_before(o.identity) && !o.identity.owner_before(identity);
    return sameImage && version == o.version && blend == o.blend && vertexCount == o.vertexCount &&
           indexCount == o.indexCount && isClip == o.isClip && sameClip(clip, o.clip);
}

void DrawList::beginFrame(Color clear) {
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::drawTriangles(const std::shared_ptr<Image>& image, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) {
    if (vertexCount <= 0 || (indices && indexCount <= 0)) return;
    Command c;
    c.image = image;
    c.identity = image;
    c.version = image ? image->version() : 0;
    c.blend = blend;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = vertexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    c.firstIndex = static_cast<int>(indices_.size());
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

bool DrawList::sameAs(const DrawList& other) const {
    return sameColor(clear_, other.clear_) && commands_ == other.commands_ && indices_ == other.indices_ &&
           std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(), sameVertex);
}

void DrawList::releasePictures() {
    for (Command& c : commands_) c.image.reset();
}

void DrawList::replay(RenderBackend& target) const {
    target.beginFrame(clear_);
    for (const Command& c : commands_) {
        if (c.isClip) {
            target.setClip(c.clip);
            continue;
        }
        const int* indices = c.indexCount < 0 ? nullptr : indices_.data() + c.firstIndex;
        target.drawTriangles(c.image, vertices_.data() + c.firstVertex, c.vertexCount, indices,
                             std::max(0, c.indexCount), c.blend);
    }
    target.endFrame();
}

}  // namespace eng
