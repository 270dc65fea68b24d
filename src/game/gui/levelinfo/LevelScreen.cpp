/*
 * Builds and lays out the parts that the screens around a level have in common. A derived screen
 * calls addTop, makes its own widgets, `_nav` among them, then calls addFoot; after that it can
 * use layoutColumn or layoutSheet, which both place the close button and the spacer made in
 * addFoot. The backdrop and the parchment exist in the dragon skin alone, and layoutSheet needs
 * both.
 */
#include "game/gui/levelinfo/LevelScreen.h"

#include "game/core/Blob.h"
#include "game/core/Skin.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/gui/global/Chrome.h"
#include "game/gui/global/CloseClickHandler.h"
#include "game/gui/global/StarBanner.h"
#include "game/gui/levelinfo/LevelInfoHeader.h"
#include "game/gui/social/SocialLevelWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {
void LevelScreen::addBackdrop() {
    scaleToWidth();
    if (isDragonSkin()) {
        _back = addPicture(*this, "wallpaper_middle");
        _paper = create<PaperWidget>();
        _paper->layoutScaleWeight = 1;
    }
}

void LevelScreen::addBanner(LevelHeader& header) {
    header.setup(blob().selectedLevel());
    header.layoutPadScale = 0;
    _header = header;

    StarBanner& banner = create<StarBanner>();
    banner.setup(blob().selectedLevel());
    _starbanner = banner;
}

void LevelScreen::addFoot(void (CloseClickHandler::*close)()) {
    _social = create<SocialLevelWidget>();
    _social->layoutScaleWeight = 1;
    if (isDragonSkin()) _social->layoutPadScale = 0.7;

    ButtonNavBase& button = create<ButtonClose>().setupSound("cancelButton").setupScript(close);
    // The back action is the close button's own action, so both end in the same `close`.
    shout(msg::setBackAction, &button.action());
    _close = button;

    _bottom = addSpacer(*this, {2, 2});
    playEffect("popupAppear");
}

void LevelScreen::layoutColumn(const WidgetList& middle, double pad) {
    WidgetList column{_header, _starbanner};
    for (lkWidget* widget : middle) column.add(widget);
    for (lkWidget* widget : WidgetList{_nav, _social, _bottom}) column.add(widget);
    stackDown(*this, frame().subRect(0), column, pad);
    _close->setTransformPosition(frame().width() - widthOf(_close) - 10, bottomOf(_header) + Skin::TINY_PAD());
}

void LevelScreen::layoutSheet(const WidgetList& onSheet, double pad, double sheetPad) {
    stackDown(*this, frame().subRect(0), {_header, _paper, _nav, _social, _bottom}, pad);
    // The first stacking gives the parchment its bounds, so they are read only now. The star
    // banner has no place in that stack and is laid out here only if `onSheet` holds it.
    const Rect sheet = Piece(_paper).bounds();
    stackDown(*this, sheet, onSheet, sheetPad);

    _close->setTransformScale(0.8);
    _close->setTransformPosition(sheet.right() - widthOf(_close), sheet.y);
    // It starts under the header, so that no seam shows.
    _back->setY(bottomOf(_header) - 2);
    // With the header ending at 120 on a frame 960 high, the backdrop starts at 118 and is 842
    // high.
    _back->setSize(frame().width(), frame().height() - _back->y());
}

} // namespace game
