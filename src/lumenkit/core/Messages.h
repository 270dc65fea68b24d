#pragma once

#include "lumenkit/core/Dynamic.h"
#include "lumenkit/core/Message.h"

/// What the app, the platform, the scene and the flow shout. A plug-in declares its messages in its own header.
namespace lumenkit::msg {

inline constexpr Message<> activateApp{"activateApp"};
inline constexpr Message<> deactivateApp{"deactivateApp"};
inline constexpr Message<> exitApp{"exitApp"};
inline constexpr Message<const Record&> deeplink{"deeplink"};
inline constexpr Message<> DeviceReorient{"DeviceReorient"};
inline constexpr Message<> frameRateIssue{"frameRateIssue"};
inline constexpr Message<> frameRateRegained{"frameRateRegained"};

/// Event id, fields. What a listener adds to the fields travels with the two messages below.
inline constexpr Message<std::string_view, Record&> logComplexEvent{"logComplexEvent"};
/// Event id extended by its indices, fields.
inline constexpr Message<std::string_view, const Record&> logEvent{"logEvent"};
/// The same, and a tag.
inline constexpr Message<std::string_view, const Record&, std::string_view> trackEvent{"trackEvent"};
/// The error, the message.
inline constexpr Message<std::string_view, std::string_view> logErrorEvent{"logErrorEvent"};

/// The key of the rule that changed, or "default" or "reset".
inline constexpr Message<std::string_view> permissionChange{"permissionChange"};
/// The new screen's class name.
inline constexpr Message<std::string_view> screenChange{"screenChange"};

// A resize of the stage shouts these three, in this order.
inline constexpr Message<> refreshScene{"refreshScene"};
inline constexpr Message<> refreshLayerTransform{"refreshLayerTransform"};
inline constexpr Message<> sceneResize{"sceneResize"};

} // namespace lumenkit::msg
