/*
 * Turns scene and template JSON into trees of game objects, and copies live trees. Scenes and
 * single templates both go through buildObject, which recurses for children and calls
 * buildTemplate for nested templates. New objects sit in a staging Scene until the build has
 * succeeded, so a failure part way adds nothing to the active scene. A LoadContext goes down with
 * the calls, holding the place for error text and the ids that references are resolved against.
 * Copying a live tree uses no JSON: one pass builds the objects, a second fills their fields.
 */
#include "engine/data/scene_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/data_strings.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"

namespace eng {
namespace {
constexpr int kFileVersion = 1;
// Counts templates open at once: with 16 on the stack, opening a 17th fails even if no path
// repeats.
constexpr std::size_t kMaxTemplateDepth = 16;

// Relies on fail throwing, so the version is read as an integer only once it is known to be one.
// With kFileVersion at 1, a file marked 2 is refused.
void checkVersion(const Json& doc, LoadContext& ctx) {
    if (!doc.is_object()) ctx.fail("the file is not a JSON object");
    if (!doc.contains("version") || !doc["version"].is_number_integer()) ctx.fail("missing \"version\"");
    if (doc["version"].get<int>() > kFileVersion)
        ctx.fail("version " + std::to_string(doc["version"].get<int>()) + " is newer than this game reads");
}

const std::vector<std::string> kObjectKeys = {"id",    "name",       "tag",      "active",   "position", "rotation",
                                              "scale", "components", "children", "template", "overrides"};
}  // namespace

// Checks only that the file exists and keeps the path. The JSON is not parsed here, so a broken
// template shows up when it is instantiated.
std::shared_ptr<Template> Template::loadAsset(Resources& resources, const std::string& path) {
    if (!resources.find("templates/" + path + ".json")) return nullptr;
    auto t = std::make_shared<Template>();
    t->path_ = path;
    return t;
}

std::unique_ptr<Scene> SceneLoader::buildScene(const std::string& name, int buildIndex, std::string* error) {
    std::string file = "scenes/" + name + ".json";
    std::string readError;
    auto doc = resources_.jsonFile(file, &readError);
    if (!doc) {
        if (error) *error = "scene '" + name + "': " + readError;
        return nullptr;
    }
    return buildSceneFromJson(*doc, file, name, buildIndex, error);
}

// Failures inside the try arrive as exceptions and leave as nullptr plus the message in error. The
// objects of the file share one id scope, so an id may appear once in the whole tree; templates
// bring their own scope.
std::unique_ptr<Scene> SceneLoader::buildSceneFromJson(const Json& doc, const std::string& file,
                                                       const std::string& name, int buildIndex, std::string* error) {
    auto scene = std::make_unique<Scene>(name, buildIndex);
    // Assets named in the data start loading now, alongside the build, which waits for each it uses.
    resources_.prefetch(dataStrings(doc, resources_));
    LoadContext ctx(file, &resources_, &registry_);
    ctx.scope = std::make_shared<IdScope>();
    try {
        checkVersion(doc, ctx);
        if (!doc.contains("objects") || !doc["objects"].is_array()) ctx.fail("missing \"objects\" list");
        for (auto& obj : doc["objects"]) buildObject(obj, nullptr, *scene, ctx);
        // Waits for the last object, because a field may refer to one that comes later in the
        // list. The required check follows, since a resolved reference may be what fills a
        // required field.
        ctx.resolveAll();
        for (auto& root : scene->roots()) checkRequired(*root, root->name(), ctx);
    } catch (const std::exception& e) {
        resources_.settlePending();
        if (error) *error = e.what();
        return nullptr;  // the staged objects go with the scene, never having woken
    }
    resources_.settlePending();
    return scene;
}

// The staging scene is a local, so attach has to take the root out of it before the return. On
// failure the half-built objects go with it.
GameObject* SceneLoader::instantiate(const std::string& templatePath, Transform* parent, std::string* error) {
    Scene staging("staging", -1);
    LoadContext ctx("templates/" + templatePath + ".json", &resources_, &registry_);
    ctx.scope = std::make_shared<IdScope>();
    GameObject* root = nullptr;
    try {
        root = buildTemplate(templatePath, nullptr, staging, ctx);
        ctx.resolveAll();
        checkRequired(*root, root->name(), ctx);
    } catch (const std::exception& e) {
        Log::error(cat("cannot instantiate '", templatePath, "': ", e.what()));
        if (error) *error = e.what();
        return nullptr;
    }
    world_.attach(root, parent);
    return root;
}

// The outer context only reports that the template cannot be opened, naming the object that asked
// for it. The contents are read with a fresh context, so two instances of one template can use the
// same ids without clashing.
GameObject* SceneLoader::buildTemplate(const std::string& path, Transform* parent, Scene& staging, LoadContext& outer) {
    // The stack holds the templates being built right now: box including lid including box fails
    // at the second box, while two siblings may both use box, as the first is popped before the
    // second starts.
    if (std::find(templateStack_.begin(), templateStack_.end(), path) != templateStack_.end() ||
        templateStack_.size() >= kMaxTemplateDepth)
        outer.fail("template '" + path + "' includes itself");
    std::string file = "templates/" + path + ".json";
    std::string readError;
    auto doc = resources_.jsonFile(file, &readError);
    if (!doc) outer.fail("template '" + path + "': " + readError);

    LoadContext ctx(file, &resources_, &registry_);
    ctx.scope = std::make_shared<IdScope>();
    templateStack_.push_back(path);
    // Pops on a throw as well. Otherwise a loader used again after a failure would refuse this
    // path as including itself.
    struct Pop {
        std::vector<std::string>& s;
        ~Pop() { s.pop_back(); }
    } pop{templateStack_};
    checkVersion(*doc, ctx);
    if (!doc->contains("root") || !(*doc)["root"].is_object()) ctx.fail("missing \"root\" object");
    GameObject* root = buildObject((*doc)["root"], parent, staging, ctx);
    // The template's own references are settled here, before the caller applies overrides. Those
    // are read with the caller's context, so "#id" in an override means an id of the outer file.
    ctx.resolveAll();
    return root;
}

// With no parent the object becomes a root of the staging scene. Overrides follow the instance's
// own keys, so a position given for "" beats the one beside "template". They come before the extra
// components and children, so they reach only what the template built.
GameObject* SceneLoader::buildObject(const Json& obj, Transform* parent, Scene& staging, LoadContext& ctx) {
    std::string outerPath = ctx.objectPath;
    if (!obj.is_object()) ctx.fail("an object must be a JSON object");
    std::string name = obj.contains("name") && obj["name"].is_string() ? obj["name"].get<std::string>()
                       : obj.contains("id") && obj["id"].is_string()   ? obj["id"].get<std::string>()
                                                                       : "Object";
    ctx.objectPath = outerPath.empty() ? name : outerPath + "/" + name;
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
            ctx.fail("unknown key '" + it.key() + "'");

    GameObject* o = nullptr;
    if (obj.contains("template")) {
        if (!obj["template"].is_string()) ctx.fail("\"template\" must be a path");
        o = buildTemplate(obj["template"].get<std::string>(), parent, staging, ctx);
        // Without a "name" key the instance keeps the name of the template's root; the fallback
        // name then serves only the error path.
        if (obj.contains("name")) o->setName(name);
    } else {
        o = parent ? world_.CreateObject(name, parent) : world_.CreateDetached(name, staging);
    }
    if (obj.contains("id")) {
        if (!obj["id"].is_string()) ctx.fail("\"id\" must be a text");
        std::string id = obj["id"].get<std::string>();
        if (!ctx.scope->ids.emplace(id, o).second) ctx.fail("duplicate id '" + id + "'");
        o->setDataId(id);
    }
    applyObjectKeys(*o, obj, ctx, false);
    if (obj.contains("overrides")) applyOverrides(*o, obj["overrides"], ctx);
    if (obj.contains("components")) addComponents(*o, obj["components"], ctx);
    if (obj.contains("children")) buildChildren(*o, obj["children"], staging, ctx);
    ctx.objectPath = outerPath;
    return o;
}

// Keys that are absent leave the object as it is, which is how template values survive. The field
// name is set around each read so a codec failure can name it. Only overrides read "name" here,
// since buildObject has already applied it.
void SceneLoader::applyObjectKeys(GameObject& o, const Json& obj, LoadContext& ctx, bool forOverride) {
    auto read = [&](const char* key, auto& value) {
        ctx.field = key;
        FieldCodec<std::decay_t<decltype(value)>>::read(obj[key], value, ctx);
        ctx.field.clear();
    };
    Transform* t = o.transform();
    if (forOverride && obj.contains("name")) {
        std::string name;
        read("name", name);
        o.setName(name);
    }
    if (obj.contains("tag")) {
        std::string tag;
        read("tag", tag);
        o.setTag(tag);
    }
    if (obj.contains("active")) {
        bool active = true;
        read("active", active);
        o.SetActive(active);
    }
    if (obj.contains("position")) {
        Vec3 p;
        read("position", p);
        t->setLocalPosition(p);
    }
    if (obj.contains("rotation")) {
        float r = 0;
        read("rotation", r);
        t->setLocalEulerZ(r);
    }
    if (obj.contains("scale")) {
        // 2 gives (2, 2, 1), [2, 3] gives (2, 3, 1), and only a list of three sets z.
        if (obj["scale"].is_number()) {
            float s = obj["scale"].get<float>();
            t->setLocalScale({s, s, 1});
        } else {
            Vec3 s;
            read("scale", s);
            t->setLocalScale({s.x, s.y, obj["scale"].size() == 3 ? s.z : 1.0f});
        }
    }
}

void SceneLoader::addComponents(GameObject& o, const Json& list, LoadContext& ctx) {
    if (!list.is_array()) ctx.fail("\"components\" must be a list");
    for (auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) ctx.fail("a component needs a \"type\"");
        std::string type = c["type"].get<std::string>();
        const TypeInfo* info = registry_.find(type);
        if (!info) ctx.fail("unknown component type '" + type + "'");
        Component* comp = o.addComponent(info->create());
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean()) ctx.fail("\"enabled\" must be true or false");
            comp->setEnabled(c["enabled"].get<bool>());
        }
        // The suffix makes an error point at "Box/Lid (Button)" rather than just the object. It is
        // taken off again before the next component.
        std::string outer = ctx.objectPath;
        ctx.objectPath += " (" + type + ")";
        info->table.read(info->self(comp), c, ctx, {"type", "enabled"});
        ctx.objectPath = outer;
    }
}

void SceneLoader::applyOverrides(GameObject& root, const Json& overrides, LoadContext& ctx) {
    if (!overrides.is_object()) ctx.fail("\"overrides\" must map paths to changes");
    static const std::vector<std::string> objectKeys = {"name", "tag", "active", "position", "rotation", "scale"};
    std::string outer = ctx.objectPath;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        Transform* t = it.key().empty() ? root.transform() : root.transform()->Find(it.key());
        ctx.objectPath = outer + "/" + it.key();
        if (!t) ctx.fail("override path matches no object of the template");
        const Json& change = it.value();
        if (!change.is_object()) ctx.fail("an override must be an object");
        GameObject& target = *t->gameObject();
        applyObjectKeys(target, change, ctx, true);
        // A key that is not an object key is taken as a component type name. The first component
        // of that type gets the change, so a second one of the same type cannot be reached.
        for (auto f = change.begin(); f != change.end(); ++f) {
            if (std::find(objectKeys.begin(), objectKeys.end(), f.key()) != objectKeys.end()) continue;
            Component* comp = nullptr;
            const TypeInfo* info = nullptr;
            for (auto& c : target.components()) {
                const TypeInfo* ti = registry_.of(*c);
                if (ti && ti->name == f.key()) {
                    comp = c.get();
                    info = ti;
                    break;
                }
            }
            if (!comp) ctx.fail("no component '" + f.key() + "' to override");
            if (!f.value().is_object()) ctx.fail("a component override must be an object");
            if (f.value().contains("enabled")) comp->setEnabled(f.value()["enabled"].get<bool>());
            info->table.read(info->self(comp), f.value(), ctx, {"enabled"});
        }
    }
    ctx.objectPath = outer;
}

// Carries its own path, because buildObject has put the context's path back by now. Components of
// unregistered types have no field table and are skipped.
void SceneLoader::checkRequired(GameObject& o, const std::string& path, LoadContext& ctx) const {
    for (auto& c : o.components()) {
        const TypeInfo* info = registry_.of(*c);
        if (!info) continue;
        if (auto missing = info->table.firstMissing(info->self(c.get()))) {
            ctx.objectPath = path + " (" + info->name + ")";
            ctx.field = *missing;
            ctx.fail("required field has no value");
        }
    }
    for (auto* child : o.transform()->children())
        checkRequired(*child->gameObject(), path + "/" + child->gameObject()->name(), ctx);
}

void SceneLoader::buildChildren(GameObject& o, const Json& list, Scene& staging, LoadContext& ctx) {
    if (!list.is_array()) ctx.fail("\"children\" must be a list");
    for (auto& child : list) buildObject(child, o.transform(), staging, ctx);
}

namespace {
// First pass of a copy: builds the objects and pairs each source component with its still unfilled
// copy. Fields wait for Instantiate, because one may refer to an object further on in the tree and
// the map is complete only after the whole walk.
void cloneTree(const GameObject& from, GameObject& to, CloneContext& map,
               std::vector<std::pair<const Component*, Component*>>& pairs, const TypeRegistry& registry, World& world,
               Scene& staging) {
    map.objects[&from] = &to;
    to.setTag(from.tag());
    to.setDataId(from.dataId());
    Transform* ft = from.transform();
    Transform* tt = to.transform();
    tt->setLocalPosition(ft->localPosition());
    tt->setLocalEulerZ(ft->localEulerZ());
    tt->setLocalScale(ft->localScale());
    for (auto& c : from.components()) {
        if (dynamic_cast<const Transform*>(c.get())) continue;
        const TypeInfo* info = registry.of(*c);
        if (!info) {
            Log::error(
                cat("instantiate: '", from.path(), "' has a component type that is not registered; it is not copied"));
            continue;
        }
        Component* copy = to.addComponent(info->create());
        copy->setEnabled(c->enabled());
        pairs.emplace_back(c.get(), copy);
    }
    for (auto* child : ft->children()) {
        GameObject* src = child->gameObject();
        // A child about to be destroyed gets neither a copy nor a map entry.
        if (src->destroyPending()) continue;
        GameObject* dst = world.CreateObject(src->name(), tt);
        dst->SetActive(src->activeSelf());
        cloneTree(*src, *dst, map, pairs, registry, world, staging);
    }
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    World& world = World::current();
    const TypeRegistry& registry = world.require<TypeRegistry>();
    Scene staging("staging", -1);
    GameObject* root = world.CreateDetached(original.name(), staging);
    root->SetActive(original.activeSelf());
    CloneContext map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    cloneTree(original, *root, map, pairs, registry, world, staging);
    // Second pass, with every copied object now in the map. The type lookup cannot come back
    // empty, as cloneTree pairs only registered components. Attaching comes last so the objects go
    // live with their fields filled.
    for (auto& [src, dst] : pairs) {
        const TypeInfo* info = registry.of(*src);
        info->table.copy(info->self(const_cast<Component*>(src)), info->self(dst), map);
    }
    world.attach(root, parent);
    return root;
}

// A loader made for each call starts with an empty template stack.
GameObject* Instantiate(const Template& original, Transform* parent) {
    World& world = World::current();
    SceneLoader loader(world, world.require<Resources>(), world.require<TypeRegistry>());
    return loader.instantiate(original.path(), parent);
}

}  // namespace eng
