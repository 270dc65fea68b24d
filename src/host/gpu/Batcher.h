#pragma once

#include "host/gpu/Frame.h"
#include "host/gpu/Object.h"

namespace host::gpu {

/// Gathers what a tree paints into few batches. A mesh joins an earlier batch of the same state whenever nothing
/// painted since lies under it, so that a row of labelled icons costs two draw calls rather than two for each.
/// Once its lists have grown to the size of the scene it allocates nothing.
class Batcher final : public Painter {
public:
    void paint(const Mesh& mesh, const PaintState& state) override;
    /// Moves all that was painted into the frame, in place of what that held.
    void finish(Frame& frame);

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
        std::size_t batch;
    };

    /// What a run needs of its batch, without taking a share of the page.
    struct Wanted {
        const Page* page;
        Smoothing smoothing;
        Blend blend;
        Rect clip;
    };

    void endRun(Run run, const Mesh& mesh, const PaintState& state);
    std::optional<std::size_t> batchToJoin(const Run& run, const Wanted& wanted) const;

    std::vector<Patch> _patches;
    std::vector<Run> _runs;
    std::vector<Batch> _batches;
    /// Of each batch, in square units.
    std::vector<float> _untintedAreas;
    /// Of each batch, the index of the run that made it.
    std::vector<std::size_t> _firstRuns;
};

} // namespace host::gpu
