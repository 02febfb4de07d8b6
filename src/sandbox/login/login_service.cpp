#include "sandbox/login/login_service.h"

#include "engine/core/strings.h"
#include "platform/crypto.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace Sandbox {
using namespace Platform;
using std::chrono::days;

namespace {

constexpr const char* RedirectUrl = "nimbra://success";
constexpr const char* AccessAudience = "access";
constexpr days TokenLifetime{1};
constexpr days RefreshLifetime{90};

std::string NewTicket() {
    return ToHex(SecureRandomBytes(16));
}

/// The languages that the pages are written in, English first: the game's, where the player chooses one.
enum class Language { English, French, German, Italian, Spanish };
constexpr std::string_view LanguageCodes[] = {"en", "fr", "de", "it", "es"};

/// A weight of an Accept-Language range, "q=" and a number from 0 to 1 with at most three decimals; none when it is
/// not one.
std::optional<int> Weight(std::string_view parameter) {
    if (parameter.size() < 3 || (parameter[0] != 'q' && parameter[0] != 'Q') || parameter[1] != '=')
        return std::nullopt;
    const std::string_view number = parameter.substr(2);
    const size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : number.substr(point + 1);
    if (whole.size() != 1 || (whole[0] != '0' && whole[0] != '1') || decimals.size() > 3 ||
        !std::ranges::all_of(decimals, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int thousandths = 0;
    for (size_t digit = 0; digit < 3; ++digit)
        thousandths = thousandths * 10 + (digit < decimals.size() ? decimals[digit] - '0' : 0);
    if (whole[0] == '1')
        return thousandths == 0 ? std::optional(1000) : std::nullopt;
    return thousandths;
}

/// The language of the browser's list (its Accept-Language) that the pages are written in and that it weighs most,
/// the earliest of equals; else English. A range counts for the language of its first subtag, one that names the
/// language alone over one that names a region of it, and "*" for every language that no range names; a weight of 0
/// refuses the language.
Language LanguageAsked(std::string_view acceptLanguage) {
    constexpr size_t Count = std::size(LanguageCodes);
    // For each language: how well a range names it (0 not, 1 by "*", 2 by a region, 3 alone), its weight, and the
    // place of that range in the list.
    struct Asked {
        int specificity = 0;
        int weight = 0;
        size_t place = 0;
    };
    std::array<Asked, Count> asked{};
    for (size_t place = 0; !acceptLanguage.empty(); ++place) {
        const size_t comma = std::min(acceptLanguage.find(','), acceptLanguage.size());
        const std::string_view item = acceptLanguage.substr(0, comma);
        acceptLanguage.remove_prefix(std::min(comma + 1, acceptLanguage.size()));
        const size_t semicolon = std::min(item.find(';'), item.size());
        const std::string range = Engine::ToLower(Engine::Trim(item.substr(0, semicolon)));
        std::optional<int> weight = 1000;
        for (std::string_view parameters = item.substr(semicolon); weight && !parameters.empty();) {
            parameters.remove_prefix(1);
            const size_t next = std::min(parameters.find(';'), parameters.size());
            if (const std::string parameter = Engine::Trim(parameters.substr(0, next));
                !parameter.empty() && (parameter[0] == 'q' || parameter[0] == 'Q'))
                weight = Weight(parameter);
            parameters.remove_prefix(next);
        }
        if (range.empty() || !weight)
            continue;
        const std::string_view primary = std::string_view(range).substr(0, range.find('-'));
        for (size_t language = 0; language < Count; ++language) {
            const int specificity = range == "*"                         ? 1
                                    : primary != LanguageCodes[language] ? 0
                                    : primary.size() == range.size()     ? 3
                                                                         : 2;
            Asked& entry = asked[language];
            if (specificity > entry.specificity ||
                (specificity == entry.specificity && specificity > 0 && *weight > entry.weight))
                entry = {specificity, *weight, place};
        }
    }
    std::optional<size_t> best;
    for (size_t language = 0; language < Count; ++language) {
        const Asked& entry = asked[language];
        if (entry.weight > 0 && (!best || entry.weight > asked[*best].weight ||
                                 (entry.weight == asked[*best].weight && entry.place < asked[*best].place)))
            best = language;
    }
    return best ? static_cast<Language>(*best) : Language::English;
}

/// A text in each of the languages, in their order.
using Texts = std::array<const char*, std::size(LanguageCodes)>;

WebReply Page(Language language, std::string_view title, std::string_view content) {
    return {200, "text/html; charset=utf-8",
            fmt::format("<!DOCTYPE html><html lang=\"{0}\"><head><title>{1}</title></head><body><h1>{1}</h1>{2}"
                        "</body></html>",
                        LanguageCodes[static_cast<size_t>(language)], title, content)};
}

WebReply Page(const WebCall& call, const Texts& title, const Texts& paragraph) {
    const auto language = static_cast<size_t>(LanguageAsked(call.acceptLanguage));
    return Page(static_cast<Language>(language), title[language], fmt::format("<p>{}</p>", paragraph[language]));
}

WebReply ReturnToApp(const FormFields& query) {
    return WebReply::Redirect(std::string(RedirectUrl) + "?" + EncodeForm(query));
}

} // namespace

struct LoginService::User {
    /// Also the user's player id on the legacy backend.
    std::string id;
    std::string name;
    bool isChild = false;
};

std::span<const LoginService::User> LoginService::Users() {
    static const User users[] = {{"5c01a7e0", "Riley Apex"}, {"5c01a7e1", "Sam Slipstream"}, {"5c01a7e2", "Pip", true}};
    return users;
}

const LoginService::User& LoginService::FindUser(const Json& id) {
    const auto found = std::ranges::find_if(Users(), [&](const User& user) { return id == user.id; });
    Require(found != Users().end(), "Unknown user", 401);
    return *found;
}

LoginService::LoginService(ServerThread& thread, const Nimbra::AccountSettings& clients)
    : WebStandIn(thread), _tokens(thread) {
    const auto routeIssuer = [this](const std::string& issuer, const std::string& page, const std::string& clientId) {
        Route("/" + issuer + page, issuer + "/authorize",
              [=, this](const WebCall& call) { return Authorize(call, clientId); });
        Route("/" + issuer + "/oauth/token", issuer + "/token",
              [=, this](const WebCall& call) { return GrantTokens(call, clientId); });
    };
    routeIssuer("tenant", "/authorize", clients.oauthClientId);
    routeIssuer("platform", "/oauth/kolo/", clients.KoloOAuthClientId);
    Route("/login/choose", "choose", std::bind_front(&LoginService::Choose, this));
    Route("/tenant/logout", "tenant/logout", std::bind_front(&LoginService::LogOut, this));
    RouteTextPages();

    RouteIdentity("User", "GetGameSparksPlayerID", [](const User& user) { return Json{{"playerId", user.id}}; });
    RouteIdentity("Profile", "GetDisplayName", [](const User& user) { return Json{{"displayName", user.name}}; });
    RouteIdentity("Guest", "MigrateChildToGuest", [this](const User& user) {
        return Json{{"accessToken", AccessToken(user)},
                    {"displayName", user.name},
                    {"isChildAccount", user.isChild},
                    {"downgraded", user.isChild}};
    });
}

void LoginService::RouteTextPages() {
    struct TextPage {
        const char* path;
        Texts title;
        Texts body;
    };
    static const TextPage pages[] = {
        {"/support",
         {"Qelvo help", "Aide de Qelvo", "Hilfe zu Qelvo", "Aiuto di Qelvo", "Ayuda de Qelvo"},
         {"This game is running on its local sandbox. Your progress is kept on this computer, and nothing you buy "
          "costs real money.",
          "Ce jeu tourne sur son bac à sable local. Ta progression est gardée sur cet ordinateur, et rien de ce que "
          "tu achètes ne coûte de vrai argent.",
          "Dieses Spiel läuft in seiner lokalen Sandbox. Dein Fortschritt bleibt auf diesem Computer, und nichts, was "
          "du kaufst, kostet echtes Geld.",
          "Questo gioco gira nella sua sandbox locale. I tuoi progressi restano su questo computer, e nulla di ciò che "
          "compri costa denaro vero.",
          "Este juego funciona en su entorno de pruebas local. Tu progreso se guarda en este ordenador, y nada de lo "
          "que compras cuesta dinero de verdad."}},
        {"/privacy",
         {"Privacy statement", "Déclaration de confidentialité", "Datenschutzerklärung", "Informativa sulla privacy",
          "Declaración de privacidad"},
         {"On the sandbox, what the game records stays in its data folder on this computer.",
          "Dans le bac à sable, ce que le jeu enregistre reste dans son dossier de données sur cet ordinateur.",
          "In der Sandbox bleibt, was das Spiel aufzeichnet, in seinem Datenordner auf diesem Computer.",
          "Nella sandbox, ciò che il gioco registra resta nella sua cartella dei dati su questo computer.",
          "En el entorno de pruebas, lo que el juego registra se queda en su carpeta de datos en este ordenador."}},
        {"/terms",
         {"Terms of use", "Conditions d'utilisation", "Nutzungsbedingungen", "Condizioni d'uso", "Condiciones de uso"},
         {"Play fair, and have fun on and off the track.", "Joue franc-jeu, et amuse-toi sur la piste et en dehors.",
          "Spiel fair und hab Spaß auf der Strecke und daneben.",
          "Gioca pulito e divertiti dentro e fuori dalla pista.",
          "Juega limpio y diviértete dentro y fuera de la pista."}},
        {"/licence",
         {"Licence terms", "Conditions de licence", "Lizenzbedingungen", "Termini di licenza",
          "Condiciones de la licencia"},
         {"The game is licensed to you for your own play.", "Le jeu t'est concédé sous licence pour ton propre jeu.",
          "Das Spiel ist dir für dein eigenes Spielen lizenziert.",
          "Il gioco ti è concesso in licenza per il tuo gioco personale.",
          "El juego se te concede con licencia para que juegues tú."}},
        {"/rating-seal",
         {"Age rating", "Classification par âge", "Altersfreigabe", "Classificazione per età",
          "Clasificación por edades"},
         {"The game is rated for players of every age.", "Le jeu est classé pour les joueurs de tous les âges.",
          "Das Spiel ist für Spieler jedes Alters freigegeben.", "Il gioco è classificato per giocatori di ogni età.",
          "El juego está clasificado para jugadores de todas las edades."}},
        {"/delete-account",
         {"Delete your account", "Supprimer ton compte", "Dein Konto löschen", "Elimina il tuo account",
          "Eliminar tu cuenta"},
         {"Ask here for your account and everything kept with it to be deleted. The sandbox keeps no accounts beyond "
          "this computer.",
          "Demande ici la suppression de ton compte et de tout ce qui est gardé avec lui. Le bac à sable ne garde "
          "aucun compte en dehors de cet ordinateur.",
          "Bitte hier darum, dein Konto und alles, was damit gespeichert ist, zu löschen. Die Sandbox speichert keine "
          "Konten außerhalb dieses Computers.",
          "Chiedi qui di eliminare il tuo account e tutto ciò che vi è conservato. La sandbox non conserva account "
          "fuori da questo computer.",
          "Pide aquí que se eliminen tu cuenta y todo lo que se guarda con ella. El entorno de pruebas no guarda "
          "cuentas fuera de este ordenador."}},
        {"/find-toys",
         {"Find the toy cars", "Trouver les petites voitures", "Die Spielzeugautos finden", "Trova le macchinine",
          "Encuentra los coches de juguete"},
         {"Qelvo cars are sold wherever toys are. Scan yours to race it.",
          "Les voitures Qelvo sont vendues partout où il y a des jouets. Scanne la tienne pour la faire courir.",
          "Qelvo-Autos gibt es überall, wo es Spielzeug gibt. Scanne deins, um damit zu fahren.",
          "Le auto Qelvo si vendono ovunque ci siano giocattoli. Scansiona la tua per farla gareggiare.",
          "Los coches Qelvo se venden dondequiera que haya juguetes. Escanea el tuyo para competir con él."}},
    };
    for (const TextPage& page : pages)
        Route(page.path, page.path + 1, [page](const WebCall& call) { return Page(call, page.title, page.body); });
}

WebReply LoginService::Authorize(WebCall call, const std::string& clientId) {
    FormFields& query = call.query;
    Require(query["client_id"] == clientId, "Unknown client");
    Require(query["redirect_uri"] == RedirectUrl, "Unregistered redirect address");
    Require(query["response_type"] == "code" && query["code_challenge_method"] == "S256", "Unsupported flow");
    const Authorization authorization{clientId, query["state"], query["code_challenge"]};
    Require(!authorization.state.empty() && !authorization.codeChallenge.empty(), "State and challenge are required");

    if (query["prompt"] == "none") {
        return _signedIn ? IssueCode(authorization, *_signedIn)
                         : ReturnToApp({{"error", "consent_required"}, {"state", authorization.state}});
    }

    const std::string ticket = NewTicket();
    _authorizations[ticket] = authorization;
    static constexpr Texts intro{
        "Sign in to keep your garage safe and take it with you. These sandbox accounts need no password.",
        "Connecte-toi pour garder ton garage à l'abri et l'emporter partout. Ces comptes du bac à sable n'ont pas "
        "besoin de mot de passe.",
        "Melde dich an, damit deine Garage sicher ist und du sie mitnehmen kannst. Diese Sandbox-Konten brauchen kein "
        "Passwort.",
        "Accedi per tenere al sicuro il tuo garage e portarlo con te. Questi account della sandbox non hanno bisogno "
        "di password.",
        "Inicia sesión para tener tu garaje a salvo y llevarlo contigo. Estas cuentas del entorno de pruebas no "
        "necesitan contraseña."};
    static constexpr Texts continueAs{"Continue as {}", "Continuer en tant que {}", "Weiter als {}", "Continua come {}",
                                      "Continuar como {}"};
    static constexpr Texts childAccount{" (child account)", " (compte enfant)", " (Kinderkonto)", " (account bambino)",
                                        " (cuenta infantil)"};
    const Language language = LanguageAsked(call.acceptLanguage);
    const auto index = static_cast<size_t>(language);
    std::string content = fmt::format("<p>{}</p>", intro[index]);
    for (const User& user : Users()) {
        content += fmt::format(R"(<p><a href="{}/login/choose?ticket={}&amp;user={}">{}{}</a></p>)", _thread.BaseUrl(),
                               ticket, user.id, fmt::format(fmt::runtime(continueAs[index]), user.name),
                               user.isChild ? childAccount[index] : "");
    }
    return Page(language, "Torvane ID", content);
}

WebReply LoginService::Choose(WebCall call) {
    const auto pending = _authorizations.extract(call.query["ticket"]);
    Require(pending && !pending.mapped().user, "This login page has been used");
    _signedIn = &FindUser(call.query["user"]);
    return IssueCode(pending.mapped(), *_signedIn);
}

WebReply LoginService::IssueCode(Authorization authorization, const User& user) {
    const std::string code = NewTicket();
    authorization.user = &user;
    _authorizations[code] = authorization;
    return ReturnToApp({{"code", code}, {"state", authorization.state}, {"origin", user.isChild ? "kws" : "kolo"}});
}

WebReply LoginService::GrantTokens(const WebCall& call, const std::string& clientId) {
    FormFields form = DecodeForm(call.body);
    Require(form["client_id"] == clientId, "invalid_client", 401);
    const std::string refreshAudience = "refresh " + clientId;
    const bool isRefresh = form["grant_type"] == "refresh_token";
    const User& user =
        isRefresh ? FindUser(_tokens.Verify(form["refresh_token"], refreshAudience).at("sub")) : Redeem(form);

    Json reply{{"access_token", AccessToken(user)},
               {"id_token", _tokens.Sign({{"sub", user.id}, {"name", user.name}}, TokenSigner::IdToken, TokenLifetime)},
               {"token_type", "Bearer"},
               {"expires_in", std::chrono::seconds(TokenLifetime).count()}};
    if (!isRefresh)
        reply["refresh_token"] = _tokens.Sign({{"sub", user.id}}, refreshAudience, RefreshLifetime);
    return WebReply::OfJson(reply);
}

const LoginService::User& LoginService::Redeem(FormFields form) {
    Require(form["grant_type"] == "authorization_code", "unsupported_grant_type");
    const auto code = _authorizations.extract(form["code"]);
    Require(code && code.mapped().user && code.mapped().clientId == form["client_id"], "invalid_grant");
    Require(form["redirect_uri"] == RedirectUrl, "invalid_grant");
    Require(SecretsMatch(ToBase64Url(Sha256(form["code_verifier"])), code.mapped().codeChallenge), "invalid_grant");
    return *code.mapped().user;
}

WebReply LoginService::LogOut(WebCall call) {
    Require(call.query["returnTo"] == RedirectUrl, "Unregistered redirect address");
    _signedIn = nullptr;
    return WebReply::Redirect(RedirectUrl);
}

void LoginService::RouteIdentity(const std::string& service, const std::string& method,
                                 std::function<Json(const User&)> answer) {
    Route("/platform/kolo.identity." + service + "/" + method, method, [=, this](const WebCall& call) {
        return WebReply::OfJson(answer(FindUser(_tokens.Verify(call.authorization, AccessAudience).at("sub"))));
    });
}

std::string LoginService::AccessToken(const User& user) const {
    return _tokens.Sign({{"sub", user.id}}, AccessAudience, TokenLifetime);
}

} // namespace Sandbox
