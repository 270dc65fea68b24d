#pragma once

#include "game/gui/buttons/ButtonNavBase.h"

namespace game {

/// A button with a word on it: part of the art in the dragon skin, a picture over it in the cake skin.
class WordButton : public ButtonNavBase {
protected:
    struct Faces {
        ButtonArt cake;
        std::string_view cakeLabel;
        ButtonArt dragon;
    };

    void show(const Faces& faces);
};

class ButtonNavNext final : public WordButton {
    void onCreate() override;
};

class ButtonNavRetry final : public WordButton {
    void onCreate() override;
};

class ButtonNavPlay final : public WordButton {
    void onCreate() override;
};

class ButtonNavPlaySmall final : public WordButton {
    void onCreate() override;
};

class ButtonNavNothanks final : public WordButton {
    void onCreate() override;
};

class ButtonNavConnect final : public WordButton {
    void onCreate() override;
};

class ButtonInboxSend final : public WordButton {
    void onCreate() override;
};

class ButtonClose final : public ButtonNavBase {
    void onCreate() override;
};

class ButtonPlayWithFriends final : public ButtonNavBase {
    void onCreate() override;
};

/// Reads "uncheck all" while every message is checked.
class ButtonInboxCheckAll final : public ButtonNavBase, public IListener {
public:
    static void declare(Type<ButtonInboxCheckAll>& type);

private:
    void onCreate() override;
    void inboxAllSelectedRefresh(bool allSelected);

    Link<lkGpuAnimatedSpriteNode> _label;
};

/// No art: its owner sizes the frame.
class ButtonInvisible final : public ButtonNavBase {
    void onCreate() override { frame().setSize(0, 0); }
};

} // namespace game
