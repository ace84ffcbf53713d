/*
 * Finds content files under an ordered list of root folders and keeps parsed JSON and loaded
 * assets in shared caches. An asset request goes through the cache, then through work that a
 * prefetcher left pending, and only then to the loader. Failed loads are not cached, so a later
 * request tries again. Cached entries stay until unloadUnused() finds that nobody else holds them.
 */
#include "engine/data/resources.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/json_limits.h"

namespace eng {

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

// The order is the priority, because find() takes the first root that has the file: the
// environment variable, the folders near the executable, then the two built-in paths.
std::vector<std::filesystem::path> Resources::defaultRoots() {
    std::vector<std::filesystem::path> roots;
    std::error_code ec;
    if (const char* env = std::getenv("GLOWCARE_CONTENT")) roots.emplace_back(env);
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        roots.push_back(exe.parent_path() / "content");
        roots.push_back(exe.parent_path().parent_path() / "content");
    }
    roots.emplace_back(GLOWCARE_BUILD_CONTENT);
    roots.emplace_back(GLOWCARE_SOURCE_CONTENT);
    std::vector<std::filesystem::path> unique;
    for (auto& r : roots) {
        // Folders that do not exist are dropped, and the rest are compared in canonical form, so a
        // folder reached by two routes is searched once, at its earlier place.
        if (!std::filesystem::is_directory(r, ec)) continue;
        auto canon = std::filesystem::weakly_canonical(r, ec);
        if (std::find(unique.begin(), unique.end(), canon) == unique.end()) unique.push_back(canon);
    }
    return unique;
}

std::optional<std::filesystem::path> Resources::find(const std::string& relative) const {
    // Keeps lookups below the roots. A leading slash matters because joining an absolute path
    // replaces the root altogether. The ".." test covers the whole text, so a name such as
    // "a..b.json" is refused too.
    if (relative.empty() || relative.find("..") != std::string::npos || relative[0] == '/') return std::nullopt;
    std::error_code ec;
    for (auto& root : roots_) {
        auto p = root / relative;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

// The cache is keyed by the relative path as given. Callers share one constant document, and
// `error` is written only on failure.
std::shared_ptr<const Json> Resources::jsonFile(const std::string& relative, std::string* error) {
    if (auto it = json_.find(relative); it != json_.end()) return it->second;
    auto path = find(relative);
    if (!path) {
        if (error) *error = "file not found: " + relative;
        return nullptr;
    }
    std::ifstream in(*path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string problem;
    Json parsed = parseJsonLimited<Json>(buffer.str(), problem, true);
    if (parsed.is_discarded()) {
        if (error) *error = problem + ": " + path->string();
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(parsed));
    json_[relative] = shared;
    return shared;
}

std::shared_ptr<const Json> Resources::json(const std::string& resourcePath) {
    std::string error;
    auto j = jsonFile("resources/" + resourcePath + ".json", &error);
    if (!j) Log::error("resource '" + resourcePath + "': " + error);
    return j;
}

namespace {
// The type is part of the key, so one path loaded as two asset types makes two separate entries.
std::string cacheKey(const std::type_info& type, const std::string& path) {
    return std::string(type.name()) + ":" + path;
}
}  // namespace

// Pending work counts as cached, which lets a caller avoid starting the same load twice.
bool Resources::isCached(const std::type_info& type, const std::string& path) const {
    const std::string key = cacheKey(type, path);
    return assets_.count(key) > 0 || pending_.count(key) > 0;
}

void Resources::prefetch(const std::vector<std::string>& strings) {
    for (auto& prefetcher : prefetchers_) prefetcher(*this, strings);
}

void Resources::addPending(const std::type_info& type, const std::string& path, PendingAsset finish) {
    pending_[cacheKey(type, path)] = {path, std::move(finish)};
}

// Each entry is taken out before its finish() runs, and the loop starts again from begin(), so a
// finish() that adds or settles other entries does not upset the iteration.
void Resources::settlePending() {
    while (!pending_.empty()) {
        auto node = pending_.extract(pending_.begin());
        keep(node.key(), node.mapped().path, node.mapped().finish());
    }
}

// A null asset leaves no entry, so a pending load that failed is loaded the ordinary way on the
// next request.
void Resources::keep(const std::string& key, const std::string& path, const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    asset->setResourcePath(path);
    assets_[key] = asset;
}

std::shared_ptr<Asset> Resources::loadErased(const std::type_info& type, const std::string& path, AssetLoader load) {
    auto key = cacheKey(type, path);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second;
    std::shared_ptr<Asset> asset;
    // Finishes prefetched work for this key on demand. If that yields nothing, the loader below
    // still gets its turn.
    if (auto it = pending_.find(key); it != pending_.end()) asset = pending_.extract(it).mapped().finish();
    if (!asset) asset = load(*this, path);
    keep(key, path, asset);
    return asset;
}

std::shared_ptr<Asset> loadAssetForField(LoadContext& ctx, const std::type_info& type, const std::string& path,
                                         AssetLoader load) {
    // Without resources in the context the field stays null and no warning is given; the warning
    // is for an asset that was looked for and not found.
    if (!ctx.resources()) return nullptr;
    auto asset = ctx.resources()->loadErased(type, path, load);
    if (!asset) ctx.warn("missing asset '" + path + "'");
    return asset;
}

std::size_t Resources::unloadUnused() {
    auto dropUnused = [](auto& cache) {
        // A count of 1 means the cache is the sole owner. An asset still held by one user has a
        // count of 2 and stays.
        return std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    };
    return dropUnused(assets_) + dropUnused(json_);
}

}  // namespace eng
