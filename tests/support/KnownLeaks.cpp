// Read by LeakSanitizer. Fontconfig never frees the configuration that it parses, nor SDL the error that it
// gets from D-Bus where there is no session bus, nor libsndfile the header of an Ogg file that it refuses.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:vorbis_info_init\n";
}

// Their list at the end would be taken for the game's own words by whoever reads its standard error.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
