/*
 * Declares the scripts that lkCommandManager registers as "man" and "list" on creation; for both,
 * fail supplies the reply whenever onRun throws.
 */
#pragma once

#include "lumenkit/plugins/console/lkCommand.h"

namespace lumenkit {

class lkCommandScriptMan final : public ICommandScript {
public:
    std::string onRun(const List& arguments) override;
    std::string fail(const List& arguments) override;
    // Appears both in the reply to "man man" and in the one from fail.
    std::optional<std::string> params() const override { return "command:String"; }
    Value man() const override { return "Prints help on provided <COMMAND>. To use: type 'man <COMMAND>'."; }
};

/// Its argument is the registry.
class lkCommandScriptList final : public ICommandScript {
public:
    std::string onRun(const List& arguments) override;
    std::string fail(const List& arguments) override;
    Value man() const override { return "Lists out all available commands."; }
};

} // namespace lumenkit
