/*
 * Turns voices written as text into 16-bit samples. `Synthesise` hands each voice to `Play`, which
 * reads its notes as steps; `RenderNote` makes a note's samples from an oscillator, filters and a
 * volume envelope, and `Mix` sums them at their times. Levels are free until the whole mix is
 * scaled by its loudest sample, so a voice's gain counts only relative to the others. One random
 * generator runs through the voices in order, so a noise depends on the noises rendered before it.
 */
#include "tools/sounds/synthesiser.h"

#include "engine/sound/sound_bank.h"

#include <numbers>
#include <random>

namespace Sounds {
namespace {

using namespace Engine;

constexpr double Rate = SoundBank::SampleRate;
constexpr double Turn = 2 * std::numbers::pi;

double FrequencyOf(const std::string& note) {
    if (const auto hertz = ParseNumber<double>(note))
        return *hertz;
    // A letter's place in this string is its semitone above C, the dots being the black keys, and
    // the last character is the octave. "A4" gives 9 + 48 = 57 and so 440 Hz; "C#4" gives 0 + 1 +
    // 48 = 49, about 277 Hz. The '?' makes an empty name fail the search.
    const size_t letter = std::string_view("C.D.EF.G.A.B").find(note.empty() ? '?' : note[0]);
    if (letter == std::string::npos || note.size() < 2 || !std::isdigit(note.back()))
        throw LoadError("\"" + note + "\" is no note");
    const int semitone = static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0');
    return 440 * std::exp2((semitone - 57) / 12.0);
}

/// Rounds the jump of a saw or square wave, which would otherwise alias.
double Soften(double phase, double increment) {
    // A saw subtracts this, which brings both sides of its jump to 0: -1 + 1 at phase 0, and
    // nearly 1 - 1 just before phase 1. Farther than one increment from the jump, nothing changes.
    if (phase < increment)
        return -std::pow(phase / increment - 1, 2);
    return phase > 1 - increment ? std::pow((phase - 1) / increment + 1, 2) : 0;
}

double Oscillate(Wave wave, double cycles, double increment, double seconds, std::minstd_rand& random) {
    const double phase = cycles - std::floor(cycles);
    switch (wave) {
    case Wave::Sine:
        return std::sin(Turn * phase);
    case Wave::Triangle:
        return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Square:
        // A square jumps up at phase 0 and down at 0.5, so the second correction is shifted by
        // half a cycle and has the opposite sign.
        return (phase < 0.5 ? 1 : -1) + Soften(phase, increment) - Soften(std::fmod(phase + 0.5, 1), increment);
    case Wave::Saw:
        return 2 * phase - 1 - Soften(phase, increment);
    case Wave::Bell:
        return std::sin(Turn * phase + 1.4 * std::exp(-seconds * 9) * std::sin(Turn * 3 * phase));
    case Wave::Noise:
        return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

// The share of the way to its input that a one-pole filter moves in one sample. It stays below 1
// however high the frequency, so the filter cannot overshoot.
double FilterShare(double frequency) {
    return 1 - std::exp(-Turn * frequency / Rate);
}

std::vector<float> RenderNote(const Voice& voice, double frequency, double held, std::minstd_rand& random) {
    std::vector<float> samples(static_cast<size_t>((held + voice.release) * Rate));
    double cycles = 0, low1 = 0, low2 = 0, rumble = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double seconds = static_cast<double>(i) / Rate;
        const double along = static_cast<double>(i) / static_cast<double>(samples.size());
        const double increment = frequency * std::pow(voice.slide, along) / Rate;
        // Summing the increments keeps the wave continuous while the pitch slides; multiplying the
        // time by the current frequency would make the phase jump about.
        cycles += increment;

        double value = Oscillate(voice.wave, cycles, increment, seconds, random);
        if (voice.detune != 0)
            value = 0.6 * (value + Oscillate(voice.wave, cycles * (1 + voice.detune), increment, seconds, random));
        // Two equal stages in series cut more steeply than one. The cutoff moves by ratio: from
        // 200 to 800 Hz, it is at 400 halfway.
        if (voice.cutoff.x > 0) {
            const double share = FilterShare(voice.cutoff.x * std::pow(voice.cutoff.y / voice.cutoff.x, along));
            low1 += share * (value - low1);
            value = low2 += share * (low1 - low2);
        }
        if (voice.highPass > 0)
            value -= rumble += FilterShare(voice.highPass) * (value - rumble);

        // The attack must be above zero, since it divides. The release begins once the note has
        // been held: held for 0.1 s with a release of 0.05, it is at half volume at 0.125 s.
        double level =
            std::min(seconds / voice.attack, 1.0) * std::min((held + voice.release - seconds) / voice.release, 1.0);
        if (voice.decay > 0)
            level *= std::exp(-seconds / voice.decay);
        if (voice.tremolo > 0)
            level *= 0.7 + 0.3 * std::sin(Turn * voice.tremolo * seconds);
        samples[i] = static_cast<float>(value * level * voice.gain);
    }
    return samples;
}

class Mix {
public:
    explicit Mix(float loopSeconds)
        : samples(static_cast<size_t>(std::lround(loopSeconds * Rate))), _loops(loopSeconds > 0) {}

    void Add(const std::vector<float>& note, double at, float gain) {
        const auto start = static_cast<size_t>(std::lround(at * Rate));
        // Without a loop the mix grows to fit each note, so the remainder below never wraps. With
        // one the length is fixed: in a loop of 2 s, a note of 0.15 s at 1.9 s puts its last 0.05
        // s at the start.
        if (!_loops)
            samples.resize(std::max(samples.size(), start + note.size()));
        for (size_t i = 0; i < note.size(); ++i)
            samples[(start + i) % samples.size()] += note[i] * gain;
    }

    std::vector<float> samples;

private:
    bool _loops;
};

void Play(const Voice& voice, Mix& mix, std::minstd_rand& random) {
    std::vector<std::string> words = Split(voice.notes, " ");
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
    // `end` passes the holds, and the next word starts there. "A4 - . C4" plays A4 for two steps,
    // rests for one and plays C4 at the fourth. A hold after a rest lengthens the rest.
    for (size_t first = 0, end = 1; first < words.size(); first = end++) {
        while (end < words.size() && words[end] == "-")
            ++end;
        if (words[first] == ".")
            continue;
        for (const std::string& name : Split(words[first], "+")) {
            const auto note =
                RenderNote(voice, FrequencyOf(name), static_cast<double>(end - first) * voice.step, random);
            // Rounds and echoes reuse the rendered samples, so even a noise sounds the same in
            // each.
            for (size_t round = 0; round < static_cast<size_t>(voice.repeat); ++round) {
                const double at = voice.at + static_cast<double>(round * words.size() + first) * voice.step;
                for (int echo = 0; echo <= (voice.echo > 0 ? 3 : 0); ++echo)
                    mix.Add(note, at + echo * double{voice.echo}, std::pow(0.35f, static_cast<float>(echo)));
            }
        }
    }
}

} // namespace

void Voice::Bind(Fields& fields) {
    fields.Required("wave", wave);
    fields.Optional("notes", notes);
    fields.Optional("at", at);
    fields.Optional("step", step);
    fields.Optional("repeat", repeat);
    fields.Optional("attack", attack);
    fields.Optional("decay", decay);
    fields.Optional("release", release);
    fields.Optional("slide", slide);
    fields.Optional("cutoff", cutoff);
    fields.Optional("highPass", highPass);
    fields.Optional("detune", detune);
    fields.Optional("tremolo", tremolo);
    fields.Optional("echo", echo);
    fields.Optional("gain", gain);
}

std::vector<int16_t> Synthesise(const std::vector<Voice>& voices, float peak, float loopSeconds) {
    Mix mix(loopSeconds);
    std::minstd_rand random;
    for (const Voice& voice : voices)
        Play(voice, mix, random);

    // The floor keeps a silent mix from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : mix.samples)
        loudest = std::max(loudest, std::abs(sample));
    std::vector<int16_t> scaled;
    // With a loudest sample of 2.5 and a peak of 0.8, a sample of 1.25 becomes 0.5 * 0.8 * 32767,
    // or 13107. Nothing exceeds 32767 either way, so the cast cannot overflow.
    for (const float sample : mix.samples)
        scaled.push_back(static_cast<int16_t>(std::lround(sample / loudest * Math::Clamp01(peak) * 32767)));
    return scaled;
}

} // namespace Sounds
