/*
 * Turns the command line into a Launch by way of CLI11. Building the parser ties each option to a
 * field; a program can then add its own options, and parse() fills them all. It then supplies the
 * default folders and lays the settings from the options over those in the app folder. Bad options
 * and unreadable settings end in an exit code and an empty answer, not an exception.
 */
#include "host/runtime/CommandLine.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/runtime/BuildSettings.h"
#include "host/runtime/Loader.h"

namespace host {
namespace {

constexpr int minSide = 64;
constexpr int maxSide = 4096;
constexpr int usageError = 2;

std::optional<int> readSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars() stops at the first character that is no digit, so "640px" is refused by the
    // check of the end. A number too large for int comes back as an error.
    if (error != std::errc{} || end != text.data() + text.size() || side < minSide || side > maxSide) return {};
    return side;
}

Size readSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // "640x1136" splits at the first x. Without an x the whole text is tried as the width, and the
    // missing height refuses it; "640x480x2" fails because "480x2" is no number.
    const auto width = readSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : readSide(text.substr(cross + 1));
    if (!width || !height) {
        // Thrown from within the option's callback, and caught in CommandLine::parse() like the
        // library's own errors.
        throw CLI::ValidationError("--size", fmt::format("give WxH, each from {} to {}", minSide, maxSide));
    }
    return {static_cast<double>(*width), static_cast<double>(*height)};
}

} // namespace

// The options keep references to these fields and callbacks keep `this`, so a parser must not move
// once built.
struct CommandLine::Parser {
    explicit Parser(const std::string& description) : app(description) {
        addParameter("level", "ID", "Open this level at once");
        addParameter("user", "ID", "Play the levels of this designer");
        addParameter("tag", "TAG", "Which of the designer's folders");
        app.add_option("--skin", skin, "Ember Hoard or Sugarloft")->check(CLI::IsMember({"dragon", "cake"}));
        app.add_option("--services", services, "Go online, against this stand-in server")->type_name("URL");
        app.add_option("--settings", settingsFile, "Build settings laid over the shipped ones")->type_name("FILE");
        app.add_option("--app-dir", launch.appDir, "The baked assets")->type_name("DIR");
        app.add_option("--data-dir", launch.dataDir, "Where progress is kept")->type_name("DIR");
        app.add_option_function<std::string>(
               "--size", [this](const std::string& size) { launch.stageSize = readSize(size); },
               "The stage in pixels (640x1136)")
            ->type_name("WxH");
        // Without leading dashes this is a positional argument.
        app.add_option("link", launch.deepLink, "A deep link");
    }

    void addParameter(const std::string& name, const std::string& kind, const std::string& help) {
        // The callback runs during parsing, after this method has returned, so it holds its own
        // copy of the name.
        app.add_option_function<std::string>(
               "--" + name, [this, name](const std::string& value) { launch.parameters[name] = value; }, help)
            ->type_name(kind);
    }

    /// The more particular an option, the later it is laid on.
    Record settings() const {
        // The settings file comes first, then the addresses, then the skin: --services replaces a
        // backendUrl from the file, and --skin replaces its skin.
        Record result = settingsFile.empty() ? Record{} : readSettings(settingsFile);
        if (!services.empty()) {
            if (!isWebAddress(services)) throw CLI::ValidationError("--services", "give an http or https address");
            layOver(result, serviceAddresses(services));
        }
        if (!skin.empty()) result["skin"] = skin;
        return result;
    }

    CLI::App app;
    Launch launch;
    std::string skin;
    std::string services;
    std::string settingsFile;
};

CommandLine::CommandLine(const std::string& description) : _parser(std::make_unique<Parser>(description)) {}

// Defined here because Parser is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
CommandLine::~CommandLine() = default;

// CLI11 keeps the reference and writes to it while parsing, so the variable must live until
// parse() is done. The same holds for addOption().
void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->app.add_flag(name, value, help);
}

void CommandLine::addOption(const std::string& name, std::uint64_t& value, const std::string& help) {
    _parser->app.add_option(name, value, help);
}

std::optional<Launch> CommandLine::parse(int argc, const char* const* argv) {
    try {
        _parser->app.parse(argc, argv);
        Launch launch = _parser->launch;
        // An empty path means that the option was not given.
        if (launch.appDir.empty()) launch.appDir = defaultAppDir();
        if (launch.dataDir.empty()) launch.dataDir = defaultDataDir();
        // Read here, so that a folder that holds no app is reported before anything starts.
        launch.settings = readSettings(launch.appDir / settingsFileName);
        // Laid on last, so that the command line wins over the app folder's file.
        layOver(launch.settings, _parser->settings());
        return launch;
    } catch (const CLI::ParseError& error) {
        // exit() prints the help or the error and returns 0 for help; all other codes become one.
        // CLI::ParseError is also a std::runtime_error, so this handler must stay ahead of the
        // next.
        _exitCode = _parser->app.exit(error) == 0 ? 0 : usageError;
    } catch (const std::runtime_error& error) {
        // Also reached when defaultAppDir() cannot read its link, as filesystem errors are runtime
        // errors too.
        _problem = error.what();
        print(Severity::error, _problem);
        _exitCode = usageError;
    }
    return {};
}

} // namespace host
