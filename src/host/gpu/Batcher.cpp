#include "host/gpu/Batcher.h"

#include <algorithm>
#include <utility>

#include "host/gpu/Page.h"

namespace host::gpu {
namespace {

/// Bounds the search for a batch to join, so that a frame's cost stays in proportion to its size.
constexpr std::size_t mostRunsPassed = 96;
/// From this many square units on, sparing each pixel the blending or the tint saves more than a draw call costs.
constexpr float worthOwnBatch = 256 * 256;

/// `alpha` is out of 256.
VertexColor faded(VertexColor color, unsigned alpha) {
    const auto scaled = [&](unsigned channel) { return static_cast<std::uint8_t>((channel * alpha + 128) >> 8); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(color.a)};
}

/// Smoothings that draw the same are made the same, or they would split batches for nothing.
Smoothing effectiveSmoothing(const Mesh& mesh) {
    if (!mesh.page) return Smoothing::none;
    return mesh.page->options().mipMaps ? mesh.smoothing : std::min(mesh.smoothing, Smoothing::bilinear);
}

} // namespace

Batcher::Box Batcher::Box::of(const Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.right()),
            static_cast<float>(rect.bottom())};
}

Batcher::Box Batcher::Box::around(const Patch& patch) {
    const auto [left, right] = std::minmax({patch[0].x, patch[1].x, patch[2].x, patch[3].x});
    const auto [top, bottom] = std::minmax({patch[0].y, patch[1].y, patch[2].y, patch[3].y});
    return {left, top, right, bottom};
}

void Batcher::Box::include(const Box& other) {
    *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
             std::max(bottom, other.bottom)};
}

float Batcher::Box::area() const { return (right - left) * (bottom - top); }

bool Batcher::Box::overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

void Batcher::paint(const Mesh& mesh, const PaintState& state) {
    // Most of a scene is fully opaque, and then the colours stay as they are.
    constexpr unsigned whole = 256;
    const unsigned alpha = state.alpha == 1 ? whole : static_cast<unsigned>(std::lround(state.alpha * whole));
    if (alpha == 0) return;
    const Box clip = Box::of(state.clip);
    const Run empty{.opaque = mesh.opaquePixels};

    Run run = empty;
    for (Patch patch : mesh.patches) {
        bool tinted = false;
        bool opaque = true;
        for (Vertex& vertex : patch) {
            if (alpha != whole) vertex.color = faded(vertex.color, alpha);
            const Point position = state.toStage.apply(Point{vertex.x, vertex.y});
            vertex.x = static_cast<float>(position.x);
            vertex.y = static_cast<float>(position.y);
            tinted |= vertex.color != VertexColor{};
            opaque &= vertex.color.a == 255;
        }
        const Box box = Box::around(patch);
        if (!box.overlaps(clip)) continue;

        _patches.push_back(patch);
        if (run.count++ == 0) run.box = box;
        run.box.include(box);
        run.tinted |= tinted;
        run.opaque &= opaque;
        if (run.count == Batch::mostPatches) endRun(std::exchange(run, empty), mesh, state);
    }
    if (run.count > 0) endRun(run, mesh, state);
}

void Batcher::endRun(Run run, const Mesh& mesh, const PaintState& state) {
    run.blend = state.blend;
    if (run.opaque && run.blend == Blend::normal && run.box.area() >= worthOwnBatch) run.blend = Blend::none;
    addRun(run, mesh.page, effectiveSmoothing(mesh), state.clip);
}

void Batcher::addRun(Run run, const std::shared_ptr<Page>& page, Smoothing smoothing, const Rect& clip) {
    run.batch = batchToJoin(run, {page.get(), smoothing, run.blend, clip}).value_or(_batches.size());
    if (run.batch == _batches.size()) {
        _batches.push_back({page, smoothing, run.blend, clip});
        _untintedAreas.push_back(0);
        _boxes.push_back(run.box);
        _firstRuns.push_back(_runs.size());
    }
    _boxes[run.batch].include(run.box);
    _batches[run.batch].count += run.count;
    _batches[run.batch].tinted |= run.tinted;
    if (!run.tinted) _untintedAreas[run.batch] += run.box.area();
    _runs.push_back(run);
}

void Batcher::keepSince(Mark mark, Painting& painting) const {
    painting.patches.assign(_patches.begin() + static_cast<std::ptrdiff_t>(mark.patches), _patches.end());
    painting.runs.clear();
    for (auto run = _runs.begin() + static_cast<std::ptrdiff_t>(mark.runs); run != _runs.end(); ++run) {
        const Batch& batch = _batches[run->batch];
        painting.runs.push_back({*run, batch.page, batch.smoothing, batch.clip});
    }
}

void Batcher::repaint(const Painting& painting) {
    _patches.insert(_patches.end(), painting.patches.begin(), painting.patches.end());
    for (const KeptRun& kept : painting.runs) addRun(kept.run, kept.page, kept.smoothing, kept.clip);
}

std::optional<std::size_t> Batcher::batchToJoin(const Run& run, const Wanted& wanted) const {
    // A batch is tinted as a whole, so a tint would cost all that it holds untinted. Plain colours and mip-mapped
    // pages are drawn with a tint in any case.
    const bool tintCostsNothing = !wanted.page || wanted.page->options().mipMaps;
    const auto suits = [&](const Batch& batch) {
        const bool blendsAlike =
            batch.blend == wanted.blend || (run.opaque && batch.blend == Blend::none && wanted.blend == Blend::normal);
        const float untinted = _untintedAreas[&batch - _batches.data()] + (run.tinted ? 0 : run.box.area());
        const bool tintsAlike = tintCostsNothing || batch.tinted == run.tinted || untinted < worthOwnBatch;
        return batch.page.get() == wanted.page && batch.smoothing == wanted.smoothing && blendsAlike && tintsAlike &&
               batch.clip == wanted.clip && batch.count + run.count <= Batch::mostPatches;
    };
    const auto latest = std::find_if(_batches.rbegin(), _batches.rend(), suits);
    if (latest == _batches.rend()) return std::nullopt;
    const auto index = static_cast<std::size_t>(_batches.rend() - latest - 1);

    // The run would now be drawn before all that is in later batches, so it must touch none of that. Batches are
    // made in order, so the runs of the later ones start with the run that made the next batch.
    if (index + 1 == _batches.size()) return index;
    const std::size_t runsToPass = _runs.size() - _firstRuns[index + 1];
    if (runsToPass > mostRunsPassed) return std::nullopt;
    // Mostly the run lies apart from whole batches, and then none of their runs need be looked at.
    const auto touches = [&](const Box& box) { return box.overlaps(run.box); };
    if (std::none_of(_boxes.begin() + static_cast<std::ptrdiff_t>(index) + 1, _boxes.end(), touches)) return index;
    for (auto other = _runs.end() - static_cast<std::ptrdiff_t>(runsToPass); other != _runs.end(); ++other) {
        if (other->batch > index && other->box.overlaps(run.box)) return std::nullopt;
    }
    return index;
}

void Batcher::finish(Frame& frame) {
    std::size_t total = 0;
    for (Batch& batch : _batches) {
        batch.first = total;
        total += std::exchange(batch.count, 0);
    }
    frame.patches.resize(total);
    const Patch* next = _patches.data();
    for (const Run& run : _runs) {
        Batch& batch = _batches[run.batch];
        std::copy_n(next, run.count, &frame.patches[batch.first + batch.count]);
        batch.count += run.count;
        next += run.count;
    }
    frame.batches = _batches;
    _batches.clear();
    _untintedAreas.clear();
    _boxes.clear();
    _firstRuns.clear();
    _patches.clear();
    _runs.clear();
}

} // namespace host::gpu
