#pragma once

#include "game/gui/PopupButton.h"

namespace game {

/// A screen's button. Its click action belongs to the button's owner, so the owner's action methods answer it.
/// It takes no press until one of `setup`, `setupScript` and `setupCallback` has run.
class ButtonNavBase : public lkWidget {
public:
    static void declare(Type<ButtonNavBase>& type);

    /// The script is a script's method, such as `&CloseClickHandler::closeLevelInfo`.
    ButtonNavBase& setup(MemberFunction auto script, std::string_view callback) {
        return setupScript(script).setupCallback(callback);
    }
    ButtonNavBase& setupScript(MemberFunction auto script) {
        action().pushScript(script);
        return attach();
    }
    /// Names the action.
    ButtonNavBase& setupCallback(std::string_view name);
    /// The empty key silences it.
    ButtonNavBase& setupSound(std::string_view key);
    /// Performs one frame after the click instead of at once.
    ButtonNavBase& delayPerform(bool on = true);

    void disallow() { action().disallow(); }
    void clearSpecific() { action().clearSpecific(); }

    lkClickAction& action() const { return *_navButtonClicked; }
    /// Hide it to take the button out of the input for a while.
    lkSceneNode& hitbox() const { return *_hitbox; }

    /// The hit area's size relative to the frame.
    double hitboxScale = 1;

protected:
    void onRefreshLayout() override;

    virtual void gotoDown();
    virtual void gotoUp();
    bool isDown() const { return _down; }

    /// Gives the button its art, and the frame the art's size.
    void showArt(ButtonArt art);
    void fitFrameToArt();
    lkGpuAnimatedSpriteNode& back() const { return *_back; }

private:
    void onPreCreate() final;
    void onPreRelease() final { _navButtonClicked.release(); }
    ButtonNavBase& attach();
    void onMouseDown();
    void onMouseUp();

    Link<lkGpuAnimatedSpriteNode> _back;
    Link<lkSceneNode> _hitbox;
    Link<lkClickAction> _navButtonClicked;
    std::string _clickSound = "buttonClick";
    bool _attached = false;
    bool _down = false;
};

} // namespace game
