/*
 * Cuts a statement's words into bars and places each word as a timed item behind the bars that the
 * phrase already has, so several lines can be appended to one phrase.
 */
#include "bake/audio/Phrase.h"

#include <cmath>

#include <fmt/format.h>

namespace bake::audio {
namespace {

std::vector<std::vector<std::string>> barsOf(const Statement& line) {
    std::vector<std::vector<std::string>> bars(1);
    for (const std::string& word : line.words) {
        if (word == "|")
            bars.emplace_back();
        else
            bars.back().push_back(word);
    }
    return bars;
}

// The stress mark comes last and is removed first: `c4:2!` gives the text `c4`, length 2 and
// stress 1. The item keeps a pointer to the statement, which must outlive it.
Phrase::Item readItem(const Statement& line, std::string word, double usualLength) {
    Phrase::Item item{.length = usualLength, .source = &line};
    item.stress = word.ends_with('!') ? 1 : word.ends_with('?') ? -1 : 0;
    if (item.stress != 0) word.pop_back();
    size_t colon = word.find(':');
    item.text = word.substr(0, colon);
    if (colon != std::string::npos) item.length = line.number(word.substr(colon + 1), 0.1, 64);
    return item;
}

} // namespace

void Phrase::append(const Statement& line, double barLength) {
    line.rejectOtherOptions();
    for (const auto& words : barsOf(line)) {
        double filled = 0;
        for (const std::string& word : words) {
            // A word alone in its bar fills it; otherwise a word without a length takes one step.
            Item item = readItem(line, word, words.size() == 1 ? barLength : 1);
            item.start = bars * barLength + filled;
            filled += item.length;
            // `r` is a rest: it takes up time but leaves no item.
            if (item.text != "r") items.push_back(std::move(item));
        }
        ++bars;
        // The tolerance admits rounded thirds: three times 2.67 makes 8.01 in a bar of 8.
        if (std::abs(filled - barLength) > 0.02)
            line.fail(fmt::format("bar {} has {:g} steps instead of {:g}", bars, filled, barLength));
    }
}

} // namespace bake::audio
