#pragma once

#include "game/gui/PopupButton.h"

namespace game {

/// A sheet on the layer "popup" that slides in from above, takes the input, and slides out again. The usual one:
///
///     void onCreate() override {
///         setupSheet("settings_bkg");
///         addCloseButton();
///         ...
///         open();
///     }
///
/// A popup that opens differently calls the steps of `open` itself.
class Popup : public lkWidget, public IListener {
public:
    static void declare(Type<Popup>& type);

    /// It has begun to slide out.
    bool isLeaving() const { return _leaving; }

protected:
    /// The sheet gives the frame its size, so the popup is laid out in the sheet's units.
    void setupSheet(std::string_view texture);
    lkGpuSpriteNode& background() const { return *_background; }
    /// The cross in the top right corner. It calls `close`, and is laid out for you.
    PopupButton& addCloseButton(std::string_view sound = "cancelButton", double rightMargin = 20);
    PopupButton& closeButton() { return _close; }
    PopupButton addButton(std::string_view action, ButtonArt art) { return {*this, action, art}; }

    /// `takeInput`, the sound "popupAppear", `slideIn`, and the back key for the close button, if there is one.
    void open();
    /// Refuses every action without a rule of its own, and allows the popup's buttons.
    void takeInput();
    /// Turns the default permission on again.
    static void giveBackInput();
    // Both reach every click action that the popup has made.
    void allowButtons();
    void refuseButtons();
    /// What the back key performs while the popup lives; null for nothing.
    void setBackKey(lkAction* action);
    /// Lays out first.
    void slideIn();
    /// Ends in `onOutComplete`. Called again, it starts over from where the sheet is.
    void slideOut();

    /// `refuseButtons` and `slideOut`.
    virtual void close();
    /// `giveBackInput` and `release`.
    virtual void onOutComplete();
    /// Places the pieces on the sheet; the popup is then scaled to the scene and centred.
    virtual void layoutSheet() = 0;

private:
    void onPreCreate() final;
    void onRefreshLayout() final;
    double hiddenY();

    Link<lkGpuSpriteNode> _background;
    PopupButton _close;
    double _closeMargin = 0;
    bool _leaving = false;
};

} // namespace game
