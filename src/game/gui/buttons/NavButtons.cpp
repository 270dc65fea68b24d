/*
 * Defines the concrete navigation buttons, mostly as a choice of art for each skin. Word buttons
 * put a label picture over blank art in the cake skin, while the dragon art already has its word.
 * Most of them also put off their action by a frame. The check-all button goes further and changes
 * its face with the selection.
 */
#include "game/gui/buttons/NavButtons.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

constexpr ButtonArt pinkLarge{"btnPinkLarge_up", "btnPinkLarge_down"};
constexpr ButtonArt purplePlay{"btnPurple_playUp", "btnPurple_playDown"};

} // namespace

void WordButton::show(const Faces& faces) {
    showArt(isCakeSkin() ? faces.cake : faces.dragon);
    // Added after the art so that the word lies over it.
    if (isCakeSkin()) addPicture(*this, faces.cakeLabel);
}

void ButtonNavNext::onCreate() {
    show({pinkLarge, "btnPinkLarge_txtNext", {"btnPurpleRight_nextUp", "btnPurpleRight_nextDown"}});
    delayPerform();
}

void ButtonNavRetry::onCreate() {
    show({pinkLarge, "btnPinkLarge_txtRetry", {"btnPurpleLeft_retryUp", "btnPurpleLeft_retryDown"}});
    delayPerform();
}

void ButtonNavPlay::onCreate() {
    show({pinkLarge, "btnPinkLarge_txtPlay", purplePlay});
    delayPerform();
}

void ButtonNavPlaySmall::onCreate() {
    show({{"btnPinkSmall_up", "btnPinkSmall_down"}, "btnPinkSmall_txtPlay", purplePlay});
    if (isDragonSkin()) {
        // Brings the art to a height of 136: art 272 high gets a scale of 0.5. showArt measured it
        // unscaled, so the frame has to be fitted again.
        back().setScale(136 / back().height());
        fitFrameToArt();
    }
    delayPerform();
}

void ButtonNavNothanks::onCreate() {
    show({{"btnPinkTiny_up", "btnPinkTiny_down"},
          "btnPinkTiny_txtNoThanks",
          {"btnGrey_noThanksUp", "btnGrey_noThanksDown"}});
    delayPerform();
}

void ButtonNavConnect::onCreate() {
    show({{"btnBlueLarge_up", "btnBlueLarge_down"},
          "btnBlueLarge_txtFacebook",
          {"btnBlue_connectUp", "btnBlue_connectDown"}});
    delayPerform();
}

// Without delayPerform, this one performs at the click itself.
void ButtonInboxSend::onCreate() {
    show({{"btnPinkWide_up", "btnPinkWide_down"},
          "btnPinkWide_txtAccept",
          {"btnGreySmall_sendUp", "btnGreySmall_sendDown"}});
}

void ButtonClose::onCreate() {
    showArt({"btnCancel_up", "btnCancel_down"});
    // showArt leaves "up" stopped, so it is set playing here.
    back().play("up");
    // Widens only the hit area, which onRefreshLayout computes from this; the frame keeps the
    // art's size.
    hitboxScale = 1.6;
    delayPerform();
}

void ButtonPlayWithFriends::onCreate() {
    // The calls go from back to front: background, pressable art, then text.
    addPicture(*this, "btnPlayWithFriends_bkg");
    showArt({"btnPlayWithFriends_fbUp", "btnPlayWithFriends_fbDown"});
    addPicture(*this, isCakeSkin() ? "btnPlayWithFriends_txt" : "btnPlayWithFriends_fbText");
    if (isCakeSkin()) addPicture(*this, "btnPlayWithFriends_fbTxt");
    delayPerform();
}

void ButtonInboxCheckAll::declare(Type<ButtonInboxCheckAll>& type) {
    type.listen(msg::inboxAllSelectedRefresh, &ButtonInboxCheckAll::inboxAllSelectedRefresh);
}

void ButtonInboxCheckAll::onCreate() {
    if (isCakeSkin()) {
        showArt({"btnBlueWide_up", "btnBlueWide_down"});
        // The word is a node of its own here, so the button's art keeps its plain up and down.
        // Whether this link is set also tells the refresh which skin it deals with.
        _label = create<lkGpuAnimatedSpriteNode>()
                     .withAnimation("btnBlueWide_txtCheckAll", "check")
                     .withAnimation("btnBlueWide_txtUncheckAll", "uncheck")
                     .attach();
        return;
    }
    back()
        .withAnimation("btnGreySmall_checkAllUp", "checkall_up")
        .withAnimation("btnGreySmall_checkAllDown", "checkall_down")
        .withAnimation("btnGreySmall_uncheckAllUp", "uncheckall_up")
        .withAnimation("btnGreySmall_uncheckAllDown", "uncheckall_down")
        .attach();
    // Gives "up" and "down" their first meaning and shows a picture, which fitFrameToArt then
    // measures.
    inboxAllSelectedRefresh(false);
    fitFrameToArt();
}

void ButtonInboxCheckAll::inboxAllSelectedRefresh(bool allSelected) {
    if (_label) {
        _label->gotoAndStop(allSelected ? "uncheck" : "check");
        return;
    }
    // The base's gotoDown and gotoUp know only "up" and "down", so these names are pointed at the
    // matching pair. With all selected, a press shows "uncheckall_down".
    back().alias("up", allSelected ? "uncheckall_up" : "checkall_up");
    back().alias("down", allSelected ? "uncheckall_down" : "checkall_down");
    // Shows the new face at once, and keeps it pressed if the selection changes during a press.
    back().gotoAndStop(isDown() ? "down" : "up");
}

} // namespace game
