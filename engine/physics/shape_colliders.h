/*
 * Each type holds only its own dimensions and overrides outline() to write them out. The
 * dimensions are plain public members with no setter to announce a change, so a change shows only
 * when outlines are compared.
 */
#pragma once
// The collider shapes: box, circle, polygon (any simple outline) and edge (an open line).
#include <vector>

#include "engine/physics/collider2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    static void fields(Fields<BoxCollider2D> f);

protected:
    void outline(ShapeOutline& out) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    static void fields(Fields<CircleCollider2D> f);

protected:
    void outline(ShapeOutline& out) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    // A unit square, counter-clockwise around the origin: the same outline as a default box.
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static void fields(Fields<PolygonCollider2D> f);

protected:
    void outline(ShapeOutline& out) const override;
};

class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    static void fields(Fields<EdgeCollider2D> f);

protected:
    void outline(ShapeOutline& out) const override;
};

}  // namespace eng
