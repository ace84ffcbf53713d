#pragma once
// The player's key-value preference store: ints, floats and strings in one JSON file. Writes are
// atomic (temporary file, flush, rename): a crash during a save leaves the old or the new file. A
// file that cannot be read at all is moved aside, logged, and the store starts empty; an entry that
// cannot be read is logged and dropped, the others are kept, and the original file is copied aside.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/core/system.h"
#include "engine/data/background_writer.h"
#include "engine/data/json.h"

namespace eng {

class Prefs : public System {
public:
    using Value = std::variant<int, float, std::string>;

    /// An empty path keeps the store in memory only.
    explicit Prefs(std::filesystem::path file = {});

    void SetInt(const std::string& key, int value) { set(key, value); }
    /// A value JSON cannot hold (an infinite or NaN float, a text that is not UTF-8) is refused
    /// with a logged error: the store never writes what it could not read back.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// A key holding another type reads as the default.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes the store if it changed and waits for the disk; false (logged) when the write failed.
    /// Used at quit; while playing, flush() instead.
    bool Save();
    /// Hands the store to its background writer and returns at once: the writer writes it soon,
    /// atomically, and newer flushes replace older ones that have not started. Call it after every
    /// change a crash must not lose (a level outcome, a purchase, a reward, a setting).
    void flush();
    /// Blocks until the background writer has nothing left to write.
    void waitForFlushes();

    /// Changes the disk does not hold yet.
    bool dirty() const;
    /// Changes not yet handed to the disk by flush() or Save().
    bool unflushed() const { return changes_ != posted_; }
    const std::filesystem::path& file() const { return file_; }
    const std::unordered_map<std::string, Value>& values() const { return values_; }
    /// Every key and value, for state dumps.
    Json toJson() const;

    void applicationFocus(World&, bool focused) override {
        if (!focused) flush();
    }
    void applicationPause(World&, bool paused) override {
        if (paused) flush();
    }
    void shutdown(World&) override { Save(); }

private:
    void set(const std::string& key, Value v);
    void loadFile();
    std::string serialise() const;
    std::filesystem::path file_;
    std::unordered_map<std::string, Value> values_;
    std::uint64_t changes_ = 0;  // counts every change; the store is dirty until a save reaches it
    std::uint64_t saved_ = 0;    // the changes Save() wrote
    std::uint64_t posted_ = 0;   // the changes handed to the writer (or written by Save())
    std::unique_ptr<BackgroundWriter> writer_;
};

/// The directory for the player's data: $XDG_DATA_HOME/glowcare or ~/.local/share/glowcare.
std::filesystem::path defaultDataDir();

/// Writes `text` to `path` atomically; false with `error` set on failure.
bool writeFileAtomic(const std::filesystem::path& path, const std::string& text, std::string* error);

}  // namespace eng
