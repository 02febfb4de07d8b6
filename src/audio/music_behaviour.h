#pragma once

#include "audio/audio_manager_sound.h"

namespace Nimbra {

/// Plays the app's one music event, and steers it by the music context and the manager's music channel.
class AudioManagerMusicBehaviour : public Component {
public:
    NESTED_NAMED_ENUM(Context, None, Frontend, Garage, SpeedTrap, Slingshot, Loopway, Gameplay, AR, PhysicalPlay,
                      Raillex);

    static constexpr ParameterKey ContextParameterHash{"context"};

    void OnStart() override;
    void OnDestroy() override;

    void SetFmodEvent(std::string path);
    /// Reaches only music that is playing.
    void SetMusicContextParam();

private:
    void StartMusicIfAble();
    void SendContext();
    void OnBroadcastSplineFmodParameter(ParameterKey key, float value);

    std::string FmodEvent;
    std::shared_ptr<AudioManagerSound> audioManagerSound;
};

} // namespace Nimbra
