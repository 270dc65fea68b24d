/*
 * A backend that draws nothing and accepts every call without effect; it says so through `draws`,
 * and `read` gives back an empty bitmap.
 */
#include "host/gpu/Backend.h"

namespace host::gpu {
namespace {

class NullBackend final : public Backend {
public:
    bool draws() const override { return false; }
    void upload(Page&) override {}
    void draw(const Frame&) override {}
    void finish() override {}
    Bitmap read(int, int) override { return {}; }
    void abandon() override {}
};

} // namespace

std::unique_ptr<Backend> makeNullBackend() { return std::make_unique<NullBackend>(); }

} // namespace host::gpu
