/*
 * Builds sprites from a PNG found through Resources plus an optional JSON sidecar, and turns a
 * sprite's float rect into whole pixels. loadAsset finds and decodes the picture, then hands it to
 * fromImage, which also takes pictures decoded ahead of time, so both routes apply the sidecar
 * alike.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace eng {

Sprite::Sprite(std::shared_ptr<Image> img, float ppu) : image(std::move(img)), pixelsPerUnit(ppu) {
    if (image) rect = {0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())};
}

PixelRegion Sprite::pixelRegion() const {
    if (!image) return {};
    // The corner is clamped first because the room left for the size depends on it: in an image
    // 100 wide, x 90.4 and w 20 become x 90 and w 10.
    int x = std::clamp(static_cast<int>(std::lround(rect.x)), 0, image->width());
    int y = std::clamp(static_cast<int>(std::lround(rect.y)), 0, image->height());
    int w = std::clamp(static_cast<int>(std::lround(rect.w)), 0, image->width() - x);
    int h = std::clamp(static_cast<int>(std::lround(rect.h)), 0, image->height() - y);
    return {x, y, w, h};
}

std::shared_ptr<Sprite> Sprite::loadAsset(Resources& resources, const std::string& path) {
    auto file = resources.find(path + ".png");
    // A missing PNG gives nullptr without a log line; only a picture that fails to decode is
    // reported.
    if (!file) return nullptr;
    std::string error;
    auto image = Image::loadFile(file->string(), &error);
    if (!image) {
        Log::error("sprite '" + path + "': " + error);
        return nullptr;
    }
    return fromImage(resources, path, std::move(image));
}

std::shared_ptr<Sprite> Sprite::fromImage(Resources& resources, const std::string& path, std::shared_ptr<Image> image) {
    auto sprite = std::make_shared<Sprite>(std::move(image));
    if (auto meta = resources.jsonFile(path + ".sprite.json")) {
        const Json& m = *meta;
        auto num = [&](const Json& v, float fallback) { return v.is_number() ? v.get<float>() : fallback; };
        if (m.contains("pivot") && m["pivot"].is_array() && m["pivot"].size() == 2)
            // Art sidecars measure the pivot from the top-left, y down, like the art tools do.
            sprite->pivot = {num(m["pivot"][0], 0.5f), 1.0f - num(m["pivot"][1], 0.5f)};
        // The floor of 1 keeps worldSize() from dividing by zero or a negative number.
        if (m.contains("pixelsPerUnit")) sprite->pixelsPerUnit = std::max(1.0f, num(m["pixelsPerUnit"], 100.0f));
        if (m.contains("border") && m["border"].is_array() && m["border"].size() == 4)
            for (int i = 0; i < 4; ++i) sprite->border[i] = num(m["border"][static_cast<std::size_t>(i)], 0.0f);
    }
    return sprite;
}

}  // namespace eng
