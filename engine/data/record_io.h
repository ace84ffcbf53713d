#pragma once
// Records read from and written to text outside scenes (stored progress, configuration files),
// through the same field tables as components.
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace eng {

/// Reads `object` into the record: a required field that is missing, a bad value or (unless the
/// context skips them) an unknown field throws LoadError naming the field.
void readRecord(const FieldTable& table, void* self, const Json& object, LoadContext& ctx);

/// The record as JSON with its keys in table order, nested records too: a stored text keeps the
/// order it has always been written in.
OrderedJson writeRecordInOrder(const FieldTable& table, const void* self);

/// The dotted key of every field that is not itself a record ("firebase.remoteConfig.fetch"), in
/// table order.
std::vector<std::string> fieldKeys(const FieldTable& table);

}  // namespace eng
