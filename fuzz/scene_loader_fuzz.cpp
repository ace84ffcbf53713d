// Scene and template files: an input with a "root" object is a template (written to a content
// folder and instantiated from a scene, as the game's scenes instantiate theirs); any other input
// is a scene. The shipped content stays reachable, so inputs may name its templates and assets.
#include <cstdint>

#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_setup.h"
#include "fuzz/fuzz_input.h"
#include "game/game_setup.h"
#include "monetization/sdk_setup.h"

namespace {

struct Loader {
    eng::World world;
    std::filesystem::path content = fuzzing::scratchDir() / "content";
    Loader() {
        eng::EngineOptions options;
        options.headless = true;
        options.dataDir = fuzzing::scratchDir() / "data";
        eng::installEngineSystems(world, options);
        resources().addRootFront(content);
        ov::registerSdkTypes(world.require<eng::TypeRegistry>());
        glowcare::registerGameTypes(world.require<eng::TypeRegistry>());
    }
    eng::Resources& resources() { return world.require<eng::Resources>(); }
    void build(const eng::Json& doc) {
        eng::SceneLoader loader(world, resources(), world.require<eng::TypeRegistry>());
        std::string error;
        loader.buildSceneFromJson(doc, "fuzz.json", "Fuzz", -1, &error);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (fuzzing::nestsDeeperThan(data, size)) return -1;
    fuzzing::quietLog();
    static Loader loader;
    eng::Json doc = eng::Json::parse(fuzzing::text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    if (doc.is_object() && doc.contains("root")) {
        fuzzing::writeBytes(loader.content / "templates" / "fuzz" / "input.json", data, size);
        loader.build(eng::Json{{"version", 1}, {"objects", {{{"template", "fuzz/input"}}}}});
    } else {
        loader.build(doc);
    }
    // Each input starts from the files on the disk, not from what the last one left in the caches.
    loader.resources().unloadUnused();
    return 0;
}
