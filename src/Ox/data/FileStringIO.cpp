/*
 * Reads text files as UTF-8 and writes text as it is given. A read takes the raw bytes and lets
 * the byte-order mark at their start pick the decoder; UTF-16 and UTF-32 are turned into code
 * points and encoded again. Bytes without a known mark pass through unchanged and unchecked.
 */
#include "Ox/data/FileStringIO.h"

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"

namespace Ox {

namespace {

enum class Order { Little, Big };

/// Reads code units of `Width` bytes; a lone surrogate or a unit beyond Unicode becomes U+FFFD.
template <int Width>
std::string decodeWide(std::string_view bytes, Order order) {
    // Builds a unit from its highest byte down: the little-endian bytes 3D D8 are read as D8, then
    // 3D, and give D83D.
    const auto unitAt = [&](size_t at) {
        char32_t unit = 0;
        for (int i = 0; i < Width; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[at + (order == Order::Big ? i : Width - 1 - i)]);
            unit = unit << 8 | byte;
        }
        return unit;
    };
    constexpr char32_t Replacement = 0xFFFD;
    const auto isHigh = [](char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isLow = [](char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    std::u32string characters;
    // Bytes at the end that do not fill a whole unit are dropped.
    for (size_t at = 0; at + Width <= bytes.size(); at += Width) {
        char32_t unit = unitAt(at);
        if (Width == 2 && isHigh(unit) && at + Width + Width <= bytes.size() && isLow(unitAt(at + Width))) {
            // Each half carries ten bits: D83D and DE00 give 3D << 10 | 200 = F600, plus 10000 is
            // U+1F600. The second half is then skipped.
            unit = 0x10000 + ((unit - 0xD800) << 10 | (unitAt(at + Width) - 0xDC00));
            at += Width;
        } else if (isHigh(unit) || isLow(unit) || unit > 0x10FFFF) {
            unit = Replacement;
        }
        characters += unit;
    }
    return Engine::encodeUtf8(characters);
}

std::string toUtf8(std::string bytes) {
    const auto startsWith = [&](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF")) return bytes.substr(3);
    // Must come before the two-byte marks, since FF FE 00 00 also starts with FF FE. The sv suffix
    // keeps the zero bytes, at which a plain literal would end.
    if (startsWith("\xFF\xFE\0\0"sv)) return decodeWide<4>(std::string_view(bytes).substr(4), Order::Little);
    if (startsWith("\0\0\xFE\xFF"sv)) return decodeWide<4>(std::string_view(bytes).substr(4), Order::Big);
    if (startsWith("\xFF\xFE")) return decodeWide<2>(std::string_view(bytes).substr(2), Order::Little);
    if (startsWith("\xFE\xFF")) return decodeWide<2>(std::string_view(bytes).substr(2), Order::Big);
    return bytes;
}

} // namespace

std::string PathHelper::GetPersistentDataPath() {
    std::string folder = Engine::Files::dataFolder().string();
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::optional<std::string> FileStringIO::read(const std::string& filePath) {
    std::optional<std::string> bytes = Engine::Files::read(filePath);
    if (!bytes) return std::nullopt;
    return toUtf8(std::move(*bytes));
}

bool FileStringIO::write(const std::string& path, std::string_view text) { return Engine::Files::write(path, text); }

} // namespace Ox
