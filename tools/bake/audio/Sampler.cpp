/*
 * Plays a list of notes through a FluidSynth synthesiser that is made anew for each performance,
 * so nothing rings over from an earlier one. Notes turn into sorted on and off events; the sound
 * is rendered up to each event before that event is sent.
 */
#include "bake/audio/Sampler.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

#include "bake/art/Owned.h"

namespace bake::audio {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Channels count from 0, so this is channel 10 of General MIDI.
constexpr int drumChannel = 9;
constexpr int panController = 10;

class Synth {
public:
    Synth() {
        // FluidSynth sets up its shared tables and sample cache on first use, without a lock of its own.
        static std::mutex starting;
        std::scoped_lock lock(starting);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        _synth.reset(new_fluid_synth(_settings.get()));
        if (!_synth || fluid_synth_sfload(get(), soundFont, 1) == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load ") + soundFont + " (package timgm6mb-soundfont)");
    }

    fluid_synth_t* get() const { return _synth.get(); }

private:
    // Declared before the synthesiser and therefore destroyed after it, since the synthesiser uses
    // the settings until it is deleted.
    Owned<fluid_settings_t, delete_fluid_settings> _settings;
    Owned<fluid_synth_t, delete_fluid_synth> _synth;
};

/// Velocity 0 ends a note; it sorts first, so that a repeated key is let go before it is struck again.
struct Event {
    size_t frame;
    int velocity;
    int key;

    // Compares in the order of declaration, frame first and then velocity, so the members must not
    // be reordered.
    auto operator<=>(const Event&) const = default;
};

std::vector<Event> eventsOf(const std::vector<Note>& notes) {
    std::vector<Event> events;
    for (const Note& note : notes) {
        events.push_back({framesIn(note.start), note.velocity, note.key});
        // Ends one frame early: half a second from 0 ends at frame 22049, and the next note can
        // start at 22050. The end must lie at least one frame after 0, as frames are unsigned.
        events.push_back({framesIn(note.start + note.seconds) - 1, 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

Recording perform(const Instrument& instrument, const std::vector<Note>& notes, size_t frames) {
    Synth synth;
    int channel = instrument.program == Instrument::drumKit ? drumChannel : 0;
    // Programs are written from 1 but sent from 0.
    if (channel != drumChannel) fluid_synth_program_change(synth.get(), channel, instrument.program - 1);
    // Maps -1, 0 and 1 to 1, 64 and 127.
    fluid_synth_cc(synth.get(), channel, panController, static_cast<int>(std::lround(64 + 63 * instrument.pan)));

    Recording recording(frames);
    size_t done = 0;
    auto recordUpTo = [&](size_t frame) {
        // Events come in order, so `frame` is never behind `done`. Those past the end are cut to
        // it and add no samples.
        size_t count = std::min(frame, frames) - done;
        fluid_synth_write_float(synth.get(), static_cast<int>(count), recording.left.data() + done, 0, 1,
                                recording.right.data() + done, 0, 1);
        done += count;
    };
    for (const Event& event : eventsOf(notes)) {
        recordUpTo(event.frame);
        fluid_synth_noteon(synth.get(), channel, event.key, event.velocity);
    }
    // Renders what still sounds after the last event.
    recordUpTo(frames);
    return recording;
}

} // namespace bake::audio
