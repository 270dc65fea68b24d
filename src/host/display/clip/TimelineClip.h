#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "host/display/DisplayObject.h"
#include "host/display/clip/ClipData.h"

namespace host {

class Bitmap;

namespace clip {
class ClipPainter;
}

/// A vector animation with labelled frames, numbered from 1. It starts stopped on frame 1.
/// The parts nested in it keep no time of their own, so they stop and go with the clip.
class TimelineClip : public DisplayObject {
public:
    explicit TimelineClip(std::shared_ptr<const ClipData> data);
    ~TimelineClip() override;

    /// The clip of that name among those the app ships. Throws ClipError.
    static std::shared_ptr<TimelineClip> load(std::string_view name);

    int totalFrames() const { return _data->totalFrames; }
    int currentFrame() const { return _frame; }
    /// In frame order; a frame has at most one.
    const std::vector<FrameLabel>& labels() const { return _data->labels; }
    /// The label of the current frame, or else the last one before it; empty if there is none.
    std::string_view currentLabel() const;

    /// A frame outside the clip means the nearest one.
    void gotoAndStop(int frame);
    /// Shows one frame for each of the stage's, round and round.
    void play();
    void stop() { _playback.disconnect(); }
    bool playing() const { return _playback.connected(); }

    /// The handler runs whenever the clip arrives on the frame, and may send it on to another. It takes the place of
    /// an earlier one; an empty handler just removes that.
    void setFrameHandler(int frame, std::function<void()> handler);

    Rect localBounds() const override { return _data->box; }
    const std::shared_ptr<const ClipData>& data() const { return _data; }

private:
    void draw(cairo_t* context, double alpha) const override;
    void show(int frame);

    std::shared_ptr<const ClipData> _data;
    std::unique_ptr<clip::ClipPainter> _painter;
    std::map<int, std::function<void()>> _handlers;
    int _frame = 1;
    Connection _playback;
};

} // namespace host

namespace host {

/// Paints frames of a clip's data with no clip to show them: one painter can work on a worker while the clip is on
/// screen, since it shares nothing with it.
class ClipFramePainter {
public:
    explicit ClipFramePainter(std::shared_ptr<const ClipData> data);
    ~ClipFramePainter();
    ClipFramePainter(const ClipFramePainter&) = delete;
    ClipFramePainter& operator=(const ClipFramePainter&) = delete;

    /// Draws over the bitmap what `drawInto` would draw of a clip on that frame with no mask or effects.
    void paint(Bitmap& bitmap, int frame, const Matrix& transform);

private:
    std::shared_ptr<const ClipData> _data;
    std::unique_ptr<clip::ClipPainter> _painter;
};

} // namespace host
