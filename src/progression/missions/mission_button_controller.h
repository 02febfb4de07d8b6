#pragma once

#include "game.h"

namespace Nimbra {

class NotificationPip;

/// The moment of the player's last visit to the missions screen, kept in the general save as ticks of 100 ns since
/// the year 1.
namespace MissionScreenVisit {

DateTime Last();
void Record(DateTime moment);

} // namespace MissionScreenVisit

/// The top bar's missions button, whose badge counts the finished missions and those dealt since the last visit.
class MissionButtonController : public Component {
public:
    void Bind(Fields& fields) override;

    /// While the missions screen is current, the badge keeps its count.
    void RefreshState(bool inMissionsScreen);

private:
    Ref<NotificationPip> _notificationPip;
};

} // namespace Nimbra
