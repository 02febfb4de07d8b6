#pragma once

#include "platform/encoding.h"

namespace Platform {

Bytes Gzip(ByteView data);
/// None for a stream that is damaged, truncated or holds more than `limit` bytes.
std::optional<Bytes> Gunzip(ByteView stream, size_t limit);

} // namespace Platform
