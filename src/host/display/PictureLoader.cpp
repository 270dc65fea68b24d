/*
 * Turns an address into a shown bitmap in two asynchronous stages: a loader fetches the bytes,
 * then a worker decodes them. Both stages share the connection `_work`, so `unload` has a single
 * thing to cut whichever stage is under way. The outcome is either `loaded`, after the bitmap is
 * set, or `failed` with the address and reason.
 */
#include "host/display/PictureLoader.h"

#include <variant>

#include "host/runtime/Loader.h"
#include "host/runtime/PictureCodec.h"
#include "host/runtime/Workers.h"

namespace host {

void PictureLoader::load(Loader& loader, Workers& workers, const std::string& url) {
    unload();
    _work = loader.load({.url = url}, [this, &workers, url](Response response) {
        if (response.ok())
            decode(workers, std::move(response.body), url);
        else
            fail(url, response.error);
    });
}

void PictureLoader::unload() {
    _work.disconnect();
    _failed = false;
    setBitmap(nullptr);
}

void PictureLoader::decode(Workers& workers, std::string bytes, const std::string& url) {
    using PictureOrReason = std::variant<Bitmap, std::string>;
    const int maxSide = isWebAddress(url) ? maxRemotePictureSide : maxPictureSide;
    _work = workers.run(
        [bytes = std::move(bytes), maxSide]() -> PictureOrReason {
            try {
                return decodePicture(bytes, maxSide);
            } catch (const PictureError& error) {
                // The result holds its own string, since the pointer from `what()` dies with the
                // exception.
                return error.what();
            }
        },
        [this, url](PictureOrReason result) {
            if (const auto* reason = std::get_if<std::string>(&result)) return fail(url, *reason);
            setBitmap(std::make_shared<Bitmap>(std::get<Bitmap>(std::move(result))));
            loaded.emit();
        });
}

void PictureLoader::fail(const std::string& url, const std::string& reason) {
    _failed = true;
    failed.emit(url + ": " + reason);
}

} // namespace host
