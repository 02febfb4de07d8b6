#pragma once

#include "tools/content/bundle_builder.h"

namespace Nimbra {
class CmsManifestGenerator;
}

namespace Tools {

/// Builds the bundles and lays out, below a share folder, the built-in ones with their list, the packaged content,
/// and the channels that the local release service serves. Needs no network.
void AssembleContent(const BundleSources& sources, const std::filesystem::path& share);

/// Throws the generator's messages unless its step succeeded.
void Require(bool succeeded, const Nimbra::CmsManifestGenerator& generator);

} // namespace Tools
