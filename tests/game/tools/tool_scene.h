#pragma once
// A small level for the tool tests: a camera, the audio and haptic managers, and a level root whose
// LevelTasksManager runs one task object given as JSON (as level data would write it). Test art: a
// 1 x 1 unit cover sprite ("art/test/cover", 100 x 100 texels), a 0.2-unit square brush
// ("art/test/brush", 4 % of the cover per print) and a tool sprite; sounds "sounds/pick" and the
// short sounds "sounds/dirt" (DirtPick), "sounds/snip" (massClipper), "sounds/scrape" (waxClean),
// "sounds/clip" (nailCut), "sounds/sani" (Sanitizer), the 5-s sounds "sounds/comb" (hairComb) and
// "sounds/suck" (waterSuck), and "sounds/work" (for working-sound sources).
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/json.h"
#include "engine/platform/haptics.h"
#include "engine/scratch/scratch_surface.h"
#include "game/level/level_tasks_manager.h"
#include "support/test_world.h"

namespace tool_tests {

/// A scratch surface object: the cover sprite brushed at `brushPoint` with the test brush.
eng::Json surfaceJson(const std::string& id, eng::Vec2 at, const std::string& brushPoint);
/// A tool object with a 1 x 1 collider at `at`, a "Tip" child 0.4 up, and `component` on it.
eng::Json toolJson(const std::string& id, eng::Vec2 at, eng::Json component);

/// The task object "task": `controller` (reporting to the level) slides the tool "tool" in from
/// (6, -3) to kDest under its `holderKey`; the tool has a "Dirty" sprite child and a silent "Work"
/// sound source child. `surfaces` are further children.
const eng::Vec3 kDest{2, -3, 0};
constexpr const char* kTool = "Level/Task/tool";
eng::Json taskJson(const std::string& controller, const std::string& holderKey, eng::Json toolComponent,
                   eng::Json surfaces, eng::Json controllerExtra = eng::Json::object());

class ToolScene {
public:
    ToolScene();

    /// Loads the level around `task` (its id must be "task") plus `extra` root objects, and steps
    /// one frame so the task starts.
    void load(const eng::Json& task, const eng::Json& extra = eng::Json::array());
    template <class T>
    T* get(const std::string& path) const {
        eng::GameObject* o = tw.world().Find(path, true);
        return o ? o->GetComponent<T>() : nullptr;
    }
    eng::GameObject* object(const std::string& path) const { return tw.world().Find(path, true); }

    eng::Vec2 screenOf(eng::Vec3 world) const;
    /// Presses the object's centre and steps a frame.
    void press(const std::string& path);
    /// Moves the finger to a world point and steps a frame.
    void moveFingerTo(eng::Vec3 world);
    void release();
    /// Press and release without moving.
    void tap(const std::string& path);
    void run(float seconds) { tw.run(seconds); }

    /// Reports the level's LevelTasksManager has taken (its task index).
    int reports() const;
    int haptics(const std::string& kind) const;
    /// One-shots or plays of a clip recorded since the scene loaded.
    int played(const std::string& clip, bool oneShot) const;

    mutable testing_support::TestWorld tw;
    eng::LogCapture log;
};

}  // namespace tool_tests
