// Read by LeakSanitizer. Fontconfig never frees the configuration that it parses, nor SDL the error that it
// gets from D-Bus where there is no session bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
