/*
 * Passes browser calls on to the platform's in-app browser, and runs returning links through the
 * registered handlers to decide whether the browser closes.
 */
#include "app/native/web_view.h"

#include "platform/phone.h"

namespace Nimbra {

void BrowserActivity::Open(const std::string& url) {
    Service<Platform::InAppBrowser>().Open(url);
}

void BrowserActivity::Close() {
    Service<Platform::InAppBrowser>().Close();
}

bool BrowserActivity::IsOpen() {
    return Service<Platform::InAppBrowser>().IsOpen();
}

void BrowserActivity::SetCloseCallback(std::string objectName, std::string method) {
    Service<Platform::InAppBrowser>().SetCloseCallback({std::move(objectName), std::move(method)});
}

void BrowserActivity::SetLanguage(const std::string& tag) {
    Service<Platform::InAppBrowser>().SetLanguage(tag);
}

std::string BrowserActivity::Language() {
    return Service<Platform::InAppBrowser>().Language();
}

void WebView::LinkHandlers::Add(const Object* owner, std::function<bool(const std::string&)> handler) {
    // An event hands back no value, so the answer travels through `taken`. Each handler overwrites
    // it: with answers of true and then false, the link counts as not taken and `OpenWithUrl`
    // leaves the browser open.
    _offered.Add(owner, [handler = std::move(handler)](const std::string& url, bool& taken) { taken = handler(url); });
}

bool WebView::LinkHandlers::operator()(const std::string& url) const {
    bool taken = false;
    _offered(url, taken);
    return taken;
}

void WebView::OpenWithUrl(const std::string& url) {
    if (OnOpenWithUrl(url))
        Close();
}

} // namespace Nimbra
