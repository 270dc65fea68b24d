#include "host/gpu/Display.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/gpu/BitmapFont.h"
#include "host/gpu/Image.h"
#include "host/gpu/Page.h"
#include "host/gpu/Statistics.h"
#include "host/gpu/Text.h"
#include "host/runtime/Heap.h"

namespace host::gpu {
namespace {

class TextLister final : public Painter {
public:
    void paint(const Mesh&, const PaintState&) override {}
    void paintText(const Text& text, const PaintState& state) override {
        if (!state.toStage.apply(text.textBounds()).intersected(state.clip).empty()) texts.push_back(text.text());
    }

    std::vector<std::string> texts;
};

int wholePixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

/// What a software driver asks the heap for when it first makes room for the page: rows of whole cache lines, four
/// rows at a time, and the levels below only for a page with mip maps whose sides are powers of two. The heap gives
/// the same request the same block, where a larger one could leave the driver a smaller gap that was given back to
/// the system.
std::size_t deviceBytes(const Page& page) {
    const auto [width, height] = page.size();
    const bool allLevels = page.options().mipMaps && std::has_single_bit(static_cast<unsigned>(width)) &&
                           std::has_single_bit(static_cast<unsigned>(height));
    std::size_t bytes = 0;
    for (std::size_t across = width, down = height;;
         across = std::max<std::size_t>(across / 2, 1), down = std::max<std::size_t>(down / 2, 1)) {
        bytes += (across * 4 + 63) / 64 * 64 * ((down + 3) / 4 * 4);
        if (!allLevels || (across == 1 && down == 1)) return bytes;
    }
}

/// The driver's alignment for a texture's pixels: a cache line.
constexpr std::size_t deviceAlignment = 64;

} // namespace

Display::Display(std::unique_ptr<Backend> backend, Size stageSize)
    : _backend(std::move(backend)), _fonts(std::make_shared<FontRegistry>()), _frame{.stage = stageSize} {
    setWindowSize(wholePixels(stageSize.width), wholePixels(stageSize.height));
}

Display::~Display() = default;

void Display::setStageSize(Size size) {
    if (!(size.width > 0 && size.height > 0)) return;
    _frame.stage = size;
    fitViewport();
}

void Display::setWindowSize(int width, int height) {
    _frame.window = {0, 0, std::max(width, 1), std::max(height, 1)};
    fitViewport();
}

void Display::fitViewport() {
    const PixelRect& window = _frame.window;
    const double scale = std::min(window.width / _frame.stage.width, window.height / _frame.stage.height);
    const int width = wholePixels(_frame.stage.width * scale);
    const int height = wholePixels(_frame.stage.height * scale);
    _frame.viewport = {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Point Display::windowToStage(Point pixel) const {
    const PixelRect& view = _frame.viewport;
    return {(pixel.x - view.x) * _frame.stage.width / view.width,
            (pixel.y - view.y) * _frame.stage.height / view.height};
}

void Display::setOverlay(Bitmap bitmap, const Rect& area) {
    if (bitmap.empty()) return _overlay.reset();
    if (_overlay && _overlay->texture()->page()->size() == PictureSize{bitmap.width(), bitmap.height()}) {
        _overlay->texture()->exchange(bitmap);
    } else {
        _overlay = std::make_shared<Image>(Texture::fromBitmap(std::move(bitmap)));
        _overlay->setSmoothing(Smoothing::none);
    }
    _overlay->setX(area.x);
    _overlay->setY(area.y);
    _overlay->setWidth(area.width);
    _overlay->setHeight(area.height);
}

void Display::showStatistics(bool show) { _statistics = show ? std::make_unique<Statistics>(_fonts) : nullptr; }

PaintState Display::stageState() const {
    return {.clip = {0, 0, _frame.stage.width, _frame.stage.height}, .density = density()};
}

void Display::uploadSoon(const std::shared_ptr<Page>& page) {
    if (_backend->draws()) _uploads.push_back(page);
}

void Display::uploadSome() {
    // About a millisecond's copying for a software driver.
    constexpr int pixelsPerFrame = 1 << 19;
    constexpr int bandRows = 64;
    for (int left = pixelsPerFrame; !_uploads.empty();) {
        const std::shared_ptr<Page> page = _uploads.front().lock();
        if (!page) {
            _uploads.pop_front();
            continue;
        }
        // What is left of the frame's share goes on only if it makes a whole band: a page's first band also makes
        // room for all of it, which costs the most.
        const int width = std::max(page->size().width, 1);
        const int rows = left == pixelsPerFrame ? std::max(left / width, 1) : left / width;
        if (rows < std::min(page->size().height, bandRows)) break;
        if (!page->device && !hasRoomFor(page)) break;
        left -= rows * width;
        if (!_backend->uploadRows(*page, rows)) continue;
        _uploads.pop_front();
        // The next picture's copy then reuses the memory that this one's pixels leave.
        shedSpareHeap();
        _roomIsFresh = false;
    }
    makeRoomAhead();
}

// The first band makes the driver clear room for the whole page, which takes far longer in memory new to the process
// than in memory that was freed: the room made meanwhile is freed just before.
bool Display::hasRoomFor(const std::shared_ptr<Page>& page) {
    // A thread that has not touched the room after so many frames is left to it.
    constexpr int mostFramesWaited = 30;
    if (_roomFor.lock() == page && _roomIsFresh && _room.ready()) {
        _room.free();
        _roomFor.reset();
        _framesWaitedForRoom = 0;
        return true;
    }
    // Trimming the heap may since have given memory beside the room back to the system, which the driver would
    // take first.
    if (!_room.busy() || _room.ready()) makeRoomFor(page);
    if (++_framesWaitedForRoom < mostFramesWaited) return false;
    _framesWaitedForRoom = 0;
    return true;
}

/// For the next page that is new to the device, while the one before is copied.
void Display::makeRoomAhead() {
    const auto next = std::ranges::find_if(_uploads, [](const std::weak_ptr<Page>& upload) {
        const std::shared_ptr<Page> page = upload.lock();
        return page && !page->device;
    });
    const std::shared_ptr<Page> page = next != _uploads.end() ? next->lock() : nullptr;
    // A page that was drawn before its turn needed no room.
    if (page == _roomFor.lock() || (_room.busy() && !_room.ready())) return;
    if (page) return makeRoomFor(page);
    _room.free();
    _roomFor.reset();
}

void Display::makeRoomFor(const std::shared_ptr<Page>& page) {
    _room.make(deviceBytes(*page), deviceAlignment);
    _roomFor = page;
    _roomIsFresh = true;
}

void Display::render() {
    if (!_backend->draws()) return;
    uploadSome();
    const Object* statistics = _statistics ? &_statistics->countFrame(drawCalls()) : nullptr;
    _batcher.startFrame();
    paintScene(_batcher, statistics);
    _batcher.finish(_frame);
#ifndef NDEBUG
    checkKeptPaintings(statistics);
#endif
    _backend->draw(_frame);
}

void Display::paintScene(Painter& painter, const Object* statistics) const {
    const PaintState stage = stageState();
    _root->paint(painter, stage);
    if (_overlay) _overlay->paint(painter, stage);
    if (statistics) statistics->paint(painter, stage);
}

/// A painting that a container kept though something in it changed would show a stale picture until the next
/// change; this finds it at once.
void Display::checkKeptPaintings(const Object* statistics) const {
    Batcher fresh;
    paintScene(fresh, statistics);
    Frame painted;
    fresh.finish(painted);
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.page == b.page && a.smoothing == b.smoothing && a.blend == b.blend && a.clip == b.clip &&
               a.tinted == b.tinted && a.first == b.first && a.count == b.count;
    };
    const auto samePatch = [](const Patch& a, const Patch& b) { return std::memcmp(&a, &b, sizeof(Patch)) == 0; };
    if (std::ranges::equal(painted.batches, _frame.batches, sameBatch) &&
        std::ranges::equal(painted.patches, _frame.patches, samePatch)) {
        return;
    }
    std::fprintf(stderr,
                 "A kept painting is out of date: %zu batches and %zu patches, where the tree has %zu and %zu\n",
                 _frame.batches.size(), _frame.patches.size(), painted.batches.size(), painted.patches.size());
    std::abort();
}

std::vector<std::string> Display::texts() const {
    TextLister lister;
    _root->paint(lister, stageState());
    return std::move(lister.texts);
}

void Display::replaceBackend(std::unique_ptr<Backend> backend) {
    backend->keepsSources = _backend->keepsSources;
    _backend->abandon();
    _backend = std::move(backend);
}

} // namespace host::gpu
