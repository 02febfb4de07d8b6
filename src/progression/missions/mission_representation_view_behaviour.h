#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/missions/mission_data.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class SlicedProgressBar;
struct TargetedMissionsDefinition;

/// The texts, bar and backgrounds that every mission card has, each if its template has it.
class MissionRepresentationViewBehaviour : public RepresentationViewBehaviour<MissionData> {
public:
    void Bind(Fields& fields) override;
    void SetData(MissionData mission) override;

protected:
    Ref<Text> _name;
    Ref<Text> _description;
    Ref<Text> _progressString;
    Ref<SlicedProgressBar> _progressBar;
    Ref<SceneObject> _background;
    Ref<SceneObject> _completeBackground;
};

/// The card of the missions screen: its reward, progress, and the claim and redraw buttons.
class MissionScreenRepresentationViewBehaviour : public MissionRepresentationViewBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void SetData(MissionData mission) override;

    /// Dressed for a targeted-missions event.
    void SetStyle(const TargetedMissionsDefinition& definition);
    void SetDefaultStyle();
    /// The refresh button's press: asks for a redraw when one is free, and otherwise tells when the next one is.
    void OnRedrawClicked();

    const Ref<SceneObject>& Fade() const { return _fade; }
    const Ref<Button>& ClaimButton() const { return _claimButton; }
    const Ref<Animator>& MissionAnimator() const { return _animator; }

    /// With the mission's id.
    Event<const std::string&> RedrawClicked;
    Event<const std::string&, MissionScreenRepresentationViewBehaviour&> Claimed;

private:
    void Play(std::string_view state) const;

    Ref<RepresentationViewBehaviour<RewardData>> _reward;
    std::vector<Ref<Image>> _bgImages;
    Ref<SceneObject> _fade;
    Ref<Button> _refreshButton;
    /// Where the redraw is asked for; the refresh button's own press when there is none.
    Ref<Button> _refreshPress;
    Ref<Image> _refreshButtonIcon;
    Ref<Button> _claimButton;
    Ref<SceneObject> _refreshTimerPopup;
    Ref<Button> _refreshTimerPopupClose;
    Ref<Animator> _animator;
    Ref<SceneObject> _progressContainer;
};

/// The small card that lists a mission among rewards, with a tick once it is done.
class MissionGRSRepresentationViewBehaviour : public MissionRepresentationViewBehaviour {
public:
    void Bind(Fields& fields) override;
    void SetData(MissionData mission) override;

private:
    Ref<SceneObject> _tick;
    Ref<SceneObject> _trackBackground;
    Ref<SceneObject> _trackCompleteBackground;
};

} // namespace Nimbra
