#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/runtime/Bitmap.h"
#include "host/runtime/PictureCodec.h"

namespace host::gpu {

struct TextureOptions {
    /// Pixels to the unit.
    double scale = 1;
    bool mipMaps = false;
    /// Coordinates beyond 0 to 1 repeat the picture instead of stretching its edge.
    bool repeat = false;
};

/// A backend's copy of a page, freed with it.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

/// One picture as the device holds it; textures are parts of a page. It goes to the device when first needed, so
/// a page can be made on any thread, and without a display.
class Page {
public:
    /// `reload` gives the pixels again should the device lose them, which spares keeping them.
    Page(Bitmap pixels, TextureOptions options, std::function<Bitmap()> reload = {});
    /// A page without pixels, which is never drawn.
    Page(PictureSize size, TextureOptions options);

    PictureSize size() const { return _size; }
    const TextureOptions& options() const { return _options; }
    /// True when the area is opaque, and so are the pixels around it that smoothing blends in.
    /// Answers false once the pixels have been dropped.
    bool isOpaque(int left, int top, int right, int bottom) const;

    /// Takes the pixels of a bitmap of the page's size.
    void replace(const Bitmap& source);
    /// The same without a copy: the bitmap is left with the pixels that the page had, or with its own.
    void exchange(Bitmap& source);
    /// Works out the levels below for a page with mip maps, on any thread, so that the frame that uploads them need
    /// not.
    void prepareLevels();

    // For backends.
    /// The rows that replacements changed since the last upload, from the top; the rest are as uploaded.
    struct Rows {
        int first = 0;
        int count = 0;
    };
    Rows staleRows() const { return _staleRows; }
    bool stale() const { return _staleRows.count > 0; }
    /// Empty when they are gone for good.
    const Bitmap& pixels();
    /// Each level half the one above, down to a pixel; worked out now unless prepared.
    const std::vector<Bitmap>& levelsBelow();
    /// Frees what is no longer needed; `keepSource` leaves enough to upload again after a lost context.
    void uploaded(bool keepSource);
    std::unique_ptr<DeviceTexture> device;

private:
    /// False when the page keeps no pixels of that size to compare the source with.
    bool comparesWith(const Bitmap& source) const;
    /// The first row in which the source differs from the pixels, and the one after the last.
    std::pair<int, int> changedRows(const Bitmap& source) const;
    void replaceAll(const Bitmap& source);
    /// Adds rows from `first` to before `end`.
    void markStale(int first, int end);

    PictureSize _size;
    TextureOptions _options;
    Bitmap _pixels;
    std::vector<Bitmap> _levelsBelow;
    std::function<Bitmap()> _reload;
    Rows _staleRows;
    bool _replaced = false;
};

} // namespace host::gpu
