#pragma once

#include "game.h"

#include <filesystem>
#include <span>

namespace Nimbra {

struct Definitions;

// The stored form of a catalogue is one gzip stream that holds one object graph.

/// Null when the root is of another class. Throws `std::runtime_error` when the bytes do not decode.
std::shared_ptr<Definitions> ReadDefinitions(std::span<const uint8_t> stored);
Bytes EncodeDefinitions(const Definitions& catalogue);
/// Throws `std::runtime_error` when the file cannot be written.
void WriteDefinitions(const std::filesystem::path& file, const Definitions& catalogue);

/// The resource "Definitions" or "DefinitionsBoot". Throws `std::runtime_error` when it is missing or damaged.
std::shared_ptr<Definitions> ReadBuiltInDefinitions(std::string_view resource = "Definitions");

} // namespace Nimbra
