#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "Ox/extras/data/Binary.h"

using namespace Ox;

namespace {

std::string bytes(std::initializer_list<uint8_t> values) { return std::string(values.begin(), values.end()); }

TEST(BinaryTest, WritesIntegersBigEndianAndFloatsLittleEndian) {
    BinaryWriter writer;
    writer.writeInt32(1);
    writer.writeFloat(1.0f);
    writer.writeInt16(-2);
    writer.writeInt64(0x0102030405060708);
    writer.writeDouble(1.0);
    writer.writeBool(true);
    writer.writeBool(false);
    EXPECT_EQ(writer.buffer, bytes({0, 0, 0, 1, 0, 0, 0x80, 0x3F, 0xFF, 0xFE, 1,    2,    3, 4,
                                    5, 6, 7, 8, 0, 0, 0,    0,    0,    0,    0xF0, 0x3F, 1, 0}));
    writer.reset();
    EXPECT_TRUE(writer.buffer.empty());
}

TEST(BinaryTest, ReadsBackWhatWasWritten) {
    BinaryWriter writer;
    writer.writeBool(true);
    writer.writeByte(200);
    writer.writeInt16(-12345);
    writer.writeInt32(-123456789);
    writer.writeFloat(-2.5f);
    writer.writeDouble(3.141592653589793);
    writer.writeString("ab");
    writer.writeString("");
    writer.writeBytes(std::string("\0\1", 2));
    writer.writeString(std::string(BinaryMaxLengthBytes, 'x'));
    writer.writeBytesWithoutLen("tail");

    BinaryReader reader{writer.buffer};
    EXPECT_TRUE(reader.readBool());
    EXPECT_EQ(reader.readByte(), 200);
    EXPECT_EQ(reader.readInt16(), -12345);
    EXPECT_EQ(reader.readInt32(), -123456789);
    EXPECT_EQ(reader.readFloat(), -2.5f);
    EXPECT_EQ(reader.readDouble(), 3.141592653589793);
    const size_t before = reader.position;
    EXPECT_EQ(reader.readString(), "ab");
    EXPECT_EQ(reader.position, before + 4);
    EXPECT_EQ(reader.readString(), "");
    EXPECT_EQ(reader.readBytes(), std::string("\0\1", 2));
    EXPECT_EQ(reader.readString(), std::string(BinaryMaxLengthBytes, 'x'));
    EXPECT_EQ(reader.readBytesLeft(), "tail");
    EXPECT_EQ(reader.readBytesLeft(), "tail");
    reader.reset();
    EXPECT_EQ(reader.position, 0u);
    EXPECT_TRUE(reader.readBool());
}

TEST(BinaryTest, AnyNonZeroByteReadsAsTrue) {
    BinaryReader reader{bytes({2, 0})};
    EXPECT_TRUE(reader.readBool());
    EXPECT_FALSE(reader.readBool());
}

TEST(BinaryTest, RefusesTextsAndBlocksThatWouldNotReadBack) {
    BinaryWriter writer;
    writer.writeByte(7);
    const std::string tooLong(BinaryMaxLengthBytes + 1, 'x');
    EXPECT_THROW(writer.writeString(tooLong), std::length_error);
    EXPECT_THROW(writer.writeBytes(tooLong), std::length_error);
    EXPECT_EQ(writer.buffer, bytes({7}));
}

using Read = std::function<void(BinaryReader&)>;

const std::vector<std::pair<const char*, Read>>& reads() {
    static const std::vector<std::pair<const char*, Read>> all{
        {"bool", [](BinaryReader& r) { r.readBool(); }},     {"byte", [](BinaryReader& r) { r.readByte(); }},
        {"int16", [](BinaryReader& r) { r.readInt16(); }},   {"int32", [](BinaryReader& r) { r.readInt32(); }},
        {"float", [](BinaryReader& r) { r.readFloat(); }},   {"double", [](BinaryReader& r) { r.readDouble(); }},
        {"string", [](BinaryReader& r) { r.readString(); }}, {"bytes", [](BinaryReader& r) { r.readBytes(); }},
    };
    return all;
}

TEST(BinaryTest, ShortOrDamagedDataIsAnErrorThatLeavesThePosition) {
    struct Case {
        const char* what;
        std::string buffer;
        size_t position;
        std::vector<const char*> failing;
    };
    const std::vector<Case> cases{
        {"empty", "", 0, {"bool", "byte", "int16", "int32", "float", "double", "string", "bytes"}},
        {"one byte", bytes({1}), 0, {"int16", "int32", "float", "double", "string", "bytes"}},
        {"three bytes", bytes({0, 3, 1}), 0, {"int32", "float", "double", "string", "bytes"}},
        {"seven bytes", bytes({0, 0, 0, 0, 0, 0, 0}), 0, {"double"}},
        {"a length beyond the end", bytes({0, 5, 'a', 'b'}), 0, {"double", "string", "bytes"}},
        {"a negative length", bytes({0x80, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}), 0, {"string", "bytes"}},
        {"a length of -1", bytes({0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}), 0, {"string", "bytes"}},
        {"a position past the end",
         bytes({1, 2}),
         5,
         {"bool", "byte", "int16", "int32", "float", "double", "string", "bytes"}},
    };
    for (const Case& c : cases) {
        for (const auto& [name, read] : reads()) {
            BinaryReader reader{c.buffer, c.position};
            const bool fails = std::ranges::find(c.failing, std::string_view(name)) != c.failing.end();
            if (fails) {
                EXPECT_THROW(read(reader), std::out_of_range) << c.what << ", " << name;
                EXPECT_EQ(reader.position, c.position) << c.what << ", " << name;
            } else {
                EXPECT_NO_THROW(read(reader)) << c.what << ", " << name;
            }
        }
        BinaryReader reader{c.buffer, c.position};
        EXPECT_NO_THROW(reader.readBytesLeft()) << c.what;
    }
}

TEST(BinaryTest, RandomBytesNeverReadOutsideTheBuffer) {
    std::mt19937 random(20141128);
    for (int round = 0; round < 2000; ++round) {
        std::string buffer(random() % 40, '\0');
        for (char& byte : buffer) byte = static_cast<char>(random());
        BinaryReader reader{buffer};
        for (int step = 0; step < 20; ++step) {
            const auto& [name, read] = reads()[random() % reads().size()];
            try {
                read(reader);
            } catch (const std::out_of_range&) {
            }
            ASSERT_LE(reader.position, buffer.size()) << name;
        }
    }
}

} // namespace
