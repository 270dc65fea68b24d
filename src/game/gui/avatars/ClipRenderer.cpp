#include "game/gui/avatars/ClipRenderer.h"

#include <set>

#include "host/display/clip/ClipLoader.h"
#include "host/display/clip/TimelineClip.h"
#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "host/runtime/Workers.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

namespace game {

namespace {

/// The painted part of a bitmap, with a clear margin for smoothing to blend into.
Rect paintedArea(const host::Bitmap& bitmap) {
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (left > right) return {0, 0, 1, 1};
    const Rect whole{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    return Rect{left - 1.0, top - 1.0, right - left + 3.0, bottom - top + 3.0}.intersected(whole);
}

/// The painted part of a frame's picture, which can be cut on a worker.
struct Trimmed {
    int frame = 0;
    host::Bitmap part;
    Rect area;
    Size whole;
};

Trimmed trimmed(int frame, const host::Bitmap& bitmap) {
    const Rect area = paintedArea(bitmap);
    const int left = host::truncated(area.x), top = host::truncated(area.y);
    host::Bitmap part(host::truncated(area.width), host::truncated(area.height));
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) part.at(x, y) = bitmap.at(left + x, top + y);
    }
    return {frame, std::move(part), area, {static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())}};
}

/// A pooled clip's picture at the start, as `showClip` draws it.
struct FirstPicture {
    std::string name;
    int frame = 0;
    host::Matrix fit;
    host::Bitmap bitmap;
    /// A copy for the first renderer to take, as copying a large picture on the spot costs its memory's first use.
    bool spare = false;
    /// The spare's painted part, for a renderer that keeps its frames.
    std::optional<Trimmed> trimmed;
};

struct Prepared {
    std::shared_ptr<const host::ClipData> data;
    std::vector<FirstPicture> pictures;
    /// Keeps what it has drawn of the clip's still parts, which are the slowest to draw for the first time.
    std::shared_ptr<host::ClipFramePainter> painter;
};

struct ClipPool {
    std::multimap<std::string, std::shared_ptr<host::TimelineClip>, std::less<>> free;
    /// Read ahead, and not yet in a clip.
    std::map<std::string, std::shared_ptr<const host::ClipData>, std::less<>> read;
    std::vector<FirstPicture> pictures;
    /// Those that painted the pictures, for the first renderer of each clip to go on with.
    std::map<std::string, std::shared_ptr<host::ClipFramePainter>, std::less<>> painters;
    /// The names of the clips whose pictures are there or on their way.
    std::set<std::string, std::less<>> prepared;
    std::vector<host::Connection> preparing;
    /// The data of the clips in use, for another renderer of the same clip to share.
    std::map<std::string, std::weak_ptr<const host::ClipData>, std::less<>> shown;
};

/// What a view's pictures are drawn on.
host::Bitmap blankPicture(const ClipRenderer::View& view) {
    return {host::truncated(view.size.width * view.quality), host::truncated(view.size.height * view.quality)};
}

host::Matrix fitOf(const ClipRenderer::View& view) {
    using host::Matrix;
    return Matrix::scaling(view.scale, view.scale)
        .then(Matrix::translation(view.origin.x, view.origin.y))
        .then(Matrix::scaling(view.quality, view.quality));
}

/// On a worker. A clip that cannot be read is left to be reported when it is shown.
Prepared paintFirstPictures(const std::filesystem::path& folder, const std::string& name, const std::string& label,
                            std::shared_ptr<const host::ClipData> data, const ClipRenderer::Views& views,
                            bool withSpares, bool trimsSpares) {
    try {
        if (!data) data = host::loadClip(folder, name);
    } catch (const host::ClipError&) {
        return {};
    }
    std::vector<FirstPicture> pictures;
    for (const ClipRenderer::View& view : views(data->box)) {
        pictures.push_back({name, 0, fitOf(view), blankPicture(view)});
    }
    const auto labelled = std::ranges::find(data->labels, label, &host::FrameLabel::name);
    auto painter = std::make_shared<host::ClipFramePainter>(data);
    for (FirstPicture& picture : pictures) {
        picture.frame = labelled != data->labels.end() ? labelled->frame : 1;
        painter->paint(picture.bitmap, picture.frame, picture.fit);
    }
    if (withSpares) {
        const std::size_t painted = pictures.size();
        for (std::size_t index = 0; index < painted; ++index) {
            FirstPicture spare = pictures[index];
            spare.spare = true;
            if (trimsSpares) spare.trimmed = trimmed(spare.frame, spare.bitmap);
            pictures.push_back(std::move(spare));
        }
    }
    return {std::move(data), std::move(pictures), std::move(painter)};
}

std::shared_ptr<host::TimelineClip> takeClip(std::string_view name) {
    ClipPool& pool = perApp<ClipPool>();
    if (const auto pooled = pool.free.find(name); pooled != pool.free.end()) return pool.free.extract(pooled).mapped();
    if (const auto read = pool.read.find(name); read != pool.read.end()) {
        return std::make_shared<host::TimelineClip>(pool.read.extract(read).mapped());
    }
    // A clip still on the screen that is being left shares its data, which no clip changes.
    if (const auto shown = pool.shown.find(name); shown != pool.shown.end()) {
        if (auto data = shown->second.lock()) return std::make_shared<host::TimelineClip>(std::move(data));
    }
    return host::TimelineClip::load(name);
}

/// Painting a frame costs far more than all the rest of a run that shows nothing.
bool isSeen() { return host::Host::current().gpu().backend().draws(); }

/// Shows the same as the whole bitmap, from less memory and with fewer pixels to blend.
host::gpu::TexturePtr trimmedTexture(Trimmed trimmed, double scale) {
    const Rect& area = trimmed.area;
    return std::make_shared<host::gpu::Texture>(
        std::make_shared<host::gpu::Page>(std::move(trimmed.part), host::gpu::TextureOptions{.scale = scale}),
        Rect{0, 0, area.width, area.height}, Rect{-area.x, -area.y, trimmed.whole.width, trimmed.whole.height});
}

} // namespace

void ClipRenderer::declare(Type<ClipRenderer>& type) {
    type.on(hook::onAnimationRender, &ClipRenderer::onAnimationRender);
    type.on(hook::onAnimationEnd, &ClipRenderer::onAnimationEnd);
}

void ClipRenderer::prepare(const std::string& name, const std::string& label, const std::vector<View>& views,
                           bool paintsAhead) {
    prepareFitted(
        name, label, [views](const Rect&) { return views; }, paintsAhead);
}

void ClipRenderer::prepareFitted(const std::string& name, const std::string& label, Views views, bool paintsAhead,
                                 bool keepsFrames) {
    ClipPool& pool = perApp<ClipPool>();
    if (!pool.prepared.insert(name).second) return;
    std::erase_if(pool.preparing, [](const host::Connection& preparing) { return !preparing.connected(); });
    std::shared_ptr<const host::ClipData> data;
    if (const auto pooled = pool.free.find(name); pooled != pool.free.end()) data = pooled->second->data();
    if (const auto read = pool.read.find(name); read != pool.read.end()) data = read->second;
    pool.preparing.push_back(host::Host::current().workers().run(
        [folder = host::Host::current().appDir() / "clips", name, label, data, views = std::move(views), paintsAhead,
         keepsFrames] { return paintFirstPictures(folder, name, label, data, views, paintsAhead, keepsFrames); },
        [&pool, name, paintsAhead](Prepared prepared) {
            if (!prepared.data) return;
            if (!pool.free.contains(name)) pool.read.try_emplace(name, std::move(prepared.data));
            std::ranges::move(prepared.pictures, std::back_inserter(pool.pictures));
            if (paintsAhead) pool.painters.try_emplace(name, std::move(prepared.painter));
        }));
}

void ClipRenderer::prepareOnce(const std::string& name, const std::string& label, const View& view) {
    ClipPool& pool = perApp<ClipPool>();
    const auto pooled = pool.free.find(name);
    // Only a clip that waits in the pool, which draws the picture with its own painter, as its renderer would have:
    // what that painter keeps of the drawing is then the same.
    if (!isSeen() || pooled == pool.free.end()) return;
    std::shared_ptr<host::TimelineClip> clip = pool.free.extract(pooled).mapped();
    const auto labelled = std::ranges::find(clip->labels(), label, &host::FrameLabel::name);
    clip->gotoAndStop(labelled != clip->labels().end() ? labelled->frame : 1);
    std::erase_if(pool.preparing, [](const host::Connection& preparing) { return !preparing.connected(); });
    pool.preparing.push_back(host::Host::current().workers().run(
        [clip, view] {
            host::Bitmap bitmap = blankPicture(view);
            host::drawInto(bitmap, *clip, fitOf(view));
            return bitmap;
        },
        [&pool, clip, name, view](host::Bitmap bitmap) {
            FirstPicture picture{name, clip->currentFrame(), fitOf(view), std::move(bitmap), true};
            // Taken whole by its renderer, as a spare is; one that nobody took gives way.
            std::erase_if(pool.pictures, [&](const FirstPicture& older) {
                return older.spare && older.name == name && older.frame == picture.frame && older.fit == picture.fit &&
                       older.bitmap.width() == picture.bitmap.width() &&
                       older.bitmap.height() == picture.bitmap.height();
            });
            pool.pictures.push_back(std::move(picture));
            pool.free.emplace(name, clip);
        }));
}

double ClipRenderer::useClip(std::string_view name, int fps, Pooling pooling) {
    _node = create<lkAnimatedSpriteNode>();
    try {
        _clip = takeClip(name);
    } catch (const host::ClipError& error) {
        showProblem(*this, error.what());
        return 0;
    }
    _name = name;
    perApp<ClipPool>().shown.insert_or_assign(_name, _clip->data());
    if (pooling == Pooling::pooled) _poolName = name;
    _node->usingTimelineClip(_clip, fps);
    return _clip->localBounds().width;
}

void ClipRenderer::showClip(Size size, double scale, Point origin, double quality) {
    if (!_clip) return;
    _quality = quality;
    const View view{size, scale, origin, quality};
    _fit = fitOf(view);
    _width = host::truncated(size.width * quality);
    _height = host::truncated(size.height * quality);
    const host::Bitmap& first = firstPicture(view);
    // The picture prepared on a worker may have come trimmed already.
    if (_caches && isSeen() && !_cache.contains(_clip->currentFrame())) {
        _cache[_clip->currentFrame()] = trimmedTexture(trimmed(0, first), _quality);
    }
    // A picture of its own goes to the texture as it is, since the next ones are painted on bitmaps of their own.
    host::Bitmap pixels = &first == &_bitmap ? std::exchange(_bitmap, {}) : host::Bitmap(first);
    _texture = host::gpu::Texture::fromBitmap(std::move(pixels), {.scale = _quality});
    _picture = create<lkGpuSpriteNode>().usingTexture(_texture).attach();
    // The next picture is then on its way before the clip moves on.
    paintNextFrame();
}

const host::Bitmap& ClipRenderer::firstPicture(const View& view) {
    auto& pictures = perApp<ClipPool>().pictures;
    // A large blank picture costs its memory's first use, so none is made for a prepared one.
    const int width = host::truncated(view.size.width * view.quality);
    const int height = host::truncated(view.size.height * view.quality);
    const auto matches = [&](const FirstPicture& picture) {
        return picture.name == _name && picture.frame == _clip->currentFrame() && picture.fit == _fit &&
               picture.bitmap.width() == width && picture.bitmap.height() == height;
    };
    const auto spare =
        std::ranges::find_if(pictures, [&](const FirstPicture& picture) { return picture.spare && matches(picture); });
    const auto prepared = spare != pictures.end() ? spare : std::ranges::find_if(pictures, matches);
    if (prepared == pictures.end() || !isSeen()) {
        _bitmap = blankPicture(view);
        return draw();
    }
    if (!_poolName.empty() && !prepared->spare) {
        // The pool keeps it for the next renderer, and the texture takes a copy.
        return prepared->bitmap;
    }
    _bitmap = std::move(prepared->bitmap);
    if (_caches && prepared->trimmed) {
        _cache[_clip->currentFrame()] = trimmedTexture(std::move(*prepared->trimmed), _quality);
    }
    pictures.erase(prepared);
    // A clip that is not pooled is shown only once, so neither picture is wanted again.
    if (_poolName.empty()) std::erase_if(pictures, matches);
    return _bitmap;
}

void ClipRenderer::onAnimationRender(std::string_view animation) {
    if (!isSeen()) return;
    // Only the idle loops come round often enough to be worth their textures.
    if (_caches && (animation == "idle" || animation == "idle2")) {
        TexturePtr& cached = _cache[_clip->currentFrame()];
        if (!cached) cached = trimmedTexture(trimmed(_clip->currentFrame(), draw()), _quality);
        _picture->image().setTexture(cached);
    } else {
        currentPicture();
        // The page keeps the picture, and gives back the one before for the next frame to be painted on.
        _texture->exchange(_bitmap);
        _picture->image().setTexture(_texture);
    }
    paintNextFrame();
}

void ClipRenderer::paintAhead() {
    if (!_clip) return;
    auto& painters = perApp<ClipPool>().painters;
    if (const auto prepared = painters.find(_name); prepared != painters.end()) {
        _aheadPainter = painters.extract(prepared).mapped();
    } else {
        _aheadPainter = std::make_shared<host::ClipFramePainter>(_clip->data());
    }
    if (_width > 0 && _height > 0) paintNextFrame();
}

void ClipRenderer::foresee(std::string_view label) {
    if (!_clip || !_aheadPainter) return;
    const auto& labels = _clip->data()->labels;
    const auto labelled = std::ranges::find(labels, label, &host::FrameLabel::name);
    if (labelled == labels.end()) return;
    // The first picture after the jump may already be the next one.
    _foreseenFrames = {labelled->frame, labelled->frame % _clip->totalFrames() + 1};
    _foreseen.clear();
    if (!_paintingAhead) paintForeseenFrame();
}

void ClipRenderer::keepForeseen(std::vector<int> frames) {
    if (!_clip || !_aheadPainter) return;
    _keepsForeseen = true;
    _foreseenFrames = std::move(frames);
    _foreseen.clear();
    if (!_paintingAhead) paintNextFrame();
}

std::optional<std::pair<int, int>> ClipRenderer::animationSpan(std::string_view animation) const {
    if (!_clip) return {};
    std::optional<int> lead, begin, end;
    for (const host::FrameLabel& label : _clip->data()->labels) {
        if (!label.name.starts_with(animation) || label.name.size() <= animation.size()) continue;
        const std::string_view suffix = std::string_view(label.name).substr(animation.size());
        if (suffix == "_lead") lead = label.frame;
        if (suffix == "_begin") begin = label.frame;
        if (suffix == "_end") end = label.frame;
    }
    const int first = lead.value_or(begin.value_or(1));
    return std::pair(first, std::max(1, end.value_or(first) - first + 1));
}

void ClipRenderer::paintForeseenFrame() {
    if (!isSeen()) return;
    const auto missing = std::ranges::find_if(_foreseenFrames, [&](int frame) {
        return std::ranges::find(_foreseen, frame, &Painted::frame) == _foreseen.end();
    });
    if (missing != _foreseenFrames.end()) return paintFrameAhead(*missing);
    // The clip may have moved on while the jumps were painted, and its next frame is then still to paint.
    if (!_caches && (!_painted || _painted->frame != nextFrame())) paintNextFrame();
}

void ClipRenderer::paintFrameAhead(int frame) {
    _paintingAhead = true;
    _painting = host::Host::current().workers().runPromptly(
        [painter = _aheadPainter, frame, fit = _fit, width = _width, height = _height] {
            Painted painted{frame, {width, height}};
            painter->paint(painted.bitmap, frame, fit);
            return painted;
        },
        [this](Painted painted) {
            _paintingAhead = false;
            _foreseen.push_back(std::move(painted));
            paintForeseenFrame();
        });
}

const host::Bitmap& ClipRenderer::currentPicture() {
    const auto jumped = std::ranges::find(_foreseen, _clip->currentFrame(), &Painted::frame);
    if (jumped != _foreseen.end()) {
        if (_keepsForeseen) {
            // A copy, as the clip may jump there again.
            _bitmap = jumped->bitmap;
        } else {
            std::swap(_bitmap, jumped->bitmap);
            _spare = std::move(jumped->bitmap);
            // The one after the jump is kept, as the next picture may be that.
            std::erase_if(_foreseen, [&](const Painted& painted) { return painted.frame <= _clip->currentFrame(); });
            if (_foreseen.empty()) _foreseenFrames.clear();
        }
        _painted.reset();
        return _bitmap;
    }
    std::optional<Painted> painted = std::exchange(_painted, {});
    if (!painted) return draw();
    const bool foreseen = painted->frame == _clip->currentFrame();
    if (foreseen) std::swap(_bitmap, painted->bitmap);
    _spare = std::move(painted->bitmap);
    return foreseen ? _bitmap : draw();
}

void ClipRenderer::paintNextFrame() {
    if (!_aheadPainter || _paintingAhead || !isSeen()) return;
    const int next = nextFrame();
    // While it idles, the frames it may jump to come after those of its loop.
    if (_caches && isCachable(_clip->currentFrame())) {
        if (!cacheNextFrame()) paintForeseenFrame();
        return;
    }
    if (_caches && isCachable(next)) return paintForeseenFrame();
    _paintingAhead = true;
    _painting = host::Host::current().workers().runPromptly(
        [painter = _aheadPainter, bitmap = std::move(_spare), next, fit = _fit, width = _width,
         height = _height]() mutable {
            // Made here, as the first use of a large picture's memory is slow. A spare that was handed on already
            // keeps its size but has no pixels.
            if (bitmap.empty() || bitmap.width() != width || bitmap.height() != height) {
                bitmap = {width, height};
            } else {
                std::ranges::fill(bitmap.pixels(), 0);
            }
            painter->paint(bitmap, next, fit);
            return Painted{next, std::move(bitmap)};
        },
        [this](Painted painted) {
            _paintingAhead = false;
            _painted = std::move(painted);
            paintForeseenFrame();
        });
}

int ClipRenderer::nextFrame() const { return _clip->currentFrame() % _clip->totalFrames() + 1; }

bool ClipRenderer::isCachable(int frame) const {
    // An idle loop runs from its lead or beginning to its end; its outro, like every other animation, is drawn afresh.
    for (const std::string_view animation : {"idle_", "idle2_"}) {
        std::optional<int> first, last;
        for (const host::FrameLabel& label : _clip->data()->labels) {
            if (!label.name.starts_with(animation) || label.name.ends_with("_out")) continue;
            first = std::min(first.value_or(label.frame), label.frame);
            last = std::max(last.value_or(label.frame), label.frame);
        }
        if (first && frame >= *first && frame <= *last) return true;
    }
    return false;
}

std::optional<int> ClipRenderer::nextUncachedFrame() const {
    const int total = _clip->totalFrames();
    for (int step = 1; step < total; ++step) {
        const int frame = (_clip->currentFrame() + step - 1) % total + 1;
        if (!_cache.contains(frame) && isCachable(frame)) return frame;
    }
    return {};
}

bool ClipRenderer::cacheNextFrame() {
    const std::optional<int> next = nextUncachedFrame();
    if (!next) return false;
    _paintingAhead = true;
    _painting = host::Host::current().workers().runPromptly(
        [painter = _aheadPainter, frame = *next, fit = _fit, width = _width, height = _height] {
            host::Bitmap bitmap(width, height);
            painter->paint(bitmap, frame, fit);
            return trimmed(frame, bitmap);
        },
        [this](Trimmed painted) {
            _paintingAhead = false;
            TexturePtr& cached = _cache[painted.frame];
            if (!cached) cached = trimmedTexture(std::move(painted), _quality);
            if (!cacheNextFrame()) paintForeseenFrame();
        });
    return true;
}

const host::Bitmap& ClipRenderer::draw() {
    // A renderer that showed a pooled first picture has no bitmap of its own until it draws.
    if (_bitmap.empty() || _bitmap.width() != _width || _bitmap.height() != _height) {
        _bitmap = host::Bitmap(_width, _height);
    }
    std::ranges::fill(_bitmap.pixels(), 0);
    if (!isSeen()) return _bitmap;
    // The painter that works ahead has drawn the still parts already, and is free between its jobs.
    if (_aheadPainter && !_paintingAhead) {
        _aheadPainter->paint(_bitmap, _clip->currentFrame(), _fit);
    } else {
        host::drawInto(_bitmap, *_clip, _fit);
    }
    return _bitmap;
}

void ClipRenderer::onPreRelease() {
    _painting.disconnect();
    // The node takes its frame handlers off the clip as it goes.
    _node.release();
    if (!_poolName.empty()) perApp<ClipPool>().free.emplace(_poolName, std::move(_clip));
}

} // namespace game
