/*
 * Registers the console commands that show or change the fields of one ConsoleLook in place. Kind
 * selects, by a field's C++ type, how a typed word is converted, read and printed, and Registrar
 * builds the toggles and settings on top of it. Every change is followed by the callback, before
 * the reply is composed.
 */
#include "lumenkit/plugins/console/ConsoleLook.h"

#include <fmt/format.h>

#include "host/display/text/TextLayout.h"
#include "lumenkit/plugins/console/lkCommandManager.h"

namespace lumenkit {

namespace {

/// How a setting of one C++ type is typed in, and shown.
template <class T>
struct Kind;

template <>
struct Kind<double> {
    static constexpr ParameterType type = ParameterType::number;
    static double read(const Value& value) { return value.number(); }
    static std::string shown(double value) { return host::numberText(value); }
};

template <>
struct Kind<int> {
    static constexpr ParameterType type = ParameterType::integer;
    static int read(const Value& value) { return value.integer(); }
    static std::string shown(int value) { return std::to_string(value); }
};

// Colours may be typed in decimal or hexadecimal but are shown in hexadecimal: 16777215 comes back
// as 0xffffff.
template <>
struct Kind<std::uint32_t> {
    static constexpr ParameterType type = ParameterType::unsignedInteger;
    // A double holds every 32-bit integer exactly, so going through number() loses nothing.
    static std::uint32_t read(const Value& value) { return static_cast<std::uint32_t>(value.number()); }
    static std::string shown(std::uint32_t color) { return fmt::format("0x{:x}", color); }
};

template <>
struct Kind<std::string> {
    static constexpr ParameterType type = ParameterType::text;
    static std::string read(const Value& value) { return value.text(); }
    static std::string shown(const std::string& value) { return value; }
};

// Lives only while the commands are being registered. That is why the lambdas copy the callback
// instead of keeping this reference to it, while the flag or value is captured by reference so
// that the look itself changes.
struct Registrar {
    void toggle(const char* name, bool& flag, std::string_view help) const {
        // The name is captured as a bare pointer, so it has to outlive the command, as a string
        // literal does.
        lkCommandManager::registerFunction(name, [name, &flag, changed = changed](const Record&) {
            flag = !flag;
            changed();
            return fmt::format("{} changed to: {}", name, flag);
        })->addMan(help);
    }

    // One command both asks and sets: "conheight" answers "conheight is: 15" with the default
    // look, and "conheight 20" stores 20, runs the callback and answers "conheight changed to:
    // 20".
    template <class T>
    void setting(const char* name, const char* parameter, T& value, std::string_view help) const {
        const auto command = [name, parameter, &value, changed = changed](const Record& parameters) {
            // Tests for presence, not for the value, because recordOf enters a parameter only when
            // its word was typed; a typed 0 is therefore stored.
            if (!parameters.contains(parameter)) return fmt::format("{} is: {}", name, Kind<T>::shown(value));
            value = Kind<T>::read(parameters.get(parameter));
            changed();
            std::string reply = fmt::format("{} changed to: {}", name, Kind<T>::shown(value));
            if constexpr (std::is_same_v<T, std::string>) reply += " or: " + value;
            return reply;
        };
        // The parameter's name here must match the one the lambda looks up.
        lkCommandManager::registerFunction(name, command)->addParameter(parameter, Kind<T>::type).addMan(help);
    }

    const std::function<void()>& changed;
};

} // namespace

void registerLookCommands(ConsoleLook& look, const std::function<void()>& changed) {
    const Registrar add{changed};
    add.toggle("congrow", look.fullscreen, "Toggles console fullscreen.");
    add.toggle("conwrap", look.wordWrap, "Toggles word-wrapping on the console.");
    add.setting("conalpha", "alpha", look.backgroundAlpha, "Sets the overall alpha for the console.");
    add.setting("confont", "font", look.format.font, "Sets the font family for the console.");
    add.setting("consize", "size", look.format.size, "Sets the font size for the console.");
    add.setting("concolor", "color", look.format.color, "Sets the font color for the console. Takes a uint 0xfffff");
    add.setting("concolor2", "color", look.backgroundColor,
                "Sets the background color for the console. Takes a uint 0xfffff");
    add.setting("conheight", "height", look.heightInLines,
                "Sets the height of the console in lines, when not in fullscreen.");
    // The font list is fetched anew on each run.
    lkCommandManager::registerFunction("fonts", [](const Record&) {
        return fmt::format("Available fonts: [ {}]", fmt::join(host::deviceFonts(), ", "));
    })->addMan("Lists the embedded and system fonts available.");
}

} // namespace lumenkit
