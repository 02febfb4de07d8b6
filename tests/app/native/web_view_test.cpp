/*
 * Opens pages from a small local server in the phone's browser and checks when the web view closes
 * and what it reports. A followed deep link comes back to the app as a message, the handlers of
 * OnOpenWithUrl judge it, and their verdict decides whether the browser closes. Each closing
 * arrives as a separate message and is counted, which needs a few more frames.
 */
#include "app/native/web_view.h"

#include "sandbox/phone/browser.h"
#include "sandbox/phone/phone.h"
#include "sandbox/server_thread.h"
#include "support/game_fixture.h"

#include <QHttpServer>

namespace Testing {
namespace {
using namespace Nimbra;
using testing::Contains;
using testing::ElementsAre;

/// Takes the phone's messages as the root component does.
class BrowsingApp : public WebView {
public:
    // Messages are told apart by method name alone; a closing adds 1 and anything else adds 0.
    void OnMessage(std::string_view method, const std::string& argument) override {
        if (method == "OnOpenWithUrl")
            OpenWithUrl(argument);
        closings += method == "OnModalClosed";
    }

    int closings = 0;
};

class WebViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        app = SceneObject::Create("App")->AddComponent<BrowsingApp>();
        app->OnOpenWithUrl.Add(this, [this](const std::string& link) {
            links.push_back(link);
            return link.starts_with("nimbra://success");
        });
        // The name must be that of the scene object created above, since messages are addressed by
        // it.
        Service<Platform::Activity>().Init("App");
        BrowserActivity::SetCloseCallback("App", "OnModalClosed");

        auto& server = Service<Sandbox::ServerThread>();
        site = server.BaseUrl() + "/test/";
        server.Run([&] { AddPages(server.Http()); });
    }

    static void AddPages(QHttpServer& http) {
        http.route("/test/page", [] {
            return "<title>Sign in</title><h1>Who is racing?</h1><p>Pick a driver &amp; keep your cars safe.</p>"
                   "<p><a href='done'>Sign in as <b>Robin</b></a></p><a href='nimbra://other'>Not now</a> "
                   "<a href='https://example.com/help'>Help</a>";
        });
        // Three redirects: "start" leads to the page, "done" to a deep link and "loop" back to
        // itself, so it never arrives. The plain names are relative and resolve within /test/.
        for (const auto& [from, to] :
             {std::pair{"start", "page"}, {"done", "nimbra://success?code=a%2Fb"}, {"loop", "loop"}}) {
            http.route(QString("/test/") + from, [to] {
                QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
                response.setHeader("Location", to);
                return response;
            });
        }
    }

    Ref<BrowsingApp> app;
    std::string site;
    std::vector<std::string> links;
};

TEST_F(WebViewTest, ClosesOnlyForADeepLinkThatIsTaken) {
    // Goes through a redirect, so the page's links appear only once that has been followed.
    app->OpenURL(site + "start?state=secret");
    WaitFor("link0");
    // Links are numbered in page order, and markup inside one is reduced to its text.
    EXPECT_EQ(TextOf("link0"), "Sign in as Robin");
    EXPECT_THAT(VisibleTexts(), Contains("Pick a driver & keep your cars safe."));
    Shot("phone_browser");

    Press("link1");
    Press("link2");
    Step(2);
    // Neither link closes the browser: the first is delivered but not taken, the second is a web
    // address that goes to the outside browser.
    EXPECT_TRUE(app->IsOpen());
    EXPECT_THAT(Service<Sandbox::Browser>().openedOutside, ElementsAre("https://example.com/help"));

    Press("link0");
    WaitUntilGone("PhoneBrowser");
    // The browser is already gone, so this extra call must not produce a second closing.
    app->Close();
    Step(3);
    // The code arrives still percent-encoded, as a%2Fb.
    EXPECT_THAT(links, ElementsAre("nimbra://other", "nimbra://success?code=a%2Fb"));
    EXPECT_EQ(app->closings, 1);
}

TEST_F(WebViewTest, TheLastHandlerDecidesWhetherItCloses) {
    // Owns the second subscription, so destroying it later also ends that subscription.
    auto latecomer = std::make_unique<Object>();
    app->OnOpenWithUrl.Add(latecomer.get(), [](const std::string&) { return false; });
    app->OpenURL(site + "page");
    app->OpenWithUrl("nimbra://success");
    // The fixture's handler said true, but the one added after it said false, and the last answer
    // wins.
    EXPECT_TRUE(app->IsOpen());
    latecomer.reset();
    app->OpenWithUrl("nimbra://success");
    EXPECT_FALSE(app->IsOpen());
}

TEST_F(WebViewTest, EveryWayOutReportsOneClosing) {
    // One page redirects without end and the other has no route; both must end on the error page,
    // where the browser can still be closed by hand.
    for (const char* broken : {"loop", "missing"}) {
        app->OpenURL(site + broken);
        StepUntil("the error page",
                  [&] { return std::ranges::count(VisibleTexts(), "This page is not available") > 0; });
        Press("closeBrowser");
    }

    app->OpenURL(site + "page");
    HoldKey(Key::Back, true);
    Step();
    EXPECT_FALSE(Input::KeyDown(Key::Back)) << "the game must not go back too";

    // With this flag the address does not open in the view, yet a closing is still reported to
    // whoever waits for one.
    app->OpenURL("https://example.com/shop", true);
    EXPECT_FALSE(app->IsOpen());
    Step(3);
    // Two error pages, the back key and the last call make four.
    EXPECT_EQ(app->closings, 4);
}

TEST_F(WebViewTest, ClearedIntentsAreNotDelivered) {
    Service<Sandbox::Phone>().SendDeepLink("nimbra://success");
    // Clearing comes before any frame is stepped, while the link is still waiting to be delivered.
    Service<Platform::Activity>().ClearIntents();
    Step(2);
    EXPECT_TRUE(links.empty());
}

} // namespace
} // namespace Testing
