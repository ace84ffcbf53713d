#pragma once
// Content by path. Files are looked up in the content roots in order (generated content in the build
// tree first, then the source content folder). Configuration records live under resources/:
// json("Configurations/SDKConfiguration") reads content/resources/Configurations/SDKConfiguration.json.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/data/codecs.h"
#include "engine/data/json.h"

namespace eng {

class Resources : public System {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);
    /// The roots a build uses: next to the executable, then the build and source trees.
    static std::vector<std::filesystem::path> defaultRoots();

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    /// Puts a root in front of the others (tests and mods of content).
    void addRootFront(std::filesystem::path root) {
        roots_.insert(roots_.begin(), std::move(root));
        json_.clear();
    }
    /// The first existing file for a content-relative path ("art/ui/coin.png").
    std::optional<std::filesystem::path> find(const std::string& relative) const;
    /// A configuration record under resources/ (".json" added); nullptr, logged, when missing or broken.
    std::shared_ptr<const Json> json(const std::string& resourcePath);
    /// Reads and parses any content JSON file by content-relative path ("scenes/Main.json").
    std::shared_ptr<const Json> jsonFile(const std::string& relative, std::string* error = nullptr);

    /// An asset of type T (T::loadAsset(Resources&, path) -> shared_ptr<T>), cached by path.
    template <class T>
    std::shared_ptr<T> load(const std::string& path) {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path, [](Resources& r, const std::string& p) {
            return std::static_pointer_cast<Asset>(T::loadAsset(r, p));
        }));
    }
    std::shared_ptr<Asset> loadErased(const std::type_info& type, const std::string& path, AssetLoader load);
    /// Cached, or being prefetched.
    bool isCached(const std::type_info& type, const std::string& path) const;

    /// Reads ahead what is about to be loaded: given every string of a scene's data, a prefetcher
    /// starts loading the assets it recognises among them (on its own threads) and leaves each as
    /// pending. A load of a pending asset waits for it, and settlePending() waits for them all.
    using Prefetcher = std::function<void(Resources&, const std::vector<std::string>& strings)>;
    void addPrefetcher(Prefetcher prefetcher) { prefetchers_.push_back(std::move(prefetcher)); }
    void prefetch(const std::vector<std::string>& strings);
    /// `finish` waits for the asset and gives it (nullptr: the ordinary load then tries, and reports).
    using PendingAsset = std::function<std::shared_ptr<Asset>()>;
    void addPending(const std::type_info& type, const std::string& path, PendingAsset finish);
    void settlePending();
    /// Drops cached assets and records nothing else holds.
    std::size_t unloadUnused();
    std::size_t cachedCount() const { return assets_.size() + json_.size(); }

private:
    std::vector<std::filesystem::path> roots_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets_;
    std::unordered_map<std::string, std::shared_ptr<const Json>> json_;
    std::vector<Prefetcher> prefetchers_;
    struct Pending {
        std::string path;
        PendingAsset finish;
    };
    std::unordered_map<std::string, Pending> pending_;
    void keep(const std::string& key, const std::string& path, const std::shared_ptr<Asset>& asset);
};

}  // namespace eng
