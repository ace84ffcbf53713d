/*
 * Resolves font names to loaded fonts, reading the JSON catalogue on the first lookup that needs
 * it. font() tries the candidate paths in order through open(), with the fallback file last, and
 * remembers the outcome per name. Fonts are also shared per file, so two names that lead to one
 * file use the same Font and glyph atlases.
 */
#include "engine/ui/font_library.h"

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace eng::ui {

void FontLibrary::readCatalogue() {
    // Set ahead of the early returns, so a missing or malformed catalogue is read and reported
    // once.
    catalogueRead_ = true;
    std::string error;
    auto doc = resources_ ? resources_->jsonFile("resources/Fonts/fonts.json", &error) : nullptr;
    if (!doc) {
        Log::warning("font catalogue resources/Fonts/fonts.json: " + (error.empty() ? "no resources" : error) +
                     "; using " + kFallbackFile);
        return;
    }
    const Json* fonts = doc->is_object() && doc->contains("fonts") ? &(*doc)["fonts"] : nullptr;
    if (!fonts || !fonts->is_object()) {
        Log::error("font catalogue resources/Fonts/fonts.json: expected \"fonts\": {name: [paths]}");
        return;
    }
    for (auto& [name, list] : fonts->items()) {
        if (!list.is_array()) {
            Log::error("font catalogue: '" + name + "' should list font files");
            continue;
        }
        for (auto& path : list)
            if (path.is_string()) candidates_[name].push_back(path.get<std::string>());
    }
}

std::shared_ptr<Font> FontLibrary::open(const std::string& path, std::string* error) {
    // A path the resources cannot find is tried as written. The resolved name is the cache key.
    std::string file = path;
    if (!path.empty() && path[0] != '/' && resources_)
        if (auto found = resources_->find(path)) file = found->string();
    if (auto it = byFile_.find(file); it != byFile_.end()) return it->second;
    auto font = Font::loadFile(file, error);
    if (font) byFile_[file] = font;
    return font;
}

Font* FontLibrary::font(const std::string& name) {
    // A remembered null returns here too, so a failed name is neither retried nor logged again.
    if (auto it = byName_.find(name); it != byName_.end()) return it->second.get();
    if (!catalogueRead_) readCatalogue();
    std::string key = candidates_.count(name) ? name : "main";
    if (key != name) {
        // This branch is never entered for "main" itself, so the recursion is one level deep.
        Font* main = font("main");
        // path() is the key open() stored the font under, so this finds its shared owner.
        byName_[name] = main ? byFile_[main->path()] : nullptr;
        if (!candidates_.empty()) Log::warning("font '" + name + "' is not in the font catalogue; using 'main'");
        return main;
    }
    // Empty when "main" has no catalogue entry, which leaves just the fallback file.
    std::vector<std::string> tried = candidates_[key];
    tried.push_back(kFallbackFile);
    std::string errors;
    std::shared_ptr<Font> found;
    for (auto& path : tried) {
        std::string error;
        if ((found = open(path, &error))) break;
        errors += (errors.empty() ? "" : "; ") + error;
    }
    if (!found) Log::error("font '" + name + "': no usable font file (" + errors + "); texts are not drawn");
    byName_[name] = found;
    return found.get();
}

}  // namespace eng::ui
