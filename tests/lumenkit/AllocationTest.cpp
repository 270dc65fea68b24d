/*
 * Counts the heap allocations made on the test's own thread and expects none once the work has run
 * in. Busy keeps a state, tweens, delays, messages and an action going, while steadyAllocations
 * runs the same work twice and counts only the second run.
 */
#include <cstdlib>

#include "lumenkit/core/lkAction.h"
#include "lumenkit/lkUser.h"
#include "support/AppFixture.h"

namespace {
thread_local int allocations = 0;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer has replaced the allocator already, and tells us instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }
#else
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so it has to go back through free. The default
// array forms end up in these functions as well.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace lumenkit {
namespace {

constexpr Message<std::string_view, int> outerCall{"outerCall"};
constexpr Message<> innerCall{"innerCall"};

struct Busy final : lkObject, public IListener {
    static void declare(Type<Busy>& type) {
        type.listen(outerCall, &Busy::passOn);
        type.relay(innerCall);
        type.state("running").onRender(&Busy::count).onUpdate(&Busy::count).on(innerCall, &Busy::count);
        // The name is that of the action below plus a suffix, which is how a permission change
        // reaches refresh.
        type.action("aRatherLongActionName_permissionChange", &Busy::refresh);
    }

    void onCreate() override {
        start("running");
        // The tests never run for 1000 seconds, so this delay stays pending through the counted
        // frames.
        delayS(1000, &Busy::count);
        tweenTo(0.05, {prop::of<&Busy::swing>, 1}).repeat(repeatForever).yoyo().onRepeat(&Busy::count);
        timeline().at(0, *this, 1000).through(prop::of<&Busy::drift>, {5, 1});
    }
    void passOn() { shout(innerCall); }
    void count() { ++calls; }
    void refresh() { calls += action->allowed() ? 1 : 2; }

    Auto<lkAction> action{"aRatherLongActionName"};
    double swing = 0;
    double drift = 0;
    int calls = 0;
};

struct AllocationTest : support::AppFixture {
    AllocationTest() {
        const int before = allocations;
        for (int i = 0; i < 20; ++i) busy = lk::create<Busy>();
        // Without this check, a counter that was never hooked in would let the tests below pass
        // with 0.
        EXPECT_GT(allocations, before) << "the counter is not counting";
    }

    /// Once the first run has let every buffer grow.
    int steadyAllocations(const std::function<void()>& work) {
        work();
        const int calls = busy->calls;
        const int before = allocations;
        work();
        const int made = allocations - before;
        // Work that did nothing would allocate nothing either, so calls has to rise. The count is
        // taken before this check, which may itself allocate.
        EXPECT_GT(busy->calls, calls);
        return made;
    }

    Link<Busy> busy;
};

TEST_F(AllocationTest, NoneInANestedShout) {
    EXPECT_EQ(steadyAllocations([] { shout(outerCall, "a text too long for a small string", 1); }), 0);
}

TEST_F(AllocationTest, NoneInFramesWithStatesTweensAndDelays) {
    EXPECT_EQ(steadyAllocations([&] { frames(30); }), 0);
}

TEST_F(AllocationTest, NoneInAPermissionChange) {
    PermissionRules& rules = lk::user().permissions();
    rules.allowSpecific(busy->action->specificID());
    EXPECT_EQ(steadyAllocations([&] { rules.setDefaultPermission(!rules.defaultPermission()); }), 0);
}

} // namespace
} // namespace lumenkit
