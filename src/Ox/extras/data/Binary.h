// The compact record format of the framework's binary files: values one after another, integers big-endian, floating
// point little-endian, texts and blocks behind a 16-bit length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ox {

/// The longest text or block whose length reads back: the reader takes the length as a signed 16-bit value.
constexpr size_t BinaryMaxLengthBytes = 32767;

class BinaryWriter {
public:
    void writeBool(bool value);
    void writeByte(uint8_t value);
    void writeInt16(int16_t value);
    void writeInt32(int32_t value);
    void writeInt64(int64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    /// Throws std::length_error, writing nothing, for a text longer than BinaryMaxLengthBytes.
    void writeString(std::string_view text);
    /// Throws std::length_error, writing nothing, for a block longer than BinaryMaxLengthBytes.
    void writeBytes(std::string_view bytes);
    void writeBytesWithoutLen(std::string_view bytes);
    void reset();

    /// The bytes written so far.
    std::string buffer;

private:
    void writeBlock(std::string_view bytes, const char* what);
};

/// Every read throws std::out_of_range, leaving `position` where it was, when the buffer ends before the value does
/// or a length is negative.
class BinaryReader {
public:
    bool readBool();
    uint8_t readByte();
    int16_t readInt16();
    int32_t readInt32();
    float readFloat();
    double readDouble();
    std::string readString();
    std::string readBytes();
    /// The bytes from `position` to the end; `position` stays.
    std::string readBytesLeft() const;
    void reset();

    std::string buffer;
    size_t position = 0;

private:
    std::string_view take(size_t count);
    std::string readBlock();
};

} // namespace Ox
