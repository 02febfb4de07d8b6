#pragma once

#include "audio/audio_manager_sound.h"

namespace Nimbra {

/// Plays the race's feedback sounds at the listener, telling each whose car caused it.
class AudioManagerRaceFeedback : public Component {
public:
    enum class RaceFeedbackEvent {
        Countdown,
        BoostButtonDownUnavailble,
        BoostButtonDown,
        BoostButtonUp,
        Boosting,
        BoostInitiate
    };

    void Bind(Fields& fields) override;

    void InitialiseEvents();
    /// The first registration of a kind wins.
    void AddEvent(RaceFeedbackEvent kind, std::string path, bool isOneShot);
    /// Null unless a sound that is no one-shot started.
    std::shared_ptr<AudioManagerSound> PlayRaceFeedbackSound(RaceFeedbackEvent kind, bool isPlayerCar);
    void StopRaceFeedbackSound(std::shared_ptr<AudioManagerSound> sound);

private:
    struct RaceFeedbackEventData {
        std::string FmodEvent;
        bool IsOneShot;
    };

    static constexpr ParameterKey IsPlayerCarHash{"IsPlayerCar"};

    std::string Countdown, BoostButtonDownUnavailble, BoostButtonDown, BoostButtonUp, Boosting, BoostInitiate;
    std::map<RaceFeedbackEvent, RaceFeedbackEventData> RaceFeedbackEvents;
    std::vector<std::shared_ptr<AudioManagerSound>> ActiveAudioManagerSounds;
};

} // namespace Nimbra
