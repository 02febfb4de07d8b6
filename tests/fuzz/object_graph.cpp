#include "gamedata/catalogue/definitions.h"
#include "platform/nrbf/records.h"

namespace Nrbf = Platform::Nrbf;

/// Whatever reads as a graph must be safe to take for a catalogue and to write again, and writing must be stable.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) try {
    const Nrbf::Value root = Nrbf::Read({data, size});
    Nrbf::FromValue<Nimbra::Definitions>(root);
    Nrbf::FromValue<std::map<std::string, std::vector<Nrbf::Value>>>(root);

    const Engine::Bytes written = Nrbf::Write(root);
    if (Nrbf::Write(Nrbf::Read(written)) != written)
        std::abort();
    return 0;
} catch (const Nrbf::ReadError&) {
    return 0;
}
