// Reads the framework's scrambled data files: a fixed header, then the payload with every byte XOR one key byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ox {

class DataEncryption {
public:
    /// The text every scrambled file begins with.
    static constexpr std::string_view Header = "Quenwick Encryption v2014.11.28";
    /// Where the payload begins; the bytes between the header and it are not looked at.
    static constexpr size_t PayloadOffset = 64;

    /// The build's key (ExtrasSettings::dataScrambleKey).
    DataEncryption();
    explicit DataEncryption(int32_t key);

    /// Replaces a scrambled file's bytes by its payload; anything else, short or foreign, stays as it is.
    void Decryption(std::string& data) const;
    /// Kept for the callers of the older interface: the key is given at construction.
    void SetKey(std::string_view key);

    int32_t m_nKey;

private:
    static bool IsDecrypted(std::string_view data);
    static int32_t CalcKeyInt(std::string_view key);
};

} // namespace Ox
