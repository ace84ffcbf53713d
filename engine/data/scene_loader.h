#pragma once
// Builds objects from scene and template files.
//
// Scene file  (content/scenes/NAME.json):      { "version": 1, "objects": [ OBJECT, ... ] }
// Template    (content/templates/PATH.json):   { "version": 1, "root": OBJECT }
// OBJECT: { "id", "name", "tag", "active", "position": [x,y(,z)], "rotation": deg, "scale": [x,y] or s,
//           "components": [ { "type": "Name", "enabled": true, FIELD: VALUE, ... } ],
//           "children": [ OBJECT, ... ] }
// or a template instance: { "template": "tools/sponge", "id", "name", "position", ...,
//           "overrides": { "Child/Path" (or "" for the root): { "active", "name", "position", ...,
//                          "ComponentType": { FIELD: VALUE } } },
//           "components": [ extra components ], "children": [ extra children ] }
// References "#id" or "#id/Child/Path" name objects of the same file; an instance's own "id" names
// its root in the outer file. Errors name the file, the object and the field. A field registered as
// eng::Required must hold a value once the whole file (templates and overrides included) is built.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/codecs.h"
#include "engine/data/load_context.h"

namespace eng {

class Resources;
class TypeRegistry;

/// A template file as an asset, for fields that name what to instantiate.
class Template : public Asset {
public:
    static std::shared_ptr<Template> loadAsset(Resources& resources, const std::string& path);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class SceneLoader {
public:
    SceneLoader(World& world, Resources& resources, const TypeRegistry& registry)
        : world_(world), resources_(resources), registry_(registry) {}

    /// Builds "scenes/NAME.json" into a scene that is not live yet; nullptr with `error` on failure.
    std::unique_ptr<Scene> buildScene(const std::string& name, int buildIndex, std::string* error);
    std::unique_ptr<Scene> buildSceneFromJson(const Json& doc, const std::string& file, const std::string& name,
                                              int buildIndex, std::string* error);
    /// Instantiates "templates/PATH.json" under `parent` (or as a root of the active scene) and
    /// activates it; nullptr, logged, on failure.
    GameObject* instantiate(const std::string& templatePath, Transform* parent = nullptr, std::string* error = nullptr);

private:
    GameObject* buildObject(const Json& obj, Transform* parent, Scene& staging, LoadContext& ctx);
    GameObject* buildTemplate(const std::string& path, Transform* parent, Scene& staging, LoadContext& outer);
    void applyObjectKeys(GameObject& o, const Json& obj, LoadContext& ctx, bool forOverride);
    void addComponents(GameObject& o, const Json& list, LoadContext& ctx);
    void applyOverrides(GameObject& root, const Json& overrides, LoadContext& ctx);
    void buildChildren(GameObject& o, const Json& list, Scene& staging, LoadContext& ctx);
    /// Fails on the first required field left without a value. Run once on the finished tree, after
    /// every template's overrides and every reference are in, so an override may supply the value.
    void checkRequired(GameObject& o, const std::string& path, LoadContext& ctx) const;

    World& world_;
    Resources& resources_;
    const TypeRegistry& registry_;
    std::vector<std::string> templateStack_;
};

/// Copies an object tree (components through their field tables) and remaps every reference that
/// pointed inside the copy. The copy goes under `parent` (or to the active scene) and activates.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
/// Instantiates a template asset through the current world's loader.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);

}  // namespace eng
