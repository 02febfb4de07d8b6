#pragma once

#include "engine/math/math.h"

#include <AL/alc.h>

#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// The mixer and the sound device. Without a device it mixes only when asked to.
class SoundOutput {
public:
    static constexpr int MixRate = 48000;

    /// Samples that the mixer can play.
    class Clip {
    public:
        Clip(std::span<const int16_t> samples, int sampleRate);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip();

    private:
        friend class SoundOutput;
        unsigned _buffer = 0;
    };

    /// One clip sounding. It is silent when the mixer has no room for it.
    class Voice {
    public:
        /// Starts that many seconds into the clip.
        Voice(std::shared_ptr<Clip> clip, bool loop, float offsetSeconds = 0);
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;
        ~Voice();

        /// `pan` runs from -1 (left) to 1. The first call starts the voice.
        void Update(float gain, float pitch, float pan);
        bool IsAudible() const { return _source != 0 && _gain > 0; }

    private:
        std::shared_ptr<Clip> _clip;
        unsigned _source = 0;
        float _gain = 0;
        bool _started = false;
    };

    explicit SoundOutput(bool useDevice);
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    /// The next stretch of the mix, left and right interleaved; empty when a device is playing it.
    std::vector<float> Render(int frames);

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    bool _loopback = false;
};

} // namespace Engine
