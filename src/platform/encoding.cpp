/*
 * Turns bytes into hex or base64 text and back, and fields into form text and back. The decoders
 * for hex and base64 answer with none on malformed input, while the URL decoder keeps what it
 * cannot read. The form functions build on the URL ones: they escape names and values before
 * joining, and split before unescaping.
 */
#include "platform/encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>

namespace Platform {
using Engine::Replace;

std::string ToHex(ByteView bytes) {
    std::string text;
    for (const uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Both digits must be consumed, so "4g" is refused although its first digit parses.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2)
            return std::nullopt;
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Three bytes become four characters, rounded up, plus the terminating zero that
    // EVP_EncodeBlock writes: 5 bytes need 8 + 1. The returned length leaves that zero out, so the
    // resize drops it.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return Engine::ToText(text);
}

std::string ToBase64Url(ByteView bytes) {
    return Replace(Replace(Replace(ToBase64(bytes), "+", "-"), "/", "_"), "=", "");
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits = Replace(Replace(text.substr(0, text.find_last_not_of('=') + 1), "-", "+"), "_", "/");
    // A single digit left over holds only 6 bits, too few for a byte. Padding or white space
    // inside the text is refused here, before the decoder sees it.
    if (digits.size() % 4 == 1 || digits.find_first_of("= \t\r\n") != digits.npos)
        return std::nullopt;
    // Taken before padding is added back, since EVP_DecodeBlock counts padding as zero bytes.
    // "QUI=" has 3 digits, so 2 bytes are kept of the 3 decoded.
    const size_t size = digits.size() * 3 / 4;
    digits.append((4 - digits.size() % 4) % 4, '=');

    Bytes bytes(digits.size() / 4 * 3 + 1);
    if (EVP_DecodeBlock(bytes.data(), ByteView(digits).data(), static_cast<int>(digits.size())) < 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const uint8_t c : ByteView(text)) {
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = text[i] == '%' && i + 2 < text.size() ? FromHex(text.substr(i + 1, 2)) : std::nullopt;
        plain += byte ? static_cast<char>(byte->front()) : text[i] == '+' ? ' ' : text[i];
        // Skips the two digits just decoded. The decoded character is not looked at again, so
        // "%2B" gives "+" and not a space.
        i += byte ? 2 : 0;
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(UrlEscape(name) + "=" + UrlEscape(value));
    return Engine::Join(pairs, "&");
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    for (const std::string& pair : Engine::Split(text, "&")) {
        // Only the first "=" separates, so "a=b=c" gives "a" the value "b=c"; a pair without one
        // gets an empty value.
        const size_t equals = pair.find('=');
        if (!pair.empty())
            fields[UrlUnescape(pair.substr(0, equals))] =
                equals == pair.npos ? "" : UrlUnescape(pair.substr(equals + 1));
    }
    return fields;
}

} // namespace Platform
