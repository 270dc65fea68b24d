#pragma once

#include "game/Game.h"

namespace host {
class Sprite;
}

namespace game {

/// The message for a file that is missing or malformed.
std::string unusable(std::string_view file, std::string_view reason);

/// Tells the player about data that cannot be used. It is drawn with shapes and the device's font, above even the
/// splash, because the textures may be what is broken.
class ProblemNotice final : public lkActor, public ISingleton {
public:
    static void declare(Type<ProblemNotice>& type);

    /// Logs the message as an error of the object that found it, and shows it below any others until the next tap.
    void add(const lkElement& finder, std::string_view message);
    /// The same for a problem that ends the start-up: the notice stays.
    void addFatal(const lkElement& finder, std::string_view message);

private:
    void onCreate() override;
    void draw();
    void dismiss();
    void show(std::string_view message);

    std::shared_ptr<host::Sprite> _view;
    std::vector<std::string> _messages;
    bool _fatal = false;
};

} // namespace game
