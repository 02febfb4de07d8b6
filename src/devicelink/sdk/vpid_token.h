#pragma once

#include "game.h"

namespace Kolo {

/// A portal's serial number and its parts. Empty unless made from exactly 24 bytes.
struct Serial {
    Serial() = default;
    explicit Serial(const Bytes& serial);
    std::string ToString() const;

    Bytes bytes;
    std::string day, year, location, apNumber, revision, itemNumber;
};

/// How a portal's pins are wired: an id, then a byte for each of the pins 1 to 30.
struct ConfigTable {
    NESTED_NAMED_ENUM(PinType, INPUT_POLLED, INPUT_INT_RISE, INPUT_INT_FALL, OUTPUT_PP, OUTPUT_OD, I2C_SCLK, I2C_SDA,
                      SSI0_SCK, SSI0_TX, SSI0_RX, SSI0_SS0, SSI0_SS1, SSI0_SS2, SSI0_SS3, SSI0_SS4, SSI0_SS5, SSI0_SS6,
                      SSI0_SS7, SSI0_SS8, SSI0_SS9, SSI0_SS10, SSI0_SS11, SSI0_SS12, SSI0_SS13, SSI0_SS14, SSI0_SS15,
                      SSI1_SCK, SSI1_TX, SSI1_RX, SSI1_SS0, SSI1_SS1, SSI1_SS2, SSI1_SS3, SSI1_SS4, SSI1_SS5, SSI1_SS6,
                      SSI1_SS7, SSI1_SS8, SSI1_SS9, SSI1_SS10, SSI1_SS11, SSI1_SS12, SSI1_SS13, SSI1_SS14, SSI1_SS15,
                      PWM0, PWM1, PWM2, PWM3, PWM4, PWM5, PWM6, PWM7, UART_TXD, UART_RXD, UART_CTS, UART_RTS,
                      ANALOG_INPUT, ANALOG_COMPARE, ANALOG_CAP_TOUCH, INPUT_DUAL_RISE);

    explicit ConfigTable(Bytes table);
    std::string ToString() const;

    Bytes bytes;
    int id = 0;
};

/// The signed record that a portal is given in the factory. The plug-in checks it; the game only reads it. A token that
/// is too short stays empty.
struct VpidToken {
    static constexpr size_t SERIAL_LEN = 24;
    static constexpr size_t PUBLIC_KEY_COMPRESSED_LEN = 33;
    static constexpr size_t BIRTH_TIME_LEN = 5;
    static constexpr size_t MACHINE_NUMBER_LEN = 2;
    static constexpr size_t KEY_ID_LEN = 3;
    static constexpr size_t BASIC_TOKEN_LEN =
        1 + SERIAL_LEN + PUBLIC_KEY_COMPRESSED_LEN + BIRTH_TIME_LEN + MACHINE_NUMBER_LEN + KEY_ID_LEN;
    static constexpr size_t SIGNATURE_LEN = 64;
    static constexpr size_t SALT_LEN = 4;
    static constexpr size_t MFG_TOKEN_LEN = BASIC_TOKEN_LEN + SIGNATURE_LEN + SALT_LEN;
    static constexpr uint8_t PROTOCOL_ID_1 = 1;
    static constexpr uint8_t PROTOCOL_ID_10 = 10;

    explicit VpidToken(const Bytes& token);
    std::string ToString() const;

    Bytes bytes;
    /// The basic token: everything up to the key id.
    Bytes mfgToken;
    uint8_t protocolVersion = 0;
    Serial serial;
    Bytes publicKeyCompressed;
    Bytes birthTime;
    Bytes machineNumberBytes;
    int machineNumber = 0;
    Bytes keyIDBytes;
    int keyID = 0;
    std::optional<ConfigTable> configTable;
    Bytes signature;
    Bytes salt;
};

} // namespace Kolo
