/*
 * Builds a world with the engine's systems and a private temporary content folder, then drives it
 * by hand: time advances only through step and run, and input comes from the pointer calls. The
 * accessors look their systems up in the world, so the constructor installs those before it adds
 * the folder and registers types.
 */
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/prefs.h"
#include "engine/data/reference_guard.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_setup.h"
#include "engine/input/pointer.h"
#include "game/game_setup.h"
#include "monetization/sdk_setup.h"
#include "support/tap_task.h"

namespace testing_support {
namespace {
std::filesystem::path makeTempDir() {
    // The process id keeps parallel test executables apart, and the counter keeps worlds within
    // one process apart.
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("glowcare-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so files left by an earlier run could otherwise show up in this
    // test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestWorld::TestWorld(bool registerGame) : contentDir_(makeTempDir()) {
    eng::EngineOptions options;
    options.headless = true;
    eng::installEngineSystems(world_, options);
    // Put in front so that a test's file is found before another of the same path.
    resources().addRootFront(contentDir_);
    if (registerGame) {
        ov::registerSdkTypes(registry());
        glowcare::registerGameTypes(registry());
        registry().add<TapTask>("TapTask");
    }
    // A reference field left pointing at a destroyed object fails the test that destroyed it.
    world_.addSystem<eng::ReferenceGuard>(registry(), [this](const std::string& message) {
        // Looked up at each message, so reportDanglingTo can be called after construction.
        if (danglingReport_)
            danglingReport_(message);
        else
            ADD_FAILURE() << message;
    });
}

TestWorld::~TestWorld() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which would end the
    // process from a destructor.
    std::filesystem::remove_all(contentDir_, ec);
}

eng::TypeRegistry& TestWorld::registry() { return world_.require<eng::TypeRegistry>(); }
eng::Prefs& TestWorld::prefs() { return world_.require<eng::Prefs>(); }
eng::Resources& TestWorld::resources() { return world_.require<eng::Resources>(); }
eng::PointerDevice& TestWorld::pointer() { return world_.require<eng::PointerDevice>(); }

void TestWorld::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_.step(dt);
}

void TestWorld::run(float seconds) {
    // Rounds to the nearest frame: 0.03 s gives 1.8 + 0.5 = 2.3, so 2 frames, and less than half a
    // frame gives none.
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    step(frames);
}

eng::Scene& TestWorld::loadSceneJson(const std::string& json, const std::string& name) {
    eng::SceneLoader loader(world_, resources(), registry());
    std::string error;
    auto scene = loader.buildSceneFromJson(eng::Json::parse(json), name + ".json", name, -1, &error);
    if (!scene) {
        ADD_FAILURE() << "scene did not load: " << error;
        // The failure is already recorded; the current scene stays active and gives the caller a
        // valid reference.
        return world_.activeScene();
    }
    world_.switchScene(std::move(scene));
    return world_.activeScene();
}

void TestWorld::writeContent(const std::string& relative, const std::string& text) {
    auto path = contentDir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller goes on; an existing file is replaced.
    std::ofstream(path) << text;
}

void TestWorld::press(float x, float y) { pointer().press({x, y}); }
void TestWorld::moveTo(float x, float y) { pointer().move({x, y}); }
void TestWorld::release() { pointer().release(); }

}  // namespace testing_support
