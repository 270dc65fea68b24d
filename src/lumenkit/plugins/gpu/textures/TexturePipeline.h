#pragma once

#include "host/runtime/Xml.h"

namespace lumenkit {

/// What the pipeline document says for one platform: which file stands for an entry of the library document.
class TexturePipeline {
public:
    struct File {
        /// Without the extension.
        std::string path;
        std::string extension;
        double scale = 1;
        bool smooth = false;
    };

    TexturePipeline(host::Xml pipeline, std::string_view platformID);

    /// In the type and size that the platform likes best among those the entry allows; else without extension.
    File fileOf(const host::Xml& entry) const;

private:
    host::Xml preferred(const char* choice, const host::Xml& entry) const;
    std::string baseFolder() const;

    host::Xml _pipeline;
    host::Xml _platform;
};

} // namespace lumenkit
