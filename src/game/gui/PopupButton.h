#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The texture prefixes of a button. Without `down` it never looks pressed.
struct ButtonArt {
    std::string_view up;
    std::string_view down = {};
};

/// A button of loose pieces that all belong to the widget it is on: art, label, hit area and click action.
///
///     _quit = addButton("quitButtonClicked", {"btnBrown_up", "btnBrown_down"}).withFeedback();
///     _quit.addText("Quit", Skin::DRAGON_POPUP_TITLE);
class PopupButton {
public:
    PopupButton() = default;
    /// A click performs the owner's action of that name.
    PopupButton(lkWidget& owner, std::string_view action, ButtonArt art);
    /// The skin's cross, "closeButtonClicked", with a hit area that reaches around it.
    static PopupButton makeClose(lkWidget& owner, std::string_view sound = "cancelButton");
    /// The same as a round button, for a screen.
    static PopupButton makeScreenClose(lkWidget& owner);

    explicit operator bool() const { return static_cast<bool>(_art); }

    /// Scales art and hit area; call it before adding a label.
    PopupButton& scaled(double across, double down);
    /// Shows the pressed art and plays the sound while the action is allowed.
    PopupButton& withFeedback(std::string_view sound = "buttonClick");
    // The label stays centred on the art. The text's box is as high as the art, and a share of its width.
    lkGpuTextNode& addText(std::string_view text, const lkGpuTextFormat& format, double widthShare = 1);
    lkGpuSpriteNode& addPicture(std::string_view texture);

    lkClickAction& action() const { return *_action; }
    lkGpuAnimatedSpriteNode& art() const { return *_art; }

    /// Of the art.
    Rect bounds() const;
    void setPosition(double x, double y);
    /// Hides or shows every piece; a hidden button takes no presses.
    void setVisible(bool visible);

private:
    static PopupButton makeClose(lkWidget& owner, ButtonArt art, std::string_view sound);

    Link<lkWidget> _owner;
    Link<lkGpuAnimatedSpriteNode> _art;
    Link<lkSceneNode> _label;
    Link<lkSceneNode> _input;
    Link<lkClickAction> _action;
    /// From the art's corner back to the hit area's.
    Point _reach;
};

} // namespace game
