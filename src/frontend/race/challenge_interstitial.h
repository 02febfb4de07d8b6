#pragma once

#include "app/core/data_manager.h"
#include "engine/ui/graphics.h"
#include "game.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

class AnimEventListener;

/// A full-screen title card that screens play over themselves: a challenge accepted before a race, an event or a
/// targeted-missions event completed. The back key is blocked while one plays.
class ChallengeAcceptScreenViewBehaviour : public Component {
public:
    static constexpr float DefaultMaxFontSize = 150;

    void Bind(Fields& fields) override;
    void OnDisable() override;

    void PlayChallengeAccepted();
    void PlayEventFinished(const std::string& eventName);
    /// The mission event's banner subtitle, a text key, and its picture.
    void PlayTargetedMissionEventComplete(const std::string& subtitleKey, const Sprite& picture);

    void BlockAndroidBackButton();
    void ClearAndroidBackBlock();
    void DefaultFontSize();

    Ref<Animator> GetAnimator() const { return _animator; }
    Ref<AnimEventListener> OnCompleteListener() const { return _onCompleteListener; }
    int BackLocksRaised() const { return _backLocksRaised; }

private:
    void SetMaxFontSizes(float left, float right);
    void EnableInput(bool enabled);

    Ref<Text> _titleLeft;
    Ref<Text> _titleRight;
    Ref<Image> _centerImage;
    Ref<Animator> _animator;
    Ref<AnimEventListener> _onCompleteListener;
    int _backLocksRaised = 0;
};

/// Plays the event-complete title on `card` when the blackboard names, under `wonEvent`, an event that the last race
/// won completed, and forgets the name so that it plays once.
void PlayEventFinishedOnce(const Ref<ChallengeAcceptScreenViewBehaviour>& card,
                           const DataManager::Key<std::string>& wonEvent);

} // namespace Nimbra
