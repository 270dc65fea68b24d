#pragma once

namespace host {

/// An OpenGL ES 2 context that draws into memory. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws when the system has none to give.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void release();

    void* _surface = nullptr;
    void* _context = nullptr;
};

} // namespace host
