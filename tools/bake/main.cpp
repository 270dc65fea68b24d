/*
 * Parses the command line into the options of one of two subcommands and runs it. CLI11 writes
 * straight into folders, defaultCache and options, so the values they hold before parsing are the
 * defaults, and they have to live until it is done. Both ways of failing end in a message on
 * standard error and a failing exit code: errors listed in the bake report, and exceptions caught
 * by the handler around main.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Bakery.h"
#include "bake/art/Preview.h"

namespace {

int bakeEverything(const bake::BakeFolders& folders, const std::filesystem::path& defaultCache) {
    const char* sharedCache = std::getenv("HOARD_BAKE_CACHE");
    const bake::BakeReport report = bakeAll(folders, bake::Cache(sharedCache ? sharedCache : defaultCache));
    // Errors do not hide what was done: a run that bakes two things and meets one error prints
    // both, and still fails.
    if (!report.baked.empty()) fmt::print("Baked {}\n", fmt::join(report.baked, ", "));
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns the sources in assets/ into the files that the game loads.");
    // Exactly one subcommand has to be given, so once parsing succeeds, whatever is not "all" is
    // "preview".
    app.require_subcommand(1);

    bake::BakeFolders folders{.sheets = "build/sheets"};
    std::filesystem::path defaultCache = "build/bake-cache";
    CLI::App* all = app.add_subcommand("all", "Bring the app folder up to date");
    all->add_option("sources", folders.sources, "The assets folder")->required()->check(CLI::ExistingDirectory);
    all->add_option("app", folders.app, "The folder to fill")->required();
    all->add_option("--sheets", folders.sheets, "Where contact sheets and film strips go");
    all->add_option("--default-cache", defaultCache, "The cache, unless HOARD_BAKE_CACHE names another");

    bake::PreviewOptions options;
    CLI::App* preview = app.add_subcommand("preview", "Draw the pictures and fonts of one art source on a sheet");
    preview->add_option("source", options.source, "The art source")->required()->check(CLI::ExistingFile);
    preview->add_option("png", options.output, "The picture to write")->required();
    preview->add_option("--only", options.only, "Names to draw; * and ? are wildcards");
    preview->add_option("--zoom", options.zoom, "Magnification")->check(CLI::Range(0.05, 16.0));
    preview->add_option("--background", options.background, "The sheet's colour, as #rrggbb");
    preview->add_flag("--grey", options.grey, "Leave the colour out");
    preview->add_flag("--bare", options.bare, "The first picture alone, with no sheet");

    // Returns from main on a bad command line and also after --help, so nothing below runs with
    // half-filled options.
    CLI11_PARSE(app, argc, argv);
    if (*all) return bakeEverything(folders, defaultCache);
    writePreview(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
