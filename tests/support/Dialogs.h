#pragma once

#include <ranges>
#include <stdexcept>

#include "host/display/TextField.h"
#include "host/runtime/Stage.h"

// Works the dialogs of the service stand-ins as a player would.

namespace support {

/// The frontmost field of the classic tree that shows this text, or none.
inline const host::TextField* findText(const host::DisplayObject& object, std::string_view text) {
    if (!object.painted()) return nullptr;
    if (const auto* field = dynamic_cast<const host::TextField*>(&object))
        return field->text() == text ? field : nullptr;
    if (const auto* container = dynamic_cast<const host::Container*>(&object)) {
        for (const auto& child : std::views::reverse(container->children())) {
            if (const auto* found = findText(*child, text)) return found;
        }
    }
    return nullptr;
}

inline void clickText(host::Stage& stage, const std::string& text) {
    const host::TextField* field = findText(stage, text);
    if (!field) throw std::runtime_error("the stage does not show \"" + text + '"');
    const host::Point middle = field->boundsIn(nullptr).center();
    stage.pressPointer(middle);
    stage.releasePointer(middle);
}

inline void tapKey(host::Stage& stage, unsigned code) {
    stage.pressKey(code);
    stage.releaseKey(code);
}

/// Fills in a sign-in dialog that has just opened, and presses "Sign in" or "New account".
inline void fillInSignIn(host::Stage& stage, std::string_view name, std::string_view password,
                         const std::string& button = "Sign in") {
    stage.inputText(name);
    tapKey(stage, host::key::tab);
    stage.inputText(password);
    clickText(stage, button);
}

} // namespace support
