/*
 * Draws one inbox row from its message and keeps the checked flag in that message, not in the row.
 * A tap flips the flag, and the row then redraws from it, as it does on either refresh message.
 * The same flag is what the Send command reads.
 */
#include "game/gui/inbox/InboxListItem.h"

#include "game/gui/inbox/InboxListParts.h"
#include "game/gui/inbox/Messages.h"
#include "game/models/InboxMessage.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/utils/lkWidgetLayouts.h"

namespace game {

void InboxListItemUser::declare(Type<InboxListItemUser>& type) {
    type.listen(msg::refreshMessages, &InboxListItemUser::refresh);
    type.listen(msg::messageRefresh, &InboxListItemUser::refresh);
    type.action("inboxMessageToggled", &InboxListItemUser::inboxMessageToggled);
}

void InboxListItemUser::onCreate() {
    frame().setHeight(134);
    _checkbox = create<InboxListCheckbox>();
    _portrait = create<InboxListPortrait>();
    _friendname = create<InboxListName>();
    _heart = create<InboxListHeart>();
    _padEnd = addSpacer(*this, {2, 0});
    _click->setup(addHitArea(*this, frame().size()));
}

InboxListItemUser& InboxListItemUser::setup(InboxMessage& message) {
    // Has to be set before a tap or a refresh message reaches the row, since refresh() uses it
    // unchecked.
    _message = message;
    _portrait->setup(message);
    refresh();
    return *this;
}

void InboxListItemUser::onRefreshLayout() {
    const WidgetList parts{_checkbox, _portrait, _friendname, _heart, _padEnd};
    auto& layouts = call<lkWidgetLayouts>();
    layouts.fitHorizontally(frame(), parts);
    layouts.centerVertically(frame(), parts);
}

void InboxListItemUser::refresh() {
    // A message that is being accepted, or has been, can't be chosen again, so its box goes away.
    setShown(*_checkbox, _message->idle());
    _checkbox->setChecked(_message->checked);
    _friendname->setup(*_message);
}

void InboxListItemUser::inboxMessageToggled() {
    // An accepted message ignores taps, though its row stays in the list.
    if (_message->accepted()) return;
    _message->checked = !_message->checked;
    playEffect("buttonList");
    shout(msg::inboxMessageToggled);
    refresh();
}

void InboxListItemDots::onCreate() {
    frame().setHeight(2);
    lkGpuSpriteNode& dots = addPicture(*this, isCakeSkin() ? "dot_repeatLight" : "squigglyBottom");
    if (isCakeSkin()) {
        // Whole dots only: in a width of 530, a picture 100 wide repeats 5 times, and centring
        // leaves 15 at each end.
        const double count = std::floor(frame().width() / dots.width());
        dots.tile(count, 1).setScaleX(count);
    }
    centerIn(dots, frame());
    // Centring can end on a fraction, such as 12.5, which becomes 13.
    dots.setPosition(std::round(dots.x()), std::round(dots.y()));
}

} // namespace game
