#pragma once

#include "game/Game.h"

namespace game {

namespace msg {
inline constexpr Message<> initialTexturesLoaded{"initialTexturesLoaded"};
inline constexpr Message<> secondaryTexturesLoaded{"secondaryTexturesLoaded"};
} // namespace msg

/// Loads the skin's pictures in two goes: what the title screen needs at once, the rest when asked.
class TextureLoader final : public lkObject, public ISingleton {
public:
    static void declare(Type<TextureLoader>& type);

    void loadSecondaryTextures();
    bool initialTexturesLoaded() const { return _initialTexturesLoaded; }
    bool secondaryTexturesLoaded() const { return _secondaryTexturesLoaded; }

private:
    void onCreate() override;
    void textureLoadComplete(std::string_view report);

    bool _initialTexturesLoaded = false;
    bool _secondaryTexturesLoaded = false;
};

} // namespace game
