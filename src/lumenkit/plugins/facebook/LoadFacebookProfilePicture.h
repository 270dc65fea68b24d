#pragma once

#include "lumenkit/lkObject.h"

namespace lumenkit {

/// Loads a profile picture into the texture library, once in a run, and releases itself. "textureLoadComplete" then
/// comes with the picture's key, also when the loader's owner has gone meanwhile. A failure is silent.
class LoadFacebookProfilePicture final : public lkObject, public IListener {
public:
    static constexpr int DEFAULT_SIZE = 200;

    static void declare(Type<LoadFacebookProfilePicture>& type);
    static std::string textureKey(std::string_view facebookID, int size = DEFAULT_SIZE);

    void setup(std::string_view facebookID, int size = DEFAULT_SIZE);

private:
    void textureLoadComplete(std::string_view report);

    std::string _id;
    int _size = DEFAULT_SIZE;
};

} // namespace lumenkit
