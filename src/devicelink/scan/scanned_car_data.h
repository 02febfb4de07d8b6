#pragma once

#include "game.h"

namespace Nimbra {

/// A car's tag as the portal or the phone read it: its URI record and signature as base64 texts, and what they say.
class ScannedCarData {
public:
    ScannedCarData() = default;
    /// Throws as `SetNFCURIRecord` does.
    ScannedCarData(std::string nfcUriRecord, std::string signature);

    /// An unsigned tag of this model, for tests and debug menus.
    static ScannedCarData DebugCreateScannedCarData(int64_t apn, std::string_view uidHex, std::string signature);
    /// The base64 text of an NDEF short record. Throws `std::invalid_argument` for a payload over 255 bytes.
    static std::string RebuildNFCRecord(const Bytes& payload, std::string_view typeHex);
    static std::string RebuildNFCRecord(std::string_view payloadHex, std::string_view typeHex);
    /// Throws `std::invalid_argument` unless the text is pairs of hexadecimal digits.
    static Bytes ConvertStringDataBackToBytes(std::string_view hex);

    const std::string& NFCURIRecord() const { return _nfcUriRecord; }
    /// Throws `std::invalid_argument` for a text that is neither empty nor the base64 of at least 44 bytes.
    void SetNFCURIRecord(std::string record);
    /// Whether a model number was read.
    bool TryParseNFCURIRecord();
    /// The id under which the server keeps this very car.
    std::string GetInstanceId() const;

    std::string Signature;
    /// The 28-character id text.
    std::string Qelvo;
    /// 14 upper-case hexadecimal digits; empty when the id text does not decode.
    std::string Uid;
    /// The model number; -1 when the id text does not decode.
    int64_t Apn = -1;

private:
    std::string _nfcUriRecord;
};

} // namespace Nimbra
