/*
 * Reads a text of sounds into recipes, and renders a recipe to a recording. A `sound` line opens a
 * recipe, perhaps as a copy of an earlier one, and the lines below it each add a layer to it.
 * Options are taken out of the line one by one, and what remains at the end is an error. Rendering
 * adds the layers to one mix in order and then masters it.
 */
#include "bake/audio/Recipe.h"

#include <algorithm>
#include <array>

#include "bake/SourceError.h"
#include "bake/audio/Harmony.h"

namespace bake::audio {
namespace {

// The upper limit, in seconds, for a sound and for the times within a layer.
constexpr double longest = 30;

const std::map<std::string, Layer::Source> sources{
    {"sine", Layer::Source::sine}, {"triangle", Layer::Source::triangle}, {"saw", Layer::Source::saw},
    {"bell", Layer::Source::bell}, {"noise", Layer::Source::noise},       {"note", Layer::Source::note},
};

/// The first three resonances of a grown man's mouth, in hertz.
const std::map<std::string, std::array<double, 3>> vowels{
    {"a", {750, 1150, 2500}}, {"e", {520, 1850, 2500}}, {"i", {300, 2250, 3000}},
    {"o", {500, 850, 2450}},  {"u", {320, 800, 2300}},  {"m", {250, 1000, 2200}},
};

// Points are parted by `>`. One that is not a key has to be a number from 1 to 20000. Without the
// option the sweep has no points.
Sweep takeSweep(Statement& line, const std::string& option) {
    Sweep sweep;
    if (auto text = line.take(option)) {
        for (const std::string& point : split(*text, '>')) {
            auto key = keyOf(point);
            sweep.points.push_back(key ? frequencyOf(*key) : line.number(point, 1, 20000));
        }
    }
    return sweep;
}

Wobble takeWobble(Statement& line, const std::string& option, double deepest) {
    auto text = line.take(option);
    if (!text) return {};
    auto values = split(*text, ',');
    if (values.size() != 2) line.fail(fmt::format("'{}' takes a rate and a depth, such as 6,0.5", option));
    return {line.number(values[0], 0, 1000), line.number(values[1], 0, deepest)};
}

// Each formant gets its own sweep with one point per vowel: `a>o` gives 750>500, 1150>850 and
// 2500>2450. A `mouth` of 2 halves them all. `mouth` is taken only along with `vowel`, so on its
// own it is rejected as an unknown option.
std::vector<Sweep> takeFormants(Statement& line) {
    auto text = line.take("vowel");
    if (!text) return {};
    double size = line.take("mouth", 1, 0.25, 4);
    std::vector<Sweep> formants(3);
    for (const std::string& name : split(*text, '>')) {
        auto vowel = vowels.find(name);
        if (vowel == vowels.end()) line.fail(fmt::format("'{}' is not one of the vowels a e i o u m", name));
        for (size_t i = 0; i < formants.size(); ++i) formants[i].points.push_back(vowel->second[i] / size);
    }
    return formants;
}

// One entry per strike: `steps=0,7,12` gives three different ones, `repeat=3` gives three zeros.
// With both on a line, `repeat` is never taken and ends up as an error.
std::vector<double> takeStrikes(Statement& line) {
    std::vector<double> strikes;
    if (auto steps = line.take("steps"))
        for (const std::string& step : split(*steps, ',')) strikes.push_back(line.number(step, -48, 48));
    else
        strikes.resize(static_cast<size_t>(line.take("repeat", 1, 1, 200)));
    return strikes;
}

Layer readLayer(Statement& line, double soundSeconds) {
    auto source = sources.find(line.keyword);
    if (source == sources.end()) line.fail(fmt::format("'{}' is not a kind of layer", line.keyword));
    if (!line.words.empty()) line.fail(fmt::format("'{}' is not of the form name=value", line.words.front()));

    Layer layer{.source = source->second};
    // Taken for notes only, so that `program` on another kind of layer is reported.
    if (layer.source == Layer::Source::note) layer.program = static_cast<int>(line.take("program", 1, 1, 128));
    // Without the option the layer keeps its default pitch.
    if (Sweep pitch = takeSweep(line, "pitch")) layer.pitch = pitch;
    layer.vibrato = takeWobble(line, "vibrato", 24);
    layer.tremolo = takeWobble(line, "tremolo", 1);
    layer.lowpass = takeSweep(line, "low");
    layer.highpass = takeSweep(line, "high");
    layer.bandpass = takeSweep(line, "band");
    layer.q = line.take("q", layer.q, 0.1, 100);
    layer.formants = takeFormants(line);
    // At least 2 ms of the sound must remain after the start, which keeps the default for
    // `seconds` below from dropping under its own minimum.
    layer.start = line.take("at", 0, 0, soundSeconds - 0.002);
    layer.seconds = line.take("for", soundSeconds - layer.start, 0.002, longest);
    layer.attack = line.take("attack", layer.attack, 0.0005, longest);
    layer.decay = line.take("decay", layer.decay, 0, longest);
    // The default shrinks to half of a short layer; a release that is written out may be longer.
    // `seconds` must be known by now.
    layer.release = line.take("release", std::min(layer.release, layer.seconds / 2), 0.0005, longest);
    layer.gain = line.take("gain", layer.gain, 0.001, 10);
    layer.strikes = takeStrikes(line);
    layer.every = line.take("every", layer.every, 0, longest);
    layer.fade = line.take("fade", layer.fade, 0, 2);
    layer.scatter = line.take("scatter", layer.scatter, 0, 1);
    return layer;
}

Recipe readHeading(Statement& line, const std::vector<Recipe>& earlier) {
    Recipe recipe;
    if (auto model = line.take("like")) {
        auto found = std::ranges::find(earlier, *model, &Recipe::key);
        if (found == earlier.end()) line.fail(fmt::format("there is no sound '{}' above", *model));
        // Copies everything, layers and mastering included, so the key and line have to be set
        // afterwards. Copied layers keep their times even if `length` changes.
        recipe = *found;
    }
    recipe.key = line.name();
    recipe.line = line.line;
    // The key becomes a file name.
    if (!std::ranges::all_of(recipe.key, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; }))
        line.fail("a sound's key is made of letters, digits and underscores");
    recipe.seconds = line.take("length", recipe.seconds, 0.02, longest);
    // Adds to the model's value where the other options replace it: a sound with -5 that is like
    // one with 3 ends at -2.
    recipe.transpose += line.take("transpose", 0, -36, 36);
    recipe.mastering.loudness = line.take("loudness", recipe.mastering.loudness, -60, 0);
    recipe.mastering.reverb = line.take("reverb", recipe.mastering.reverb, 0, 1);
    // Follows the final length, never the model's fade: 0.5 s fades over 0.125 s.
    recipe.mastering.fadeOut = recipe.seconds / 4;
    return recipe;
}

} // namespace

std::vector<Recipe> Recipe::readAll(std::string_view text, const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    for (Statement& line : readStatements(text, file)) {
        if (line.keyword == "sound") {
            recipes.push_back(readHeading(line, recipes));
        } else {
            if (recipes.empty()) line.fail("a layer belongs under a 'sound' line");
            // Under a sound with `like`, these come after the copied layers.
            recipes.back().layers.push_back(readLayer(line, recipes.back().seconds));
        }
        line.rejectOtherOptions();
    }
    // Only now is it certain that no more layers follow. A sound with `like` passes on its copied
    // layers alone.
    for (const Recipe& recipe : recipes)
        if (recipe.layers.empty()) throw SourceError(file, recipe.line, "the sound has no layers");
    return recipes;
}

Recording Recipe::render() const {
    Recording mix(framesIn(seconds));
    unsigned seed = 0;
    // The seeds count up from 1, so layers differ from each other but get the same seeds at every
    // render.
    for (const Layer& layer : layers) layer.addTo(mix, transpose, ++seed);
    mastering.apply(mix);
    return mix;
}

} // namespace bake::audio
