#pragma once

#include "host/display/TextField.h"
#include "host/runtime/Bitmap.h"

namespace host {

class Stage;

/// Stands for the device's own text box: placed in stage coordinates, above everything else on the stage.
class NativeTextField final : public TextField {
public:
    explicit NativeTextField(bool multiline);

    /// None takes it off the stage.
    void setStage(Stage* stage);
    /// Refuses a rectangle that is empty or beyond all reason, and keeps the old one.
    void setViewport(const Rect& viewport);
    Bitmap snapshot() const;

    /// A wish to the soft keyboard, where the device has one.
    bool autoCorrect = false;
};

} // namespace host
