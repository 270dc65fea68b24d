/*
 * Builds a popup about the avatar selected in the blob: its texts, then its portrait between a
 * background and a frame. The skin decides the sheet, the text formats and the box sizes. All the
 * parts are created before the popup opens, and the layout method places them relative to the
 * sheet and to each other.
 */
#include "game/gui/avatars/AvatarDescriptionPopup.h"

#include "game/core/Blob.h"
#include "game/gui/TextFormats.h"
#include "game/gui/avatars/AvatarPortrait.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

constexpr double portraitScale = 0.8;

} // namespace

void AvatarDescriptionPopup::onCreate() {
    setupSheet(isCakeSkin() ? "blankSheet_popUp" : "settings_bkg");
    background().flipVertical(isDragonSkin());
    addCloseButton("cancelButton", 24);

    const std::string avatarID = blob().selectedAvatar();
    addTexts(avatarID);
    addPortrait(avatarID);
    open();
}

void AvatarDescriptionPopup::addTexts(const std::string& avatarID) {
    const std::string title = copy(avatarID + "_purchase_desc_title");
    std::string description = copy(avatarID + "_purchase_desc_long");
    if (avatarID == "avatar4") description += "\n" + copy("avatar4_purchase_desc2");

    const double width = frame().width();
    // Both sides are fractions of the sheet's width: a sheet 500 wide gives a title box of 400 by
    // 50.
    const Size titleBox{0.8 * width, 0.1 * width};
    if (isCakeSkin()) {
        _description =
            addText(*this, {0.9 * width, 0.25 * width}, description, Skin::NOLIVES_COUNTDOWN_TEXT_FORMAT).withSize(28);
        _title = addText(*this, titleBox, title, Skin::TRANSACTION_PROGRESS_TITLE).withSize(34);
    } else {
        _description = addText(*this, {0.8 * width, 0.25 * width}, description, inkText(20));
        _title = addText(*this, titleBox, title, Skin::DRAGON_MAP_STARCOUNT).withSize(26);
    }
    _description->setVAlign(VAlign::top);
}

void AvatarDescriptionPopup::addPortrait(std::string_view avatarID) {
    _portraitBack = addPicture(*this, "goldFrameBackground");
    _avatar = create<AvatarPortrait>();
    // The portrait is drawn at the reduced size, while the two gold pictures are scaled as nodes;
    // the shared factor keeps the three in proportion.
    _avatar->bigPortrait(portraitScale);
    _avatar->setup(avatarID);
    _portraitFrame = addPicture(*this, "goldFrame");
    _portraitBack->setScale(portraitScale);
    _portraitFrame->setScale(portraitScale);
}

void AvatarDescriptionPopup::layoutSheet() {
    // The portrait goes first because its back and frame are centred on it, and the title goes
    // before the description, which reads its position.
    centerAcrossAt(_avatar, frame(), 0.4 * frame().height());
    centerOn(_portraitBack, _avatar);
    centerOn(_portraitFrame, _avatar);
    centerAcrossAt(_title, frame(), 0.75 * frame().height());
    const bool curly = isDragonSkin() && blob().selectedAvatar() == "avatar4";
    // With a title at 300 that is 50 high, the description starts at 346.5, or at 335 in the curly
    // case.
    centerAcross(_description, frame(), _title->y() + (curly ? 0.7 : 0.93) * _title->height());
}

} // namespace game
