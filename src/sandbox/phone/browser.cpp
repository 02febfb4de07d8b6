/*
 * Shows the sandbox's loopback pages on a sheet inside the window and passes other addresses on.
 * Addresses that are opened, pressed or redirected to meet in Navigate, which chooses between the
 * app's deep links, the system's browser and the sheet. For the sheet it starts Load, a routine
 * that fetches the page and hands its blocks to BrowserSheet. `_sheet` is the state they share: it
 * is set while the browser counts as open, and Close clears it before the callback hears of it.
 */
#include "sandbox/phone/browser.h"

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/qt/desktop.h"
#include "platform/qt/web_page.h"
#include "sandbox/phone/phone.h"

#include <QUrl>

namespace Sandbox {
using Platform::WebPage;

namespace {

// The count starts at 0 for an opened or pressed address, so ten redirects are followed and the
// eleventh shows an error page.
constexpr int MaxRedirects = 10;
constexpr double PageTimeoutSeconds = 20;

QUrl ParseUrl(const std::string& url) {
    return QUrl(QString::fromStdString(url));
}

// Both parts must hold: an https address goes outside even when its host is a loopback one.
bool IsLocalPage(const std::string& url) {
    const QUrl address = ParseUrl(url);
    return address.scheme() == "http" && Platform::IsLoopbackHost(address.host().toStdString());
}

std::string Resolve(const std::string& base, const std::string& target) {
    // An absolute target stays exactly as written, since the app compares deep links by their text.
    const QUrl address = ParseUrl(target);
    // A relative target takes the rest from its page: "next" on a page at /login/start becomes
    // /login/next on the same host and port.
    return address.isRelative() ? ParseUrl(base).resolved(address).toEncoded().toStdString() : target;
}

// Built as an ordinary page, so that Show needs no separate path for failures.
WebPage ErrorPage(const std::string& reason) {
    using Kind = WebPage::Block::Kind;
    return {"", {{Kind::Heading, "This page is not available"}, {Kind::Paragraph, reason}}};
}

} // namespace

/// The browser's view: an address bar over a column of headings, paragraphs and buttons.
class BrowserSheet : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("close", close);
        fields.Required("column", _column);
        fields.Required("heading", _heading);
        fields.Required("paragraph", _paragraph);
        fields.Required("link", _link);
    }

    // Load calls this before it sends its request, so the old page's links cannot be pressed
    // during the wait.
    void ShowLoading(const std::string& url) {
        // Without the query, which holds a login's secrets.
        Publish("address", ParseUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toStdString());
        Publish("title", "");
        Publish("loading", true);
        for (const Ref<SceneObject>& block : _column->Children()) {
            block->SetActive(false);
            Destroy(block);
        }
    }

    // Adds to the column without emptying it, so ShowLoading has to come first. `url` must be the
    // page's own address, because relative links are resolved against it.
    void Show(const WebPage& page, const std::string& url) {
        using Kind = WebPage::Block::Kind;
        Publish("title", page.title);
        Publish("loading", false);
        int links = 0;
        for (const WebPage::Block& block : page.blocks) {
            const auto& look = block.kind == Kind::Link ? _link : block.kind == Kind::Heading ? _heading : _paragraph;
            const Ref<SceneObject> view = Instantiate(look, _column);
            view->GetComponent<Text>()->SetText(block.text);
            if (block.kind != Kind::Link)
                continue;
            // The first link keeps the main look and is named link0; the later ones, link1
            // onwards, are secondary.
            view->GetPeer()->Set("secondary", links > 0);
            view->SetName(fmt::format("link{}", links++));
            // The address is resolved now and captured by value, since `page` and `url` are only
            // borrowed for this call.
            view->GetComponent<Button>()->OnClick.Add(this,
                                                      [this, to = Resolve(url, block.target)] { LinkPressed(to); });
        }
    }

    Ref<Button> close;
    Event<const std::string&> LinkPressed;

private:
    Ref<SceneObject> _column;
    std::shared_ptr<Template> _heading;
    std::shared_ptr<Template> _paragraph;
    std::shared_ptr<Template> _link;
};

REGISTER_COMPONENT(BrowserSheet);

Browser::Browser(bool useSystemBrowser) : _useSystemBrowser(useSystemBrowser) {
    Service<Runtime>().FrameStarted.Add(this, &Browser::TakeBackKey);
}

// The sheet has to exist before Navigate runs, which ignores a local address without one. A sheet
// that is already open is reused. If there is still none afterwards, the address went elsewhere
// and the visit counts as over.
void Browser::Open(const std::string& url) {
    if (!_sheet && IsLocalPage(url)) {
        _sheet = ShowPhonePanel("PhoneBrowser")->GetComponent<BrowserSheet>();
        _sheet->close->OnClick.Add(this, &Browser::Close);
        _sheet->LinkPressed.Add(this, [this](const std::string& target) { Navigate(target); });
    }
    Navigate(url);
    if (!_sheet)
        ReportClosed();
}

// Without a sheet this does nothing, so a second call sends no second report.
void Browser::Close() {
    if (!_sheet)
        return;
    SceneObject& sheet = std::exchange(_sheet, nullptr)->GetObject();
    sheet.SetActive(false);
    Destroy(Ref<SceneObject>(sheet));
    ReportClosed();
}

// `redirects` is the number of hops already followed. Deep links and outside addresses leave an
// open sheet where it is.
void Browser::Navigate(const std::string& url, int redirects) {
    if (url.starts_with("nimbra://")) {
        Service<Phone>().SendDeepLink(url);
    } else if (!IsLocalPage(url)) {
        OpenOutside(url);
    } else if (_sheet) {
        // An earlier load must not finish late and draw its page over this one.
        _sheet->StopAllRoutines();
        _sheet->StartRoutine(Load(url, redirects));
    }
}

// `url` is taken by value because the routine outlives the call that starts it; a reference could
// dangle once it waits.
Routine Browser::Load(std::string url, int redirects) {
    _sheet->ShowLoading(url);
    Platform::HttpRequest request = Platform::HttpRequest::Get(url);
    request.timeoutSeconds = PageTimeoutSeconds;
    // Each hop has to pass through Navigate, since a redirect may lead to a deep link or an
    // outside address.
    request.followRedirects = false;
    request.headers["Accept-Language"] = AcceptLanguage();
    const auto answer = Service<Platform::HttpClient>().Send(request);
    co_await answer;

    // 302 / 100 is 3, for example. A 3xx answer without a location is treated as a page below.
    const std::string* location = answer->status / 100 == 3 ? answer->headers.Find("location") : nullptr;
    if (location && redirects < MaxRedirects) {
        // Ends the loading state, which nothing else would do if the redirect leaves the sheet's
        // pages.
        _sheet->Show({}, url);
        Navigate(Resolve(url, *location), redirects + 1);
    } else if (location) {
        _sheet->Show(ErrorPage("It redirects too many times."), url);
    } else {
        // A failed answer that has a body still shows the server's own page; only one without a
        // body gets ours.
        const bool hasPage = answer->Succeeded() || !answer->body.empty();
        _sheet->Show(hasPage ? WebPage::Parse(answer->body) : ErrorPage(answer->error), url);
    }
}

// An empty tag means that the app has not chosen, and a phone language without a case here falls
// back to en-US.
std::string Browser::AcceptLanguage() const {
    if (!_language.empty())
        return _language;
    using enum Platform::SystemLanguage;
    switch (Service<Platform::Device>().Info().language) {
    case French:
        return "fr-FR";
    case German:
        return "de-DE";
    case Italian:
        return "it-IT";
    case Spanish:
        return "es-ES";
    default:
        return "en-US";
    }
}

// The address is noted in both modes. The warning names just the host, which keeps the query out
// of the log.
void Browser::OpenOutside(const std::string& url) {
    openedOutside.push_back(url);
    if (_useSystemBrowser && !Platform::Desktop::OpenInSystemBrowser(url))
        Log::Warning("No browser took the address on \"{}\"", ParseUrl(url).host().toStdString());
}

void Browser::ReportClosed() const {
    if (_closeCallback)
        Service<Runtime>().PostMessage(_closeCallback->objectName, _closeCallback->method, {});
}

// The sheet is tested first, so Back stays in the feed for the game when no sheet is open. Erasing
// it keeps one press from also acting on the game.
void Browser::TakeBackKey() {
    if (_sheet && Global<InputFeed>().keysDown.erase(Key::Back))
        Close();
}

} // namespace Sandbox
