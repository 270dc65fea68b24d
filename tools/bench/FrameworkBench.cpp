#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Figures.h"
#include "host/headless/HeadlessHost.h"
#include "host/runtime/Json.h"
#include "lumenkit/core/lkAction.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/lkUser.h"
#include "lumenkit/plugins/console/lkConsolePlugin.h"

namespace bench {
namespace {

using namespace lumenkit;

constexpr Message<int> ping{"ping"};
constexpr Message<int> otherPing{"otherPing"};

struct Counter : lkObject {
    virtual void count(int amount) { total += amount; }
    double total = 0;
};

struct Listener final : Counter, public IListener {
    static void declare(Type<Listener>& type) { type.listen(ping, &Listener::count); }
};

/// Has a listener and a state, neither of which is called on unless it is started.
struct Worker final : Counter, public IListener {
    static void declare(Type<Worker>& type) {
        type.listen(otherPing, &Worker::count);
        type.state("running").onRender(&Worker::tick).onUpdate(&Worker::tick);
    }
    void tick() { count(1); }
};

/// Follows its action's permission, as a button that greys out does.
struct Watcher final : Counter {
    static void declare(Type<Watcher>& type) { type.action("press_permissionChange", &Watcher::refresh); }
    void refresh() { count(press->allowed()); }
    Auto<lkAction> press{"press"};
};

struct Tile final : lkObject {
    Auto<lkAction> press{"press"};
};

struct Framework {
    Framework() {
        app.start();
        host.activate();
    }

    template <class T>
    std::vector<T*> populate(std::int64_t count) {
        std::vector<T*> objects(count);
        for (T*& object : objects) object = &lk::create<T>();
        return objects;
    }

    host::HeadlessHost host;
    lkAndroidApp app;
};

void directCalls(benchmark::State& state) {
    Framework framework;
    const auto counters = framework.populate<Counter>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        for (Counter* counter : counters) counter->count(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(directCalls)->Arg(500);

/// Listeners, bystanders.
void shouts(benchmark::State& state) {
    Framework framework;
    framework.populate<Listener>(state.range(0));
    framework.populate<Worker>(state.range(1));
    for ([[maybe_unused]] auto _ : state) shout(ping, 1);
}
BENCHMARK(shouts)->Args({10, 0})->Args({10, 5000})->Args({500, 0});
const Ratio shoutCrowded{"shout_among_5000_bystanders_vs_alone", "shouts/10/5000", "shouts/10/0"};
const Ratio shoutOverhead{"shout_to_500_vs_virtual_calls", "shouts/500/0", "directCalls/500"};

/// Running states, idle objects. Two frames, as only every second one updates.
void frames(benchmark::State& state) {
    Framework framework;
    for (Worker* worker : framework.populate<Worker>(state.range(0))) worker->start("running");
    framework.populate<Worker>(state.range(1));
    for ([[maybe_unused]] auto _ : state) framework.host.runFrames(2);
}
BENCHMARK(frames)->Args({50, 0})->Args({50, 5000})->Args({500, 0});
const Ratio frameCrowded{"frame_among_5000_idle_objects_vs_alone", "frames/50/5000", "frames/50/0"};
const Ratio frameGrowth{"frame_with_500_states_vs_50", "frames/500/0", "frames/50/0"};

/// Actions, of which so many are watched.
void permissionChanges(benchmark::State& state) {
    Framework framework;
    framework.populate<Tile>(state.range(0) - state.range(1));
    framework.populate<Watcher>(state.range(1));
    PermissionRules& rules = lk::user().permissions();
    for ([[maybe_unused]] auto _ : state) rules.setDefaultPermission(!rules.defaultPermission());
}
BENCHMARK(permissionChanges)->Args({500, 20});
const Ratio permissionCost{"permission_change_for_500_actions_vs_shout", "permissionChanges/500/20", "shouts/500/0"};

/// An object's whole life, while so many tweens of others are running.
void lives(benchmark::State& state) {
    Framework framework;
    for (Counter* other : framework.populate<Counter>(state.range(0))) {
        other->tween(*other, 1).to(prop::of<&Counter::total>, 1);
    }
    auto& owner = lk::create<Counter>();
    for ([[maybe_unused]] auto _ : state) {
        owner.create<Counter>().release();
        lkFactory::that().reclaim();
    }
}
BENCHMARK(lives)->Arg(0)->Arg(1000);
const Ratio releaseCrowded{"release_among_1000_tweens_vs_none", "lives/1000", "lives/0"};

/// The console, closed, after so many lines. Its history is kept whole, so a run makes a bounded number of them.
struct Console : Framework {
    explicit Console(std::int64_t lines) {
        host::diagnostics().output = [](host::Severity, std::string_view) {};
        for (std::int64_t line = 0; line < lines; ++line) lk::log("line", line);
    }
    ~Console() { host::diagnostics() = {}; }

    lkLog& console = lkApp::loadPlugin<lkConsolePlugin>().console();
};

void logLines(benchmark::State& state) {
    Console framework(state.range(0));
    for ([[maybe_unused]] auto _ : state) lk::log("line");
}
BENCHMARK(logLines)->Arg(0)->Arg(100'000)->Iterations(20'000);
const Ratio logGrowth{"closed_console_log_line_after_100000_vs_first", "logLines/100000/iterations:20000",
                      "logLines/0/iterations:20000"};

void consoleOpenings(benchmark::State& state) {
    Console framework(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        framework.console.open();
        framework.console.close();
    }
}
/// A hundred lines already fill the window that opening shows.
BENCHMARK(consoleOpenings)->Arg(100)->Arg(100'000);
const Ratio openingGrowth{"console_opening_after_100000_lines_vs_100", "consoleOpenings/100000", "consoleOpenings/100"};

/// Reads and writes 60,000 fields in all, as objects of so many; a field should cost the same in any size of object.
void jsonObjects(benchmark::State& state) {
    const std::int64_t keys = state.range(0);
    std::string text = "{";
    for (std::int64_t key = 0; key < keys; ++key) text += fmt::format("{}\"field{}\":{}", key ? "," : "", key, key);
    text += "}";
    for ([[maybe_unused]] auto _ : state) {
        for (std::int64_t copy = 0; copy < 60'000 / keys; ++copy) {
            benchmark::DoNotOptimize(host::toJson(host::parseJson(text).value()));
        }
    }
}
BENCHMARK(jsonObjects)->Arg(60)->Arg(60'000);
const Ratio jsonGrowth{"json_field_in_an_object_of_60000_vs_60", "jsonObjects/60000", "jsonObjects/60"};

} // namespace
} // namespace bench
