#include "host/gpu/Page.h"

#include <algorithm>
#include <utility>

namespace host::gpu {
namespace {

/// Each pixel is the mean of four.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap half(std::max(bitmap.width() / 2, 1), std::max(bitmap.height() / 2, 1));
    const int across = bitmap.width() > 1 ? 1 : 0, down = bitmap.height() > 1 ? 1 : 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const auto meanOfTwoChannels = [&](int shift) {
                const auto at = [&](int dx, int dy) { return bitmap.at(2 * x + dx, 2 * y + dy) >> shift & 0xFF00FF; };
                return ((at(0, 0) + at(across, 0) + at(0, down) + at(across, down) + 0x20002) >> 2 & 0xFF00FF) << shift;
            };
            half.at(x, y) = meanOfTwoChannels(0) | meanOfTwoChannels(8);
        }
    }
    return half;
}

} // namespace

Page::Page(Bitmap pixels, TextureOptions options, std::function<Bitmap()> reload)
    : _size{pixels.width(), pixels.height()},
      _options(options),
      _pixels(std::move(pixels)),
      _reload(std::move(reload)) {}

Page::Page(PictureSize size, TextureOptions options) : _size(size), _options(options) {}

bool Page::isOpaque(int left, int top, int right, int bottom) const {
    if (_pixels.empty()) return false;
    const int first = std::max(left - 1, 0), end = std::min(right + 1, _size.width);
    if (first >= end) return true;
    const std::span<const std::uint32_t> pixels = _pixels.pixels();
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, _size.height); ++y) {
        // Alpha is the top byte: a row's pixels all have 0xFF there if and only if their AND does. Unlike a loop that
        // stops at the first, the compiler checks many pixels of a row at once.
        std::uint32_t all = 0xFFFFFFFF;
        for (const std::uint32_t pixel :
             pixels.subspan(static_cast<std::size_t>(y) * _pixels.width() + first, end - first)) {
            all &= pixel;
        }
        if (all < 0xFF000000) return false;
    }
    return true;
}

void Page::replace(const Bitmap& source) {
    if (!comparesWith(source)) return replaceAll(source);
    const auto [first, end] = changedRows(source);
    const auto width = static_cast<std::size_t>(_size.width);
    const auto band = source.pixels().subspan(first * width, (end - first) * width);
    std::ranges::copy(band, _pixels.pixels().begin() + static_cast<std::ptrdiff_t>(first * width));
    markStale(first, end);
}

void Page::exchange(Bitmap& source) {
    if (!comparesWith(source)) return replaceAll(source);
    const auto [first, end] = changedRows(source);
    std::swap(_pixels, source);
    markStale(first, end);
}

bool Page::comparesWith(const Bitmap& source) const {
    return _replaced && _pixels.pixels().size() == source.pixels().size();
}

// A clip's next frame mostly differs in a band, and only that band need go to the device again.
std::pair<int, int> Page::changedRows(const Bitmap& source) const {
    const auto width = static_cast<std::size_t>(_size.width);
    const auto same = [&](int y) {
        const auto before = _pixels.pixels().subspan(y * width, width);
        const auto after = source.pixels().subspan(y * width, width);
        return std::equal(before.begin(), before.end(), after.begin());
    };
    int first = 0, end = _size.height;
    while (first < end && same(first)) ++first;
    while (end > first && same(end - 1)) --end;
    return {first, end};
}

void Page::replaceAll(const Bitmap& source) {
    _pixels = source;
    _reload = {};
    _replaced = true;
    markStale(0, _size.height);
}

void Page::markStale(int first, int end) {
    if (first >= end) return;
    // Levels worked out for the pixels before are of no use.
    _levelsBelow.clear();
    if (stale()) {
        end = std::max(end, _staleRows.first + _staleRows.count);
        first = std::min(first, _staleRows.first);
    }
    _staleRows = {first, end - first};
}

const Bitmap& Page::pixels() {
    if (_pixels.empty() && _reload) {
        // Dropped on failure, or every frame would try again.
        auto reload = std::exchange(_reload, {});
        Bitmap again = reload();
        if (PictureSize{again.width(), again.height()} == _size) {
            _pixels = std::move(again);
            _reload = std::move(reload);
        }
    }
    return _pixels;
}

void Page::prepareLevels() {
    if (_options.mipMaps) levelsBelow();
}

const std::vector<Bitmap>& Page::levelsBelow() {
    if (!_levelsBelow.empty() || pixels().empty()) return _levelsBelow;
    for (const Bitmap* above = &_pixels; above->width() > 1 || above->height() > 1; above = &_levelsBelow.back()) {
        _levelsBelow.push_back(halved(*above));
    }
    return _levelsBelow;
}

void Page::uploaded(bool keepSource) {
    _staleRows = {};
    _levelsBelow.clear();
    // A page that was replaced once will be again, and then needs no new memory.
    if (_replaced) return;
    if (!keepSource || _reload) _pixels = {};
    if (!keepSource) _reload = {};
}

} // namespace host::gpu
