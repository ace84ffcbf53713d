/*
 * Reads and writes whole records by walking their field tables, with no knowledge of the record
 * types. Reading checks the required fields before it lets the table fill the record. Writing lets
 * the table build the JSON and then rebuilds it in table order. Nested tables are followed by
 * recursion.
 */
#include "engine/data/record_io.h"

namespace eng {
namespace {

// A list passes its table on to each element. Without a table the value is copied as it stands.
OrderedJson inTableOrder(const Json& value, const FieldTable* table) {
    if (table && value.is_array()) {
        OrderedJson out = OrderedJson::array();
        for (auto& e : value) out.push_back(inTableOrder(e, table));
        return out;
    }
    if (!table || !value.is_object()) return OrderedJson(value);
    OrderedJson out = OrderedJson::object();
    // Only keys named by the table are carried over, and a field the table left out of its output
    // stays out.
    for (auto& f : table->fields)
        if (value.contains(f.key)) out[f.key] = inTableOrder(value[f.key], f.nested ? f.nested() : nullptr);
    return out;
}

// A nested record adds its own key to the prefix instead of being listed: field "a" holding "b"
// and "c" yields "a.b" and "a.c".
void collectKeys(const FieldTable& table, const std::string& prefix, std::vector<std::string>& out) {
    for (auto& f : table.fields) {
        std::string key = prefix.empty() ? f.key : prefix + "." + f.key;
        if (f.nested)
            collectKeys(*f.nested(), key, out);
        else
            out.push_back(key);
    }
}

}  // namespace

void readRecord(const FieldTable& table, void* self, const Json& object, LoadContext& ctx) {
    if (!object.is_object()) ctx.fail("expected an object");
    for (auto& f : table.fields)
        if (f.required && !object.contains(f.key)) ctx.fail("required field '" + f.key + "' is missing");
    table.read(self, object, ctx, {});
}

OrderedJson writeRecordInOrder(const FieldTable& table, const void* self) {
    return inTableOrder(table.write(self), &table);
}

std::vector<std::string> fieldKeys(const FieldTable& table) {
    std::vector<std::string> out;
    collectKeys(table, "", out);
    return out;
}

}  // namespace eng
