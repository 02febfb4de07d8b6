/*
 * Turns a line of text into 16-bit samples by rule, with no recorded voice. Each word is reduced
 * to plain letters, split into syllables of phones, and laid out by `Compose` as a `Score` of
 * timed segments that share out the requested seconds. `Say` then walks those segments sample by
 * sample and feeds a saw wave and noise through resonators tuned to the formants. Phase, filter
 * memory and the smoothed voice carry over from one segment to the next, so the samples have to be
 * made in order. Scaling to the peak comes last, because it needs the loudest sample of the whole
 * line.
 */
#include "tools/sounds/speech.h"

#include "engine/sound/sound_bank.h"

#include <numbers>
#include <random>

namespace Sounds {
namespace {

using namespace Engine;

constexpr double Rate = SoundBank::SampleRate;
constexpr double Turn = 2 * std::numbers::pi;

// Centres of the three resonances that tell one vowel from another, in hertz. The defaults are a
// neutral vowel, used where a syllable has no vowel letter.
struct Formants {
    double f1 = 500, f2 = 1500, f3 = 2500;
};

Formants VowelFormants(char vowel) {
    switch (vowel) {
    case 'a':
        return {780, 1250, 2600};
    case 'e':
        return {500, 1850, 2650};
    case 'i':
    case 'y':
        return {300, 2250, 3000};
    case 'o':
        return {500, 880, 2500};
    case 'u':
        return {340, 820, 2350};
    // Reached on purpose with '?', which stands for an empty nucleus and yields the neutral
    // defaults.
    default:
        return {};
    }
}

// Counts y as a vowel everywhere; `Syllables` picks out the y that acts as a consonant before it
// asks for one.
bool IsVowel(char letter) {
    return std::string_view("aeiouy").find(letter) != std::string_view::npos;
}

/// The letters of a word, lower-case and without their accents; a letter outside the alphabet ends up as none.
std::string Letters(std::string_view word) {
    // U+00C0 to U+00DF, whose lower-case forms lie 0x20 above: the letter each one is said as.
    static constexpr std::string_view Latin1 = "aaaaaaaseeeeiiiidnooooo ouuuuyts";
    std::string letters;
    for (size_t i = 0; i < word.size(); ++i) {
        // Unsigned, because `std::isalpha` and `std::tolower` are undefined for negative values,
        // and the bytes of accented letters are negative where char is signed.
        const auto byte = static_cast<unsigned char>(word[i]);
        if (std::isalpha(byte)) {
            letters += static_cast<char>(std::tolower(byte));
        } else if (byte == 0xC3 && i + 1 < word.size()) {
            // Steps past the second byte of the UTF-8 pair too, so that it is not read as a
            // character of its own.
            const auto next = static_cast<unsigned char>(word[++i]);
            // Folds both cases onto one entry: É is C3 89 and é is C3 A9, and both give index 9,
            // an 'e'.
            const unsigned index = (next & 0x3F) % 0x20;
            // ÿ needs its own case, since its index of 31 holds the 's' of ß. The blank entry at
            // 23 makes the signs × and ÷ vanish.
            const char letter = next == 0xBF ? 'y' : (next >= 0x80 ? Latin1[index] : ' ');
            if (letter != ' ')
                letters += letter;
        } else if (byte == 0xC5 && i + 1 < word.size()) {
            // The ligature of o and e.
            const auto next = static_cast<unsigned char>(word[++i]);
            // U+0152 and U+0153, the upper-case and lower-case forms.
            if (next == 0x92 || next == 0x93)
                letters += "oe";
        }
    }
    // Apostrophes, hyphens, digits and punctuation have matched no branch, so "l'eau" comes out as
    // "leau" and a lone "!" as an empty string.
    return letters;
}

// Chooses how `Score::Consonant` builds the sound: a closure with a burst, steady noise, a voiced
// hum, or noise without a band.
enum class Manner { Plosive, Fricative, Sonorant, Breath };

// One consonant. Its formants are read for sonorants alone; the other manners borrow those of the
// neighbouring vowel.
struct Phone {
    Manner manner = Manner::Sonorant;
    bool voiced = false;
    /// Where the noise of a plosive or fricative lies, in hertz.
    double band = 0;
    // Strength of the noise, or of the voice for a sonorant.
    double loudness = 0.5;
    Formants formants;
};

Phone Plosive(bool voiced, double band) {
    return {Manner::Plosive, voiced, band, 0.55, {}};
}

Phone Fricative(bool voiced, double band, double loudness) {
    return {Manner::Fricative, voiced, band, loudness, {}};
}

Phone Sonorant(Formants formants) {
    return {Manner::Sonorant, true, 0, 0.55, formants};
}

// Consonants before and after a run of vowel letters. The nucleus keeps the letters themselves, as
// `Score::Vowels` glides from one to the next, and it is empty in a word without vowels.
struct Syllable {
    std::vector<Phone> onset;
    std::string nucleus;
    std::vector<Phone> coda;
    bool stressed = false;
};

/// The consonant that starts at `at`, and how many letters it takes; none for a silent letter.
std::optional<Phone> Consonant(const std::string& letters, size_t& at, Accent accent, bool wordStart) {
    // Every path below moves `at` on by at least one letter, even for a silent one; the loop in
    // `Syllables` relies on that to end.
    const char letter = letters[at];
    const char next = at + 1 < letters.size() ? letters[at + 1] : ' ';
    const bool soft = next == 'e' || next == 'i' || next == 'y';
    const auto take = [&](size_t count, std::optional<Phone> phone) {
        at += count;
        return phone;
    };
    // Doubled letters are said once.
    if (next == letter && !IsVowel(letter))
        ++at;

    switch (letter) {
    case 'c':
        if (next == 'h')
            return take(2, accent == Accent::Italian ? Plosive(false, 2300) : Fricative(false, 2900, 0.4));
        // Before e, i or y the accent decides: a noise at 2900 Hz in Italian, a weak one at 4500
        // Hz in Spanish, and in the others the same sound as an s.
        if (soft)
            return take(1, accent == Accent::Italian   ? Fricative(false, 2900, 0.4)
                           : accent == Accent::Spanish ? Fricative(false, 4500, 0.18)
                                                       : Fricative(false, 5800, 0.4));
        return take(1, Plosive(false, 2300));
    case 's':
        if (next == 'h')
            return take(2, Fricative(false, 2900, 0.4));
        return take(1, Fricative(false, 5800, 0.4));
    case 't':
        if (next == 'h' && accent == Accent::English)
            return take(2, Fricative(true, 4500, 0.18));
        return take(1, Plosive(false, 4200));
    case 'p':
        if (next == 'h')
            return take(2, Fricative(false, 4500, 0.2));
        return take(1, Plosive(false, 1200));
    case 'g':
        if (soft && accent != Accent::English && accent != Accent::German)
            return take(1, accent == Accent::Spanish ? Fricative(false, 1800, 0.3) : Fricative(true, 2900, 0.35));
        return take(1, Plosive(true, 2300));
    case 'q':
        // The u after it is part of the consonant where it is not said.
        if (next == 'u' && (accent == Accent::French || accent == Accent::Spanish))
            return take(2, Plosive(false, 2300));
        return take(1, Plosive(false, 2300));
    case 'k':
        return take(1, Plosive(false, 2300));
    case 'b':
        return take(1, Plosive(true, 1200));
    case 'd':
        return take(1, Plosive(true, 4200));
    case 'f':
        return take(1, Fricative(false, 4500, 0.2));
    case 'v':
        return take(1, Fricative(true, 4500, 0.2));
    case 'z':
        return take(1, Fricative(true, 5800, 0.35));
    case 'j':
        return take(1, accent == Accent::Spanish ? Fricative(false, 1800, 0.3) : Fricative(true, 2900, 0.35));
    case 'x':
        return take(1, Fricative(false, 5800, 0.4));
    case 'h':
        // An h is heard as breath at the start of English and German words and is silent
        // elsewhere. Pairs such as "ch" and "ph" have already taken theirs along.
        if (wordStart && (accent == Accent::English || accent == Accent::German))
            return take(1, Phone{Manner::Breath, false, 0, 0.25, {}});
        return take(1, std::nullopt);
    case 'm':
        return take(1, Sonorant({280, 1250, 2300}));
    case 'n':
        return take(1, Sonorant({280, 1600, 2600}));
    case 'l':
        return take(1, Sonorant({380, 1150, 2700}));
    case 'r':
        return take(1, Sonorant({450, 1300, 1700}));
    case 'w':
        return take(1, Sonorant({300, 650, 2200}));
    case 'y':
        return take(1, Sonorant({280, 2200, 3000}));
    default:
        return take(1, std::nullopt);
    }
}

// Consulted for French alone, and for every consonant after the last vowel, not just the final
// one.
bool IsSilentAtWordEnd(char letter) {
    return std::string_view("stdxzp").find(letter) != std::string_view::npos;
}

// Gathers consonants until a vowel shows where they belong, then settles the word's end, the
// silent e and the stress, in that order. Returns nothing for a word without a sound.
std::vector<Syllable> Syllables(const std::string& letters, Accent accent) {
    std::vector<Syllable> syllables;
    std::vector<Phone> consonants;
    // Runs parallel to `consonants`, because a phone no longer tells which letter it came from and
    // the French rule for word ends goes by letters.
    std::vector<char> consonantLetters;
    for (size_t at = 0; at < letters.size();) {
        const char letter = letters[at];
        // A y before a vowel is a glide, elsewhere a vowel.
        const bool glide =
            letter == 'y' && at + 1 < letters.size() && IsVowel(letters[at + 1]) && letters[at + 1] != 'y';
        if (IsVowel(letter) && !glide) {
            Syllable& syllable = syllables.emplace_back();
            // Of two or more consonants between vowels, the first closes the syllable before.
            size_t first = 0;
            // "hasta" has s and t between its vowels, so s closes "has" and t opens "ta". A single
            // consonant goes wholly to the syllable that follows, and those that open a word have
            // no syllable before them to close.
            if (syllables.size() > 1 && consonants.size() >= 2) {
                syllables[syllables.size() - 2].coda.push_back(consonants.front());
                first = 1;
            }
            syllable.onset.assign(consonants.begin() + static_cast<ptrdiff_t>(first), consonants.end());
            consonants.clear();
            consonantLetters.clear();
            while (at < letters.size() && IsVowel(letters[at]))
                syllable.nucleus += letters[at++];
            continue;
        }
        // `Consonant` moves `at`, so the start is kept to know which letter the phone came from
        // and whether it opens the word.
        const size_t start = at;
        if (std::optional<Phone> phone = Consonant(letters, at, accent, start == 0)) {
            consonants.push_back(*phone);
            consonantLetters.push_back(letters[start]);
        }
    }
    if (syllables.empty()) {
        // A word of consonants only is said with a murmur.
        if (consonants.empty())
            return {};
        // English "hmm" becomes one syllable with a breath and an m as its onset and an empty
        // nucleus.
        syllables.push_back({consonants, "", {}, false});
        return syllables;
    }
    // What is left over follows the last vowel. French "temps" loses its p and s here and keeps
    // the m.
    for (size_t i = 0; i < consonants.size(); ++i) {
        if (accent != Accent::French || !IsSilentAtWordEnd(consonantLetters[i]))
            syllables.back().coda.push_back(consonants[i]);
    }

    // A last e is not said in English and French words of more than one syllable, and its consonants go to the one
    // before.
    const Syllable& last = syllables.back();
    // English "make" splits into "ma" and "ke", then becomes one syllable with k as its coda. The
    // size check keeps the e of "the", which would otherwise have no syllable left.
    if (syllables.size() > 1 && last.nucleus == "e" &&
        (accent == Accent::French || (accent == Accent::English && last.coda.empty()))) {
        // A copy, because `pop_back` destroys the syllable whose onset is still needed.
        Syllable dropped = syllables.back();
        syllables.pop_back();
        auto& coda = syllables.back().coda;
        coda.insert(coda.end(), dropped.onset.begin(), dropped.onset.end());
    }

    // Chosen after a silent e is gone, so that French stresses the last syllable that is said.
    // Italian and Spanish stress the last but one; the other accents, and words of one syllable,
    // the first.
    size_t stressed = 0;
    if (accent == Accent::French)
        stressed = syllables.size() - 1;
    else if ((accent == Accent::Italian || accent == Accent::Spanish) && syllables.size() >= 2)
        stressed = syllables.size() - 2;
    syllables[stressed].stressed = true;
    return syllables;
}

// What follows a word. Any value but `None` also ends a phrase, and with it the tune that
// `Compose` gives it.
enum class Pause { None, Comma, Stop, Question, Exclamation };

struct Word {
    std::vector<Syllable> syllables;
    Pause pause = Pause::None;
};

// Never returns a word without syllables, so `Compose` can count on at least one in each.
std::vector<Word> Words(std::string_view line, Accent accent) {
    std::vector<Word> words;
    for (const std::string& written : Split(line, " ")) {
        Pause pause = Pause::None;
        // The last mark decides: "what?!" is an exclamation.
        for (const char mark : written) {
            if (mark == ',' || mark == ';' || mark == ':')
                pause = Pause::Comma;
            else if (mark == '.')
                pause = Pause::Stop;
            else if (mark == '?')
                pause = Pause::Question;
            else if (mark == '!')
                pause = Pause::Exclamation;
        }
        // Words joined by an apostrophe or a hyphen are said as one.
        std::vector<Syllable> syllables = Syllables(Letters(written), accent);
        // A mark that stands alone, as in "Bonjour !", belongs to the word before it. Other
        // soundless pieces, such as a lone dash, are dropped.
        if (syllables.empty()) {
            if (!words.empty() && pause != Pause::None)
                words.back().pause = pause;
            continue;
        }
        words.push_back({std::move(syllables), pause});
    }
    return words;
}

/// What the voice does at a moment; the voice moves from one such state to the next.
struct Target {
    // Strength of the voiced source; zero for silence and unvoiced sounds.
    double voice = 0;
    double noise = 0;
    // Centre of the noise in hertz. Above zero, the noise goes to a resonator of its own instead
    // of through the formants.
    double band = 0;
    Formants formants;
    double pitch = 0;
};

// A stretch of time over which every value runs in a straight line from one target to the other.
struct Segment {
    double seconds = 0;
    Target from, to;
};

// `along` is 0 at `a` and 1 at `b`. `Say` uses this both to move within a segment and to smooth
// the voice.
Target Between(const Target& a, const Target& b, double along) {
    const auto mix = [&](double x, double y) { return x + (y - x) * along; };
    return {mix(a.voice, b.voice),
            mix(a.noise, b.noise),
            mix(a.band, b.band),
            {mix(a.formants.f1, b.formants.f1), mix(a.formants.f2, b.formants.f2), mix(a.formants.f3, b.formants.f3)},
            mix(a.pitch, b.pitch)};
}

class Score {
public:
    // Drops stretches of no or negative length, which is how a line with too little time ends up
    // silent rather than failing.
    void Add(double seconds, Target from, Target to) {
        if (seconds > 0)
            segments.push_back({seconds, from, to});
    }

    // Keeps the formants of the sound before, so that the resonators do not swing to another vowel
    // while they ring out.
    void Silence(double seconds, double pitch) {
        Target quiet;
        quiet.pitch = pitch;
        quiet.formants = segments.empty() ? Formants{} : segments.back().to.formants;
        Add(seconds, quiet, quiet);
    }

    void Consonant(const Phone& phone, double seconds, const Formants& vowel, double pitch) {
        Target target;
        target.pitch = pitch;
        target.formants = vowel;
        switch (phone.manner) {
        case Manner::Plosive: {
            // The mouth is shut for the first 55 percent of the time: silence, or a faint hum if
            // the consonant is voiced.
            Target closed = target;
            closed.voice = phone.voiced ? 0.12 : 0;
            Add(seconds * 0.55, closed, closed);
            // The rest is a burst that falls to a quarter of its noise while a voiced consonant
            // starts to sound.
            Target burst = target;
            burst.noise = phone.loudness;
            burst.band = phone.band;
            Target release = burst;
            release.noise = phone.loudness * 0.25;
            release.voice = phone.voiced ? 0.3 : 0;
            Add(seconds * 0.45, burst, release);
            break;
        }
        case Manner::Fricative:
            target.noise = phone.loudness;
            target.band = phone.band;
            target.voice = phone.voiced ? 0.35 : 0;
            Add(seconds, target, target);
            break;
        case Manner::Breath:
            // Breath sounds through the vowel that follows.
            target.noise = phone.loudness;
            Add(seconds, target, target);
            break;
        case Manner::Sonorant:
            target.voice = phone.loudness;
            target.formants = phone.formants;
            Add(seconds, target, target);
            break;
        }
    }

    void Vowels(const std::string& nucleus, double seconds, double loudness, double pitchFrom, double pitchTo,
                bool fadesOut) {
        const std::string vowels = nucleus.empty() ? std::string(1, '?') : nucleus;
        // The letters share the time equally. For "ai" over 0.2 seconds, the first 0.1 glides from
        // a to i and the second holds the i.
        const double share = seconds / static_cast<double>(vowels.size());
        for (size_t i = 0; i < vowels.size(); ++i) {
            const double along = static_cast<double>(i) / static_cast<double>(vowels.size());
            const double alongEnd = static_cast<double>(i + 1) / static_cast<double>(vowels.size());
            Target from, to;
            from.voice = loudness;
            // Falls to 35 percent on the last letter when no coda follows, so that an open
            // syllable dies away.
            to.voice = fadesOut && i + 1 == vowels.size() ? loudness * 0.35 : loudness;
            from.formants = VowelFormants(vowels[i]);
            to.formants = VowelFormants(vowels[std::min(i + 1, vowels.size() - 1)]);
            from.pitch = pitchFrom + (pitchTo - pitchFrom) * along;
            to.pitch = pitchFrom + (pitchTo - pitchFrom) * alongEnd;
            Add(share, from, to);
        }
    }

    std::vector<Segment> segments;
};

/// A band-pass of two poles at a frequency that may change every sample.
class Resonator {
public:
    double Filter(double input, double frequency, double bandwidth) {
        // The bandwidth sets how quickly the ringing decays. Any positive one keeps the radius
        // below 1, without which the output would grow without end.
        const double radius = std::exp(-std::numbers::pi * bandwidth / Rate);
        // Holds the frequency below half the sample rate, past which it would fold back to a lower
        // one.
        const double angle = Turn * std::min(frequency, Rate * 0.45) / Rate;
        const double output = (1 - radius) * input + 2 * radius * std::cos(angle) * _last - radius * radius * _before;
        _before = std::exchange(_last, output);
        return output;
    }

private:
    double _last = 0, _before = 0;
};

// Share of the time a syllable gets, where 1 is a bare vowel. With one consonant on each side,
// stress and the end of a phrase, it is 1.27 * 1.2 * 1.25, or about 1.9.
double Weight(const Syllable& syllable, bool phraseEnd) {
    double weight =
        1 + 0.15 * static_cast<double>(syllable.onset.size()) + 0.12 * static_cast<double>(syllable.coda.size());
    if (syllable.stressed)
        weight *= 1.2;
    return phraseEnd ? weight * 1.25 : weight;
}

double PauseWeight(Pause pause) {
    switch (pause) {
    case Pause::None:
        return 0.12;
    case Pause::Comma:
        return 1.0;
    default:
        return 1.5;
    }
}

std::vector<Segment> Compose(const Speech& speech) {
    constexpr double LeadIn = 0.05, ShortestTail = 0.2, LongestSyllable = 0.3;
    const std::vector<Word> words = Words(speech.say, speech.accent);
    // First pass: the weights of all syllables and of the pauses between words, to learn how much
    // time one unit of weight may take.
    double total = 0;
    for (size_t w = 0; w < words.size(); ++w) {
        for (size_t s = 0; s < words[w].syllables.size(); ++s)
            total += Weight(words[w].syllables[s], s + 1 == words[w].syllables.size() && words[w].pause != Pause::None);
        if (w + 1 < words.size())
            total += PauseWeight(words[w].pause);
    }
    Score score;
    // No word could be said, and the division below needs a total above zero.
    if (total <= 0)
        return score.segments;
    // With 2 seconds and a total of 7, a unit is 1.75 / 7 = 0.25 seconds. With a total of 5 it
    // would be 0.35, so the limit of 0.3 holds and the time left over becomes silence at the end.
    const double unit = std::min((speech.seconds - LeadIn - ShortestTail) / total, LongestSyllable);
    score.Silence(LeadIn, speech.pitch);

    // The syllables of each phrase, for its tune.
    size_t phraseStart = 0;
    while (phraseStart < words.size()) {
        // A phrase runs up to the first word with a mark, or to the end of the line.
        size_t phraseEnd = phraseStart;
        while (phraseEnd + 1 < words.size() && words[phraseEnd].pause == Pause::None)
            ++phraseEnd;
        const Pause kind = words[phraseEnd].pause;
        size_t count = 0;
        for (size_t w = phraseStart; w <= phraseEnd; ++w)
            count += words[w].syllables.size();

        size_t index = 0;
        for (size_t w = phraseStart; w <= phraseEnd; ++w) {
            const Word& word = words[w];
            for (size_t s = 0; s < word.syllables.size(); ++s, ++index) {
                const Syllable& syllable = word.syllables[s];
                const bool last = w == phraseEnd && s + 1 == word.syllables.size();
                // Position in the phrase from 0 to 1; a phrase of one syllable stays at 0, which
                // avoids a division by zero.
                const double along = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0;
                // The pitch sinks through the phrase: three unstressed syllables at a base of 120
                // Hz start at 132, 118.8 and 105.6.
                double pitch = speech.pitch * (1.1 - 0.22 * along);
                if (kind == Pause::Exclamation)
                    pitch *= syllable.stressed ? 1.25 : 1.08;
                else if (syllable.stressed)
                    pitch *= 1.12;
                double pitchEnd = pitch * 0.96;
                // A question rises over its last two syllables, most on the last. Adding to
                // `index` instead of subtracting from `count` avoids wrapping below zero in a
                // phrase of one syllable.
                if (kind == Pause::Question && index + 2 >= count)
                    pitchEnd = pitch * (last ? 1.35 : 1.12);

                // Has to weigh a syllable just as the first pass did, or the line no longer fits
                // the time it was given.
                const double seconds = unit * Weight(syllable, last && kind != Pause::None);
                // Consonants have a natural length but may not crowd out the vowel, which keeps at
                // least 30 percent. With two before and one after in 0.3 seconds, they take 0.11
                // and 0.05 and leave 0.14.
                const double onset = std::min(0.4 * seconds, 0.055 * static_cast<double>(syllable.onset.size()));
                const double coda = std::min(0.3 * seconds, 0.05 * static_cast<double>(syllable.coda.size()));
                const Formants vowel = VowelFormants(syllable.nucleus.empty() ? '?' : syllable.nucleus.front());
                for (const Phone& phone : syllable.onset)
                    score.Consonant(phone, onset / static_cast<double>(syllable.onset.size()), vowel, pitch);
                score.Vowels(syllable.nucleus, seconds - onset - coda, syllable.stressed ? 1.0 : 0.8, pitch, pitchEnd,
                             syllable.coda.empty());
                const Formants end = VowelFormants(syllable.nucleus.empty() ? '?' : syllable.nucleus.back());
                for (const Phone& phone : syllable.coda)
                    score.Consonant(phone, coda / static_cast<double>(syllable.coda.size()), end, pitchEnd);
            }
            // The last word needs no pause, as `Say` fills up the end with silence. Between
            // unmarked words the gap is a mere 0.4 * 0.12, or 0.048 of a unit.
            if (w + 1 < words.size())
                score.Silence(unit * PauseWeight(word.pause) * (word.pause == Pause::None ? 0.4 : 1), speech.pitch);
        }
        phraseStart = phraseEnd + 1;
    }
    return score.segments;
}

} // namespace

// `seconds` fixes the length of the result whatever the text, and `pitch` is the base in hertz
// around which `Compose` draws its tune.
void Speech::Bind(Fields& fields) {
    fields.Required("say", say);
    fields.Optional("accent", accent);
    fields.Required("seconds", seconds);
    fields.Optional("pitch", pitch);
}

std::vector<int16_t> Say(const Speech& speech, float peak) {
    const auto length = static_cast<size_t>(std::lround(speech.seconds * Rate));
    std::vector<double> samples;
    samples.reserve(length);

    // Seeded from the text, so that saying the same line again in one run gives the same noise and
    // the same samples.
    std::minstd_rand random(static_cast<unsigned>(std::hash<std::string>{}(speech.say)));
    Resonator first, second, third, hiss;
    Target voice;
    // Starts at the base pitch; from zero, the voice would sweep up into the line.
    voice.pitch = speech.pitch;
    double phase = 0, dc = 0;
    // Each sample moves the voice a share of the way to where the score wants it, so that nothing clicks.
    const double follow = 1 - std::exp(-1 / (0.004 * Rate));
    for (const Segment& segment : Compose(speech)) {
        // Rounded down. A segment shorter than one sample gives 0 and skips the loop, so the
        // division by `count` inside it is never by zero.
        const auto count = static_cast<size_t>(segment.seconds * Rate);
        for (size_t i = 0; i < count && samples.size() < length; ++i) {
            const Target want = Between(segment.from, segment.to, static_cast<double>(i) / static_cast<double>(count));
            // Closes about 63 percent of the gap in 4 milliseconds, which rounds off the steps
            // between segments.
            voice = Between(voice, want, follow);
            const double seconds = static_cast<double>(samples.size()) / Rate;

            // A slight vibrato, 1.2 percent either way about five times a second: 200 Hz moves
            // between 197.6 and 202.4.
            const double pitch = voice.pitch * (1 + 0.012 * std::sin(Turn * 5.2 * seconds));
            const double increment = pitch / Rate;
            // Adding up the phase, rather than working it out from the time, keeps the wave
            // unbroken while the pitch changes. It stays from 0 up to 1.
            phase += increment;
            phase -= std::floor(phase);
            // A saw softened where it jumps, as the glottis closes.
            double source = 2 * phase - 1;
            // True just after the phase wraps. The square lifts a sample right at the jump from -1
            // to 0 and fades to nothing one increment later.
            if (phase < increment)
                source += std::pow(phase / increment - 1, 2);
            const double noise = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;

            const double breathy = voice.band > 0 ? 0 : voice.noise;
            const double input = source * voice.voice + noise * (0.05 * voice.voice + breathy);
            double value = first.Filter(input, voice.formants.f1, 90) +
                           1.3 * second.Filter(input, voice.formants.f2, 110) +
                           0.9 * third.Filter(input, voice.formants.f3, 160);
            if (voice.band > 0)
                value += 2.2 * hiss.Filter(noise * voice.noise, voice.band, voice.band * 0.35);
            // Follows the slow drift of the signal below about 80 Hz, which is then taken off so
            // that the wave stays centred on zero.
            dc += (value - dc) * (1 - std::exp(-Turn * 80 / Rate));
            samples.push_back(value - dc);
        }
    }
    // Fills the end with silence up to the exact length asked for, and is all there is when
    // nothing could be said.
    samples.resize(length);

    // Not zero, so that a silent line can still be divided by it and stays silent.
    double loudest = 1e-9;
    for (const double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    std::vector<int16_t> scaled;
    scaled.reserve(length);
    // The loudest sample lands on the peak and the rest keep their proportion to it: a peak of 0.3
    // gives 9830 of 32767.
    for (const double sample : samples)
        scaled.push_back(static_cast<int16_t>(std::lround(sample / loudest * Math::Clamp01(peak) * 32767)));
    return scaled;
}

} // namespace Sounds
