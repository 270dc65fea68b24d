#pragma once

#include "game/User.h"
#include "game/core/Blob.h"
#include "support/GameFixture.h"

namespace support {

/// The game on its title screen, with everything loaded.
class LoadedGame : public GameFixture {
protected:
    void SetUp() override { load(); }

    void load() {
        launch();
        awaitText("Tap anywhere to skip");
    }
};

} // namespace support
