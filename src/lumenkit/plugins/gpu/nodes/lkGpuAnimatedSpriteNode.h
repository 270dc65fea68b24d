#pragma once

#include "host/gpu/Container.h"
#include "host/gpu/Image.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimation.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"
#include "lumenkit/render/nodes/AnimationHooks.h"

namespace lumenkit {

/// Holds named sequences of textures and plays one at a time. It tells its creator `hook::onAnimationLoop` and
/// `hook::onAnimationEnd`.
///
///     _face->withAnimation("btnBrown_up", "up").withAnimation("btnBrown_down", "down").gotoAndStop("up").attach();
///
/// An animation that is missing or has no frames logs an error and shows nothing; played once, it still ends.
class lkGpuAnimatedSpriteNode final : public Chained<lkGpuAnimatedSpriteNode, lkGpuSceneNode> {
public:
    using Node = lkGpuAnimatedSpriteNode;

    static void declare(Type<Node>& type);
    static const host::gpu::TexturePtr& emptyTexture();

    // The frames are the loaded textures whose names begin with the prefix. The name defaults to the prefix, and a
    // rate of -1 stands for the node's. An earlier animation of that name is released.
    lkGpuAnimation& addAnimationUsingTexturesFromLibrary(std::string_view prefix, std::string_view name = {},
                                                         double fps = -1);
    lkGpuAnimation& addAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasID, std::string_view prefix,
                                                              std::string_view name = {});
    /// Null when the node has no animation of that name.
    lkGpuAnimation* appendAnimationUsingTexturesFromLibraryAtlas(std::string_view atlasID, std::string_view prefix,
                                                                 std::string_view name = {});
    /// `addAnimationUsingTexturesFromLibrary`, for chaining.
    Node& withAnimation(std::string_view prefix, std::string_view name = {}, double fps = -1);
    /// Makes `name` stand for the animation called `target`.
    Node& alias(std::string_view name, std::string_view target);
    /// Null when there is none of that name.
    lkGpuAnimation* animation(std::string_view name) const;

    Node& play(std::string_view name, bool loop = true) { return gotoAndPlay(name, 0, loop); }
    Node& gotoAndPlay(std::string_view name, int frame, bool loop = true);
    Node& playReverse(std::string_view name, bool loop = true) { return gotoAndPlayReverse(name, 0, loop); }
    /// The frame is counted from the end.
    Node& gotoAndPlayReverse(std::string_view name, int frame, bool loop = true);
    /// Changes the animation's rate for good, so that one run lasts that long, and starts at `ratio` of it.
    Node& playForDuration(std::string_view name, double ms, double ratio = 0, bool loop = true);
    /// Does nothing for a name that the node lacks.
    Node& gotoAndStop(std::string_view name, int frame = 0);
    void manualPause();

    bool playing() const { return isStarted("animate"); }
    const std::string& currentAnimation() const { return _currentAnimation; }
    /// In reverse play, counted from the end.
    int currentFrame() const { return _currentFrame; }
    /// The current animation's rate; without one, the rate that animations added from now on get.
    double fps() const { return current() ? current()->fps : _fps; }
    void setFps(double fps) { (current() ? current()->fps : _fps) = fps; }

    /// Overrules the smoothing of every animation.
    Node& smooth(bool on = true);
    /// Smooths for a while; off goes back to the standing smoothing.
    Node& tempSmooth(bool on = true);

    /// Takes a tint or a blend mode, which holds for every frame.
    host::gpu::Image& image() const { return *_image; }
    host::gpu::Container& sprite() const { return *_sprite; }
    void optimize() override { _sprite->setBlend(host::gpu::Blend::none); }

private:
    void onCreate() override;
    void onPause() override;
    void onResume() override;
    void animate_onRender();

    lkGpuAnimation* current() const;
    int totalFrames() const { return current() ? current()->numFrames() : 0; }
    lkGpuAnimation& add(std::string_view name, const TextureSequence& frames, double fps, std::string_view atlasID);
    const TextureSequence& framesInAtlas(std::string_view atlasID, std::string_view prefix) const;
    Node& begin(std::string_view name, int frame, double elapsedMs, bool loop);
    void advanceTo(lkGpuAnimation* shown, int frame);
    void showFrame(int index);
    void showFrame(lkGpuAnimation* shown, int index);
    void showFirstFrame(int index);

    std::shared_ptr<host::gpu::Container> _sprite = std::make_shared<host::gpu::Container>();
    std::shared_ptr<host::gpu::Image> _image;
    std::map<std::string, Link<lkGpuAnimation>, std::less<>> _animations;
    std::string _currentAnimation;
    /// Its entry, found once rather than by name every frame. Entries are never erased, only refilled.
    mutable const Link<lkGpuAnimation>* _currentEntry = nullptr;
    double _fps = 24;
    double _elapsedTime = 0;
    int _currentFrame = 0;
    bool _loop = false;
    bool _reverse = false;
    bool _resumes = false;
    std::optional<bool> _smooth;
};

} // namespace lumenkit
