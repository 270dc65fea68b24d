#pragma once

#include <deque>
#include <string>

#include "host/gpu/Backend.h"
#include "host/gpu/Batcher.h"
#include "host/gpu/Container.h"
#include "host/runtime/Heap.h"

namespace host::gpu {

class FontRegistry;
class Image;
class Statistics;

/// The GPU tree, and the drawing of it into a window.
class Display {
public:
    /// The window starts at the stage's size.
    Display(std::unique_ptr<Backend> backend, Size stageSize);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    Container& root() { return *_root; }
    const std::shared_ptr<FontRegistry>& fonts() { return _fonts; }
    Backend& backend() { return *_backend; }

    Size stageSize() const { return _frame.stage; }
    void setStageSize(Size size);
    /// 0xRRGGBB.
    void setClearColor(std::uint32_t color) { _frame.clearColor = color; }

    /// In pixels. The stage is shown as large as fits, in the middle, and drawn at the window's resolution.
    void setWindowSize(int width, int height);
    /// The window pixels that show the stage.
    const PixelRect& viewport() const { return _frame.viewport; }
    /// Window pixels to the stage unit.
    double density() const { return _frame.viewport.width / _frame.stage.width; }
    Point windowToStage(Point pixel) const;

    /// Lays a bitmap of any resolution over that area of the stage, above the tree. An empty one costs nothing.
    void setOverlay(Bitmap bitmap, const Rect& area);
    /// Frame rate, memory and draw calls, in the top left corner.
    void showStatistics(bool show);
    bool showsStatistics() const { return _statistics != nullptr; }

    /// Copies the page to the device over the next frames, a band at a time, so that no frame copies many pictures.
    /// A frame that draws it first copies the rest at once.
    void uploadSoon(const std::shared_ptr<Page>& page);
    void render();
    /// What `render` last drew; `backend().draw` takes it again.
    const Frame& frame() const { return _frame; }
    int drawCalls() const { return static_cast<int>(_frame.batches.size()); }
    /// The window as last rendered; empty when the backend does not draw.
    Bitmap readBack() { return _backend->read(_frame.window.width, _frame.window.height); }
    /// The texts that can be seen on the stage now, back to front.
    std::vector<std::string> texts() const;

    /// Textures uploaded from now on survive `replaceBackend`, at some cost in memory.
    void setHandlesLostContext(bool handles) { _backend->keepsSources = handles; }
    /// Goes on with a new graphics context after the old one was lost.
    void replaceBackend(std::unique_ptr<Backend> backend);

private:
    void fitViewport();
    void paintScene(Painter& painter, const Object* statistics) const;
    void checkKeptPaintings(const Object* statistics) const;
    void uploadSome();
    /// Whether the page's first band may go now.
    bool hasRoomFor(const std::shared_ptr<Page>& page);
    void makeRoomAhead();
    void makeRoomFor(const std::shared_ptr<Page>& page);
    PaintState stageState() const;

    std::unique_ptr<Backend> _backend;
    std::shared_ptr<FontRegistry> _fonts;
    std::shared_ptr<Container> _root = std::make_shared<Container>();
    std::shared_ptr<Image> _overlay;
    std::unique_ptr<Statistics> _statistics;
    Batcher _batcher;
    Frame _frame;
    std::deque<std::weak_ptr<Page>> _uploads;
    /// Heap memory made ready for the device's copy of the next page new to it.
    HeapRoom _room;
    std::weak_ptr<Page> _roomFor;
    /// Made since the heap was last trimmed.
    bool _roomIsFresh = false;
    int _framesWaitedForRoom = 0;
};

} // namespace host::gpu
