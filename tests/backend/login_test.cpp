/*
 * Plays logins through from the web page to the reloaded game, and checks which account, player
 * and progress remain. A login runs in stages: the page opens, a link is pressed, tokens are
 * granted, a message is dismissed and the game reloads as the account's player. The tests
 * interrupt these stages with kills, failed requests, foreign links and expired tokens.
 * Credentials are read from disk as well as from the running player, as the next start goes by
 * what is stored.
 */
#include "app/core/routine_runner.h"
#include "app/native/web_view.h"
#include "backend/accounts/game_sparks_account_manager.h"
#include "backend_fixture.h"
#include "platform/http.h"
#include "sandbox/login/login_service.h"
#include "sandbox/phone/phone.h"

namespace Testing {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LoginTest : public BackendTest {
protected:
    // Links on the login page, each signing in as a different account. The first gives a
    // registered player; the second is a child's account, which the game turns into a guest.
    static constexpr const char* Riley = "link0";
    static constexpr const char* Child = "link2";

    void SetUp() override {
        BackendTest::SetUp();
        ShortenWebTimeouts();
        BootUntilInitialised();
    }

    static Sandbox::LoginService& Logins() { return Service<Sandbox::LoginService>(); }
    static AccountRequests PlatformRequest() {
        return ApplicationBehaviour::GameSparksAccountManager()->ActiveRequest();
    }

    /// Ends as the reload begins.
    void SignIn(const char* link) {
        // The root has to be fetched before the message is dismissed. Afterwards the reload may
        // have put a new one in its place, and the wait for the old one to go would not end.
        Run(Player().Login());
        Press(link);
        const auto root = ApplicationBehaviour::Instance();
        Dismiss("ERROR_MessageResumeAccount");
        StepUntil("the reload", [&] { return !root; });
    }

    void LogIn() {
        SignIn(Riley);
        WaitUntilInitialised();
    }

    void LogOut() {
        // The logout ends in a reload, so the wait is for that and not for the routine.
        RoutineRunner::StartRoutine(Player().Logout());
        WaitForReload();
    }

    /// The id token lasts a day and the refresh token 90.
    void ComeBackAfter(int days) {
        // Restarted before the clock moves, so the running game does not live through the jump and
        // the next boot meets the expired tokens.
        Restart();
        clock->Advance(std::chrono::days(days));
    }
};

TEST_F(LoginTest, AGuestKeepsTheirProgressOnLoginAndLeavesItWithTheAccountOnLogout) {
    const std::string guestId = Player().PlayerId();
    // Set on the server, so finding it after the login shows that the guest's own player was taken
    // into the account.
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Hard)] = 777; });
    LogIn();
    EXPECT_EQ(Player().Account(), Accounts::Registered);
    EXPECT_EQ(Player().DisplayName(), "Riley Apex");
    EXPECT_EQ(Player().PlayerId(), guestId);
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Hard), 777);
    // The refresh token must not turn up in the log.
    EXPECT_FALSE(Logged(Player().Credential.Auth0RefreshToken));
    EXPECT_FALSE(App().IsWebViewOpen());

    Flags().SetNumberOfAgileModePlayed(3);
    LogOut();
    EXPECT_EQ(Player().Account(), Accounts::Unregistered);
    // The logout starts a new guest with nothing played; the player from before stays with the
    // account.
    EXPECT_NE(Player().PlayerId(), guestId);
    EXPECT_EQ(Flags().NumberOfAgileModePlayed(), 0);
    EXPECT_FALSE(App().IsWebViewOpen());

    SignIn(Riley);
    // This time the account has progress of its own, so the game asks before the new guest's is
    // given up for it. Saying yes brings back the 3 that was saved on the way out.
    Dismiss("GENUI_Login_DataTransferWarning", MessageBoxButton::Yes);
    WaitUntilInitialised();
    EXPECT_EQ(Flags().NumberOfAgileModePlayed(), 3);

    Restart();
    BootUntilInitialised();
    EXPECT_EQ(Player().PlayerId(), guestId);
}

TEST_F(LoginTest, DecliningAnAccountWithProgressStaysWithTheGuestForGood) {
    LogIn();
    // Logging in and out first leaves the account with progress. Without it the warning would not
    // appear and the guest would simply become the account.
    LogOut();
    const std::string guestId = Player().PlayerId();
    SignIn(Riley);
    Dismiss("GENUI_Login_DataTransferWarning", MessageBoxButton::No);
    WaitUntilInitialised();
    EXPECT_EQ(Player().PlayerId(), guestId);

    // The refusal has to be stored too, or the next start would pick the account up again.
    Restart();
    BootUntilInitialised();
    EXPECT_EQ(Player().Account(), Accounts::Unregistered);
    EXPECT_EQ(Player().PlayerId(), guestId);
}

TEST_F(LoginTest, AChildAccountBecomesAGuest) {
    SignIn(Child);
    Dismiss("Account_ChildConvert_Body");
    WaitUntilInitialised();
    EXPECT_EQ(Player().Account(), Accounts::Unregistered);
    // The game keeps the child's display name, although the account counts as unregistered.
    EXPECT_EQ(Player().DisplayName(), "Pip");
}

TEST_F(LoginTest, AReturnWithAnotherStateIsIgnored) {
    Run(Player().Login());
    WaitFor(Riley);
    Shot("login_page");
    // The link looks like a successful return, but its state is not the one this login was started
    // with. The code must therefore never be exchanged, which the missing token request shows.
    Service<Sandbox::Phone>().SendDeepLink("nimbra://success?code=stolen&origin=kolo&state=forged");
    StepUntil("the login to be given up", [] { return PlatformRequest() == AccountRequests::None; });
    EXPECT_THAT(Logins().Received("platform/token"), IsEmpty());
    // Cleared as well, or the next start would take this login for an unfinished one.
    EXPECT_EQ(Preferences().GetInt("WebLoginActiveRequest"), 0);
}

TEST_F(LoginTest, AFailedGrantLeavesTheGuestAsTheyWere) {
    Logins().Disrupt("platform/token", Fault::Fail);
    Run(Player().Login());
    Press(Riley);
    // Two boxes for one failure: first the request that failed, then the login as a whole. The
    // grant is tried three times in all.
    Dismiss("ERROR_TitleRegisteredAccessTokenREST");
    Dismiss("ERROR_Login_LoginFailed");
    Step(2);
    EXPECT_THAT(Logins().Received("platform/token"), SizeIs(3));
    EXPECT_EQ(PlatformRequest(), AccountRequests::None);
    EXPECT_EQ(Credentials::Load().Account, Accounts::Unregistered);
}

TEST_F(LoginTest, TheSandboxGivesNoTokensForAWrongVerifier) {
    // Fails the game's first grant, so that it does not redeem the code before the test sends its
    // own form.
    Logins().Disrupt("platform/token", Fault::Fail, 1);
    Run(Player().Login());
    Press(Riley);
    StepUntil("the code grant", [] { return !Logins().Received("platform/token").empty(); });

    Platform::FormFields form = Platform::DecodeForm(Logins().Received("platform/token")[0].body);
    EXPECT_THAT(form["code_verifier"], SizeIs(48));
    // Flips the lowest bit of the last character, so a "b" becomes a "c". The length stays at 48,
    // and the verifier is wrong by that one character alone.
    form["code_verifier"].back() ^= 1;
    const auto grant = Service<Platform::HttpClient>().Send(
        Platform::HttpRequest::PostForm(Logins().PlatformUrl() + "/oauth/token", form));
    StepUntil("the answer", [&] { return grant->isDone; });
    EXPECT_EQ(grant->status, 400);
}

TEST_F(LoginTest, ThePagesComeInTheLanguageThatTheBrowserWeighsMostOfThoseThatTheyAreWrittenIn) {
    // Each header is paired with a text from the page it must bring. In "en;q=0, *;q=0.4,
    // de;q=0.1" the star gives French 0.4, which beats German's 0.1. In "fr-CA, fr;q=0" the bare
    // "fr" decides, so French is refused and the page falls back to English. A weight that is no
    // number, as in "de;q=high", drops its language.
    const std::pair<const char*, const char*> asked[] = {
        {"", R"(<html lang="en"><head><title>Age rating</title>)"},
        {"de-DE", R"(<html lang="de"><head><title>Altersfreigabe</title>)"},
        {"pt-BR, es;q=0.8, en;q=0.5", "<h1>Clasificación por edades</h1>"},
        {" FR-ch;q=1", "<h1>Classification par âge</h1>"},
        {"it", "<h1>Classificazione per età</h1>"},
        {"nl-NL, nl", "<h1>Age rating</h1>"},
        // A weight of 0 refuses a language; the weightiest wins, the earliest of equals; a range that names the
        // language alone outweighs one of a region, and "*" stands for every language that no range names.
        {"fr;q=0", "<h1>Age rating</h1>"},
        {"fr;q=0, de;q=0.5", "<h1>Altersfreigabe</h1>"},
        {"en;q=0.2, it;Q=0.9", "<h1>Classificazione per età</h1>"},
        {"es;q=0.5, fr;q=0.500", "<h1>Clasificación por edades</h1>"},
        {"fr-CA, fr;q=0", "<h1>Age rating</h1>"},
        {"fr-CA;q=0.3, de-AT;q=0.2", "<h1>Classification par âge</h1>"},
        {"en;q=0, *;q=0.4, de;q=0.1", "<h1>Classification par âge</h1>"},
        {"de;q=high, it", "<h1>Classificazione per età</h1>"}};
    for (const auto& [languages, heading] : asked) {
        Platform::HttpRequest request = Platform::HttpRequest::Get(Logins().PageUrl("/rating-seal"));
        request.headers["Accept-Language"] = languages;
        const auto page = Service<Platform::HttpClient>().Send(request);
        StepUntil("the page", [&] { return page->isDone; });
        EXPECT_THAT(page->body, testing::HasSubstr(heading)) << languages;
    }

    // The in-app browser asks in the phone's language, and in the app's once it has chosen one.
    Service<Sandbox::Phone>().info.language = Platform::SystemLanguage::French;
    BrowserActivity::Open(Logins().PageUrl("/terms"));
    StepUntil("the page in French",
              [this] { return std::ranges::count(VisibleTexts(), "Conditions d'utilisation") > 0; });
    BrowserActivity::Close();
    // The phone is still set to French, so the Spanish page can only come from the language set
    // here.
    BrowserActivity::SetLanguage("es-es");
    BrowserActivity::Open(Logins().PageUrl("/terms"));
    StepUntil("the page in Spanish", [this] { return std::ranges::count(VisibleTexts(), "Condiciones de uso") > 0; });
    Shot("browser_page_es");
    BrowserActivity::Close();
}

TEST_F(LoginTest, ALoginCutShortIsMentionedOrFinishedAtTheNextStart) {
    Run(Player().Login());
    // Killed with the login page open and no account chosen: there is nothing to finish, so the
    // next start only mentions it.
    KillAndRestart();
    Boot();
    Dismiss("GENUI_Login_LoginUnfinished");
    WaitUntilInitialised();

    // The restart makes the tenant forget who signed in, so it asks again.
    Run(Player().Login());
    Press(Riley);
    // The box means that the sign-in itself is through. Killed at this point, the login is taken
    // up again by the next start instead of being dropped.
    WaitForMessageBox();
    KillAndRestart();
    Boot();
    Press(Riley);
    WaitUntilInitialised();
    EXPECT_EQ(Player().Account(), Accounts::Registered);
}

TEST_F(LoginTest, AnOutageDuringARefreshCostsNeitherTokensNorAccount) {
    LogIn();
    const Credentials before = Credentials::Load();
    // Two days are too long for the id token but not for the refresh token, so the start has to
    // refresh.
    ComeBackAfter(2);
    // Both the game server's sign-in and the token refresh fail for a while; their messages come
    // in this order. Once the faults are used up, the boot goes on with a new id token and
    // everything else as it was.
    Server().Disrupt("custom", Fault::Fail, 6);
    Logins().Disrupt("tenant/token", Fault::Fail, 3);
    Boot();
    Dismiss("ERROR_TitleGameSparksProxyREST");
    Dismiss("ERROR_TitleRegisteredAccessTokenREST");
    WaitUntilInitialised();

    const Credentials after = Credentials::Load();
    EXPECT_EQ(after.PlayerId, before.PlayerId);
    EXPECT_NE(after.Auth0IDToken, before.Auth0IDToken);
    EXPECT_EQ(after.Auth0RefreshToken, before.Auth0RefreshToken);
}

TEST_F(LoginTest, ARefusedRefreshAsksForALoginAndWithoutOneStartsOver) {
    LogIn();
    const std::string accountId = Player().PlayerId();
    // Past the 90 days of the refresh token, so the refresh is refused and a login is the one way
    // back to the account.
    ComeBackAfter(100);
    Boot();
    WaitFor(Riley);
    PressBack();
    StepUntil("the account to be forgotten", [] { return !Credentials::FileExists(); });
    // The kept session has to go along with the credentials, or the new guest could start out on
    // the account's session.
    EXPECT_FALSE(Preferences().HasKey("nakama.session"));
    WaitUntilInitialised();
    EXPECT_EQ(Player().Account(), Accounts::Unregistered);
    EXPECT_NE(Player().PlayerId(), accountId);
}

TEST_F(LoginTest, ALoginThatTheStartAsksForAfterARefusedRefreshKeepsTheAccount) {
    LogIn();
    const std::string accountId = Player().PlayerId();
    ComeBackAfter(100);
    Boot();
    // The start asks before the player's save is there to send.
    Press(Riley);
    // Taken ahead of the dismissal, as in SignIn, which cannot be used here because the start has
    // opened the page itself.
    const auto root = ApplicationBehaviour::Instance();
    Dismiss("ERROR_MessageResumeAccount");
    StepUntil("the reload", [&] { return !root; });
    WaitUntilInitialised();
    EXPECT_EQ(Player().Account(), Accounts::Registered);
    EXPECT_EQ(Player().PlayerId(), accountId);
}

TEST_F(LoginTest, LogoutIsCalledOffForAsLongAsTheSaveFails) {
    LogIn();
    Server().Disrupt(BackendEvents::Save, Fault::Refuse);
    // Gives the save something to send; with nothing changed it would succeed without a call, and
    // the logout would go through.
    Flags().SetNumberOfAgileModePlayed(3);
    // The second round shows that a logout called off leaves the next attempt possible, and just
    // as bound to the save.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RoutineRunner::StartRoutine(Player().Logout());
        Dismiss("ERROR_Logout_LogoutFailed");
    }
    EXPECT_EQ(Credentials::Load().Account, Accounts::Registered);
}

} // namespace
} // namespace Testing
