#pragma once

#include <memory>

#include "host/gpu/Page.h"
#include "host/runtime/Geometry.h"

namespace host::gpu {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that images can show: a whole page or a part of one. It lasts as long as anything uses it.
class Texture {
public:
    static TexturePtr fromBitmap(Bitmap bitmap, TextureOptions options = {});
    /// Has a size and shows nothing.
    static TexturePtr blank(int width, int height);

    explicit Texture(const std::shared_ptr<Page>& page);
    /// The `region` of a page, in pixels. `frame` is the picture before it was trimmed, relative to the region.
    Texture(std::shared_ptr<Page> page, const Rect& region, const Rect& frame);

    /// In units, untrimmed.
    double width() const { return _size.width; }
    double height() const { return _size.height; }

    /// Replaces the pixels of a whole texture. Throws unless the bitmap is of its size.
    void update(const Bitmap& bitmap);
    /// The same, but takes the bitmap's pixels and leaves it others of its size to paint over.
    void exchange(Bitmap& bitmap);

    const std::shared_ptr<Page>& page() const { return _page; }
    bool isWhole() const { return _whole; }
    bool isOpaque() const { return _opaque; }
    /// Where the pixels lie on the page, and in the untrimmed picture; both from 0 to 1.
    const Rect& region() const { return _region; }
    const Rect& trim() const { return _trim; }

private:
    void requireWhole(const Bitmap& bitmap) const;
    void becomeTranslucent();

    std::shared_ptr<Page> _page;
    Size _size;
    Rect _region;
    Rect _trim;
    bool _whole;
    bool _opaque;
};

} // namespace host::gpu
