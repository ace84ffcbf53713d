#pragma once
// Reads configuration records. Each read loads the record by its resource path; a missing or broken
// asset is logged and yields the record defaults.
#include <string>

#include "engine/data/fields.h"
#include "engine/data/json.h"

namespace ov {

namespace detail {
/// Overwrites `record` with the members of the asset at `resourcePath`; false (logged) on failure.
bool readConfigurationInto(const std::string& resourcePath, const eng::FieldTable& table, void* record);
}  // namespace detail

template <class T>
T LoadConfiguration(const std::string& resourcePath) {
    T record;
    T fromAsset;
    if (detail::readConfigurationInto(resourcePath, eng::recordTable<T>(), &fromAsset)) record = fromAsset;
    return record;
}

/// The engine JSON of a record (every field, in declaration order).
template <class T>
eng::OrderedJson ToJson(const T& record) {
    eng::OrderedJson out = eng::OrderedJson::object();
    for (auto& field : eng::recordTable<T>().fields)
        out[field.key] = eng::OrderedJson::parse(field.write(&record).dump());
    return out;
}

}  // namespace ov
