#pragma once

#include "lumenkit/core/Messages.h"

namespace lumenkit::msg {

// Each with the ad's place; an empty one is the default place.
inline constexpr Message<std::string_view> cacheAd{"cacheAd"};
inline constexpr Message<std::string_view> showAd{"showAd"};

// "showAd" is answered by the first two in turn, or at once by the third.
inline constexpr Message<> adShowed{"adShowed"};
inline constexpr Message<> adClosed{"adClosed"};
inline constexpr Message<> adSkipped{"adSkipped"};

} // namespace lumenkit::msg
