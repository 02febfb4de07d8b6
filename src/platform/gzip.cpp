/*
 * Packs bytes into a gzip stream in one call and unpacks one piece by piece, under a size limit.
 */
#include "platform/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace Platform {

namespace {

// Adding 16 to the window bits makes zlib use the gzip wrapper instead of its own.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

z_stream Over(ByteView input) {
    return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

} // namespace

Bytes Gzip(ByteView data) {
    z_stream zip = Over(data);
    if (deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    // The bound is asked for after initialising, so it covers the gzip header and one call can
    // finish the stream.
    Bytes stream(deflateBound(&zip, data.size()));
    zip.next_out = stream.data();
    zip.avail_out = static_cast<uInt>(stream.size());
    deflate(&zip, Z_FINISH);
    stream.resize(zip.total_out);
    deflateEnd(&zip);
    return stream;
}

std::optional<Bytes> Gunzip(ByteView stream, size_t limit) {
    z_stream zip = Over(stream);
    Bytes data;
    std::array<uint8_t, 16384> chunk;
    int status = inflateInit2(&zip, GzipWindow);
    // Growth stops within one chunk of passing the limit. Input that runs out early ends the loop
    // with a status other than Z_STREAM_END.
    while (status == Z_OK && data.size() <= limit) {
        zip.next_out = chunk.data();
        zip.avail_out = chunk.size();
        status = inflate(&zip, Z_NO_FLUSH);
        data.insert(data.end(), chunk.data(), zip.next_out);
    }
    inflateEnd(&zip);
    return status == Z_STREAM_END && data.size() <= limit ? std::optional(std::move(data)) : std::nullopt;
}

} // namespace Platform
