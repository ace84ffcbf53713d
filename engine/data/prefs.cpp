#include "engine/data/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/lasting_storage.h"

namespace eng {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "glowcare";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "glowcare";
    return std::filesystem::current_path() / "glowcare-data";
}

bool writeFileAtomic(const std::filesystem::path& path, const std::string& text, std::string* error) {
    std::error_code ec;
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
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = std::string("write failed: ") + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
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
    keepWrittenFiles();
    return true;
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) loadFile();
}

void Prefs::loadFile() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    Json j = Json::parse(buffer.str(), nullptr, false);
    std::string problem;
    if (j.is_discarded())
        problem = "not valid JSON";
    else if (!j.is_object() || !j.contains("values") || !j["values"].is_object())
        problem = "no \"values\" object";
    std::unordered_map<std::string, Value> loaded;
    if (problem.empty()) {
        for (auto it = j["values"].begin(); it != j["values"].end() && problem.empty(); ++it) {
            const Json& v = it.value();
            if (v.is_object() && v.size() == 1 && v.contains("i") && v["i"].is_number_integer())
                loaded[it.key()] = v["i"].get<int>();
            else if (v.is_object() && v.size() == 1 && v.contains("f") && v["f"].is_number())
                loaded[it.key()] = v["f"].get<float>();
            else if (v.is_object() && v.size() == 1 && v.contains("s") && v["s"].is_string())
                loaded[it.key()] = v["s"].get<std::string>();
            else
                problem = "bad value for key '" + it.key() + "'";
        }
    }
    if (problem.empty()) {
        values_ = std::move(loaded);
        return;
    }
    // Never overwrite an unreadable store in place: keep it for whoever wants to look at it.
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    Log::error("preference store " + file_.string() + " is unreadable (" + problem + "); moved to " + aside.string() +
               (ec ? " failed: " + ec.message() : "") + "; starting with an empty store");
    values_.clear();
}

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

void Prefs::set(const std::string& key, Value v) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == v) return;
    values_[key] = std::move(v);
    dirty_ = true;
}

void Prefs::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void Prefs::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

Json Prefs::toJson() const {
    Json out = Json::object();
    for (auto& [k, v] : values_) std::visit([&, key = k](auto& x) { out[key] = x; }, v);
    return out;
}

bool Prefs::Save() {
    if (!dirty_ || file_.empty()) return true;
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
    std::string error;
    if (!writeFileAtomic(file_, doc.dump(1), &error)) {
        Log::error("preference store not saved: " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace eng
