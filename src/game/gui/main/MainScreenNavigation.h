#pragma once

#include "game/gui/Layout.h"

namespace game {

class ButtonNavPlay;

/// The title's Play button, with the room around it.
class MainScreenNavigation final : public lkWidget, public IListener {
public:
    static void declare(Type<MainScreenNavigation>& type);

    /// Relayed to the running "notauthed" state.
    static constexpr Message<> hide{"hide"}, show{"show"}, disallow{"disallow"}, clear{"clear"};

private:
    void onCreate() override;
    void onRefreshLayout() override;

    void notauthed_onStart();
    void notauthed_onStop();
    void notauthed_hide();
    void notauthed_show();
    void notauthed_disallow();
    void notauthed_clear();

    Link<ButtonNavPlay> _play;
    Link<lkWidget> _bottomPadding;
};

} // namespace game
