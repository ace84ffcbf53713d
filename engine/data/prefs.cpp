/*
 * Keeps a typed key-value store in memory and moves it to and from one JSON file. Loading fills
 * values_ directly, while every later edit raises changes_, and that count is the measure of what
 * still has to be written. flush() serialises on the calling thread and posts the text to a
 * background writer, whereas Save() waits for that writer and then writes on its own thread
 * through writeFileAtomic(). Both record how far they got, in posted_ and saved_, so that dirty()
 * and unflushed() are plain comparisons of counts.
 */
#include "engine/data/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/data/json_limits.h"
#include "engine/platform/lasting_storage.h"

namespace eng {

// A variable that is set but empty counts as unset, since joining onto an empty path would give a
// folder relative to the working directory.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "glowcare";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "glowcare";
    return std::filesystem::current_path() / "glowcare-data";
}

// The temporary name is fixed (path plus ".tmp"), so two calls for the same path must not overlap:
// they would truncate and fill the same file. It lies in the target's own folder because a rename
// is atomic only within one file system.
bool writeFileAtomic(const std::filesystem::path& path, const std::string& text, std::string* error) {
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, the open below fails
    // and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = std::string("cannot create ") + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    // write() may take only part of the text, so the loop advances by what was taken. With 100
    // bytes and a first call that takes 60, the second starts at byte 60 with 40 left.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal that arrived before anything was written is no failure; the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            // The message is built before close() and unlink(), which may overwrite errno.
            if (error) *error = std::string("write failed: ") + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The contents must be on the disk before the rename. Otherwise a power cut could leave the
    // final name pointing at a file whose text never arrived.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        if (error) *error = std::string("flush failed: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = std::string("rename failed: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Failing to open the folder does not change the result, because the new file is already in
    // place under its final name.
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    keepWrittenFiles();
    return true;
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) loadFile();
}

namespace {

/// The stored entry as a value, or nullopt with `why` set: the value must come back exactly as
/// it was set, so a number the type cannot hold is unreadable rather than wrapped or infinite.
std::optional<Prefs::Value> entryValue(const Json& v, std::string& why) {
    // Exactly one member is allowed, so {"i": 1, "s": "a"} is refused rather than settled by the
    // order of the tests below. The comma expression sets `why` first and then returns nullopt.
    if (!v.is_object() || v.size() != 1) return why = "expected one of {\"i\"|\"f\"|\"s\": value}", std::nullopt;
    if (v.contains("i")) {
        const Json& i = v["i"];
        // The parser keeps non-negative whole numbers as unsigned, so they are compared as
        // unsigned before the cast. 3000000000 is above INT_MAX (2147483647 for a 32-bit int) and
        // is refused; a plain cast would turn it negative.
        if (i.is_number_unsigned() && i.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX))
            return Prefs::Value(static_cast<int>(i.get<std::uint64_t>()));
        // An unsigned number also answers true to is_number_integer(), so it is excluded here: one
        // that failed the test above must not be read again as signed. This branch is left with
        // the negative numbers from a file.
        if (i.is_number_integer() && !i.is_number_unsigned() && i.get<std::int64_t>() >= INT_MIN &&
            i.get<std::int64_t>() <= INT_MAX)
            return Prefs::Value(static_cast<int>(i.get<std::int64_t>()));
        return why = "\"i\" is not a whole number in the int range", std::nullopt;
    }
    if (v.contains("f")) {
        const Json& f = v["f"];
        // The range is tested as a double, before narrowing. 1e39 is a finite double but lies
        // above FLT_MAX (about 3.4e38) and has no finite float.
        if (f.is_number() && std::isfinite(f.get<double>()) && std::fabs(f.get<double>()) <= FLT_MAX)
            return Prefs::Value(f.get<float>());
        return why = "\"f\" is not a finite number in the float range", std::nullopt;
    }
    if (v.contains("s") && v["s"].is_string()) return Prefs::Value(v["s"].get<std::string>());
    return why = "expected one of {\"i\"|\"f\"|\"s\": value}", std::nullopt;
}

/// A free name beside `file` for a copy of an unreadable store.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::error_code ec;
    // The name carries the time in whole seconds, so a second copy within the same second needs
    // the counter: "p.json.corrupt-1000" is followed by "p.json.corrupt-1000-1". If exists()
    // itself fails it returns false, which ends the loop with the current name.
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file;
    aside += ".corrupt-" + std::to_string(stamp);
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace

// Runs from the constructor only. A missing file is the normal first start: the store stays empty
// and nothing is logged.
void Prefs::loadFile() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string problem;
    Json j = parseJsonLimited<Json>(buffer.str(), problem);
    // The shape is looked at only when parsing succeeded. contains() comes before the subscript
    // because operator[] on a non-const object would add the missing key.
    if (problem.empty() && (!j.is_object() || !j.contains("values") || !j["values"].is_object()))
        problem = "no \"values\" object";
    if (!problem.empty()) {
        // Never overwrite an unreadable store in place: keep it for whoever wants to look at it.
        const std::filesystem::path aside = asideName(file_);
        std::filesystem::rename(file_, aside, ec);
        Log::error("preference store " + file_.string() + " is unreadable (" + problem + "); moved to " +
                   aside.string() + (ec ? " failed: " + ec.message() : "") + "; starting with an empty store");
        return;
    }
    // One bad entry costs only itself: every readable entry is kept, and the original file is
    // copied aside before the next save drops what could not be read.
    std::vector<std::string> unreadable;
    // Entries go straight into values_ instead of through set(), so a fully readable file leaves
    // changes_ at 0 and the store is not dirty after loading.
    for (auto it = j["values"].begin(); it != j["values"].end(); ++it) {
        std::string why;
        if (auto value = entryValue(it.value(), why))
            values_[it.key()] = std::move(*value);
        else
            unreadable.push_back("'" + it.key() + "' is unreadable (" + why + ")");
    }
    if (unreadable.empty()) return;
    const std::filesystem::path aside = asideName(file_);
    // Copied, not renamed as above: the original still holds the readable entries and stays the
    // store until a save replaces it.
    std::filesystem::copy_file(file_, aside, ec);
    for (const std::string& entry : unreadable)
        Log::error("preference store " + file_.string() + ": entry " + entry + "; set aside (the original file is " +
                   (ec ? "not copied: " + ec.message() : "copied to " + aside.string()) + ")");
    ++changes_;  // the next save writes the store without them
}

// The getters do not convert between types: after SetFloat("x", 2.0f), GetInt("x", 7) gives 7.
int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN: such a value would be written as null and make the store
    // unreadable at the next start.
    if (!std::isfinite(value)) {
        Log::error("preference '" + key + "': refused the non-finite float " + std::to_string(value) +
                   "; the stored value is kept");
        return;
    }
    set(key, value);
}

// A trial dump finds bad text here, at the call that brought it in: dump() throws on invalid
// UTF-8, and in serialise() that exception would stop the whole store from being written.
void Prefs::SetString(const std::string& key, const std::string& value) {
    try {
        (void)Json(value).dump();
    } catch (const Json::exception&) {
        Log::error("preference '" + key + "': refused a text that is not UTF-8; the stored value is kept");
        return;
    }
    set(key, value);
}

// Setting an equal value counts as no change and so causes no write. The comparison includes the
// type: replacing int 1 with float 1.0f is a change.
void Prefs::set(const std::string& key, Value v) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == v) return;
    values_[key] = std::move(v);
    ++changes_;
}

void Prefs::DeleteKey(const std::string& key) {
    if (values_.erase(key)) ++changes_;
}

// However many entries go, this is one change, and clearing an empty store is none. The test has
// to come before clear().
void Prefs::DeleteAll() {
    if (!values_.empty()) ++changes_;
    values_.clear();
}

// Values appear bare, without the type tags of serialise(), so this form cannot be loaded back by
// loadFile().
Json Prefs::toJson() const {
    Json out = Json::object();
    for (auto& [k, v] : values_) std::visit([&, key = k](auto& x) { out[key] = x; }, v);
    return out;
}

// Each value is wrapped in an object whose single key names its type, as entryValue() expects: int
// 5 becomes {"i": 5} and text "a" becomes {"s": "a"}. A new type in Value needs a branch here and
// in entryValue(), since the last branch takes whatever is neither int nor float.
std::string Prefs::serialise() const {
    Json values = Json::object();
    for (auto& [k, v] : values_) {
        std::visit(
            [&, key = k](auto& x) {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, int>)
                    values[key] = {{"i", x}};
                else if constexpr (std::is_same_v<X, float>)
                    values[key] = {{"f", x}};
                else
                    values[key] = {{"s", x}};
            },
            v);
    }
    Json doc = {{"version", 1}, {"values", values}};
    return doc.dump(1);
}

// Either route may have written last, so the larger count is what the disk holds. If the writer
// reached 5 and Save() then wrote 7, the store is dirty only once changes_ moves past 7.
bool Prefs::dirty() const { return changes_ != std::max(saved_, writer_ ? writer_->written() : 0); }

// After a failed background write posted_ still equals changes_, so unflushed() alone would never
// try again; the second half of the test covers that case.
void Prefs::flush() {
    // A write that failed is tried again even when nothing changed since.
    if (!unflushed() && !(writer_ && writer_->failed() && dirty())) return;
    if (!kThreadsAvailable) {  // no writer thread to hand it to: the write is quick in the browser's memory
        Save();
        return;
    }
    // Set before the test for a file, so a store kept in memory only does not stay unflushed after
    // each change.
    posted_ = changes_;
    if (file_.empty()) return;
    if (!writer_) writer_ = std::make_unique<BackgroundWriter>(file_);
    // The writer gets a finished text and never needs values_, which can go on changing. The count
    // travels with the text so that dirty() can compare it with written().
    writer_->post(serialise(), changes_);
}

void Prefs::waitForFlushes() {
    if (writer_) writer_->waitIdle();
}

bool Prefs::Save() {
    if (file_.empty()) {
        posted_ = changes_;
        return true;
    }
    waitForFlushes();  // one writer at a time, and the newest text last
    // Asked only after the wait: the writer may have just stored the newest changes, which leaves
    // nothing to write.
    if (!dirty()) return true;
    std::string error;
    // On failure saved_ and posted_ keep their old counts, so the store remains dirty and a later
    // Save() tries again.
    if (!writeFileAtomic(file_, serialise(), &error)) {
        Log::error("preference store not saved: " + error);
        return false;
    }
    // posted_ moves too, otherwise the next flush() would hand over the same changes again.
    saved_ = posted_ = changes_;
    return true;
}

}  // namespace eng
