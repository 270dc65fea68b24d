/*
 * Supplies the pieces of an inbox row, which size themselves on creation and are filled in later
 * by the row. The name piece derives its text and its font from the message's state at each call,
 * so calling setup() again is how it follows the progress.
 */
#include "game/gui/inbox/InboxListParts.h"

#include "game/gui/TextFormats.h"
#include "game/gui/social/ProfilePicture.h"
#include "game/models/InboxMessage.h"
#include "host/display/text/Characters.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

/// The game's own fonts end with Latin-1.
bool needsDeviceFont(const std::string& text) {
    // Decoding comes first, so that letters are tested and not bytes: é is U+00E9 and keeps the
    // game's font, while Ł is U+0141 and doesn't.
    return std::ranges::any_of(host::fromUtf8(text), [](char32_t letter) { return letter > 0xFF; });
}

lkGpuTextFormat nameFormat() { return popupBody(Skin::BUYPOWERUPS_AMOUNT_TEXT_FORMAT); }

// The sender's name shows only until accepting begins. A gift then reads "Accepting..." and
// "Accepted!", an ask "Helping..." and "Helped!".
std::string captionOf(const InboxMessage& message) {
    const bool gift = message.isGift();
    if (message.accepted()) return gift ? "Accepted!" : "Helped!";
    if (message.accepting()) return gift ? "Accepting..." : "Helping...";
    const std::string& name = message.senderFirstName();
    return gift ? "From: " + name : "Help " + name + "!";
}

} // namespace

void InboxListCheckbox::onCreate() {
    frame().setSize(44, 44);
    _checkbox = create<lkGpuAnimatedSpriteNode>();
    _checkbox->withAnimation("boxChecked", "checked").withAnimation("boxUnchecked", "unchecked").attach();
    setChecked(false);
    centerIn(_checkbox, frame());
}

void InboxListCheckbox::setChecked(bool checked) { _checkbox->gotoAndStop(checked ? "checked" : "unchecked"); }

void InboxListPortrait::onCreate() {
    _portrait = create<ProfilePicture>();
    // The frame follows the picture's, so the row reserves exactly that much.
    frame().setSize(_portrait->frame().size());
}

void InboxListPortrait::setup(const InboxMessage& message) { _portrait->setup(message.senderID()); }

void InboxListName::onCreate() {
    frame().setSize(200, 66);
    _friendname = addText(*this, frame().size(), "", nameFormat());
}

void InboxListName::setup(const InboxMessage& message) {
    // The font is chosen anew for each caption: once a name that needs the device's font gives way
    // to "Helping...", the game's font returns.
    const std::string caption = captionOf(message);
    // The device's font, at the same size and in the same box, for letters that the game's fonts lack.
    _friendname->setFont(needsDeviceFont(caption) ? "_sans" : nameFormat().fontName);
    _friendname->setText(caption);
}

void InboxListHeart::onCreate() {
    frame().setSize(68, 64);
    centerIn(addPicture(*this, "heartPiece_100"), frame());
}

} // namespace game
