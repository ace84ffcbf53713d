#pragma once
// A headless world for unit tests: every engine system, an in-memory preference store, a fixed
// frame step, injected pointer input, and an optional private content folder for test files.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/data/json.h"

namespace eng {
class Prefs;
class Resources;
class TypeRegistry;
class PointerDevice;
}  // namespace eng

namespace testing_support {

class TestWorld {
public:
    /// `registerGame` also registers the game's and the SDK's component types.
    explicit TestWorld(bool registerGame = true);
    ~TestWorld();

    eng::World& world() { return world_; }
    eng::TypeRegistry& registry();
    eng::Prefs& prefs();
    eng::Resources& resources();
    eng::PointerDevice& pointer();

    /// Steps `frames` frames of `dt` seconds each (real time; scaled by the time scale).
    void step(int frames = 1, float dt = 1.0f / 60.0f);
    /// Steps frames of 1/60 s until `seconds` have passed in real time.
    void run(float seconds);

    eng::GameObject* create(const std::string& name, eng::Transform* parent = nullptr) {
        return world_.CreateObject(name, parent);
    }
    /// Loads a scene from JSON text and switches to it now; fails the test on a load error.
    eng::Scene& loadSceneJson(const std::string& json, const std::string& name = "Test");
    /// Writes a file under this world's private content folder ("templates/x.json").
    void writeContent(const std::string& relative, const std::string& text);
    const std::filesystem::path& contentDir() const { return contentDir_; }
    /// A destroy that leaves a reference field pointing at the destroyed object fails the test;
    /// tests of that check take the messages here instead.
    void reportDanglingTo(std::function<void(const std::string&)> report) { danglingReport_ = std::move(report); }

    // Pointer in reference screen pixels.
    void press(float x, float y);
    void moveTo(float x, float y);
    void release();

private:
    eng::World world_;
    std::filesystem::path contentDir_;
    std::function<void(const std::string&)> danglingReport_;
};

}  // namespace testing_support
