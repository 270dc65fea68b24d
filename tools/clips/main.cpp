/*
 * Draws chosen frames of a clip into equal cells, pastes them into one sheet row by row, writes it
 * as a PNG and prints the drawing times. The command line fills the options, and its checks keep
 * the step, columns and zoom within the ranges that the arithmetic relies on. The sheet is written
 * before the times are printed, and an exception on the way ends the program with 1.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/display/clip/ClipLoader.h"
#include "host/display/clip/TimelineClip.h"
#include "host/runtime/Bitmap.h"
#include "host/runtime/PictureCodec.h"

namespace {

struct Options {
    std::filesystem::path clip;
    std::filesystem::path output;
    std::vector<int> frames;
    // Empty, or x, y, width and height; the parser demands all four.
    std::vector<double> view;
    int every = 1;
    int columns = 8;
    double zoom = 1;
    std::uint32_t background = 0xFF546975;
};

std::vector<int> chooseFrames(const Options& options, int totalFrames) {
    std::vector<int> frames = options.frames;
    if (!frames.empty()) return frames;
    // Frames count from 1: of 10 frames, a step of 4 gives 1, 5 and 9. A step of 0 would never
    // end.
    for (int frame = 1; frame <= totalFrames; frame += options.every) frames.push_back(frame);
    return frames;
}

void paste(host::Bitmap& sheet, const host::Bitmap& cell, int left, int top) {
    for (int y = 0; y < cell.height(); ++y) {
        // The cell must fit in the sheet whole, since nothing here clips it.
        std::copy_n(&cell.pixels()[static_cast<std::size_t>(y) * cell.width()], cell.width(), &sheet.at(left, top + y));
    }
}

void writeFilmStrip(const Options& options) {
    const auto clip =
        std::make_shared<host::TimelineClip>(host::loadClip(options.clip.parent_path(), options.clip.stem().string()));
    const auto& v = options.view;
    const host::Rect view = v.empty() ? clip->localBounds() : host::Rect{v[0], v[1], v[2], v[3]};
    // The view's corner moves to the origin before the scaling: with a corner at (10, 20) and a
    // zoom of 2, the point (15, 20) lands at (10, 0).
    const auto camera =
        host::Matrix::translation(-view.x, -view.y).then(host::Matrix::scaling(options.zoom, options.zoom));
    const int width = std::max(1, static_cast<int>(view.width * options.zoom));
    const int height = std::max(1, static_cast<int>(view.height * options.zoom));

    const std::vector<int> frames = chooseFrames(options, clip->totalFrames());
    const int count = static_cast<int>(frames.size());
    const int columns = std::min(options.columns, count);
    // The rows are rounded up: 10 frames in 8 columns need (10 + 7) / 8 = 2.
    host::Bitmap sheet(columns * width, (count + columns - 1) / columns * height);
    std::vector<double> milliseconds;
    for (int i = 0; i < count; ++i) {
        host::Bitmap cell(width, height, options.background);
        // Going to the frame stays outside the measured span, which counts processor time, not
        // waiting.
        clip->gotoAndStop(frames[i]);
        const std::clock_t start = std::clock();
        host::drawInto(cell, *clip, camera);
        milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        paste(sheet, cell, i % columns * width, i / columns * height);
    }

    std::ofstream file(options.output, std::ios::binary);
    // Flushing brings a failed write to light here, while it can still be reported.
    if (!(file << host::encodePng(sheet)).flush()) throw std::runtime_error("cannot write " + options.output.string());

    // The first frame also fills the caches.
    const double first = milliseconds.front();
    // A lone frame stays in, so that the median and the worst have a value.
    if (count > 1) milliseconds.erase(milliseconds.begin());
    std::ranges::sort(milliseconds);
    fmt::print("{} frames; CPU ms to draw: first {:.1f}, then median {:.1f}, worst {:.1f}\n", count, first,
               milliseconds[milliseconds.size() / 2], milliseconds.back());
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws the frames of a timeline clip side by side, and times them.");
    app.add_option("clip", options.clip, "The clip's XML file")->required();
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("--frames", options.frames, "Only these frames");
    app.add_option("--every", options.every, "Only every Nth frame")->check(CLI::PositiveNumber);
    app.add_option("--columns", options.columns, "Frames in a row")->check(CLI::PositiveNumber);
    app.add_option("--view", options.view, "x y width height to show in place of the clip's box")->expected(4);
    app.add_option("--zoom", options.zoom, "Pixels for each unit")->check(CLI::Range(0.05, 8.0));
    app.add_option("--background", options.background, "0xAARRGGBB");
    CLI11_PARSE(app, argc, argv);
    writeFilmStrip(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
