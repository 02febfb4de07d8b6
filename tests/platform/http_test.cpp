/*
 * Sends requests from the game's HTTP client to servers on this machine and to addresses that
 * cannot answer, stepping frames until each operation is done, and checks whether it ended as an
 * answer, an HTTP error or a network error.
 */
#include "platform/http.h"
#include "sandbox/server_thread.h"
#include "support/game_fixture.h"

#include <QHttpServer>
#include <QTcpServer>

namespace Testing {
namespace {

using namespace Platform;

class HttpTest : public GameTest {
protected:
    std::shared_ptr<HttpOperation> Fetch(const HttpRequest& request) {
        const auto operation = Service<HttpClient>().Send(request);
        StepUntil("the request", [&] { return operation->isDone; });
        return operation;
    }
};

TEST_F(HttpTest, TellsAnswersFromHttpErrorsFromNetworkErrors) {
    auto& server = Service<Sandbox::ServerThread>();
    server.Run([&] { server.Http().route("/echo", [](const QHttpServerRequest& request) { return request.body(); }); });

    const auto echo = Fetch(HttpRequest::PostForm(server.BaseUrl() + "/echo", {{"a", "1 2"}}));
    EXPECT_TRUE(echo->Succeeded());
    // The echo returns the form as it was sent: the space travels as %20, not as a plus sign.
    EXPECT_EQ(echo->body, "a=1%202");
    EXPECT_TRUE(Fetch(HttpRequest::Get(server.BaseUrl() + "/nothing/here"))->IsHttpError());
    EXPECT_TRUE(Fetch(HttpRequest::Get("http://127.0.0.1:1/"))->isNetworkError);
    EXPECT_EQ(Fetch(HttpRequest::Get("http://plain.invalid/"))->error, "Only HTTPS addresses are allowed");
}

TEST_F(HttpTest, ASilentServerTimesOutOnTheFrameClock) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The clock has to run, as the two-second timeout is measured on it. The listener below lets
    // the connection come about, but nothing replies.
    holdClock = false;
    const auto operation =
        Fetch({.url = fmt::format("http://127.0.0.1:{}/", silent.serverPort()), .timeoutSeconds = 2});
    EXPECT_TRUE(operation->isNetworkError);
    EXPECT_NEAR(Time::Unscaled(), 2, 0.05);
}

} // namespace
} // namespace Testing
