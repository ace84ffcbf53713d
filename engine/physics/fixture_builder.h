#pragma once
// Turns a collider's outline into Box2D fixtures on a body.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/shape_outline.h"

class b2Body;
class b2Fixture;

namespace eng {

struct FixtureOptions {
    bool sensor = false;
    std::uintptr_t userData = 0;
    std::string owner;  // names the collider in error messages
};

/// Adds one fixture per convex piece of `outline`, mapped into the body's frame by `toBody`. A piece
/// without area (or, for a chain, without length) is logged and left out.
void createFixtures(b2Body& body, const ShapeOutline& outline, const Affine2& toBody, const FixtureOptions& options,
                    std::vector<b2Fixture*>& out);

}  // namespace eng
