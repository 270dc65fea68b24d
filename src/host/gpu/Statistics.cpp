/*
 * Shows frame rate, memory and draw calls in a small panel. `countFrame` is to be called once a
 * frame; it counts, rewrites the text when the interval has passed, and returns the panel to
 * paint.
 */
#include "host/gpu/Statistics.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "host/gpu/Quad.h"

namespace host::gpu {
namespace {

constexpr Size panelSize{76, 50};
constexpr double boxPadding = 4;
constexpr std::chrono::milliseconds updateInterval{500};

double residentMegabytes() {
    // The counts are in memory pages. They stay 0 if the file cannot be read, so the panel then
    // shows 0.
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string figures(double frameRate, int drawCalls) {
    return fmt::format("FPS {:4.0f}\nMEM {:4.0f}\nDRW {:4}", frameRate, residentMegabytes(), drawCalls);
}

} // namespace

Statistics::Statistics(std::shared_ptr<const FontRegistry> fonts)
    : _figures(std::make_shared<Text>(
          std::move(fonts), panelSize, figures(0, 0),
          TextStyle{.fontName = "_typewriter", .fontSize = 13, .color = 0xFFFFFF, .hAlign = HAlign::left})) {
    const auto backing = std::make_shared<Quad>(panelSize, 0x000000);
    backing->setAlpha(0.7);
    _figures->setX(boxPadding);
    _panel->addChild(backing);
    _panel->addChild(_figures);
}

const Object& Statistics::countFrame(int drawCalls) {
    ++_frames;
    const auto now = std::chrono::steady_clock::now();
    if (now - _since >= updateInterval) {
        // Restarts the interval as it measures it, by the real time passed: 33 frames in 0.55
        // seconds give 60. The draw calls are those of the latest call, not a mean.
        const std::chrono::duration<double> elapsed = now - std::exchange(_since, now);
        _figures->setText(figures(std::exchange(_frames, 0) / elapsed.count(), drawCalls));
    }
    return *_panel;
}

} // namespace host::gpu
