/*
 * Declares the object that takes the app from launch to a ready title screen. A state's handlers
 * are named after the state and the message they answer, and declare ties them together. Control
 * passes to the next state when a handler calls next.
 */
#pragma once

#include "game/Game.h"

namespace game {

class TextureLoader;

/// The loading sequence, as a queue of states. It owns everything that lives as long as the app.
class Launcher final : public lkObject, public IListener {
public:
    static void declare(Type<Launcher>& type);

private:
    void onCreate() override;
    void readLaunchParameters();
    void advance() { next(); }

    void override_onStart();
    void override_xmlLoaded(std::string_view id, const Xml& designers);
    void override_xmlLoadFailed(std::string_view id, std::string_view reason);
    void loadingTexturesInitial_onStart();
    void initialAssetsReady_onStart();
    void loadingDataXML_onStart();
    void loadingDataXML_xmlLoaded(std::string_view id, const Xml& document);
    void loadingDataXML_xmlLoadFailed(std::string_view id, std::string_view reason);
    void loadingDataXML_normalDataLoaded();
    void loadingMapXML_onStart();
    void loadingMapXML_mapDataLoaded();
    void gameDataReady_onStart();
    void loadingTexturesAll_onStart();
    void loadingTexturesAll_secondaryTexturesLoaded();
    void loadingComplete_onStart();

    void fail(std::string_view message);

    Link<TextureLoader> _textures;
    // Set by fail and not cleared again. Only the end of loadingDataXML reads it; the other
    // failing steps halt by not calling next.
    bool _failed = false;
};

} // namespace game
