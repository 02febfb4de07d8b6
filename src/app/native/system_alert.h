#pragma once

#include "game.h"

#include <set>

namespace Nimbra {

/// The phone's own alert dialog, with numbered requests.
class SystemAlert : public Component {
public:
    enum class Result { NA = -1, PRIMARY, SECONDARY, TERTIARY };
    enum class Icon { INFO, WARNING };
    using ButtonText = std::optional<std::string>;

    static constexpr std::string_view GAMEOBJECT_NAME = "AndroidUtilityFN_SystemAlert";

    static SystemAlert& Instance();

    /// Returns the request id. A button without a text is left to the phone's default.
    int ShowDialog(Icon icon, std::string title, std::string message, ButtonText primary = {},
                   ButtonText secondary = {}, ButtonText tertiary = {});
    int OKWarning(std::string title, std::string message);
    bool IsRunning(int requestId) const { return _running.contains(requestId); }

    void OnMessage(std::string_view method, const std::string& argument) override;

    /// Raised for every alert; a handler looks for its own request id.
    Event<int, Result> OnDialogClosed;

private:
    void OnDialogResult(const std::string& reply);

    int _nextRequestId = 0;
    std::set<int> _running;
};

} // namespace Nimbra
