#pragma once

#include "platform/encoding.h"

namespace Nimbra {
struct Definitions;
}

namespace Sandbox {

using Engine::Bytes;

/// The NFC tag of one simulated toy car, signed as in the factory. A car has the same tag in every run.
struct CarTag {
    /// Copies of a model differ in their UID.
    static CarTag Of(int64_t apn, int copy = 0);
    /// One car of every model, in the catalogue's order.
    static std::vector<CarTag> OfCatalogue(const Nimbra::Definitions& catalogue);
    /// The UID as the portal reports it: every byte, in capital hexadecimal.
    std::string PortalUid() const;
    static bool IsGenuine(Platform::ByteView uriRecord, Platform::ByteView signature);

    /// The same car, as the portal reads it when the tag gives no record at all.
    CarTag WithoutRecord() const;
    /// The same car, as the portal reads it when the id text of the record is garbled.
    CarTag WithGarbledRecord() const;

    int64_t apn = 0;
    Bytes uid;
    /// The NDEF short record, with its four bytes of header.
    Bytes uriRecord;
    Bytes signature;
};

} // namespace Sandbox
