/*
 * Listens for the carousel's choice and shows the description of that avatar's passive powerup.
 * The avatar's element gives the powerup's id, and the powerup's description gives the id of the
 * text.
 */
#include "game/gui/levelinfo/LevelInfoAvatarBonus.h"

#include "game/core/Data.h"
#include "game/gui/TextFormats.h"
#include "game/gui/levelinfo/LevelInfoAvatarSelect.h"

namespace game {
namespace {

/// The text of a description of the form "#id".
std::string describe(std::string_view description) {
    const std::size_t mark = description.find('#');
    // Without a mark the line becomes empty.
    if (mark == std::string_view::npos) return {};
    description.remove_prefix(mark + 1);
    // A second mark ends the id, and without one the rest is taken: "#speed" and "#speed#" both
    // give "speed".
    return copy(description.substr(0, description.find('#')));
}

} // namespace

void LevelInfoAvatarBonus::declare(Type<LevelInfoAvatarBonus>& type) {
    type.listen(msg::levelInfoAvatarSelected, &LevelInfoAvatarBonus::levelInfoAvatarSelected);
}

void LevelInfoAvatarBonus::onCreate() {
    _bonus = addText(*this, {800, 60}, "Earn 50 more", popupBody(Skin::NEXT_AVATAR_TEXT_FORMAT, 24));
    frame().setSize(_bonus->size());
}

void LevelInfoAvatarBonus::onRefreshLayout() { centerIn(_bonus, frame()); }

void LevelInfoAvatarBonus::levelInfoAvatarSelected(const Xml& avatar) {
    const Xml powerup = data().powerup(avatar.child("passive_powerup").attribute("id"));
    _bonus->setText(describe(powerup.child("description").text()));
    // The new text has to be centred again.
    refreshLayout();
}

} // namespace game
