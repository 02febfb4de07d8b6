#pragma once

#include "engine/core/strings.h"

namespace Platform {

/// Converts between picture files. A service.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// The quality is 0 to 100. Empty when the bytes are no picture.
    virtual Engine::Bytes ToJpeg(const Engine::Bytes& picture, int quality) const = 0;
};

} // namespace Platform
