#pragma once

#include "game/gui/Layout.h"

namespace game {

/// Clouds that drift to the left across the frame, the small ones slower and behind.
class MainCakeClouds final : public lkWidget {
public:
    /// The speed is in units a second, of a cloud at full size.
    void setup(int amount = 15, double pixelsPS = 100, double minScale = 0.7);

    void hide();
    void fadeIn();
    /// Also stops the clouds.
    void fadeOut();

private:
    friend class CakeCloud;

    void sortClouds();

    double _pixelsPS = 100;
    double _minScale = 0.7;
};

} // namespace game
