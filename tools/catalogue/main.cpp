/*
 * Compiles the sources under the first argument into two binary files under the second, one full
 * and one reduced by `AsBoot`. Nothing is written when the sources fail to load or have faults.
 */
#include "compiler.h"

#include "gamedata/catalogue/definitions_file.h"
#include "platform/crypto.h"

using namespace Nimbra;

int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::runtime_error("Usage: compile_catalogue ASSETS_FOLDER OUTPUT_FOLDER");

    Definitions catalogue = ReadCatalogueSources(argv[1]);
    if (const std::vector<std::string> faults = FindCatalogueFaults(catalogue); !faults.empty())
        throw std::runtime_error(Join(faults, "\n"));
    // The catalogue is encoded before the assignment, so the hash does not cover itself.
    catalogue.PatchHash = Platform::ToHex(Platform::Sha1(EncodeDefinitions(catalogue)));

    const std::filesystem::path output = argv[2];
    WriteDefinitions(output / "Definitions.bin", catalogue);
    WriteDefinitions(output / "DefinitionsBoot.bin", catalogue.AsBoot());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
