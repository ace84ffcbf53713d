#pragma once
// A small Sorting scene for the tests of the mode's parts: a camera, the audio and haptic managers,
// a floor tagged "Boundry" along y = -5, and the objects given as JSON. Test art: a 1 x 1 unit
// sprite "art/test/item".
#include <string>

#include "engine/core/world.h"
#include "engine/data/json.h"
#include "support/test_world.h"

namespace sorting_tests {

/// A 1 x 1 loose object at `at` with a body and a box collider; `fields` go onto its DragObj.
eng::Json itemJson(const std::string& id, eng::Vec2 at, eng::Json fields);

class SortingScene {
public:
    SortingScene();

    /// Loads the scene with `objects` as further root objects and steps one frame.
    void load(const eng::Json& objects);
    template <class T>
    T* get(const std::string& path) const {
        eng::GameObject* o = tw.world().Find(path, true);
        return o ? o->GetComponent<T>() : nullptr;
    }
    eng::GameObject* object(const std::string& path) const { return tw.world().Find(path, true); }

    /// Presses the object's centre, steps a frame.
    void press(const std::string& path);
    /// Moves the finger to a world point, steps a frame.
    void moveFingerTo(eng::Vec3 world);
    void release();
    /// Press on the object, drag to `to`, let go, and let the release settle.
    void dragTo(const std::string& path, eng::Vec3 to);

    int oneShots(const std::string& clip) const;

    mutable testing_support::TestWorld tw;
};

}  // namespace sorting_tests
