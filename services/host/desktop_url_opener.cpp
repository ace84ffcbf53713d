#include "services/host/desktop_url_opener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;
#endif

#include <cstdlib>
#include <cstring>

#include "engine/platform/web_address.h"

namespace services {
namespace {

#ifdef __EMSCRIPTEN__
// In the browser the page is the desktop session: an address opens in a new tab, cut off from ours.
EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

bool hasDesktopSession() { return true; }

bool spawnOpener(const std::string& url, std::string*) {
    openInNewTab(url.c_str());
    return true;
}
#else
bool hasDesktopSession() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

bool spawnOpener(const std::string& url, std::string* error) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (error) *error = std::string("xdg-open could not be started: ") + std::strerror(rc);
        return false;
    }
    // The opener hands the address to the browser and exits; reap it without holding anyone up.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}
#endif

}  // namespace

bool DesktopUrlOpener::openUrl(const std::string& url, std::string* error) {
    eng::OrderedJson payload{{"url", url}};
    bool ok = false;
    std::string why;
    if (!eng::isWebAddress(url))
        why = "only http and https addresses are opened";
    else if (!launch_)
        ok = true;
    else if (!hasDesktopSession())
        why = "no desktop session to open it in";
    else
        ok = spawnOpener(url, &why);
    payload["opened"] = ok && launch_;
    if (!why.empty()) payload["refused"] = why;
    recorder_->record("UrlOpener", "OpenUrl", payload);
    if (!ok && error) *error = why;
    return ok;
}

}  // namespace services
