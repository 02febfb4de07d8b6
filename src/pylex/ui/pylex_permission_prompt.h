#pragma once

#include "app/native/permissions.h"
#include "pylex/pylex.h"

namespace Pylex {

class PylexLocalisationManager;
class PylexMessageBoxManager;

/// Shows the app's permission dialogs as the experience's own message boxes while it runs.
class PylexPermissionPrompt : public IPermissionPrompt {
public:
    static constexpr int Priority = 30;

    /// The player's answer to one box. A box that the full queue refused counts as cancelled at once.
    class WaitMessageBox : public WaitForDialog {
    public:
        bool KeepWaiting() const override { return !_accepted && !_cancelled; }
        bool WasOK() const override { return _accepted; }
        bool WasCancel() const override { return _cancelled; }

        bool _accepted = false;
        bool _cancelled = false;
    };

    void Init(PylexMessageBoxManager* messageBoxManager, PylexLocalisationManager* localisation);
    void DeInit();

    std::shared_ptr<WaitForDialog> PromptOKCancel(const std::string& title, const std::string& text) override;
    std::shared_ptr<WaitForDialog> PromptOKSettings(const std::string& title, const std::string& text) override;

private:
    std::shared_ptr<WaitForDialog> Prompt(const std::string& text, std::string_view buttonKey);

    PylexMessageBoxManager* _messageBoxManager = nullptr;
    PylexLocalisationManager* _localisation = nullptr;
};

} // namespace Pylex
