#pragma once

#include "audio/audio_manager_sound.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Nimbra {

/// A 3-2-1-GO start with three lamps, the numbers, sounds and voice lines. The caller drives it with the seconds
/// since it started the count.
class RQRaceCountdownBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    /// The animator's event at the end of its animate-out.
    void OnMessage(std::string_view method, const std::string& argument) override;

    /// Arms the count from any state; needs the animator.
    void StartCountdown();
    void UpdateCountdownTime(float time);
    /// From the animator, at the end of its animate-out.
    void BroadcastAnimateOut();
    float StartDelay() const { return _startDelay; }
    float CountdownTime() const { return _countdownTime; }

    std::function<void()> OnCountdownDone;
    std::function<void()> OnAnimateOutDone;

private:
    enum class Lamp { Gray, Red, Green };
    void SetLamps(Lamp first, Lamp second, Lamp third);
    void SetText(const std::string& text);

    /// Seconds.
    float _startDelay = 1.5f;
    float _countdownTime = 3;
    float _afterGoWaitTime = 0.5f;
    Ref<Text> _countdownText;
    Ref<Animator> _animator;
    Ref<SceneObject> _countdownLight1gray, _countdownLight1red, _countdownLight1green;
    Ref<SceneObject> _countdownLight2gray, _countdownLight2red, _countdownLight2green;
    Ref<SceneObject> _countdownLight3gray, _countdownLight3red, _countdownLight3green;
    float _step1Threshold = 0, _step2Threshold = 0, _step3Threshold = 0, _step4Threshold = 0;
    float _animateThreshold = 0;
    bool _passedLastThreshold = false;
    bool _hasBroadcastCountdownDone = false;
    std::string _countAudioEvent = "event:/Loopway/321";
    std::string _goAudioEvent = "event:/Loopway/Go";
    VOSoundGroup _oneVOAudio{"event:/VO/VO_E_01", 0};
    VOSoundGroup _twoVOAudio{"event:/VO/VO_E_02", 0};
    VOSoundGroup _threeVOAudio{"event:/VO/VO_E_03", 0};
    VOSoundGroup _goVOAudio{"event:/VO/VO_E_39", 0};
    bool played1 = false, played2 = false, played3 = false, playedGo = false;
};

} // namespace Nimbra
