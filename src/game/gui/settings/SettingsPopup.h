/*
 * Declares a popup with two switches, each made of a caption, an animated picture and an input
 * node, and two hooks, `sheet` and `addButtons`, that a subclass can override.
 */
#pragma once

#include "game/gui/Popup.h"

namespace game {

/// The switches for sound effects and music.
class SettingsPopup : public Popup {
public:
    static void declare(Type<SettingsPopup>& type);

protected:
    struct Sheet {
        std::string_view texture;
        double titleTop;
        double switchesTop;
    };

    void onCreate() override;
    void layoutSheet() override;

    virtual Sheet sheet() const;
    // Does nothing here, so only a subclass with buttons of its own needs it.
    virtual void addButtons() {}

private:
    struct Switch {
        Link<lkGpuTextNode> caption;
        Link<lkGpuAnimatedSpriteNode> art;
        Link<lkSceneNode> input;
    };

    Switch addSwitch(std::string_view caption, double captionWidth, std::string_view action);
    void checkButtons();
    void soundClick();
    void musicClick();

    Link<lkSceneNode> _title;
    Link<lkGpuSpriteNode> _ornament;
    Switch _soundEffects, _music;
};

} // namespace game
