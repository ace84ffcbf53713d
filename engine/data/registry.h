#pragma once
// The explicit list of component types the data may name, with their field tables and the methods
// that buttons and animation events may call.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/data/fields.h"

namespace eng {

struct TypeInfo {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component*)> self;  // the component as its own type, for the field table
    FieldTable table;
    std::vector<const TypeInfo*> bases;  // registered types whose fields and methods it shares
};

class TypeRegistry : public System {
public:
    template <class T>
    TypeInfo& add(const std::string& name) {
        auto info = std::make_unique<TypeInfo>(TypeInfo{name,
                                                        typeid(T),
                                                        [] { return std::make_unique<T>(); },
                                                        [](Component* c) -> void* { return static_cast<T*>(c); },
                                                        {},
                                                        {}});
        if constexpr (HasFields<T>) T::fields(Fields<T>(info->table, [](void* p) { return static_cast<T*>(p); }));
        TypeInfo& ref = *info;
        byName_[name] = info.get();
        byType_[typeid(T)] = info.get();
        types_.push_back(std::move(info));
        return ref;
    }
    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* of(const Component& c) const { return find(typeid(c)); }
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

    /// Calls a registered method on a component; logs and returns false when there is none.
    bool invoke(Component& target, const std::string& method, const CallArg& arg) const;
    /// Calls the method on every component of the object that has it (animation events).
    bool sendMessage(GameObject& target, const std::string& method, const CallArg& arg) const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace eng
