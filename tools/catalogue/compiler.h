#pragma once

#include "gamedata/catalogue/definitions.h"

#include <filesystem>

namespace Nimbra {

/// Joins "catalogue/*.json" and "strings/<language>/*.txt" of the assets folder, and fills in what follows from them.
/// Throws for a malformed source, naming the file and the member.
Definitions ReadCatalogueSources(const std::filesystem::path& assets);

/// One line for each dangling id, missing text or unplayable table.
std::vector<std::string> FindCatalogueFaults(const Definitions& catalogue);

} // namespace Nimbra
