#pragma once

#include "audio/audio_manager.h"
#include "engine/sound/sound_system.h"
#include "support/game_fixture.h"

namespace Testing {

/// The audio manager from its real template, with the mix open to inspection.
class AudioTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartAudio();
    }

    void StartAudio() {
        Show("AudioManager");
        audio = Nimbra::AudioManager::instance();
        Step(3);
    }

    /// The left channel over the next while, with the game running.
    std::vector<float> Listen(double seconds) {
        std::vector<float> left;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            const std::vector<float> mix = Service<SoundSystem>().Output().Render(SoundOutput::MixRate / 60);
            for (size_t i = 0; i < mix.size(); i += 2)
                left.push_back(mix[i]);
        }
        return left;
    }

    float PeakOver(double seconds) {
        float peak = 0;
        for (const float sample : Listen(seconds))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    void MuteMusic() {
        audio->MusicLevel = 0;
        Listen(0.2);
    }

    Ref<Nimbra::AudioManager> audio;
};

} // namespace Testing
