#pragma once

#include "game/gui/Layout.h"
#include "game/gui/social/ProfilePicture.h"

namespace game {

/// A player's picture in the bottom right corner of the level node that creates it.
class MapPlayerPortrait final : public lkWidget {
public:
    void setup(std::string_view facebookID) {
        frame().setSize(40, 60.8);
        create<ProfilePicture>().setup(facebookID, frame().width());
        const Size node = creatorAs<lkWidget>()->frame().size();
        setTransformPosition(node.width - frame().width(), node.height - frame().height());
    }
};

} // namespace game
