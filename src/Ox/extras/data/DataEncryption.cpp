#include "Ox/extras/data/DataEncryption.h"

#include "Ox/extras/data/Settings.h"

namespace Ox {

DataEncryption::DataEncryption() : DataEncryption(ExtrasSettings::dataScrambleKey()) {}
DataEncryption::DataEncryption(int32_t key) : m_nKey(key) {}

bool DataEncryption::IsDecrypted(std::string_view data) { return data.starts_with(Header); }

void DataEncryption::Decryption(std::string& data) const {
    if (!IsDecrypted(data) || data.size() < PayloadOffset) return;
    const auto keyByte = static_cast<char>(m_nKey & 0xFF);
    std::string payload = data.substr(PayloadOffset);
    for (char& byte : payload) byte ^= keyByte;
    data = std::move(payload);
}

void DataEncryption::SetKey(std::string_view) {}

int32_t DataEncryption::CalcKeyInt(std::string_view key) {
    int32_t sum = 0;
    for (char c : key) sum += static_cast<unsigned char>(c);
    return sum;
}

} // namespace Ox
