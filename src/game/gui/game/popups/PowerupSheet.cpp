/*
 * Creates the nodes of a powerup sheet in describe() and places them in layoutSheet(). A derived
 * class calls describe() first, since the accessors and the layout use links that are empty until
 * then.
 */
#include "game/gui/game/popups/PowerupSheet.h"

#include "game/gui/TextFormats.h"
#include "game/gui/tutorials/widgets/PowerupInUse.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void PowerupSheet::describe(std::string_view powerupID, std::string_view title, std::string_view description,
                            double descriptionHeight) {
    setupSheet(isCakeSkin() ? "settings_blankTop" : "settings_bkg");
    addCloseButton();
    const double textWidth = 0.8 * frame().width();
    _title = addText(*this, {textWidth, 50}, title, popupTitle(Skin::TRANSACTION_PROGRESS_TITLE));
    _description =
        addText(*this, {textWidth, descriptionHeight}, description, popupBody(Skin::RESULTS_TITLE_TEXT_FORMAT));

    // The dragon skin leaves _powerupBackground empty, and the layout code tests the link for that
    // reason.
    if (isCakeSkin()) {
        _powerupBackground = addPicture(*this, "powerup_btnUp");
        _powerupBackground->setScale(iconScale);
    }
    _powerup = addPicture(*this, powerupIcon(powerupID));
    _powerup->setScale(iconScale);
}

void PowerupSheet::layoutSheet() {
    centerAcrossAt(_title, frame(), 0.23 * frame().height());
    centerAcrossAt(_powerup, frame(), 0.48 * frame().height());
    // The background takes its place from the icon, so this has to follow the line that places the
    // icon.
    if (_powerupBackground) centerOn(_powerupBackground, _powerup);
    centerAcrossAt(_description, frame(), 0.77 * frame().height());
}

} // namespace game
