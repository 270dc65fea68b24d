#pragma once

#include <string>

#include "host/display/BitmapView.h"

namespace host {

class Loader;
class Workers;

/// Shows a picture from a file or the web once it has been fetched and decoded.
class PictureLoader final : public BitmapView {
public:
    /// Never answers before it returns.
    void load(Loader& loader, Workers& workers, const std::string& url);
    /// Drops the picture, or gives up loading it.
    void unload();
    bool hasFailed() const { return _failed; }

    Signal<> loaded;
    Signal<const std::string&> failed;

private:
    void decode(Workers& workers, std::string bytes, const std::string& url);
    void fail(const std::string& url, const std::string& reason);

    Connection _work;
    bool _failed = false;
};

} // namespace host
