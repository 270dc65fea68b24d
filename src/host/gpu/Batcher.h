#pragma once

#include "host/gpu/Frame.h"
#include "host/gpu/Object.h"

namespace host::gpu {

/// Gathers what a tree paints into few batches. A mesh joins an earlier batch of the same state whenever nothing
/// painted since lies under it, so that a row of labelled icons costs two draw calls rather than two for each.
/// Once its lists, and the paintings that containers keep, have grown to the size of the scene it allocates nothing.
class Batcher final : public Painter {
    struct KeptRun;

public:
    /// What was painted from a mark on, which can be painted again as it was.
    struct Painting {
        std::vector<Patch> patches;
        std::vector<KeptRun> runs;

        /// Lets go of the pages, and keeps the room for the next painting.
        void clear() {
            patches.clear();
            runs.clear();
        }
    };
    struct Mark {
        std::size_t patches = 0, runs = 0;
    };

    void paint(const Mesh& mesh, const PaintState& state) override;
    /// Only while it paints a frame that it has numbered.
    Batcher* keeper() override { return _frame != 0 ? this : nullptr; }
    /// Numbers the frame that is painted next, so that containers can tell whether what they kept is still true.
    void startFrame() { _frame = Object::startPainting(); }
    std::uint64_t frame() const { return _frame; }
    /// Moves all that was painted into the frame, in place of what that held.
    void finish(Frame& frame);

    Mark mark() const { return {_patches.size(), _runs.size()}; }
    /// Fills the painting with what was painted since the mark.
    void keepSince(Mark mark, Painting& painting) const;
    /// Batches it exactly as when it was first painted.
    void repaint(const Painting& painting);

private:
    struct Box {
        float left, top, right, bottom;

        static Box of(const Rect& rect);
        static Box around(const Patch& patch);
        void include(const Box& other);
        float area() const;
        bool overlaps(const Box& other) const;
    };
    /// The patches of one mesh, which follow those of the run before.
    struct Run {
        std::size_t count;
        Box box;
        bool tinted;
        bool opaque;
        /// The state's, unless the run covers enough to spare itself the blending.
        Blend blend;
        std::size_t batch;
    };

    /// What a run needs of its batch, without taking a share of the page.
    struct Wanted {
        const Page* page;
        Smoothing smoothing;
        Blend blend;
        Rect clip;
    };

    struct KeptRun {
        Run run;
        std::shared_ptr<Page> page;
        Smoothing smoothing;
        Rect clip;
    };

    void endRun(Run run, const Mesh& mesh, const PaintState& state);
    void addRun(Run run, const std::shared_ptr<Page>& page, Smoothing smoothing, const Rect& clip);
    std::optional<std::size_t> batchToJoin(const Run& run, const Wanted& wanted) const;

    std::vector<Patch> _patches;
    std::vector<Run> _runs;
    std::vector<Batch> _batches;
    /// Of each batch, in square units.
    std::vector<float> _untintedAreas;
    /// Of each batch, around all its runs.
    std::vector<Box> _boxes;
    /// Of each batch, the index of the run that made it.
    std::vector<std::size_t> _firstRuns;
    std::uint64_t _frame = 0;
};

} // namespace host::gpu
