#pragma once
// Position, z rotation (degrees) and scale in a parent-child tree. Every object has exactly one,
// created with it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localEulerZ() const { return localRotation_; }
    void setLocalEulerZ(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float eulerZ() const;
    void setEulerZ(float degrees);
    /// Product of the scales up the tree (rotation ignored).
    Vec3 lossyScale() const;

    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Re-parents the object (nullptr: to the scene root). With worldPositionStays the world
    /// position, rotation and scale are kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Finds a descendant by a slash-separated path of names ("Face/Cheeks").
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class GameObject;
    friend class World;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace eng
