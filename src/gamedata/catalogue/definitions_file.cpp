/*
 * Converts a catalogue to and from its stored bytes: serialized, then gzipped, and the reverse
 * when read. Files and built-in resources share this one format, so ReadBuiltInDefinitions decodes
 * through ReadDefinitions and WriteDefinitions encodes through EncodeDefinitions.
 */
#include "gamedata/catalogue/definitions_file.h"

#include "gamedata/catalogue/definitions.h"
#include "platform/files.h"
#include "platform/gzip.h"
#include "platform/nrbf/records.h"

namespace Nimbra {
namespace Nrbf = Platform::Nrbf;

namespace {

constexpr size_t LargestCatalogueBytes = 64 << 20;

} // namespace

std::shared_ptr<Definitions> ReadDefinitions(std::span<const uint8_t> stored) {
    const std::optional<Bytes> stream = Platform::Gunzip(stored, LargestCatalogueBytes);
    if (!stream)
        throw Nrbf::ReadError("The catalogue is not a gzip stream of a plausible size");
    const Nrbf::Value root = Nrbf::Read(*stream);
    // Checked before any member is read, so a readable graph of another class gives null and not
    // an exception.
    if (!Nrbf::IsInstanceOf<Definitions>(root))
        return nullptr;
    auto catalogue = std::make_shared<Definitions>();
    Nrbf::ReadValue(root, *catalogue);
    return catalogue;
}

Bytes EncodeDefinitions(const Definitions& catalogue) {
    return Platform::Gzip(Nrbf::Serialize(catalogue));
}

void WriteDefinitions(const std::filesystem::path& file, const Definitions& catalogue) {
    if (!Platform::Files::Write(file, EncodeDefinitions(catalogue), Platform::Files::Access::OwnerOnly))
        throw std::runtime_error(file.string() + " cannot be written");
}

std::shared_ptr<Definitions> ReadBuiltInDefinitions(std::string_view resource) {
    const std::optional<Bytes> stored = Resources::LoadBytes(resource, ".bin");
    std::shared_ptr<Definitions> catalogue = stored ? ReadDefinitions(*stored) : nullptr;
    // Null here means either no such resource or one whose root is another class; bytes that do
    // not decode have thrown already.
    if (!catalogue)
        throw LoadError(fmt::format("The built-in catalogue \"{}\" is missing", resource));
    return catalogue;
}

} // namespace Nimbra
