/*
 * Formats the figures as a Markdown table under a sentence that gives the seed counts. Each row
 * calls cells() once per player, so the header has to repeat the same four columns in the same
 * order.
 */
#include <cmath>

#include <fmt/format.h>

#include "tune/Report.h"

namespace tune {
namespace {

std::string cells(const Form& form) {
    // Rounding comes before the split, so 119.6 seconds read 2:00 and not 1:60.
    const long seconds = std::lround(form.seconds);
    return fmt::format("{:>11.0f}% | {:>6.0f} | {:>5.0f} | {:>3}:{:02}", 100 * form.winRate, form.score, form.drags,
                       seconds / 60, seconds % 60);
}

} // namespace

std::string table(std::span<const LevelFigures> levels, const Plan& plan) {
    std::string text = fmt::format(
        "Each level was played from {} seeds by the casual player and from {} by the skilled one.\n\n"
        "| level | board | colours | goals | moves | stars                  "
        "|  casual wins |  score | drags | length | skilled wins |  score | drags | length |\n"
        "|------:|:-----:|--------:|------:|------:|:-----------------------"
        "|-------------:|-------:|------:|-------:|-------------:|-------:|------:|-------:|\n",
        plan.casualSeeds, plan.skilledSeeds);
    // The names bind by position, so they must follow the field order of LevelFigures; swapping
    // its two forms would swap the players unnoticed.
    for (const auto& [level, terms, casual, skilled] : levels) {
        text += fmt::format("| {:>5} |  {}x{}  | {:>7} | {:>5} | {:>5} | {:<22} | {} | {} |\n", level, terms.columns,
                            terms.rows, terms.colors, terms.goals, terms.moves,
                            fmt::format("{:.0f}", fmt::join(terms.stars, ", ")), cells(casual), cells(skilled));
    }
    return text;
}

} // namespace tune
