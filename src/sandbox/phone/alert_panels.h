#pragma once

#include "platform/phone.h"

namespace Sandbox {

/// Shows each of the phone's alerts as a dialog in the window, the latest on top.
class AlertPanels final : public Platform::AlertDialogs {
public:
    void ShowAlert(const Platform::Alert& alert, const Platform::ReplyAddress& reply) override;
};

} // namespace Sandbox
