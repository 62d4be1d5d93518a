#include "Ox/extras/data/Binary.h"

#include <bit>
#include <stdexcept>

namespace Ox {

namespace {

template <typename Unsigned>
void appendBigEndian(std::string& out, Unsigned value) {
    for (int shift = (sizeof(Unsigned) - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

template <typename Unsigned>
void appendLittleEndian(std::string& out, Unsigned value) {
    for (size_t i = 0; i < sizeof(Unsigned); ++i) out.push_back(static_cast<char>((value >> (i * 8)) & 0xFF));
}

template <typename Unsigned>
Unsigned bigEndian(std::string_view bytes) {
    Unsigned value = 0;
    for (char byte : bytes) value = static_cast<Unsigned>((value << 8) | static_cast<uint8_t>(byte));
    return value;
}

template <typename Unsigned>
Unsigned littleEndian(std::string_view bytes) {
    Unsigned value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= static_cast<Unsigned>(static_cast<uint8_t>(bytes[i])) << (i * 8);
    return value;
}

void checkLength(std::string_view bytes, const char* what) {
    if (bytes.size() > BinaryMaxLengthBytes)
        throw std::length_error(std::string(what) + " of " + std::to_string(bytes.size()) +
                                " bytes is longer than a length field can read back");
}

} // namespace

void BinaryWriter::writeBool(bool value) { buffer.push_back(value ? 1 : 0); }
void BinaryWriter::writeByte(uint8_t value) { buffer.push_back(static_cast<char>(value)); }
void BinaryWriter::writeInt16(int16_t value) { appendBigEndian(buffer, static_cast<uint16_t>(value)); }
void BinaryWriter::writeInt32(int32_t value) { appendBigEndian(buffer, static_cast<uint32_t>(value)); }
void BinaryWriter::writeInt64(int64_t value) { appendBigEndian(buffer, static_cast<uint64_t>(value)); }
void BinaryWriter::writeFloat(float value) { appendLittleEndian(buffer, std::bit_cast<uint32_t>(value)); }
void BinaryWriter::writeDouble(double value) { appendLittleEndian(buffer, std::bit_cast<uint64_t>(value)); }

void BinaryWriter::writeString(std::string_view text) { writeBlock(text, "a text"); }
void BinaryWriter::writeBytes(std::string_view bytes) { writeBlock(bytes, "a block"); }

void BinaryWriter::writeBlock(std::string_view bytes, const char* what) {
    checkLength(bytes, what);
    writeInt16(static_cast<int16_t>(bytes.size()));
    writeBytesWithoutLen(bytes);
}

void BinaryWriter::writeBytesWithoutLen(std::string_view bytes) { buffer.append(bytes); }
void BinaryWriter::reset() { buffer.clear(); }

std::string_view BinaryReader::take(size_t count) {
    if (position > buffer.size() || buffer.size() - position < count)
        throw std::out_of_range("the record ends " + std::to_string(count) + " bytes after position " +
                                std::to_string(position) + ", beyond its " + std::to_string(buffer.size()) + " bytes");
    const std::string_view bytes = std::string_view(buffer).substr(position, count);
    position += count;
    return bytes;
}

bool BinaryReader::readBool() { return take(1)[0] != 0; }
uint8_t BinaryReader::readByte() { return static_cast<uint8_t>(take(1)[0]); }
int16_t BinaryReader::readInt16() { return static_cast<int16_t>(bigEndian<uint16_t>(take(2))); }
int32_t BinaryReader::readInt32() { return static_cast<int32_t>(bigEndian<uint32_t>(take(4))); }
float BinaryReader::readFloat() { return std::bit_cast<float>(littleEndian<uint32_t>(take(4))); }
double BinaryReader::readDouble() { return std::bit_cast<double>(littleEndian<uint64_t>(take(8))); }

std::string BinaryReader::readBlock() {
    const size_t start = position;
    const int16_t length = readInt16();
    if (length < 0) {
        position = start;
        throw std::out_of_range("a negative length " + std::to_string(length) + " at position " +
                                std::to_string(start));
    }
    try {
        return std::string(take(static_cast<size_t>(length)));
    } catch (...) {
        position = start;
        throw;
    }
}

std::string BinaryReader::readString() { return readBlock(); }
std::string BinaryReader::readBytes() { return readBlock(); }

std::string BinaryReader::readBytesLeft() const {
    return position < buffer.size() ? buffer.substr(position) : std::string{};
}

void BinaryReader::reset() { position = 0; }

} // namespace Ox
