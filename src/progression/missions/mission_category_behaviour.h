#pragma once

#include "app/ui/widgets/text_widgets.h"
#include "gamedata/missions/mission_data.h"

namespace Nimbra {

struct QXKitEvent;
class MissionScreenRepresentationViewBehaviour;
class TargetedMissionsManager;

/// Counts down to the next deal of missions.
class MissionTimerViewBehaviour : public CountdownTimerViewBehaviour {
protected:
    TimeSpan GetTimeRemaining() const override;
};

/// Counts down to the next free redraw, as "hh:mm:ss" of the day.
class MissionRedrawTimerViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("_timer", _timer); }
    void OnEnable() override;
    void OnUpdate() override;

    void SetTime(TimeSpan remaining);

private:
    static TimeSpan TimeUntilNewRedraw();

    Ref<Text> _timer;
    TimeSpan _cachedTimeRemaining{};
};

/// One column of mission cards, City or Track, with a countdown in the first empty place. The Track column is greyed
/// until a portal has been connected.
class MissionCategoryBehaviour : public Component {
public:
    static constexpr int NUM_MISSIONS = 3;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnDestroy() override;

    /// More missions than places change nothing.
    void SetupMissions(const std::vector<MissionData>& missions);
    void SetCategoryState(bool available);
    void SetStyle(const std::vector<MissionData>& missions, const TargetedMissionsManager& targetedMissions);

    /// In place order, shown or not.
    const std::vector<Ref<MissionScreenRepresentationViewBehaviour>>& Cards() const { return _missionSlots; }

private:
    void OnPortalConnected(const QXKitEvent& event);

    std::shared_ptr<Template> _missionSlot;
    Ref<SceneObject> _missionSlotContainer;
    Ref<SceneObject> _inactiveCategoryOverlay;
    std::vector<Ref<SceneObject>> _missionSlotGOs;
    std::vector<Ref<MissionScreenRepresentationViewBehaviour>> _missionSlots;
    std::vector<Ref<MissionTimerViewBehaviour>> _timerSlots;
};

} // namespace Nimbra
