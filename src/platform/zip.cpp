/*
 * Reads and writes zip archives held in memory, through libzip. Read opens the bytes as an archive
 * and unpacks each entry against one shared size budget. Write builds an archive in a growing
 * memory source, closes it to produce the bytes and reads them back. Most of the care goes into
 * ownership, since libzip takes over sources and archives only when a call succeeds.
 */
#include "platform/zip.h"

#include <zip.h>

namespace Platform::Zip {
namespace {

/// Keeps a small archive from unpacking to more than the memory holds.
constexpr size_t MaximumUnpackedSize = size_t{512} << 20;
/// 2 January 1980: within the format's range in every time zone.
constexpr time_t FixedDate = 315'619'200;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The zero tells libzip not to free the buffer. It is not copied either, so the bytes must outlive
// the source.
Source SourceOver(ByteView bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The caller keeps its own reference to the source.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // A successful open takes over one reference to the source, so a second is added for the
    // caller. After a failure the source is untouched.
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

// The budget is what all entries together may still unpack to: after one of 500 MiB, 12 MiB
// remain. A failed entry keeps its name and an error but no partial content, and Read goes on to
// the next.
Entry ReadEntry(zip_t* archive, zip_uint64_t index, size_t& budget) {
    const char* name = zip_get_name(archive, index, 0);
    Entry entry{name ? name : ""};
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file)
        return {entry.name, {}, zip_strerror(archive)};

    std::array<uint8_t, 16384> piece;
    // zip_fread gives 0 at the end, which ends the loop, and a negative count on an error, which
    // must be caught before the count is compared or subtracted.
    while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
        if (count < 0)
            return {entry.name, {}, zip_file_strerror(file.get())};
        if (std::cmp_greater(count, budget))
            return {entry.name, {}, "The archive is too large"};
        budget -= static_cast<size_t>(count);
        entry.content.insert(entry.content.end(), piece.begin(), piece.begin() + count);
    }
    return entry;
}

bool AddEntry(zip_t* archive, const Entry& entry) {
    // The content is read only when the archive is closed, so the entry must live until then.
    Source content = SourceOver(entry.content);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        return false;
    // The archive owns the source once it is added; freeing it here too would release it twice.
    std::ignore = content.release();
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, FixedDate, 0) == 0;
}

} // namespace

std::optional<std::vector<Entry>> Read(ByteView bytes) {
    const Source source = SourceOver(bytes);
    const Archive archive = Open(source, ZIP_RDONLY);
    if (!archive)
        return std::nullopt;

    std::vector<Entry> entries;
    size_t budget = MaximumUnpackedSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
        entries.push_back(ReadEntry(archive.get(), index, budget));
    return entries;
}

Bytes Write(const std::vector<Entry>& entries) {
    const Source source = SourceOver(std::span<const uint8_t>());
    // Truncating makes libzip start a new archive instead of looking for one in the empty source.
    Archive archive = Open(source, ZIP_TRUNCATE);
    if (!archive)
        throw std::runtime_error("The archive cannot be created");
    const bool added = std::ranges::all_of(entries, [&](const Entry& entry) { return AddEntry(archive.get(), entry); });
    // all_of stops at the first failure, so the archive still holds that error's text. A failed
    // zip_close leaves the archive valid, to be read here and then discarded.
    if (!added || zip_close(archive.get()) != 0)
        throw std::runtime_error(zip_strerror(archive.get()));
    // A successful zip_close has already freed the archive.
    std::ignore = archive.release();

    zip_stat_t status;
    // The finished archive is now in the source, which has to be opened again for reading. With no
    // entries libzip writes no archive, and this throws.
    if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0)
        throw std::runtime_error("The archive is empty");
    Bytes bytes(status.size);
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

} // namespace Platform::Zip
