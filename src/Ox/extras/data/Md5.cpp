#include "Ox/extras/data/Md5.h"

#include <md5.h>

#include <fmt/format.h>

#include "Engine/core/Strings.h"

namespace Ox::Md5 {

namespace {

constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t HighSurrogateBase = 0xD800;
constexpr char32_t LowSurrogateBase = 0xDC00;
constexpr int SurrogateBits = 10;

void appendUnit(std::string& out, char32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

std::string utf16LittleEndian(std::string_view text) {
    std::string bytes;
    for (char32_t c : Engine::decodeUtf8(text)) {
        if (c < FirstSupplementary) {
            appendUnit(bytes, c);
        } else {
            const char32_t offset = c - FirstSupplementary;
            appendUnit(bytes, HighSurrogateBase + (offset >> SurrogateBits));
            appendUnit(bytes, LowSurrogateBase + (offset & ((1u << SurrogateBits) - 1)));
        }
    }
    return bytes;
}

} // namespace

std::string GetString(std::string_view text) {
    const std::string bytes = utf16LittleEndian(text);
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    std::string out;
    for (uint8_t byte : digest) out += fmt::format("{:x}", byte);
    return out;
}

} // namespace Ox::Md5
