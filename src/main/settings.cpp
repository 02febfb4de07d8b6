/*
 * Reads the settings file as JSON and checks it section by section. Load() converts the parsed
 * value through the Bind() methods, which first take in the fields and then check the results, so
 * a default has to pass the same checks as a written value. A broken rule ends the load with an
 * error that Load() passes on with the file's name in front.
 */
#include "main/settings.h"

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/http.h"

namespace Main {
using namespace Engine;

namespace {

/// The host of an address "scheme://[user@]host[:port][/...]", in lower case; empty when there is none.
std::string HostOf(std::string_view url) {
    const size_t start = url.find("://");
    if (start == std::string_view::npos)
        return {};
    std::string_view authority = url.substr(start + 3);
    // Path, query and fragment go first, as an "@" or ":" in them would otherwise be taken for the
    // end of the user or the start of the port. From User@LocalHost:80 the next cuts leave
    // "localhost".
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // An IPv6 host has colons of its own, so it must be handled before the cut at the port:
    // "[::1]:80" gives "::1".
    if (authority.starts_with('['))
        return ToLower(authority.substr(1, authority.find(']') - 1));
    return ToLower(authority.substr(0, authority.find(':')));
}

/// A host that is not on this machine is reached only over verified TLS.
void RequireSafeAddress(const char* name, const std::string& url) {
    const std::string scheme = ToLower(url.substr(0, url.find("://")));
    // An empty address counts as not set and passes. Without "://" the scheme is the whole text
    // and the host is empty, so a bare "https" is refused.
    const bool safe = url.empty() || (scheme == "https" && !HostOf(url).empty()) ||
                      (scheme == "http" && Platform::IsLoopbackHost(HostOf(url)));
    if (!safe)
        throw LoadError(fmt::format("{} must begin with https://, or with http:// for this machine", name));
}

} // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = Platform::Files::ReadText(file);
    if (!text)
        throw LoadError(file.string() + ": cannot be read");
    try {
        return ValueAs<Settings>(Value::ParseJson(*text));
    } catch (const LoadError& error) {
        throw LoadError(file.string() + ": " + error.what());
    }
}

void Settings::Bind(Fields& fields) {
    fields.Optional("window", window);
    fields.Optional("devices", devices);
    fields.Optional("gameServer", gameServer);
    fields.Optional("accounts", accounts);
    fields.Optional("analytics", analytics);
}

void Settings::Analytics::Bind(Fields& fields) {
    fields.Optional("endpoint", endpoint);
    fields.Optional("writeKey", writeKey);
    RequireSafeAddress("endpoint", endpoint);
}

void Settings::GameServer::Bind(Fields& fields) {
    fields.Optional("host", host);
    fields.Optional("port", port);
    fields.Optional("serverKey", serverKey);
    if (port < 1 || port > 65535)
        throw LoadError("the port must lie between 1 and 65535");
}

void Settings::Accounts::Bind(Fields& fields) {
    fields.Optional("tenantUrl", tenantUrl);
    fields.Optional("platformUrl", platformUrl);
    // This key and the next go to members of other names. They are identifiers, not addresses, and
    // stay out of the check below.
    fields.Optional("tenantClientId", oauthClientId);
    fields.Optional("platformClientId", KoloOAuthClientId);
    fields.Optional("supportUrl", supportUrl);
    fields.Optional("privacyUrl", privacyUrl);
    fields.Optional("termsUrl", termsUrl);
    fields.Optional("licenceUrl", licenceUrl);
    fields.Optional("ratingSealUrl", ratingSealUrl);
    fields.Optional("videoUrl", videoUrl);
    fields.Optional("deleteAccountUrl", deleteAccountUrl);
    fields.Optional("findToyUrl", findToyUrl);
    // Throws when exactly one of the two is set; both or neither will do.
    if (tenantUrl.empty() != platformUrl.empty())
        throw LoadError("tenantUrl and platformUrl go together");
    // Each name is paired with a pointer to its field, so the error can say which one is wrong. A
    // new address must be added here as well as above, or it goes unchecked.
    for (const auto& [name, url] : {std::pair{"tenantUrl", &tenantUrl},
                                    {"platformUrl", &platformUrl},
                                    {"supportUrl", &supportUrl},
                                    {"privacyUrl", &privacyUrl},
                                    {"termsUrl", &termsUrl},
                                    {"licenceUrl", &licenceUrl},
                                    {"ratingSealUrl", &ratingSealUrl},
                                    {"videoUrl", &videoUrl},
                                    {"deleteAccountUrl", &deleteAccountUrl},
                                    {"findToyUrl", &findToyUrl}})
        RequireSafeAddress(name, *url);
}

void Settings::Window::Bind(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("height", height);
    fields.Optional("fullScreen", fullScreen);
    // The limits themselves are allowed, and one side out of range is enough to refuse the size.
    if (width < 320 || height < 180 || width > 16384 || height > 16384)
        throw LoadError("the size must lie between 320x180 and 16384x16384");
}

void Settings::Devices::Bind(Fields& fields) {
    std::string key;
    fields.Optional("updateHost", updateHost);
    fields.Optional("updatePort", updatePort);
    fields.Optional("manufacturingPublicKey", key);
    // Text that is not hexadecimal turns into no bytes, which the next check refuses because the
    // text was not empty. Two digits make a byte, so 128 digits give the 64 bytes asked for; an
    // absent key leaves the list empty and passes.
    manufacturingPublicKey = Platform::FromHex(key).value_or(Bytes());
    if (!key.empty() && manufacturingPublicKey.size() != 64)
        throw LoadError("manufacturingPublicKey must be 128 hexadecimal digits");
    if (updatePort < 1 || updatePort > 65535)
        throw LoadError("updatePort must lie between 1 and 65535");
}

} // namespace Main
