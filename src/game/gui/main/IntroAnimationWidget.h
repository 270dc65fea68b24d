#pragma once

#include "game/gui/avatars/ClipRenderer.h"

namespace game {

/// The film between loading and the menu. Its clip's labels time the sounds, and it shouts "introAnimationEnd" when
/// the menu may come.
class IntroAnimationWidget : public ClipRenderer {
public:
    void playIntroAfter(double ms) {
        foresee(introFirstLabel);
        delayMS(ms, &IntroAnimationWidget::playIntro);
    }
    void skip();

    /// Answers the labels that only ask for a sound.
    Value applyMethod(std::string_view name, const List& values) override;

protected:
    struct Cue {
        std::string_view label;
        std::string_view sound;
        double volume = 1;
    };

    virtual std::span<const Cue> cues() const = 0;
    virtual void onSkip() = 0;

    /// Stops the sounds of the cues that are still playing.
    static void cutCues() { releaseTags(cueTag); }

private:
    static constexpr std::string_view cueTag = "intro_sound";
    static constexpr std::string_view introLabel = "intro";
    static constexpr std::string_view introFirstLabel = "intro_begin";

    void playIntro();
};

/// Stays as the title's backdrop when it is over.
class DragonIntroAnimationWidget final : public IntroAnimationWidget {
public:
    static void declare(Type<DragonIntroAnimationWidget>& type);

    /// Paints on a worker the first picture that `setup` of that size shows, so that the intro starts without a pause.
    static void prepare(double width, double height);
    DragonIntroAnimationWidget& setup(double width, double height);

private:
    std::span<const Cue> cues() const override;
    void onSkip() override;
    void onAnimationEnd() override { shout(msg::introAnimationEnd); }

    void startImpFootsteps() { start("impFootsteps"); }
    void stopImpFootsteps() { stop(); }
    void impFootsteps_onUpdate();
    void dragonFlap();
    void coindrop();

    // Milliseconds between two footsteps, and since the last.
    double _interval = 0;
    double _progress = 0;
};

/// Fades away and releases itself when it is over.
class CakeIntroAnimationWidget final : public IntroAnimationWidget {
public:
    /// As for the dragon's.
    static void prepare(double width, double height, double quality = 1);
    CakeIntroAnimationWidget& setup(double width, double height, double quality = 1);

private:
    std::span<const Cue> cues() const override;
    void onSkip() override;
    void onAnimationEnd() override;
    void fadeAway(double fadeSeconds, double releaseSeconds);
};

} // namespace game
