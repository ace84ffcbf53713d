/*
 * Passes the arguments, without the program's name, to parseArgs, then reports an error with exit
 * code 2, prints the help, or returns what App::run gives.
 */
#include <cstdio>

#include "app/app.h"
#include "engine/automation/script.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = glowcare::parseArgs(args, &error);
    if (!options) {
        std::fprintf(stderr, "glowcare: %s\n%s", error.c_str(), glowcare::usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s\nscript commands:\n%s", glowcare::usage(), eng::scriptHelp().c_str());
        return 0;
    }
    glowcare::App app(std::move(*options));
    return app.run();
}
