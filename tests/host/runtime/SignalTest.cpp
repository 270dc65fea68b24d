/*
 * Signals are emitted while their handlers connect, disconnect and throw, and the text the
 * handlers append shows who ran and in which order.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/runtime/Signal.h"

namespace host {

TEST(Signal, CallsByPriorityAndToleratesChangesWhileEmitting) {
    Signal<> signal;
    std::string calls;
    Connection late;
    Connection dropped = signal.connect([&] { calls += "dropped "; });
    const Connection low = signal.connect([&] { calls += "low "; }, -1);
    const Connection high = signal.connect(
        [&] {
            calls += "high ";
            dropped.disconnect();
            // Connected during the first emit, this handler first runs in the second one. Its
            // default priority puts it between "high " at 1 and "low " at -1.
            if (!late.connected()) late = signal.connect([&] { calls += "late "; });
        },
        1);

    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, "high low high late low ");
}

TEST(Signal, AThrowingHandlerIsReportedAndTheRestStillRun) {
    std::string calls;
    diagnostics().uncaughtError = [&](const std::string& message) { calls += message; };
    Signal<> signal;
    const Connection first = signal.connect([] { throw std::runtime_error("boom "); });
    const Connection second = signal.connect([&] { calls += "next"; });

    signal.emit();
    // The diagnostics are shared by the whole process and the callback refers to a local string,
    // so it is removed before the test ends.
    diagnostics() = {};
    EXPECT_EQ(calls, "boom next");
}

} // namespace host
