/*
 * Keeps the current frame of a clip and draws it through a ClipPainter. Both gotoAndStop and the
 * stage's frame signal end in show, which records the frame, reports the change and then runs that
 * frame's handler.
 */
#include "host/display/clip/TimelineClip.h"

#include <algorithm>

#include "host/display/Canvas.h"
#include "host/display/clip/ClipLoader.h"
#include "host/display/clip/ClipPainter.h"
#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"

namespace host {

TimelineClip::TimelineClip(std::shared_ptr<const ClipData> data)
    : _data(std::move(data)), _painter(std::make_unique<clip::ClipPainter>()) {}

TimelineClip::~TimelineClip() = default;

std::shared_ptr<TimelineClip> TimelineClip::load(std::string_view name) {
    return std::make_shared<TimelineClip>(loadClip(Host::current().appDir() / "clips", name));
}

std::string_view TimelineClip::currentLabel() const {
    // Finds the first label after the frame and steps back one: with labels on 1 and 10, frame 9
    // gives the first, frame 10 the second.
    const auto next = std::ranges::upper_bound(labels(), _frame, {}, &FrameLabel::frame);
    if (next == labels().begin()) return {};
    return std::prev(next)->name;
}

void TimelineClip::gotoAndStop(int frame) {
    // Stopping comes first so that a handler run by show can start playback again.
    stop();
    show(std::clamp(frame, 1, totalFrames()));
}

void TimelineClip::play() {
    // A second connection would advance two frames at a time. With 10 frames, 9 leads to 10 and 10
    // to 1.
    if (!playing()) _playback = Host::current().stage().frame.connect([this] { show(_frame % totalFrames() + 1); });
}

void TimelineClip::setFrameHandler(int frame, std::function<void()> handler) {
    if (handler) {
        _handlers[frame] = std::move(handler);
    } else {
        _handlers.erase(frame);
    }
}

void TimelineClip::draw(cairo_t* context, double alpha) const { _painter->paint(context, _data->root, _frame, alpha); }

void TimelineClip::show(int frame) {
    // Staying on a frame is no arrival, so its handler does not run again.
    if (frame == _frame) return;
    _frame = frame;
    changed();
    if (const auto found = _handlers.find(frame); found != _handlers.end()) {
        // A copy, since the handler may replace itself or destroy the clip.
        const auto handler = found->second;
        // Must stay the last step, as the clip may be gone afterwards.
        handler();
    }
}

ClipFramePainter::ClipFramePainter(std::shared_ptr<const ClipData> data)
    : _data(std::move(data)), _painter(std::make_unique<clip::ClipPainter>()) {}

ClipFramePainter::~ClipFramePainter() = default;

void ClipFramePainter::paint(Bitmap& bitmap, int frame, const Matrix& transform) {
    if (const Canvas canvas(bitmap); concatenate(canvas, transform)) _painter->paint(canvas, _data->root, frame, 1);
}

} // namespace host
