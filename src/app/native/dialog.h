#pragma once

#include "game.h"

namespace Nimbra::NativeUtils {

/// A yes-or-no question for platforms that draw one themselves. Android does not, so there only a message answers it.
class Dialog : public Component {
public:
    enum class MessageState { YES, NO };

    static Ref<Dialog> Create(std::string title, std::string message, std::string yes = "Yes", std::string no = "No");
    static Event<MessageState>& onDialogPopupComplete() { return Global<Event<MessageState>>(); }

    /// "OnDialogPopUpCallBack", with the index of the button, ends the dialog.
    void OnMessage(std::string_view method, const std::string& argument) override;

    std::string title;
    std::string message;
    std::string yes;
    std::string no;
};

} // namespace Nimbra::NativeUtils
