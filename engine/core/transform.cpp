/*
 * Derives world values from local ones by walking the parent_ links on each call; nothing is
 * cached, so changing a local value needs no invalidation further down. Only x and y go through
 * the 2D matrices, while z and rotation are plain sums up the tree. The tree is stored twice:
 * GameObject's children_ owns the objects and Transform's children_ mirrors it with raw pointers.
 * SetParent and SetSiblingIndex update both, and the two must keep the same order.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

Affine2 Transform::localMatrix() const { return Affine2::trs(localPosition_.xy(), localRotation_, localScale_.xy()); }

Affine2 Transform::worldMatrix() const {
    Affine2 m = localMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

// A parent at x 10 with scale 2 puts a child with local x 3 at 10 + 3 * 2 = 16. z ignores scale:
// parent z 1 and local z 2 give 3.
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->worldMatrix().apply(localPosition_.xy());
    float z = localPosition_.z;
    for (const Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p.x, p.y, z};
}

void Transform::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 local = parent_->worldMatrix().inverse().apply(world.xy());
    Vec3 parentPos = parent_->position();
    localPosition_ = {local.x, local.y, world.z - parentPos.z};
}

float Transform::eulerZ() const {
    float r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
    return r;
}

// Under ancestors whose rotations add up to 30, asking for 90 stores 60. Angles are not wrapped,
// so 350 and 20 read back as 370.
void Transform::setEulerZ(float degrees) { localRotation_ = degrees - (parent_ ? parent_->eulerZ() : 0.0f); }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = worldMatrix().apply(local.xy());
    return {p.x, p.y, position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = worldMatrix().inverse().apply(world.xy());
    return {p.x, p.y, world.z - position().z};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// An empty or "." part stays on the current transform, so an empty path returns this one and a
// trailing slash changes nothing. Children marked for destruction are skipped, which lets a
// replacement of the same name be found.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::size_t start = 0;
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        if (part.empty() || part == ".") {
            next = cur;
        } else {
            for (auto* c : cur->children_)
                if (c->gameObject()->name() == part && !c->gameObject()->destroyPending()) {
                    next = c;
                    break;
                }
        }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto* scene = gameObject()->scene();
        if (!scene) return 0;
        auto& roots = scene->roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == gameObject()) return static_cast<int>(i);
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& owned = gameObject()->world()->siblingsOf(*gameObject());
    auto it = std::find_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == gameObject(); });
    if (it == owned.end()) return;
    auto self = std::move(*it);
    owned.erase(it);
    // The index counts places after the object was taken out: in A, B, C, moving A to 2 leaves B,
    // C and inserts at the end, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(owned.size()));
    owned.insert(owned.begin() + index, std::move(self));
    if (parent_) {
        parent_->children_.clear();
        for (auto& o : parent_->gameObject()->children_) parent_->children_.push_back(o->transform());
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject* self = gameObject();
    World* w = self->world();

    // World values must be read before the links change, since they are computed through the old
    // parent.
    Vec3 worldPos = position();
    float worldRot = eulerZ();
    Vec3 worldScale = lossyScale();

    // siblingsOf follows the current parent, so the old list has to be looked up before parent_
    // changes.
    auto& from = w->siblingsOf(*self);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == self; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    if (parent_) std::erase(parent_->children_, this);

    parent_ = newParent;
    Scene* scene = newParent ? newParent->gameObject()->scene() : self->scene();
    if (newParent) {
        newParent->gameObject()->children_.push_back(std::move(owned));
        newParent->children_.push_back(this);
    } else {
        if (!scene) scene = &w->activeScene();
        scene->roots_.push_back(std::move(owned));
    }
    World::setSceneOfTree(*self, scene);
    ++w->hierarchyVersion_;

    if (worldPositionStays) {
        setPosition(worldPos);
        setEulerZ(worldRot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        // Under a parent scaled 4, a world scale of 2 becomes 0.5; a parent scale near zero keeps
        // the world value instead of dividing.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    // Comes last because it can run Awake and OnEnable, which then see the final place and scene.
    w->refreshActive(*self);
}

}  // namespace eng
