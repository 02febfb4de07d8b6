#pragma once

#include "engine/data/fields.h"

namespace Sounds {

NAMED_ENUM(Wave, Sine, Triangle, Square, Saw, Bell, Noise);

/// One instrument playing one line.
struct Voice {
    void Bind(Engine::Fields& fields);

    Wave wave = Wave::Sine;
    /// One word for each step: a note ("C#4"), hertz ("440"), several joined by "+", "-" to hold or "." to rest.
    std::string notes = "A4";
    /// All times are seconds.
    float at = 0;
    float step = 0.1f;
    int repeat = 1;
    float attack = 0.004f;
    /// The time in which a held note falls to a third; 0 sustains it.
    float decay = 0;
    float release = 0.05f;
    /// The factor by which the pitch moves over a note.
    float slide = 1;
    /// A low-pass filter's frequency at a note's start and end; 0 leaves the wave as it is.
    Engine::Vec2 cutoff{0};
    float highPass = 0;
    /// Adds a second oscillator, this share of the frequency higher.
    float detune = 0;
    /// Pulses the volume, in hertz.
    float tremolo = 0;
    /// The delay of three fading repeats.
    float echo = 0;
    float gain = 1;
};

/// Mixes the voices and scales the result to the peak. With a loop length, tails wrap round to the start.
std::vector<int16_t> Synthesise(const std::vector<Voice>& voices, float peak, float loopSeconds);

} // namespace Sounds
