#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/display/Sprite.h"
#include "host/display/TextField.h"

namespace host {

class Bitmap;
class Stage;

namespace palette {
inline constexpr std::uint32_t paper = 0xFBFAF7;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t ink = 0x26343D;
inline constexpr std::uint32_t quiet = 0x62727C;
inline constexpr std::uint32_t line = 0xC3CCD2;
inline constexpr std::uint32_t tint = 0xE6ECF1;
inline constexpr std::uint32_t accent = 0x2F6FB5;
inline constexpr std::uint32_t alarm = 0xC0392B;
} // namespace palette

/// Adds a rounded box to the sprite's drawing.
void drawBox(Sprite& sprite, const Rect& rect, std::uint32_t fill, std::uint32_t edge);
/// Adds one line of text, centred in the height of `rect` and shortened to its width.
TextField& addLabel(Container& parent, const Rect& rect, const std::string& text, const TextStyle& style);
/// Makes the sprite one target with the hand cursor.
Connection makeClickable(Sprite& sprite, std::function<void()> clicked);

/// A card over the dimmed stage, filled from the top down, as a phone's own dialogs are. While it lives, presses and
/// keys go to it and not to the game. Any of its callbacks may destroy it.
class Dialog {
public:
    static constexpr double contentWidth = 480;

    struct Button {
        std::string label;
        std::function<void()> clicked;
        bool primary = false;
    };

    /// `cancelled` answers the back key.
    Dialog(Stage& stage, std::function<void()> cancelled);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    ~Dialog();

    /// Starts over with an empty card.
    void clear();
    void addTitle(const std::string& text);
    TextField& addText(const std::string& text);
    TextField& addField(const std::string& caption, FieldOptions options);
    void addPicture(std::shared_ptr<const Bitmap> picture);
    /// Side by side.
    void addButtons(const std::vector<Button>& buttons);
    void addCheckRow(const std::string& label, bool checked, std::function<void()> clicked);

    Signal<unsigned> keyPressed;

private:
    TextField& addParagraph(const std::string& text, const TextStyle& style);
    Sprite& addRow(double height, double gapAbove);
    void layOut();

    Stage& _stage;
    std::shared_ptr<Sprite> _backdrop = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> _card = std::make_shared<Sprite>();
    double _contentHeight = 0;
    std::vector<Connection> _stageListeners;
    std::vector<Connection> _contentListeners;
};

} // namespace host
