#pragma once

#include "engine/data/fields.h"

namespace Sounds {

NAMED_ENUM(Accent, English, French, German, Italian, Spanish);

/// A line said by a synthetic voice. Its words give the syllables, the language puts the stress in them, and its
/// punctuation gives the pauses and the tune of each phrase: a question rises at its end.
struct Speech {
    void Bind(Engine::Fields& fields);

    /// The line as it is written, in letters of the Latin alphabet.
    std::string say;
    Accent accent = Accent::English;
    /// The length of the line, with the silence after it.
    float seconds = 1;
    /// The voice's own pitch, in hertz.
    float pitch = 190;
};

/// Exactly `seconds` of samples at the bank's rate, their loudest at the peak.
std::vector<int16_t> Say(const Speech& speech, float peak);

} // namespace Sounds
