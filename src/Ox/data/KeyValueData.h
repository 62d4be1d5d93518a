// A typed key/value XML document.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

namespace Ox {

class KeyValueData {
public:
    template <class Value>
    using Map = tsl::ordered_map<std::string, Value>;
    using Dict = Map<std::string>;

    /// Merges a document into the maps. Throws `Engine::ParseError` on malformed XML or a malformed value.
    void Parse(std::string_view text);
    /// `Parse` of a file; a missing one changes nothing.
    void Load(const std::string& filePath);
    bool Save(const std::string& filePath) const;
    void Clear() { *this = {}; }

    Map<int> Int;
    Map<std::string> String;
    Map<bool> Bool;
    Map<float> Float;
    Map<double> Double;
    Map<Dict> DictStringString;
    Map<std::vector<std::string>> ListString;
    Map<std::vector<Dict>> ListDictStringString;
};

} // namespace Ox
