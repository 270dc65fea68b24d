#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/runtime/Bitmap.h"

namespace host {

/// Says why some bytes are not a usable picture.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PictureSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PictureSize, PictureSize) = default;
};

/// The longest side allowed of a picture that ships with the app, and of one from the network.
inline constexpr int maxPictureSide = 4096;
inline constexpr int maxRemotePictureSide = 2048;

// These are safe on hostile bytes and on any thread, and throw `PictureError`.

/// The size of a PNG or JPEG picture, read from its header alone.
PictureSize probePicture(std::string_view bytes, int maxSide = maxPictureSide);
/// The pixels of a PNG or JPEG picture. The size is checked before any memory is taken for them.
Bitmap decodePicture(std::string_view bytes, int maxSide = maxPictureSide);
std::string encodePng(const Bitmap& bitmap);

} // namespace host
