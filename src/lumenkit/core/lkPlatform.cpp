/*
 * Answers questions about the device from the host's report and routes uncaught errors to the log
 * and the error report. One platform at a time is registered per app, in onPreCreate, and the
 * error handler it installs there is taken down on release or destruction.
 */
#include "lumenkit/core/lkPlatform.h"

#include "host/runtime/Host.h"

namespace lumenkit {
namespace {

struct Platforms {
    Link<lkPlatform> current;
};

const host::Device& device() { return host::Host::current().device(); }

} // namespace

lkPlatform::~lkPlatform() { stopCatchingErrors(); }

const std::string& lkPlatform::os() const { return device().os; }
const std::string& lkPlatform::manufacturer() const { return device().manufacturer; }
Record lkPlatform::devicemetrics() const { return device().report(); }

void lkPlatform::onPreCreate() {
    Link<lkPlatform>& current = perApp<Platforms>().current;
    // Checked before the handler is installed, so a refused second platform leaves the first one's
    // in place.
    if (current) throw std::logic_error("multiple lkPlatforms created");
    current = this;
    // The handler holds a bare this, so it must be removed before the platform is gone.
    host::diagnostics().uncaughtError = [this](const std::string& error) { onUncaughtError(error); };
    _catchesErrors = true;
}

void lkPlatform::onRelease() { stopCatchingErrors(); }

void lkPlatform::stopCatchingErrors() {
    // Only a platform that installed the handler clears it, and only once, although both onRelease
    // and the destructor come here.
    if (std::exchange(_catchesErrors, false)) host::diagnostics().uncaughtError = nullptr;
}

void lkPlatform::onUncaughtError(const std::string& error) const {
    const std::string message = "Uncaught Error: " + error;
    logError(error, message);
    reportError(error, message);
}

bool lkRuntimePlatform::online() const {
    const auto* netstat = lk::globals().find<INetworkStatus>("netstat");
    // Without a global "netstat" the app counts as offline.
    return netstat && netstat->online();
}

std::string lkRuntimePlatform::language() const { return device().languages.front(); }

} // namespace lumenkit
