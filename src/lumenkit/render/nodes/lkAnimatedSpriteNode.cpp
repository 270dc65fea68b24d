/*
 * Plays named stretches of a timeline clip by stepping its frames from elapsed time. `animate`
 * must come first: it reads the clip's labels into animations and poses and puts handlers on their
 * end, outro and trigger frames. `gotoAndPlay` then sets up a pass, a range of frames, and each
 * render shows the frame that is due. Showing a frame can run its handler, which loops the pass,
 * enters the outro or finishes, so the state may change inside `show`.
 */
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

#include "host/display/clip/TimelineClip.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkTime.h"

namespace lumenkit {

namespace {

constexpr std::string_view playState = "ManualPlay";

// Takes the text before the first match and ignores what follows: "walk_end" and "walk_end2" both
// give "walk".
std::optional<std::string> nameBefore(const std::string& label, std::string_view suffix) {
    const std::size_t found = label.find(suffix);
    return found == std::string::npos ? std::nullopt : std::optional(label.substr(0, found));
}

} // namespace

void lkAnimatedSpriteNode::declare(Type<lkAnimatedSpriteNode>& type) {
    type.state(playState).onRender(&lkAnimatedSpriteNode::ManualPlay_onRender);
}

lkAnimatedSpriteNode& lkAnimatedSpriteNode::usingTimelineClip(std::shared_ptr<host::DisplayObject> clip, int fps) {
    setContent(std::move(clip));
    return animate(fps);
}

lkAnimatedSpriteNode& lkAnimatedSpriteNode::usingTimelineClip(std::string_view clipName, int fps) {
    return usingTimelineClip(loadClip(clipName), fps);
}

lkAnimatedSpriteNode& lkAnimatedSpriteNode::animate(int fps) {
    // Only the first call counts; later ones change neither the frame rate nor the labels that
    // were read.
    if (std::exchange(_animated, true)) return *this;
    _fps = fps == stageRate ? static_cast<int>(host::Stage::frameRate) : fps;
    _labelledClip = mc();
    if (_labelledClip) readTimeline();
    return *this;
}

void lkAnimatedSpriteNode::readTimeline() {
    // Comes before the labels are read, so none of the handlers set below can run from it.
    show(1);
    for (const auto& [label, frame] : _labelledClip->labels())
        if (!readLabel(label, frame)) return;
}

bool lkAnimatedSpriteNode::readLabel(const std::string& label, int frame) {
    if (const auto name = nameBefore(label, "_lead")) _animations[*name].lead = frame;
    if (const auto name = nameBefore(label, "_out")) {
        _animations[*name].out = frame;
        _labelledClip->setFrameHandler(frame, [this, name] { onOutFrame(*name); });
    }
    if (const auto name = nameBefore(label, "_begin")) _animations[*name].begin = frame;
    if (const auto name = nameBefore(label, "_end")) {
        // An end label needs an entry made by an earlier lead, out or begin label of that name.
        // Without one, false stops `readTimeline`, and the labels after it are not read.
        if (!_animations.contains(*name)) {
            log("animation " + *name + " has no begins fix it");
            return false;
        }
        _animations[*name].end = frame;
        _labelledClip->setFrameHandler(frame, [this, name] { onEndFrame(*name); });
    }
    if (const auto method = nameBefore(label, "_trigger"))
        _labelledClip->setFrameHandler(frame, [this, method] { creator()->callMethod(*method); });
    if (const auto name = nameBefore(label, "_pose")) _poses[*name] = frame;
    return true;
}

void lkAnimatedSpriteNode::play(std::string_view name, bool loop, bool playOutro) {
    gotoAndPlay(name, 0, loop, playOutro);
}

void lkAnimatedSpriteNode::gotoAndPlay(std::string_view name, int frame, bool loop, bool playOutro) {
    if (!_animated) {
        log("you did not make this lkAnimatedSpriteNode animated");
        return;
    }
    const auto found = _animations.find(name);
    if (found == _animations.end()) {
        logError("animation", name, "not found");
        return;
    }
    const auto current = _animations.find(_name);
    // The current animation plays on to its end frame, then through its outro, and `onOutFrame`
    // starts the queued one from its first frame. There is one slot, so a later request replaces
    // an earlier one.
    if (playOutro && !_posing && current != _animations.end() && current->second.out) {
        _queued = {found->first, loop};
        _outroPending = true;
        return;
    }

    const Animation& animation = found->second;
    _name = found->first;
    _posing = false;
    _loop = loop;
    // An animation that does not loop runs into its own outro without being asked.
    if (!loop && animation.out) _outroPending = true;
    // Started before the first frame is shown, because that frame's handler may finish the
    // animation; starting afterwards would set the state running again.
    start(playState);
    beginPass(animation.firstFrame(), animation.end.value_or(animation.firstFrame()));
    // A start frame beyond the pass wraps round: 25 in a pass of 20 gives offset 5, which at 10
    // frames a second is 500 ms already played.
    const int offset = frame % _pass.total();
    _pass.current += offset;
    if (_fps > 0) _pass.elapsedMs = offset * 1000.0 / _fps;
}

void lkAnimatedSpriteNode::playNext() {
    // The slot is emptied before playing, so a request is carried out once.
    if (const auto queued = std::exchange(_queued, {})) play(queued->name, queued->loop);
}

void lkAnimatedSpriteNode::pauseAnimation() {
    if (isStarted(playState)) stop(playState);
    if (!_animated && mc()) mc()->stop();
}

void lkAnimatedSpriteNode::resumeAnimation() {
    // A pose also has a name but must stay still, hence the check of `_posing`.
    if (isPlaying() && !_posing && !isStarted(playState)) start(playState);
    if (!_animated && mc()) mc()->play();
}

void lkAnimatedSpriteNode::pose(std::string_view name) {
    if (!_animated) {
        log("you did not make this TimelineClipNode animated");
        return;
    }
    const auto found = _poses.find(name);
    if (found == _poses.end()) {
        logError("pose", name, "not found");
        return;
    }
    pauseAnimation();
    _name = found->first;
    _posing = true;
    show(found->second);
}

void lkAnimatedSpriteNode::beginPass(int start, int end) {
    _pass = {.start = start, .end = end, .current = start};
    show(start);
}

void lkAnimatedSpriteNode::show(int frame) {
    // The copy keeps the clip alive if a frame's handler ends in our release. The clip read by `animate` is
    // nearly always still the content, and then needs no cast every frame.
    if (const auto clip = _labelledClip && content() == _labelledClip ? _labelledClip : mc()) clip->gotoAndStop(frame);
}

void lkAnimatedSpriteNode::finish() {
    _name.clear();
    _pass = {};
    pauseAnimation();
}

void lkAnimatedSpriteNode::ManualPlay_onRender() {
    if (_fps <= 0) return;
    const int before = _pass.current;
    _pass.elapsedMs += lkTime::renderDeltaT();
    // At 10 frames a second a pass of 20 lasts 2000 ms. After 550 ms, 550 / 2000 * 20 = 5.5, so
    // the frame is `start` + 5. At 2150 ms a loop carries on from 150 ms, while a single run is
    // set to its end frame.
    const double duration = _pass.total() * 1000.0 / _fps;
    const double phase = std::fmod(_pass.elapsedMs, duration);
    _pass.current = _pass.start + static_cast<int>(std::floor(phase / duration * _pass.total()));
    if (_pass.elapsedMs > duration) {
        if (_loop)
            _pass.elapsedMs = phase;
        else
            _pass.current = _pass.end;
    }

    // Copied because a handler run by `show` may replace or clear `_pass`. The hook still gets the
    // frame that was really shown.
    const int shown = _pass.current;
    show(shown);
    if (_pass.current != before) tellCreator(hook::onAnimationRender, std::string(_name), shown);
}

void lkAnimatedSpriteNode::onEndFrame(const std::string& name) {
    const Animation& animation = _animations[name];
    // The outro takes precedence over looping and covers the frames after the end: with end 20 and
    // out 30, it is 21 to 30.
    if (std::exchange(_outroPending, false) && animation.out) {
        beginPass(*animation.end + 1, *animation.out);
    } else if (_loop) {
        // Repeats return to the begin label, so frames ahead of it are played only on the first
        // pass.
        beginPass(animation.begin.value_or(animation.firstFrame()), *animation.end);
        tellCreator(hook::onAnimationLoop, name);
    } else {
        // Clears the state before the creator is told, so an animation that the creator starts in
        // reply is not wiped out.
        finish();
        tellCreator(hook::onAnimationEnd, name);
    }
}

void lkAnimatedSpriteNode::onOutFrame(const std::string& name) {
    finish();
    // `_loop` still belongs to the animation that is leaving, since a queued request keeps its own
    // flag in `_queued`.
    tellCreator(_loop ? hook::onAnimationOut : hook::onAnimationEnd, name);
    playNext();
}

void lkAnimatedSpriteNode::onPause() {
    if (_animated) pauseAnimation();
}

void lkAnimatedSpriteNode::onResume() {
    if (_animated) resumeAnimation();
}

void lkAnimatedSpriteNode::onRelease() {
    if (const auto clip = std::exchange(_labelledClip, {})) {
        // The handlers capture `this`, and the shared clip may outlive the node, so each labelled
        // frame gets an empty handler.
        for (const auto& label : clip->labels()) clip->setFrameHandler(label.frame, {});
    }
    _animations.clear();
    _poses.clear();
    _queued.reset();
    _name.clear();
}

} // namespace lumenkit
