#pragma once

#include "game/Namespace.h"

/// Effects and music.
namespace game::msg {

// Key and volume; each answers with a reference to the sound it started. `game::playEffect` is the short way.
inline constexpr Message<std::string_view, std::optional<double>> playSound{"playSound"};
inline constexpr Message<std::string_view, std::optional<double>> playMusic{"playMusic"};
/// Cuts the current music off without a fade.
inline constexpr Message<std::string_view, std::optional<double>> playMusicOneShot{"playMusicOneShot"};
/// A sound switch of the save has changed.
inline constexpr Message<> updateSound{"updateSound"};
/// A track has played to its end.
inline constexpr Message<> musicLoop{"musicLoop"};
inline constexpr Message<> playIntroMusic{"playIntroMusic"};
inline constexpr Message<> playResultMusic{"playResultMusic"};

} // namespace game::msg
