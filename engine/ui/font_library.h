#pragma once
// Fonts by name. content/resources/Fonts/fonts.json lists candidate files per name, tried in order:
//   {"version": 1, "fonts": {"main": ["/usr/share/fonts/.../Quicksand-Bold.ttf", ...], "body": [...]}}
// Paths are absolute or content-relative. An unknown name uses "main"; without a usable catalogue
// or file the library falls back to DejaVu Sans Bold.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/font.h"

namespace eng {
class Resources;
}

namespace eng::ui {

class FontLibrary {
public:
    explicit FontLibrary(Resources* resources) : resources_(resources) {}

    /// The font for `name`; nullptr (logged once per name) when no candidate file can be read.
    Font* font(const std::string& name);

    static constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    void readCatalogue();
    std::shared_ptr<Font> open(const std::string& path, std::string* error);

    Resources* resources_;
    bool catalogueRead_ = false;
    std::unordered_map<std::string, std::vector<std::string>> candidates_;
    std::unordered_map<std::string, std::shared_ptr<Font>> byName_;  // null: nothing usable
    std::unordered_map<std::string, std::shared_ptr<Font>> byFile_;
};

}  // namespace eng::ui
