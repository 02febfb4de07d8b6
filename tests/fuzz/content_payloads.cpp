/*
 * Reads the input as a zip archive and as a JSON asset manifest, parsing each entry's metadata if
 * the manifest can be read.
 */
#include "content/cms/cms_manifests.h"
#include "platform/json.h"
#include "platform/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Engine::Bytes payload(data, data + size);
    Platform::Zip::Read(payload);
    if (auto manifest = Platform::FromJsonText<Nimbra::CmsAssetManifest>(Engine::ToText(payload)))
        std::ranges::for_each(manifest->Entries, &Nimbra::CmsEntry::ParseMetadata);
    return 0;
}
