#pragma once

#include "game.h"
#include "platform/phone.h"

namespace Sandbox {
using namespace Engine;

class BrowserSheet;

/// The in-app browser. The sandbox's own pages appear on a sheet in the window; every other address goes to the
/// system's browser, which counts as closed at once because nobody can tell when the player is back.
class Browser final : public Object, public Platform::InAppBrowser {
public:
    /// With `useSystemBrowser` off, outside addresses are only noted.
    explicit Browser(bool useSystemBrowser);

    void Open(const std::string& url) override;
    void Close() override;
    bool IsOpen() const override { return static_cast<bool>(_sheet); }
    void SetCloseCallback(const Platform::ReplyAddress& reply) override { _closeCallback = reply; }
    void SetLanguage(const std::string& tag) override { _language = tag; }
    std::string Language() const override { return _language; }

    std::vector<std::string> openedOutside;

private:
    /// Where every address goes, be it opened, pressed or redirected to.
    void Navigate(const std::string& url, int redirects = 0);
    Routine Load(std::string url, int redirects);
    void OpenOutside(const std::string& url);
    void ReportClosed() const;
    void TakeBackKey();

    /// The tongue of the pages that it asks for (its Accept-Language): the app's, else the phone's.
    std::string AcceptLanguage() const;

    bool _useSystemBrowser;
    /// The app's language, once it has chosen one.
    std::string _language;
    std::optional<Platform::ReplyAddress> _closeCallback;
    Ref<BrowserSheet> _sheet;
};

} // namespace Sandbox
