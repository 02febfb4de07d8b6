/*
 * Plays mono clips through OpenAL, on the default device or, without one, into a loopback device
 * that mixes when Render asks. A SoundOutput must exist before its clips and voices are made and
 * must outlive them, because their calls act on the context that it makes current. A voice shares
 * ownership of its clip, so the buffer is not deleted while the source still uses it.
 */
#include "engine/sound/sound_output.h"

#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <cstdlib>

namespace Engine {

SoundOutput::Clip::Clip(std::span<const int16_t> samples, int sampleRate) {
    alGenBuffers(1, &_buffer);
    alBufferData(_buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

SoundOutput::Clip::~Clip() {
    alDeleteBuffers(1, &_buffer);
}

SoundOutput::Voice::Voice(std::shared_ptr<Clip> clip, bool loop, float offsetSeconds) : _clip(std::move(clip)) {
    alGenSources(1, &_source);
    // When the mixer gives no source, the id stays 0, which Update and the destructor skip.
    if (_source == 0)
        return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->_buffer));
    alSourcei(_source, AL_LOOPING, loop);
    // Relative to the listener and without rolloff, the position only pans; distance has to come
    // in through the gain.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
    if (offsetSeconds > 0)
        alSourcef(_source, AL_SEC_OFFSET, offsetSeconds);
}

SoundOutput::Voice::~Voice() {
    if (_source != 0)
        alDeleteSources(1, &_source);
}

void SoundOutput::Voice::Update(float gain, float pitch, float pan) {
    if (_source == 0)
        return;
    alSourcef(_source, AL_GAIN, _gain = gain);
    alSourcef(_source, AL_PITCH, pitch);
    alSource3f(_source, AL_POSITION, pan, 0, -1);
    // Gain, pitch and position are set before the first play, so that no moment sounds with the
    // defaults.
    if (!std::exchange(_started, true))
        alSourcePlay(_source);
}

SoundOutput::SoundOutput(bool useDevice) {
    // The library would otherwise list every sound server that it cannot reach on standard error.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    if (useDevice && (_device = alcOpenDevice(nullptr)) && !(_context = alcCreateContext(_device, nullptr)))
        alcCloseDevice(_device);

    if (!_context) {
        if (useDevice)
            Log::Info("There is no sound device; the game runs silently");
        const ALCint format[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, MixRate, 0};
        _device = alcLoopbackOpenDeviceSOFT(nullptr);
        _context = alcCreateContext(_device, format);
        _loopback = true;
    }
    alcMakeContextCurrent(_context);
}

SoundOutput::~SoundOutput() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::vector<float> SoundOutput::Render(int frames) {
    // Two floats per frame: 800 frames, a 60th of a second, give 1600.
    std::vector<float> mix(_loopback ? 2 * static_cast<size_t>(frames) : 0);
    if (_loopback)
        alcRenderSamplesSOFT(_device, mix.data(), frames);
    return mix;
}

} // namespace Engine
