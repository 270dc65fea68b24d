/*
 * Runs a carousel of three portraits over the wrapping list of avatar ids. Taps on the side
 * portraits, swipes and arrows all run one of two scripts, which call step and so reach
 * selectAvatar. That one method stores the index, performs the saving action, announces the avatar
 * and refills the slots. The saved avatar goes the same way during creation, so a listener that is
 * to hear the first choice must exist before the carousel.
 */
#include "game/gui/levelinfo/LevelInfoAvatarSelect.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/Skin.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/Swipe.h"
#include "game/gui/avatars/AvatarDescriptionPopup.h"
#include "game/gui/avatars/AvatarPortrait.h"
#include "game/gui/buttons/ArrowButtons.h"
#include "game/gui/buttons/NavButtons.h"
#include "lumenkit/lkScreen.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {
namespace {

struct Look {
    Size frame;
    /// The middles of the side portraits.
    double left, right;
    double arrowsTop;
};

const Look& look() {
    static constexpr Look cake{{604, 330}, 102, 500, 306};
    static constexpr Look dragon{{558, 300}, 98, 466, 296};
    return isCakeSkin() ? cake : dragon;
}

// Indexes into the slots. selectAvatar fills the slots in this order, so it must stay left to
// right.
enum { leftSlot, middleSlot, rightSlot };

} // namespace

void LevelInfoAvatarSelect::declare(Type<LevelInfoAvatarSelect>& type) {
    // These four only play the click; the move itself comes from the script attached to the same
    // control. The names must match those given in addControls.
    for (const char* action : {"swipePrev", "swipeNext", "leftAvatarClicked", "rightAvatarClicked"}) {
        type.action(action, &LevelInfoAvatarSelect::clicked);
    }
    type.action("selectedAvatarClicked", &LevelInfoAvatarSelect::selectedAvatarClicked);
}

void LevelInfoAvatarSelect::onCreate() {
    frame().setSize(look().frame);
    _background = addPicture(*this, "characterBacking");
    for (Slot& slot : _slots) {
        slot = {create<AvatarPortrait>(), create<ButtonInvisible>().setupSound("")};
        slot.portrait->gpuTransform().toTop();
        // Each slot starts out as a side portrait, and the middle one is changed after the loop.
        slot.portrait->sidePortrait();
    }
    _slots[middleSlot].portrait->centerPortrait();
    if (isDragonSkin()) _avatarName = addText(*this, {200, 50}, "Curly", Skin::DRAGON_MAP_STARCOUNT).withSize(36);
    addControls();
    // Needs the portraits and the name node, since selectAvatar writes to both.
    selectSavedAvatar();

    // Over the portraits and the arrows, with the name on top of all.
    addPicture(*this, "characterFrames");
    if (_avatarName) _avatarName->toTop();
}

void LevelInfoAvatarSelect::addControls() {
    constexpr auto previous = &LevelInfoAvatarSelectionScript::selectPrevAvatar;
    constexpr auto following = &LevelInfoAvatarSelectionScript::selectNextAvatar;

    _slots[leftSlot].hitArea->setup(previous, "leftAvatarClicked");
    _slots[middleSlot].hitArea->setupCallback("selectedAvatarClicked");
    _slots[rightSlot].hitArea->setup(following, "rightAvatarClicked");

    // A swipe to the right brings in the previous avatar, as if the row were pulled along with the
    // finger.
    _swipePrev = addStageSwipe(*this, lkSwipeAction::SWIPE_RIGHT, "swipePrev");
    _swipePrev->pushScript(previous);
    _swipeNext = addStageSwipe(*this, lkSwipeAction::SWIPE_LEFT, "swipeNext");
    _swipeNext->pushScript(following);

    _prevAvatar = create<ButtonArrowPrevSmall>().setupScript(previous);
    _nextAvatar = create<ButtonArrowNextSmall>().setupScript(following);
}

void LevelInfoAvatarSelect::onRefreshLayout() {
    const Point center = Piece(_background).bounds().center();
    centerAt(_slots[leftSlot].portrait, look().left, center.y);
    centerAt(_slots[middleSlot].portrait, center.x, center.y);
    centerAt(_slots[rightSlot].portrait, look().right, center.y);
    // The hit areas copy the size and place of the portraits, so the portraits have to be placed
    // first.
    for (const Slot& slot : _slots) {
        slot.hitArea->frame().setSize(slot.portrait->frame().size());
        centerOn(slot.hitArea, slot.portrait);
    }

    _prevAvatar->setTransformPosition(0, look().arrowsTop);
    _nextAvatar->setTransformPosition(frame().width() - widthOf(_nextAvatar), look().arrowsTop);
    if (_avatarName) centerAt(_avatarName, center.x - 6, frame().height() - 0.8 * _avatarName->height());

    // The swipes take their bounds on the stage, not in this widget, so they are worked out again
    // on each layout pass.
    const Rect band = onStage(_background, _background->size());
    _swipePrev->setBounds(band);
    _swipeNext->setBounds(band);
}

void LevelInfoAvatarSelect::selectSavedAvatar() {
    const std::vector<std::string> ids = data().avatarIDs();
    const auto saved = std::ranges::find(ids, blob().selectedAvatar());
    // An unknown saved id is logged and nothing is chosen: the index stays at 0 and no message
    // goes out.
    if (saved == ids.end()) {
        logError("Invalid Avatar Index:", blob().selectedAvatar());
        return;
    }
    selectAvatar(static_cast<int>(saved - ids.begin()));
}

// Takes an index outside the list too, as step adds to the current one without a check. With an
// empty list nothing happens, which also keeps the remainder below from dividing by zero.
void LevelInfoAvatarSelect::selectAvatar(int index) {
    const std::vector<std::string> ids = data().avatarIDs();
    const int count = static_cast<int>(ids.size());
    if (count == 0) return;
    // In C++ the remainder of a negative number is not positive, hence the added count: with 5
    // avatars, -1 gives 4 and 5 gives 0.
    const auto wrapped = [count](int place) { return (place % count + count) % count; };

    _selectedAvatarIndex = wrapped(index);
    const std::string& id = ids[_selectedAvatarIndex];
    // The tap that led here was this frame's action already.
    user().allowAdditionalActionThisFrame();
    _avatarSelected->perform(Record{{"selectedAvatar", id}});

    const Xml avatar = data().avatarXML(id);
    shout(msg::levelInfoAvatarSelected, avatar);
    if (_avatarName) _avatarName->setText(avatar.child("name").text());
    // Starts one place before the choice: with 5 avatars and index 4 the slots show 3, 4 and 0.
    // With only two avatars, both sides show the same one.
    for (int place = index - 1; const Slot& slot : _slots) slot.portrait->setup(ids[wrapped(place++)]);
}

void LevelInfoAvatarSelect::clicked() { playEffect("buttonClick"); }

void LevelInfoAvatarSelect::selectedAvatarClicked() {
    clicked();
    // Created on the screen, so that the popup is not a child of the carousel.
    screen()->create<AvatarDescriptionPopup>();
}

} // namespace game
