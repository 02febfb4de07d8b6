#pragma once

#include "game.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class AnnouncementsTimer;
class SlicedProgressBar;
struct TargetedMissionsDefinition;

/// The banner of a running targeted-missions event over the missions: its titles, pictures, progress and time left.
class TargetedMissionsBannerBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    /// An empty definition changes nothing.
    void Initialize(const TargetedMissionsDefinition& definition);
    void UpdateProgress(int current, int goal);
    void SetBannerToCompletedState();
    /// Opens the information panel, or closes it when it is open.
    void ShowInfoPanel();

private:
    void Play(std::string_view state) const;
    bool IsInfoPanelShowing() const;

    Ref<Text> _eventTitle;
    Ref<Text> _eventSubtitle;
    Ref<Text> _eventProgress;
    Ref<Text> _eventInfoText;
    Ref<Image> _eventImage_1;
    Ref<Image> _eventImage_2;
    Ref<Image> _eventImage_3;
    Ref<Animator> _animator;
    Ref<SlicedProgressBar> _progressBar;
    Ref<AnnouncementsTimer> _timer;
    Ref<Button> _infoButton;
    Ref<SceneObject> _infoPanel;
};

} // namespace Nimbra
