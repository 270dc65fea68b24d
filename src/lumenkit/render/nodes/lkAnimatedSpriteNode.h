#pragma once

#include <map>

#include "lumenkit/render/nodes/AnimationHooks.h"
#include "lumenkit/render/nodes/lkSpriteNode.h"

namespace lumenkit {

/// Plays a timeline clip as named animations, at its own frame rate. The clip's labels mark them out: NAME_lead,
/// NAME_begin, NAME_end and NAME_out; NAME_pose is a still, and METHOD_trigger calls a method of the creator.
class lkAnimatedSpriteNode final : public Chained<lkAnimatedSpriteNode, lkSpriteNode> {
public:
    static constexpr int stageRate = -1;

    static void declare(Type<lkAnimatedSpriteNode>& type);

    lkAnimatedSpriteNode& usingTimelineClip(std::shared_ptr<host::DisplayObject> clip, int fps = stageRate);
    lkAnimatedSpriteNode& usingTimelineClip(std::string_view clipName, int fps = stageRate);
    /// Reads the content's labels. Only the first call counts.
    lkAnimatedSpriteNode& animate(int fps = stageRate);

    /// With `playOutro`, an animation that has an outro finishes through it first.
    void play(std::string_view name, bool loop = false, bool playOutro = false);
    /// Starts that many frames in.
    void gotoAndPlay(std::string_view name, int frame, bool loop = false, bool playOutro = false);
    void playNext();
    void pauseAnimation();
    void resumeAnimation();
    void pose(std::string_view name);

    /// Also while a pose is shown.
    bool isPlaying() const { return !_name.empty(); }
    int fps() const { return _fps; }
    /// The time played so far stays, so the position jumps.
    void setFps(int fps) { _fps = fps; }

private:
    struct Animation {
        std::optional<int> lead, begin, end, out;

        int firstFrame() const { return lead.value_or(begin.value_or(1)); }
    };
    /// The range of frames being played; nothing at first.
    struct Pass {
        int start = -1;
        int end = -1;
        int current = -1;
        double elapsedMs = 0;

        int total() const { return std::max(1, end - start + 1); }
    };
    struct Queued {
        std::string name;
        bool loop = false;
    };

    void readTimeline();
    bool readLabel(const std::string& label, int frame);
    void beginPass(int start, int end);
    void show(int frame);
    void finish();
    void ManualPlay_onRender();
    void onEndFrame(const std::string& name);
    void onOutFrame(const std::string& name);

    void onPause() override;
    void onResume() override;
    void onRelease() override;

    bool _animated = false;
    int _fps = 0;
    /// The clip whose frames carry our handlers.
    std::shared_ptr<host::TimelineClip> _labelledClip;
    std::map<std::string, Animation, std::less<>> _animations;
    std::map<std::string, int, std::less<>> _poses;

    std::string _name;
    bool _posing = false;
    bool _loop = false;
    bool _outroPending = false;
    Pass _pass;
    std::optional<Queued> _queued;
};

} // namespace lumenkit
