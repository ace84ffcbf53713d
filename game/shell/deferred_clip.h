#pragma once
// A sound named in data ("sounds/uiClick") that decodes on a background thread, so a scene holding
// the whole clip table (two long music loops among them) loads without waiting for it. The first
// play of a clip waits only if its decode is still running. A missing or broken file is logged and
// plays nothing.
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/data/codecs.h"

namespace glowcare {

class DeferredClip {
public:
    struct Decoded {
        std::shared_ptr<eng::AudioClip> clip;
        std::string error;
    };

    DeferredClip() = default;
    /// Queues `file` for decoding; `path` is the name the data gave.
    DeferredClip(std::string path, const std::filesystem::path& file);
    /// A named sound whose file is missing: it plays nothing.
    explicit DeferredClip(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    /// The decoded clip, waiting for it if needed; nullptr (logged once) when it could not be decoded.
    std::shared_ptr<eng::AudioClip> get() const;
    /// Whether get() would return without waiting.
    bool ready() const;

private:
    std::string path_;
    std::shared_future<Decoded> decoded_;
    std::shared_ptr<bool> reported_ = std::make_shared<bool>(false);
};

}  // namespace glowcare

namespace eng {
template <>
struct FieldCodec<glowcare::DeferredClip> {
    static void read(const Json& j, glowcare::DeferredClip& v, LoadContext& ctx);
    static Json write(const glowcare::DeferredClip& v) { return v.path(); }
    static void copy(const glowcare::DeferredClip& from, glowcare::DeferredClip& to, const CloneContext&) { to = from; }
};
}  // namespace eng
