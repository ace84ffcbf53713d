// The sanitizer build's leak check, told about a system library's own one-time allocation: the
// session-bus connection SDL's video subsystem opens is never torn down inside libdbus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
