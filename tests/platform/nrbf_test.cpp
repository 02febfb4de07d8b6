/*
 * Pins down the object-graph serializer and the gzip helper at the level of bytes. Stream lays out
 * records by hand, so that the writer can be compared with a known sequence and the reader fed
 * with streams from other writers. Lap and Logbook are the sample types, whose Members functions
 * name the fields for both directions. Damaged or absurd input has to end in a ReadError or an
 * empty result.
 */
#include "platform/gzip.h"
#include "platform/nrbf/records.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {
using namespace Platform;

/// Assembles a stream by hand: a `char` is one byte, an `int` four, and a text has its length in front.
struct Stream {
    Stream() { Add('\0', 1, -1, 1, 0); }

    // The fold runs left to right, so bytes land in the order of the arguments. The type of an
    // argument picks its width: '\2' adds one byte, 2 adds four.
    template <class... Parts>
    Stream& Add(const Parts&... parts) {
        (Put(parts), ...);
        return *this;
    }

    Bytes End() { return Add('\x0b').bytes; }

    void Put(char byte) { bytes.push_back(byte); }
    void Put(int number) {
        for (int shift = 0; shift < 32; shift += 8)
            Put(static_cast<char>(number >> shift));
    }
    // The length takes one byte here, so a text must stay below 128 bytes; from there on the
    // format spreads the length over several bytes.
    void Put(std::string_view text) {
        Put(static_cast<char>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    Bytes bytes;
};

enum class Gear { Low = 1, High = 5 };

struct Lap {
    static constexpr std::string_view ClassName = "Lap";

    void Members(auto& visit) {
        visit("number", number);
        visit("driver", driver);
        visit("splits", splits);
    }
    bool operator==(const Lap&) const = default;

    // A default other than zero shows when a stream had no such member, as opposed to one that was
    // read as 0.
    int number = -1;
    std::string driver = "nobody";
    FixedArray<int> splits;
};

struct Logbook {
    void Members(auto& visit) {
        visit("version", version);
        visit("date", date);
        visit("flags", flags);
        visit("laps", laps);
        visit("gears", gears);
        visit("names", names);
        visit("grid", grid);
        visit("extras", extras);
    }
    bool operator==(const Logbook&) const = default;

    uint8_t version = 0;
    Engine::DateTime date;
    FixedArray<bool> flags;
    std::vector<Lap> laps;
    std::map<Gear, std::map<int64_t, float>> gears;
    std::set<std::string> names;
    std::array<std::array<int, 3>, 2> grid{};
    std::vector<std::variant<int, double, std::string>> extras;
};

// Values at the edges: 200 is too big for a signed byte, 1ll << 40 for 32 bits, and the driver of
// 20'000 letters needs a length of three bytes.
const Logbook FullLogbook{200,
                          Engine::FromUnixMilliseconds(1'800'000'000'123),
                          {true, false},
                          {{1, "Zoë", {7, 8}}, {2, std::string(20'000, 'x'), {}}},
                          {{Gear::Low, {}}, {Gear::High, {{1ll << 40, 2.5f}}}},
                          {"a", ""},
                          {{{1, 2, 3}, {4, 5, 6}}},
                          {3, 0.25, "text"}};

TEST(ObjectGraph, WritesThePublishedRecordGrammar) {
    // By id, 1 is the lap, 2 its library, 3 the text and 4 the array. The text stands inside the
    // lap's record, while the array is referred to there and follows as a record of its own.
    const Bytes expected =
        Stream()
            .Add('\x0c', 2, "Qelvo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
            .Add('\x05', 1, "Lap", 3, "number", "driver", "splits", '\0', '\1', '\7', '\x08', '\x08', 2)
            .Add(9, '\x06', 3, "Ada", '\x09', 4)
            .Add('\x0f', 4, 2, '\x08', 30, 31)
            .End();
    EXPECT_EQ(Nrbf::Serialize(Lap{9, "Ada", {30, 31}}), expected);
}

TEST(ObjectGraph, ReadsAnotherWritersListWithSpareCapacityAndOtherMembers) {
    // The list's array has room for four but its size is 2, so the two nulls at the end are not
    // elements. Lap 5 borrows the member layout of lap 4 and points to the same text, id 6.
    // Neither has a number, so that keeps its default of -1.
    const Bytes stream =
        Stream()
            .Add('\x04', 1, "System.Collections.Generic.List`1[[Lap, Other]]", 3, "_items", "_size", "_version")
            .Add('\x05', '\0', '\0', '\x08', '\x08', '\x09', 2, 2, 77)
            .Add('\x10', 2, 4, '\x09', 4, '\x09', 5, '\x0d', '\2')
            .Add('\x0c', 3, "Other")
            .Add('\x05', 4, "Lap", 2, "retired", "driver", '\0', '\1', '\1', 3, '\1', '\x06', 6, "Ada")
            .Add('\x01', 5, 4, '\0', '\x09', 6)
            .End();
    EXPECT_EQ(Nrbf::Deserialize<std::vector<Lap>>(stream), (std::vector<Lap>{{-1, "Ada"}, {-1, "Ada"}}));
}

TEST(ObjectGraph, EveryKindOfMemberSurvivesAlsoWhenPassedOnUnread) {
    const Bytes stream = Nrbf::Serialize(FullLogbook);
    EXPECT_EQ(Nrbf::Deserialize<Logbook>(stream), FullLogbook);
    EXPECT_EQ(Nrbf::Write(Nrbf::Read(stream)), stream);
}

TEST(ObjectGraph, ARootReadsOnlyAsItsOwnType) {
    EXPECT_EQ(Nrbf::Deserialize<int64_t>(Nrbf::Serialize(int64_t{-5})), -5);
    EXPECT_EQ(Nrbf::Deserialize<Engine::DateTime>(Nrbf::Serialize(FullLogbook.date)), FullLogbook.date);
    EXPECT_EQ(Nrbf::Deserialize<std::string>(Nrbf::Serialize(std::string("x"))), "x");
    EXPECT_FALSE(Nrbf::Deserialize<int64_t>(Nrbf::Serialize(5)));
    EXPECT_FALSE(Nrbf::Deserialize<Logbook>(Nrbf::Serialize(Lap{})));
}

TEST(ObjectGraph, HostileStreamsAreReadErrors) {
    // Small streams with a long reach: nested puts 4999 arrays inside one another, chained links
    // them by reference, and doubling refers twice to each next array, so that 59 short records
    // open 2^59 paths to the last.
    Stream nested, chained, doubling;
    for (int id = 1; id < 5000; ++id) {
        nested.Add('\x10', id, 1);
        chained.Add('\x10', id, 1, '\x09', id + 1);
    }
    for (int id = 1; id < 60; ++id)
        doubling.Add('\x10', id, 2, '\x09', id + 1, '\x09', id + 1);

    // The last three get a proper end, a null or an empty array, so that their depth or number of
    // paths alone has to be refused. The overflowing table has four sides of 1 << 16, whose
    // product of 2^64 wraps to 0 in 64 bits.
    const std::pair<const char*, Bytes> cases[] = {
        {"foreign", Engine::ToBytes("{\"this is\": \"not a graph\"}")},
        {"no root", Stream().End()},
        {"cyclic", Stream().Add('\x10', 1, 1, '\x09', 2, '\x10', 2, 1, '\x09', 1).End()},
        {"dangling", Stream().Add('\x10', 1, 1, '\x09', 2).End()},
        {"repeated id", Stream().Add('\x06', 1, "a", '\x06', 1, "b").End()},
        {"unknown class", Stream().Add('\x01', 1, 7).End()},
        {"negative length", Stream().Add('\x10', 1, -1).End()},
        {"millions of nulls", Stream().Add('\x10', 1, 4'000'000, '\x0e', 4'000'000).End()},
        {"nulls past the end", Stream().Add('\x10', 1, 2, '\x0d', '\3').End()},
        {"overflowing table", Stream().Add('\x07', 1, '\2', 4, 1 << 16, 1 << 16, 1 << 16, 1 << 16, '\2').End()},
        {"huge text", Stream().Add('\x06', 1, '\xff', '\xff', '\xff', '\xff', '\x07').End()},
        {"nested", nested.Add('\x0a').End()},
        {"chained", chained.Add('\x10', 5000, 0).End()},
        {"doubling", doubling.Add('\x10', 60, 0).End()},
    };
    for (const auto& [name, stream] : cases)
        EXPECT_THROW(Nrbf::Read(stream), Nrbf::ReadError) << name;

    const Bytes whole = Nrbf::Serialize(Lap{9, "Ada", {30, 31}});
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Nrbf::Read(std::span(whole).first(length)), Nrbf::ReadError) << length;
}

TEST(Gzip, RefusesDamagedTruncatedAndOversizedStreams) {
    const Bytes data(100'000, 'q');
    Bytes stream = Gzip(data);
    EXPECT_EQ(ToHex(stream).substr(0, 4), "1f8b");
    EXPECT_EQ(Gunzip(stream, data.size()), data);
    EXPECT_FALSE(Gunzip(stream, data.size() - 1));
    EXPECT_FALSE(Gunzip(Bytes(stream.begin(), stream.end() - 1), data.size()));
    // A gzip stream ends in four bytes of checksum and four of length. The sixth byte from the end
    // lies in the checksum, so the data still unpacks and the comparison has to refuse it.
    stream[stream.size() - 6] ^= 1;
    EXPECT_FALSE(Gunzip(stream, data.size()));
}

} // namespace
