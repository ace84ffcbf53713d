#pragma once
// What field readers need while a scene or template file is being built: where they are (for error
// messages), how to resolve "#id/child/path" references once every object exists, and the resources.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/json.h"

namespace eng {

class GameObject;
class Component;
class Resources;
class TypeRegistry;

/// Thrown for data that cannot be loaded; the loader adds file, object and field and reports it.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The ids of one file (a scene or one template instance).
struct IdScope {
    std::unordered_map<std::string, GameObject*> ids;
    /// Resolves "#id", "#id/Child/Path" or "#/RootName/Child": nullptr when nothing matches.
    GameObject* resolve(const std::string& ref) const;
};

class LoadContext {
public:
    LoadContext(std::string file, Resources* resources, const TypeRegistry* registry)
        : file_(std::move(file)), resources_(resources), registry_(registry) {}

    const std::string& file() const { return file_; }
    Resources* resources() const { return resources_; }
    const TypeRegistry* registry() const { return registry_; }

    /// Where errors point: set by the loader as it walks objects and fields.
    std::string objectPath;
    std::string field;
    /// Where inside the field: the entries of numbered lists ("curve 2: key 0: "), said before the message.
    std::string within;
    std::shared_ptr<IdScope> scope;

    /// Records from outside a scene: a stored record of another version may carry members this one
    /// does not know (skipped when set); a configuration file reports a field it cannot read through
    /// `keepGoing` (set) and the field keeps its value while the rest is read.
    bool skipUnknownFields = false;
    std::function<void(const std::string& problem)> keepGoing;
    /// A hand-written record file reports a key it does not know as "unknown key 'x'" at the record
    /// that holds it, rather than as an unknown field.
    bool namesUnknownKeys = false;

    /// "file: object 'path', field 'x': message", the parts that are set.
    std::string where(const std::string& message) const;
    [[noreturn]] void fail(const std::string& message) const { throw LoadError(where(message)); }
    /// A problem that does not stop the load (a missing asset): logged as an error.
    void warn(const std::string& message) const;

    /// Queues a reference to be resolved when all objects of the file exist.
    void resolveLater(const std::string& ref, std::function<void(GameObject*)> assign);
    /// Resolves every queued reference; throws LoadError for one that matches nothing.
    void resolveAll();

private:
    struct Pending {
        std::string ref;
        std::string objectPath;
        std::string field;
        std::string within;
        std::shared_ptr<IdScope> scope;
        std::function<void(GameObject*)> assign;
    };
    std::string file_;
    Resources* resources_;
    const TypeRegistry* registry_;
    std::vector<Pending> pending_;
};

/// Maps originals to copies while an object tree is instantiated.
struct CloneContext {
    std::unordered_map<const GameObject*, GameObject*> objects;
    GameObject* remap(GameObject* original) const {
        auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    }
    Component* remap(Component* original) const;
};

}  // namespace eng
