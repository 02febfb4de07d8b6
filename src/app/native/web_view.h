#pragma once

#include "game.h"

namespace Nimbra {

/// The in-app browser.
namespace BrowserActivity {

void Open(const std::string& url);
void Close();
bool IsOpen();
void SetCloseCallback(std::string objectName, std::string method);
/// Pages are asked for in this language, an IETF tag, from now on; until then in the phone's.
void SetLanguage(const std::string& tag);
/// The tag last set; empty while pages come in the phone's language.
std::string Language();

} // namespace BrowserActivity

/// Opens pages in the in-app browser and offers the deep links that come back from it to the login flows.
class WebView : public Component {
public:
    /// Handlers that answer whether a link is theirs. One whose owner is gone is skipped.
    class LinkHandlers {
    public:
        void Add(const Object* owner, std::function<bool(const std::string&)> handler);

        template <std::derived_from<Object> Owner, class Method>
            requires std::is_member_function_pointer_v<Method>
        void Add(Owner* owner, Method method) {
            Add(owner, [owner, method](const std::string& url) -> bool { return (owner->*method)(url); });
        }

        void RemoveAll(const Object* owner) { _offered.RemoveAll(owner); }
        /// Runs them all in the order added. The answer is the last one's, or false when there is none.
        bool operator()(const std::string& url) const;

    private:
        Event<const std::string&, bool&> _offered;
    };

    /// Every address goes to the in-app browser, whatever the flag says.
    void OpenURL(const std::string& url, bool /*inWebViewOnly*/ = false) { BrowserActivity::Open(url); }
    /// Closes the browser when the last handler takes the link.
    void OpenWithUrl(const std::string& url);
    void Close() { BrowserActivity::Close(); }
    bool IsOpen() const { return BrowserActivity::IsOpen(); }

    LinkHandlers OnOpenWithUrl;
};

} // namespace Nimbra
