/*
 * Builds a sheet with a switch for sound effects and one for music, and keeps both in line with
 * the blob. onCreate takes the texture from sheet() and calls addButtons(), which a derived popup
 * overrides to change the sheet or add to it. A click flips the stored value, shouts updateSound
 * and has checkButtons redraw the switches. Places are set apart from creation, in layoutSheet,
 * from the current skin's measures.
 */
#include "game/gui/settings/SettingsPopup.h"

#include "game/core/Blob.h"
#include "game/gui/TextFormats.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

namespace {

// The measures of one switch: addSwitch needs the caption's width, and layoutSheet uses all of
// them.
struct Row {
    double captionWidth;
    /// How far left of centre the caption's box lies.
    double shift;
    /// From the caption's corner to the switch's.
    Point toSwitch;
};

struct Look {
    std::string_view ornament;
    Row sound, music;
    /// The part of a switch's picture that takes presses; the whole of it when empty.
    Rect input;
};

// Both looks are static, so the reference stays valid after the call.
const Look& look() {
    static constexpr Look cake{"squigglyBottom_small", {200, 70, {155, -66}}, {200, 60, {105, -66}}, {55, 70, 110, 50}};
    static constexpr Look dragon{"squigglyBottom", {300, 70, {300, -5}}, {200, 60, {180, -5}}, {}};
    return isCakeSkin() ? cake : dragon;
}

constexpr double ornamentTop = 140;
constexpr double rowHeight = 80;

} // namespace

void SettingsPopup::declare(Type<SettingsPopup>& type) {
    type.action("soundClick", &SettingsPopup::soundClick);
    type.action("musicClick", &SettingsPopup::musicClick);
}

SettingsPopup::Sheet SettingsPopup::sheet() const {
    return isCakeSkin() ? Sheet{"settings_blankTop", 30, 200} : Sheet{"settings_bkg", 40, 200};
}

void SettingsPopup::onCreate() {
    // Comes before the title, whose box in the dragon skin is half as wide as the frame.
    setupSheet(sheet().texture);
    if (isCakeSkin()) {
        _title = addPicture(*this, "txtSettings");
    } else {
        _title = addText(*this, {frame().width() / 2, 100}, "Settings", Skin::DRAGON_POPUP_TITLE);
    }
    _ornament = addPicture(*this, look().ornament);
    _soundEffects = addSwitch("Sound Effects", look().sound.captionWidth, "soundClick");
    _music = addSwitch("Music", look().music.captionWidth, "musicClick");
    addButtons();
    addCloseButton();
    // The switches are created showing "on"; this puts the stored values in before the popup
    // opens.
    checkButtons();
    open();
}

SettingsPopup::Switch SettingsPopup::addSwitch(std::string_view caption, double captionWidth, std::string_view action) {
    Switch row;
    row.caption = addText(*this, {captionWidth, 50}, caption, popupBody(Skin::SETTINGS_TEXT_FORMAT, 48));
    row.art = create<lkGpuAnimatedSpriteNode>();
    row.art->withAnimation("notificationsBox_on", "on")
        .withAnimation("notificationsBox_off", "off")
        .play("on")
        .attach();
    const Rect& input = look().input;
    // The cake skin takes presses in an area of 110 by 50 inside the picture; the dragon skin's
    // empty rectangle makes the whole picture the area.
    row.input = addHitArea(*this, input.empty() ? row.art->size() : Size{input.width, input.height});
    create<lkClickAction>().setup(row.input).setupCallback(action);
    return row;
}

void SettingsPopup::layoutSheet() {
    // Each piece is placed from the one before, so the order matters. For the cake skin's sound
    // switch in a frame 600 wide, the caption starts at (600 - 200) / 2 - 70 = 130, 200 down. The
    // picture then lies at 285, 134, and the input area at 340, 204.
    const auto place = [this](const Switch& pieces, const Row& row, double top) {
        pieces.caption->setPosition((frame().width() - row.captionWidth) / 2 - row.shift, top);
        pieces.art->setPosition(pieces.caption->position() + row.toSwitch);
        pieces.input->setPosition(pieces.art->position() + Point{look().input.x, look().input.y});
    };
    centerAcross(_title, frame(), sheet().titleTop);
    centerAcross(_ornament, frame(), ornamentTop);
    place(_soundEffects, look().sound, sheet().switchesTop);
    place(_music, look().music, sheet().switchesTop + rowHeight);
}

// Reads the blob and not the click, so it suits the first showing as well as any change.
void SettingsPopup::checkButtons() {
    _soundEffects.art->play(blob().soundEffects() ? "on" : "off");
    _music.art->play(blob().music() ? "on" : "off");
}

void SettingsPopup::soundClick() {
    blob().setSoundEffects(!blob().soundEffects());
    // In this order, switching off is silent and switching on is heard.
    shout(msg::updateSound);
    playEffect("notificationToggle");
    checkButtons();
}

void SettingsPopup::musicClick() {
    blob().setMusic(!blob().music());
    playEffect("notificationToggle");
    shout(msg::updateSound);
    checkButtons();
}

} // namespace game
