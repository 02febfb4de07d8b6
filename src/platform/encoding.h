#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"

#include <span>

namespace Platform {

using Engine::Bytes;

/// Bytes or text, seen as bytes.
struct ByteView : std::span<const uint8_t> {
    ByteView(std::span<const uint8_t> bytes) : span(bytes) {}
    ByteView(const Bytes& bytes) : span(bytes) {}
    ByteView(std::string_view text) : span(reinterpret_cast<const uint8_t*>(text.data()), text.size()) {}
    ByteView(const std::string& text) : ByteView(std::string_view(text)) {}
    ByteView(const char* text) : ByteView(std::string_view(text)) {}
};

/// Lower case.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);
std::string ToBase64(ByteView bytes);
/// The URL-safe alphabet, without padding.
std::string ToBase64Url(ByteView bytes);
/// Takes either alphabet, with or without padding.
std::optional<Bytes> FromBase64(std::string_view text);

using FormFields = Engine::OrderedMap<std::string, std::string>;

std::string UrlEscape(std::string_view text);
/// "+" counts as a space; a broken escape stays as it is.
std::string UrlUnescape(std::string_view text);
/// "a=1&b=2", as in a query or a posted form.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

} // namespace Platform
