#pragma once

namespace host {

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started; never runs backwards.
    virtual double elapsedMs() const = 0;
    /// Whole milliseconds since the Unix epoch; the user can set it anywhere.
    virtual double wallMs() const = 0;
    /// Minutes to add to local time to get UTC.
    virtual int timeZoneOffsetMinutes() const = 0;
};

/// A clock that moves only when told to.
class SteppedClock final : public Clock {
public:
    double elapsedMs() const override { return _elapsed; }
    double wallMs() const override { return _wallAtStart + static_cast<double>(static_cast<long long>(_elapsed)); }
    int timeZoneOffsetMinutes() const override { return 0; }

    void advance(double ms) { _elapsed += ms; }
    void skipWall(double ms) { _wallAtStart += ms; }

private:
    double _elapsed = 0;
    double _wallAtStart = 1'800'000'000'000;
};

} // namespace host
