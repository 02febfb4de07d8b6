#pragma once

#include "app/core/async_request_result.h"
#include "game.h"

namespace Nimbra {

class MessageBoxController;
struct MessageBoxContent;

NAMED_ENUM(MessageBoxButton, Ok, Cancel, Yes, No, Purchase, OpenSettings, Update, Retry, Wait, Logout, DeleteAccount);
/// Named after the buttons that the box has.
NAMED_ENUM(MessageBoxType, Ok, OkCancel, YesNo, YesNoCancel, CancelPurchase, CancelOpenSettings, Update, CancelRetry,
           Wait, LogoutDeleteAccountCancel);

using MessageBoxResult = AsyncRequestResultOf<MessageBoxButton>;

/// The game's one modal dialog.
class UIMessageBox : public Object {
public:
    /// False when there is a controller already.
    static bool Init(Ref<MessageBoxController> controller);
    static void DeInit();

    /// The result holds the pressed button, once the box has closed. While another box is open it fails at once.
    static std::shared_ptr<MessageBoxResult> Show(MessageBoxType type, std::string title, std::string message,
                                                  Sprite image = {}, std::vector<Sprite> restrictions = {},
                                                  bool accentColoured = false);
    static std::shared_ptr<MessageBoxResult> Show(MessageBoxType type, Strings title, Strings message,
                                                  Sprite image = {});
    /// Closes the open box as if with `Ok`; false when no answer is awaited.
    static bool Hide();

    static bool CanShowMessageBox();
    /// From when a box is shown until it has closed.
    static bool IsShowing();
    /// The boxes shown so far.
    static int ShownCount();
    /// When a box starts opening, and after it has closed.
    static Event<>& OnShow();
    static Event<>& OnHide();

private:
    Routine BoxRoutine(MessageBoxContent content, std::shared_ptr<MessageBoxResult> result);

    Ref<MessageBoxController> _messageBoxController;
    std::shared_ptr<MessageBoxResult> _messageBoxResult;
    bool _canShowMessageBox = false;
    int _shownCount = 0;
    Event<> _onShow;
    Event<> _onHide;
};

} // namespace Nimbra
