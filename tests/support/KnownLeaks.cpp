// Read by LeakSanitizer. Fontconfig never frees the configuration that it parses, nor SDL the error that it
// gets from D-Bus where there is no session bus, nor libsndfile the header of an Ogg file that it refuses.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:vorbis_info_init\n";
}

// Their list at the end would be taken for the game's own words by whoever reads its standard error.
//
// Watching for thread-local blocks of libraries loaded late makes GCC 12's checker take the 16 bytes before a block
// for a header of the C library's that gives its extent. A block from our heap has the allocator's own header there,
// so one that starts 16 bytes into a page, as the GL driver's compiler's now and then does, sends the check at exit
// scanning from a made-up address until it dies. The checker still scans those blocks, as it does all that the loader
// allocates for them.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
