#pragma once

#include "lumenkit/lkObject.h"

namespace lumenkit {

/// What the platform asks of the global "netstat".
class INetworkStatus {
public:
    virtual ~INetworkStatus() = default;
    virtual bool online() const = 0;
};

/// Marks the object that the app keeps as its platform.
struct IPlatform {};

/// Where the app learns what it runs on, and where uncaught errors arrive.
class lkPlatform : public lkObject, public ISingleton, public IPlatform {
public:
    enum Performance { LOW = 1, NORMAL = 2, HIGH = 3, NOT_SUPPORTED = 100 };

    ~lkPlatform() override;

    /// The platform's most specific word, such as "android".
    const std::string& description() const { return _description; }
    const std::string& target() const { return _target; }
    bool supports(std::string_view word) const { return word == _description || word == _target; }

    const std::string& os() const;
    const std::string& manufacturer() const;
    Record devicemetrics() const;
    virtual bool online() const { return false; }
    virtual std::string language() const { return "en_us"; }

    /// Checked on first read.
    Performance performance() const {
        if (!_performance) checkPerformance();
        return *_performance;
    }
    void checkPerformance() const { _performance = NORMAL; }
    void setPerformance(Performance level) { _performance = level; }
    bool lowPerformance() const { return performance() == LOW; }
    bool normalPerformance() const { return performance() == NORMAL; }
    bool highPerformance() const { return performance() == HIGH; }
    bool notSupported() const { return performance() == NOT_SUPPORTED; }
    virtual void reducePerformance() {}
    virtual void increasePerformance() {}

protected:
    void onPreCreate() override;
    void onRelease() override;

    std::string _description;
    std::string _target;

private:
    void onUncaughtError(const std::string& error) const;
    void stopCatchingErrors();

    mutable std::optional<Performance> _performance;
    bool _catchesErrors = false;
};

class lkRuntimePlatform : public lkPlatform {
public:
    bool online() const override;
    std::string language() const override;

protected:
    void onCreate() override { _description = _target = "runtime"; }
};

struct lkLocalization {
    static constexpr std::string_view LANGUAGE = "en_us";
    static std::string DEVICE_LANGUAGE() { return lk::platform().language(); }
};

} // namespace lumenkit
