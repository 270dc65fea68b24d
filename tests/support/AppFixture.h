#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/headless/HeadlessHost.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkApp.h"

namespace support {

/// A started framework on the headless host, with no game. An error line that a test does not take fails it.
class AppFixture : public testing::Test {
protected:
    explicit AppFixture(host::HeadlessOptions options = {}) : host(std::move(options)) {
        host::diagnostics().output = [this](host::Severity severity, std::string_view line) {
            (severity == host::Severity::error ? _errors : lines).emplace_back(line);
        };
        app.start();
        host.activate();
    }
    ~AppFixture() override {
        EXPECT_THAT(_errors, testing::IsEmpty());
        host::diagnostics() = {};
    }

    void frames(int count = 1) { host.runFrames(count); }
    void seconds(double time) { frames(static_cast<int>(std::lround(time * host::Host::frameRate))); }
    void click(host::Point at) {
        host.stage().pressPointer(at);
        host.stage().releasePointer(at);
    }
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

    /// The log, but for its errors.
    std::vector<std::string> lines;
    host::HeadlessHost host;
    lumenkit::lkAndroidApp app;

private:
    std::vector<std::string> _errors;
};

} // namespace support
