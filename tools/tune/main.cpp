/*
 * Turns the command line into a plan, has it measured, prints the table and, given a page,
 * rewrites its end and saves the plot beside it. Failures arrive as exceptions at the handler
 * around main(), and files are written only after the measuring has succeeded.
 */
#include <algorithm>
#include <fstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tune/Report.h"

namespace {

constexpr std::string_view tableMark = "<!-- hoard-tune writes what follows. -->\n";

/// The part of the page that people wrote, with the mark that ends it.
std::string handwrittenPart(const std::filesystem::path& page) {
    std::string text;
    std::getline(std::ifstream(page), text, '\0');
    const std::size_t mark = text.find(tableMark);
    // Without a mark, find() gives npos and the whole text stays; with one, the old table after it
    // is dropped.
    return text.substr(0, mark) + std::string(tableMark);
}

void save(const std::filesystem::path& file, std::string_view text) {
    // Flushing before the test lets a failed write show here, not pass unseen in the destructor.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) try {
    // hardware_concurrency() may return 0 when the count is unknown.
    tune::Plan plan{.workers = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
    std::filesystem::path page;
    // As a seed count, at least 1 gives each player a game to divide by, and at most 9999 stays
    // below the 100,000 between the seeds of neighbouring levels.
    const CLI::Range sensible(1, 9999);

    CLI::App app("Plays levels as a casual and as a skilled player, and prints how they fared.");
    const auto* first = app.add_option("first", plan.firstLevel, "The first level (default: all)")->check(sensible);
    const auto* last = app.add_option("last", plan.lastLevel, "The last level (default: the first)")->check(sensible);
    app.add_option("--casual", plan.casualSeeds, "Seeds for the casual player")->check(sensible)->capture_default_str();
    app.add_option("--skilled", plan.skilledSeeds, "Seeds for the skilled one")->check(sensible)->capture_default_str();
    app.add_option("--jobs", plan.workers, "Worker processes")->check(CLI::Range(1, 256));
    app.add_option("--app-dir", plan.appDir, "The baked assets")->check(CLI::ExistingDirectory);
    app.add_option("--page", page, "Put the table at the end of this page, and the plot beside it as .svg")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    // A lone "5" plays just level 5; no number at all keeps the plan's full range.
    if (*first && !*last) plan.lastLevel = plan.firstLevel;
    if (plan.lastLevel < plan.firstLevel) throw std::runtime_error("the last level comes before the first");

    const auto figures = tune::measure(plan);
    const std::string table = tune::table(figures, plan);
    fmt::print("{}", table);
    if (!page.empty()) {
        // The page is read before save() opens it, which empties the file.
        save(page, handwrittenPart(page) + '\n' + table);
        // replace_extension() changes page itself, so this has to follow the table's save.
        save(page.replace_extension(".svg"), tune::plot(figures));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "hoard-tune: {}\n", error.what());
    return 1;
}
