/*
 * Plays named sequences of textures on a single image, whose texture is swapped as time passes.
 * The add methods fill `_animations`; `begin`, behind every kind of play, picks one by name, sets
 * the clock and starts the `animate` state. From then on `animate_onRender` adds up render time in
 * `_elapsedTime`, derives the frame from it and hands it through `advanceTo` to `showFrame`.
 * `_currentFrame` counts in the order of play, so reverse play works out the index from the end. A
 * change of `_currentAnimation` must also clear `_currentEntry`, or the old animation goes on
 * showing.
 */
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

#include <fmt/format.h>

#include "lumenkit/core/lkTime.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"

namespace lumenkit {
namespace {

using Node = lkGpuAnimatedSpriteNode;

/// Sixty frames of 1000 / 60 ms must add up to a second.
constexpr double roundingErrorMs = 1e-6;

std::string_view nameOr(std::string_view name, std::string_view prefix) { return name.empty() ? prefix : name; }

} // namespace

// `begin`, `onResume`, `manualPause` and `playing` name this state by the same string, so it has
// to change in all of them together.
void lkGpuAnimatedSpriteNode::declare(Type<Node>& type) { type.state("animate").onRender(&Node::animate_onRender); }

const host::gpu::TexturePtr& lkGpuAnimatedSpriteNode::emptyTexture() {
    static const auto texture = host::gpu::Texture::blank(2, 2);
    return texture;
}

// The image is made once and kept, since a tint set on it must outlast the frames. It has to exist
// before `tempSmooth`, which writes to it unchecked.
void lkGpuAnimatedSpriteNode::onCreate() {
    _image = std::make_shared<host::gpu::Image>(emptyTexture());
    _sprite->addChild(_image);
    setContent(_sprite);
    tempSmooth(false);
}

lkGpuAnimation& lkGpuAnimatedSpriteNode::addAnimationUsingTexturesFromLibrary(std::string_view prefix,
                                                                              std::string_view name, double fps) {
    const TextureSequence& frames = lkGpuAnimationLibrary::getAnimations(prefix);
    // Even an empty sequence is added after the log, so the name is known and `gotoAndStop`
    // accepts it, showing the blank texture.
    if (frames.empty()) logError("animation has no frames:", prefix);
    return add(nameOr(name, prefix), frames, fps == -1 ? _fps : fps, lkGpuTextureLibrary::getTextureAtlasID(prefix));
}

lkGpuAnimation& lkGpuAnimatedSpriteNode::addAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasID,
                                                                                   std::string_view prefix,
                                                                                   std::string_view name) {
    return add(nameOr(name, prefix), framesInAtlas(atlasID, prefix), _fps, atlasID);
}

lkGpuAnimation* lkGpuAnimatedSpriteNode::appendAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasID,
                                                                                      std::string_view prefix,
                                                                                      std::string_view name) {
    lkGpuAnimation* existing = animation(nameOr(name, prefix));
    return existing ? &existing->append(framesInAtlas(atlasID, prefix)) : nullptr;
}

const TextureSequence& lkGpuAnimatedSpriteNode::framesInAtlas(std::string_view atlasID, std::string_view prefix) const {
    static const TextureSequence none;
    const TextureSequence* frames = lkGpuAnimationLibrary::getAnimationSequenceFromAtlas(atlasID, prefix);
    if (!frames) logError("animation has no frames:", prefix);
    return frames ? *frames : none;
}

/// The animation is smoothed if that atlas is.
lkGpuAnimation& lkGpuAnimatedSpriteNode::add(std::string_view name, const TextureSequence& frames, double fps,
                                             std::string_view atlasID) {
    const lkGpuTextureReference* atlas = lkGpuTextureLibrary::getTextureReference(atlasID);
    // A known name keeps its entry at the same address, so a `_currentEntry` that points to it
    // stays valid while the animation inside is replaced.
    Link<lkGpuAnimation>& entry = _animations[std::string(name)];
    entry.release();
    return entry = create<lkGpuAnimation>().setup(frames, fps, atlas && atlas->smooth);
}

Node& lkGpuAnimatedSpriteNode::withAnimation(std::string_view prefix, std::string_view name, double fps) {
    addAnimationUsingTexturesFromLibrary(prefix, name, fps);
    return *this;
}

Node& lkGpuAnimatedSpriteNode::alias(std::string_view name, std::string_view target) {
    _animations[std::string(name)] = animation(target);
    return *this;
}

lkGpuAnimation* lkGpuAnimatedSpriteNode::animation(std::string_view name) const {
    const auto found = _animations.find(name);
    return found != _animations.end() ? found->second.get() : nullptr;
}

lkGpuAnimation* lkGpuAnimatedSpriteNode::current() const {
    if (!_currentEntry) {
        const auto found = _animations.find(_currentAnimation);
        // A miss is not cached, so an animation added later under this name is found by the next
        // call.
        if (found == _animations.end()) return nullptr;
        _currentEntry = &found->second;
    }
    return _currentEntry->get();
}

Node& lkGpuAnimatedSpriteNode::gotoAndPlay(std::string_view name, int frame, bool loop) {
    const lkGpuAnimation* next = animation(name);
    // The clock must agree with the frame, or the next render would jump back: frame 6 at 24 a
    // second starts at 6 / 24 * 1000 = 250 ms.
    return begin(name, frame, next && next->fps > 0 ? frame / next->fps * 1000 : 0, loop);
}

Node& lkGpuAnimatedSpriteNode::gotoAndPlayReverse(std::string_view name, int frame, bool loop) {
    gotoAndPlay(name, frame, loop);
    // Set after `gotoAndPlay`, because `begin` clears it. Frame 2 of 10 then shows index 10 - 1 -
    // 2 = 7, and the next one shows 6.
    _reverse = true;
    showFirstFrame(totalFrames() - 1 - _currentFrame);
    return *this;
}

Node& lkGpuAnimatedSpriteNode::playForDuration(std::string_view name, double ms, double ratio, bool loop) {
    lkGpuAnimation* next = animation(name);
    // Ten frames in 500 ms make 10 / 0.5 = 20 a second, and a ratio of 0.5 starts at frame 5 and
    // 250 ms. The lower bound keeps a duration of zero from dividing by zero.
    if (next) next->fps = next->numFrames() / (std::max(ms, roundingErrorMs) / 1000);
    return begin(name, next ? host::truncated(ratio * next->numFrames()) : 0, ms * ratio, loop);
}

Node& lkGpuAnimatedSpriteNode::begin(std::string_view name, int frame, double elapsedMs, bool loop) {
    // An unknown name is only logged: the state still starts, and the first render stops it if
    // there are still no frames.
    if (!animation(name)) logError("animation is not found:", name);
    _currentAnimation = name;
    _currentEntry = nullptr;
    _currentFrame = frame;
    _elapsedTime = elapsedMs;
    _loop = loop;
    _reverse = false;
    showFirstFrame(frame);
    if (!playing()) start("animate");
    return *this;
}

Node& lkGpuAnimatedSpriteNode::gotoAndStop(std::string_view name, int frame) {
    if (!animation(name)) return *this;
    if (name != _currentAnimation) {
        _currentAnimation = name;
        _currentEntry = nullptr;
        _elapsedTime = 0;
    }
    _currentFrame = std::min(frame, std::max(totalFrames() - 1, 0));
    showFirstFrame(_currentFrame);
    manualPause();
    return *this;
}

void lkGpuAnimatedSpriteNode::manualPause() { stop("animate"); }

void lkGpuAnimatedSpriteNode::onPause() {
    _resumes = playing();
    manualPause();
}

void lkGpuAnimatedSpriteNode::onResume() {
    // Clearing the flag keeps a second resume from restarting an animation that was stopped since.
    if (std::exchange(_resumes, false)) start("animate");
}

void lkGpuAnimatedSpriteNode::animate_onRender() {
    // Found once: a tile has an animation of every type, and this runs for each playing one every frame.
    lkGpuAnimation* shown = current();
    const int frames = shown ? shown->numFrames() : 0;
    // Twelve frames at 24 a second run for 500 ms. A rate of zero makes the run endless, which
    // holds frame 0; having no frames makes it 0 ms long, over at once.
    const double runMs = frames > 0 ? frames / std::max(shown->fps, 0.0) * 1000 : 0;
    _elapsedTime += lkTime::renderDeltaT();
    const bool runIsOver = _elapsedTime + roundingErrorMs >= runMs;

    if (runIsOver && !_loop) {
        _elapsedTime = 0;
        advanceTo(shown, std::max(frames - 1, 0));
        // An animation that the creator starts in this hook is paused too.
        host::guarded([&] { tellCreator(hook::onAnimationEnd, std::string(_currentAnimation)); });
        return manualPause();
    }
    if (runMs > 0) {
        const double position = std::fmod(_elapsedTime + roundingErrorMs, runMs);
        advanceTo(shown, host::truncated(position / runMs * frames));
        if (runIsOver) {
            // Stored before the hook, so that an animation started there keeps its own clock. Time
            // past the end is carried over: 510 ms of a 500 ms run goes on from 10.
            _elapsedTime = position;
            tellCreator(hook::onAnimationLoop, std::string(_currentAnimation));
            // The creator may have switched animations.
            if (totalFrames() <= 1) manualPause();
            return;
        }
    }
    if (frames <= 1) manualPause();
}

void lkGpuAnimatedSpriteNode::advanceTo(lkGpuAnimation* shown, int frame) {
    // The counter is stored first, as `showFrame` may reset it to 0. An unchanged frame leaves the
    // texture alone.
    if (std::exchange(_currentFrame, frame) == frame) return;
    const int total = shown ? shown->numFrames() : 0;
    showFrame(shown, _reverse ? total - 1 - frame : frame);
}

void lkGpuAnimatedSpriteNode::showFrame(int index) { showFrame(current(), index); }

void lkGpuAnimatedSpriteNode::showFrame(lkGpuAnimation* shown, int index) {
    if (!shown || shown->numFrames() == 0) return _image->setTexture(emptyTexture());
    shown->currentFrame = index;
    if (index >= 0 && index < shown->numFrames()) return _image->setTexture(shown->sequence()[index]);
    log(fmt::format("animation {} broke with current frame {} totalFrames:{}", _currentAnimation, index,
                    shown->numFrames()));
    _currentFrame = 0;
}

/// Later frames keep the size that this one gives the image.
void lkGpuAnimatedSpriteNode::showFirstFrame(int index) {
    showFrame(index);
    // The order matters: the size follows the new texture, and `refresh` centres by that size.
    _image->readjustSize();
    refresh();
    tempSmooth(false);
}

Node& lkGpuAnimatedSpriteNode::smooth(bool on) {
    _smooth = on;
    return tempSmooth(false);
}

Node& lkGpuAnimatedSpriteNode::tempSmooth(bool on) {
    // Until `smooth` is called, the current animation decides, which is why `showFirstFrame` asks
    // again after every switch.
    const bool standing = _smooth.value_or(current() && current()->smooth);
    _image->setSmoothing(on || standing ? host::gpu::Smoothing::trilinear : host::gpu::Smoothing::none);
    return *this;
}

} // namespace lumenkit
