#include "host/gpu/Page.h"

#include <algorithm>
#include <utility>

namespace host::gpu {

Page::Page(Bitmap pixels, TextureOptions options, std::function<Bitmap()> reload)
    : _size{pixels.width(), pixels.height()},
      _options(options),
      _pixels(std::move(pixels)),
      _reload(std::move(reload)) {}

Page::Page(PictureSize size, TextureOptions options) : _size(size), _options(options) {}

bool Page::isOpaque(int left, int top, int right, int bottom) const {
    if (_pixels.empty()) return false;
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, _size.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(right + 1, _size.width); ++x) {
            if (_pixels.at(x, y) < 0xFF000000) return false;
        }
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

void Page::uploaded(bool keepSource) {
    _staleRows = {};
    // A page that was replaced once will be again, and then needs no new memory.
    if (_replaced) return;
    if (!keepSource || _reload) _pixels = {};
    if (!keepSource) _reload = {};
}

} // namespace host::gpu
