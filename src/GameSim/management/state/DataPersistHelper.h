// Maps and sets as stored settings: "a,1|b,2|" and "a,b,". Reading adds to the collection; writing does not flush.
#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <string>

namespace GameSim::DataPersistHelper {

void read(const std::string& key, tsl::ordered_map<std::string, std::string>& map);
void read(const std::string& key, tsl::ordered_map<std::string, int>& map);
void read(const std::string& key, tsl::ordered_set<std::string>& set);

void write(const std::string& key, const tsl::ordered_map<std::string, std::string>& map);
void write(const std::string& key, const tsl::ordered_map<std::string, int>& map);
void write(const std::string& key, const tsl::ordered_set<std::string>& set);

} // namespace GameSim::DataPersistHelper
