/*
 * Pins down the byte formats exchanged with the track and the toys: request and accessory frames,
 * track tables, tokens, tags and number conversions. Each test feeds literal bytes to a parser or
 * builder and compares the fields or bytes that come out, with broken input beside the good. The
 * parsers mostly report bad input as an empty result, while car data and out-of-range reads throw.
 */
#include "devicelink/protocol/frame_codec.h"
#include "devicelink/protocol/service.h"
#include "devicelink/sdk/utils.h"
#include "devicelink/sdk/vpid_token.h"
#include "hub_fixture.h"
#include "loopway/loopway_piece.h"

#include <numeric>

namespace Testing {
namespace {

using namespace Kolo::Qelvo;
using namespace testing;
using Nimbra::ScannedCarData;
using enum Track::CommandType;

using DeviceCodec = EngineTest;

TEST_F(DeviceCodec, BuildsStuffedFramesWithTheCrcOfTheUnstuffedBytes) {
    // 0x29B1 is the well-known check value of the CRC-16 with polynomial 0x1021 and start value
    // 0xFFFF.
    EXPECT_EQ(ComputeCRC("123456789"), 0x29B1);
    EXPECT_EQ(BuildRequestData(SetUpstreamBase), Hex("8D FF FE FF FF 00 10 00 00 F5 12 D8"));
    // The payload byte 8D also starts a frame, so it goes out as DB AD. The length stays 0002, as
    // it counts the bytes before stuffing.
    EXPECT_EQ(BuildRequestData(FirmwareOtaStart, {0x00, 0x8D}), Hex("8D FF FE FF FF AA AA 00 02 00 DB AD FF B8 D8"));

    // All 256 values go through, so a byte that needs stuffing but does not get it would break the
    // round trip.
    Bytes everyByte(256);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    EXPECT_EQ(Sandbox::TrackBus::Decode(BuildRequestData(FirmwareOtaPackage, everyByte)).value().payload, everyByte);
}

TEST_F(DeviceCodec, AcceptsOnlyWholeFramesAndJoinsPieces) {
    // A message may begin with 9D, the piece's index and the number of pieces. In the third case
    // piece 0 comes twice, and the later one replaces the earlier: 8D 0001 FFFF joined to piece 1
    // makes the whole frame. Refused are a lone piece of two, a prefix with no frame, a byte too
    // many, a payload that no longer fits its CRC, a wrong first byte and a frame cut short.
    const std::vector<std::pair<std::vector<const char*>, bool>> cases = {
        {{"8D 0001 FFFF BBBC 0002 0BB8 3276"}, true},
        {{"9D0001 8D 0001 FFFF BBBC 0002 0BB8 3276"}, true},
        {{"9D0002 8D 0001", "9D0002 8D 0001 FFFF", "9D0102 BBBC 0002 0BB8 3276"}, true},
        {{"9D0002 8D 0001 FFFF BBBC 0002 0BB8 3276"}, false},
        {{"9D0102 8D 0001 FFFF BBBC 0002 0BB8 3276"}, false},
        {{"9D0001"}, false},
        {{"8D 0001 FFFF BBBC 0002 0BB8 3276 D8"}, false},
        {{"8D 0001 FFFF BBBC 0002 0BB9 3276"}, false},
        {{"8E 0001 FFFF BBBC 0002 0BB8 3276"}, false},
        {{"8D 0001 FFFF BBBC 00"}, false},
    };
    for (const auto& [messages, accepted] : cases) {
        SCOPED_TRACE(messages.back());
        // A reader keeps pieces between calls, so each case needs a new one. Only the result of
        // the last message counts.
        FrameReader reader;
        std::optional<AccessoryFrame> frame;
        for (const char* message : messages)
            frame = reader.Read(Hex(message));
        if (accepted)
            EXPECT_THAT(frame, Optional(FieldsAre(1, BoosterRpmEvent, Hex("0BB8"))));
        else
            EXPECT_FALSE(frame);
    }
}

TEST_F(DeviceCodec, ReadsBothFormsOfIdEntryAndTheOptionalVersions) {
    // Two five-byte ids come first, then the downstream and upstream lists, each behind its count.
    // An entry names its id by position from 1: 01 0002 00 is the first id at address 2. The
    // closing 03 07 is read as 7 and 3.
    Bytes payload = Hex("02 0041B0B0C7 F200000000 01 01000200 01 02000500 03 07");
    const TrackTable table = TrackTable::Parse(payload).value();
    EXPECT_THAT(table.downstream, ElementsAre(Track{Track::Type::Track12Inch, 2, 0, 1102098631}));
    EXPECT_THAT(table.upstream, ElementsAre(Track{Track::Type::FinishLine, 5, 0, 0xF200000000}));
    EXPECT_THAT(table.firmware, Optional(FieldsAre(7, 3)));

    // Without its last byte the version is incomplete and left out, but the table itself stays
    // valid.
    payload.pop_back();
    EXPECT_FALSE(TrackTable::Parse(payload).value().firmware);
    // An id of no known piece gives type Unknown and does not refuse the table. The broken ones
    // below have no ids, a position of 0, a position past the last id, or fewer entries than
    // counted.
    EXPECT_EQ(TrackTable::Parse(Hex("01 0041B0B0CE 01 01000200 00")).value().downstream[0].type, Track::Type::Unknown);
    for (const char* broken :
         {"000000", "01 F100000000 01 00000200 00", "01 F100000000 01 02000200 00", "01 F100000000 02 01000200"})
        EXPECT_FALSE(TrackTable::Parse(Hex(broken))) << broken;
}

TEST_F(DeviceCodec, TellsAPiecesDirectionFromItsAddress) {
    using enum Nimbra::LoopwayOrientation;
    using enum Track::Type;
    using Ids = Nimbra::LoopwayIDs;
    const std::tuple<Track::Type, Ids, Nimbra::LoopwayOrientation, Nimbra::LoopwayOrientation> evenAndOdd[] = {
        {Track6Inch, Ids::ShortStraight, Any, Any},    {Loop, Ids::Loop, Any, Any},
        {FinishLine, Ids::Finish, Forward, Reversed},  {JumpLaunch, Ids::Jump, Forward, Reversed},
        {BankedCurve, Ids::Corner, Reversed, Forward}, {JumpLanding, Ids::Landing, Reversed, Forward}};
    for (const auto& [type, id, even, odd] : evenAndOdd) {
        // Address 4 stands for the even ones and 5 for the odd. The curve and the landing turn the
        // other way round from the finish and the jump.
        for (const auto& [address, orientation] : {std::pair(4, even), {5, odd}}) {
            const auto piece = Nimbra::QXKitBehaviour::TranslateTrackData({type, static_cast<uint16_t>(address)});
            EXPECT_EQ(piece->ID(), id);
            EXPECT_EQ(piece->Orientation(), orientation);
        }
    }
}

TEST_F(DeviceCodec, IdentifiesAccessoriesOnlyWithinTheirVoltageRanges) {
    // The values sit on the edges of the ranges: 627 still belongs to 8 and 630 to 9, while 628
    // lies in the gap and gives -1, as do readings below 12 or above 2842.
    for (const auto [millivolts, id] :
         {std::pair(11u, -1), {12, 0}, {530, 8}, {627, 8}, {628, -1}, {630, 9}, {2842, 19}, {2843, -1}})
        EXPECT_EQ(Kolo::Qelvo::Service::GetResistorId(millivolts), id) << millivolts;
}

TEST_F(DeviceCodec, FindsATokensSignatureBehindATableOfAnyLength) {
    // Each byte holds its own offset, so an expected value tells where the field was read from.
    const auto tokenOf = [](size_t length) {
        Bytes bytes(length);
        std::iota(bytes.begin(), bytes.end(), 0);
        return Kolo::VpidToken(bytes);
    };
    EXPECT_EQ(tokenOf(135).ToString(), "none");
    // 136 bytes is the shortest token: 68 of fields, 64 of signature and 4 of salt. Anything
    // beyond that is the table in between, so 137 leaves it one byte, too few for an id, which
    // stays 0.
    EXPECT_FALSE(tokenOf(136).configTable);
    EXPECT_EQ(tokenOf(136).signature.front(), 68);
    EXPECT_THAT(tokenOf(137).configTable, Optional(FieldsAre(Bytes{68}, 0)));
    EXPECT_THAT(tokenOf(156).ToString(), Not(HasSubstr("pin(")));

    const Kolo::VpidToken token = tokenOf(170);
    EXPECT_EQ(token.serial.itemNumber, "\x13\x14\x15\x16\x17\x18");
    EXPECT_EQ(token.machineNumber, 0x3F40);
    EXPECT_EQ(token.keyID, 0x414243);
    EXPECT_EQ(token.configTable->id, 0x4445);
    // A table of 34 bytes moves the signature from 68 to 102, and the salt remains the last four
    // bytes.
    EXPECT_EQ(token.signature.front(), 102);
    EXPECT_EQ(token.salt, (Bytes{166, 167, 168, 169}));
    EXPECT_THAT(token.ToString(), EndsWith("\npin(30) config: 99"));
    EXPECT_EQ(EnumName(static_cast<Kolo::ConfigTable::PinType>(60)), "INPUT_DUAL_RISE");
}

TEST_F(DeviceCodec, ReadsATagInItsShortAndLongForm) {
    const std::string idText = "AQD7_-__AAAHAGlVuQAEobLD1OX2";
    // The long form only adds the key id at the end. The short one must give no key id at all,
    // rather than 0.
    for (const std::string keyId : {"", "AQID"}) {
        const Bytes payload = ToBytes("\2qelvo.test/" + idText + keyId);
        const ScannedCarData car(ScannedCarData::RebuildNFCRecord(payload, "55"), "");
        EXPECT_EQ(car.Qelvo, idText);
        EXPECT_EQ(car.Uid, "04A1B2C3D4E5F6");
        EXPECT_EQ(car.Apn, 0x00FBFFEFFF);

        const TagInfo tag(Platform::FromBase64(car.NFCURIRecord()).value(), {});
        EXPECT_EQ(tag.uri, "https://www.qelvo.test/" + idText + keyId);
        EXPECT_EQ(tag.machineNumber, 7);
        EXPECT_EQ(tag.date, std::chrono::sys_days(std::chrono::January / 1 / 2026));
        EXPECT_EQ(tag.kid, keyId.empty() ? std::nullopt : std::optional(0x010203u));
    }
    EXPECT_EQ(ScannedCarData::DebugCreateScannedCarData(1101783080, "04A1B2C3D4E5F6", "").Apn, 1101783080);
}

TEST_F(DeviceCodec, RefusesForeignTagsAndKeepsUnreadableOnes) {
    EXPECT_THROW(ScannedCarData("not base64!", ""), std::invalid_argument);
    EXPECT_THROW(ScannedCarData(Platform::ToBase64(Bytes(43, 'A')), ""), std::invalid_argument);
    EXPECT_THROW(ScannedCarData::RebuildNFCRecord(Bytes(256), "55"), std::invalid_argument);
    // A record long enough but unreadable is kept with Apn -1, as an empty one is, whereas 43
    // bytes are refused outright.
    EXPECT_EQ(ScannedCarData(Platform::ToBase64(Bytes(44, '*')), "").Apn, -1);
    EXPECT_EQ(ScannedCarData("", "").Apn, -1);
    // The SHA-1 of a full stop.
    EXPECT_EQ(ScannedCarData().GetInstanceId(), "3a52ce780950d4d969792a2559cd519d7ee8c727");
}

TEST_F(DeviceCodec, ConvertsHexadecimalAndLittleEndianBytes) {
    using namespace Kolo::Utils;
    EXPECT_EQ(ByteArrayToString(Hex("0AFF10")), "0A-FF-10");
    // An odd number of digits gets a leading zero: 1ab becomes 01 AB. A bare prefix gives no
    // value.
    EXPECT_EQ(StringToByteArray("0x1ab"), Hex("01AB"));
    EXPECT_FALSE(StringToByteArray("0x"));
    EXPECT_FALSE(StringToByteArray("fg"));
    EXPECT_EQ(Int32toLittleEndianByteArray(-2), Hex("FEFFFFFF"));
    // Reading starts at offset 1, past the 00. The 16-bit read below would need a third byte, so
    // it throws.
    EXPECT_EQ(GetLittleEndianIntegerFromByteArray(Hex("00FEFFFFFF"), 1), -2);
    EXPECT_THROW(GetLittleEndianInt16FromByteArray(Hex("0102"), 1), std::out_of_range);
}

} // namespace
} // namespace Testing
