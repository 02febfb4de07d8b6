#pragma once

#include "platform/encoding.h"

/// Zip archives in memory.
namespace Platform::Zip {

struct Entry {
    /// As the archive spells it; never use it as a path unchecked.
    std::string name;
    Bytes content;
    /// Why the content could not be read; empty when it was.
    std::string error;
};

/// In archive order. None when the bytes are no archive.
std::optional<std::vector<Entry>> Read(ByteView archive);
/// Without compression or dates, so that the same entries give the same bytes. Throws `std::runtime_error`.
Bytes Write(const std::vector<Entry>& entries);

} // namespace Platform::Zip
