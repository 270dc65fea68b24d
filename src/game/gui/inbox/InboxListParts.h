#pragma once

#include "game/gui/Layout.h"

// What an inbox row shows.

namespace game {

class InboxMessage;
class ProfilePicture;

class InboxListCheckbox final : public lkWidget {
public:
    void setChecked(bool checked);

private:
    void onCreate() override;

    Link<lkGpuAnimatedSpriteNode> _checkbox;
};

/// The sender's picture.
class InboxListPortrait final : public lkWidget, public IListener {
public:
    void setup(const InboxMessage& message);

private:
    void onCreate() override;

    Link<ProfilePicture> _portrait;
};

/// Who sent the message, or how far accepting it has come.
class InboxListName final : public lkWidget {
public:
    void setup(const InboxMessage& message);

private:
    void onCreate() override;

    Link<lkGpuTextNode> _friendname;
};

class InboxListHeart final : public lkWidget {
    void onCreate() override;
};

} // namespace game
