#pragma once

#include "game.h"

namespace Nimbra {

/// How a targeted-missions event dresses the missions screen. Its `name` is the event's resource id.
struct TargetedMissionsDefinition : Asset {
    void Bind(Fields& fields) override;

    std::string BannerStyleID;
    /// These three are text keys.
    std::string BannerTitle;
    std::string BannerSubtitle;
    std::string BannerInformation;
    Sprite BannerBGImage1;
    Sprite BannerBGImage2;
    Sprite BannerCarImage;
};

/// Tells from the server's settings whether a targeted-missions event is running, and holds its looks.
class TargetedMissionsManager : public Object {
public:
    static constexpr std::string_view TargetedMissionsPath = "Definitions/TargetedMissionsDefinitions";

    Routine Initialize();
    Routine WaitForInit();
    bool Inited() const { return _inited; }
    Routine CheckForEvents();

    /// As of the last check; null when there was none.
    const std::shared_ptr<TargetedMissionsDefinition>& CurrentTargetedMissionsEvent() const {
        return _currentTargetedMissionsEvent;
    }
    bool HasActiveEvent() const { return _currentTargetedMissionsEvent != nullptr; }
    static std::shared_ptr<TargetedMissionsDefinition> LoadDefinition(std::string_view resourceId);

    static DateTime EventStartTime();
    static DateTime EventEndTime();
    static bool EventhasBegun();
    static bool EventHasEnded();
    static bool IsActive();

private:
    bool _inited = false;
    std::shared_ptr<TargetedMissionsDefinition> _currentTargetedMissionsEvent;
};

} // namespace Nimbra
