/*
 * Writes texts into an object's members by looking up each name and parsing by the member's type.
 * setAll passes every cell to setValue, which tries a property and then a field; both go through
 * set, where parseValue supplies the value and the member's own function stores it. setObject must
 * come first, since without a type no name is found.
 */
#include "Ox/table/AttributeSetter.h"

#include <algorithm>

#include "Engine/core/Strings.h"

namespace Ox {

namespace {

// Unwraps the value, so that the any holds an int rather than an optional of one; the member's
// any_cast needs the exact type.
template <class Value>
std::optional<std::any> held(std::optional<Value> value) {
    return value ? std::optional<std::any>(*value) : std::nullopt;
}

/// Spreadsheets write thousands with a comma between groups: "12,500.5". A comma counts only after a digit and before
/// the decimal point or the exponent.
std::string withoutThousands(std::string_view text) {
    std::string bare;
    bool inWholePart = true, afterDigit = false;
    for (const char c : text) {
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        // So "12,500.5" becomes "12500.5", while the commas in ",5" and "1.5,2" stay in the text.
        if (c == ',' && inWholePart && afterDigit) continue;
        afterDigit |= c >= '0' && c <= '9';
        bare += c;
    }
    return bare;
}

} // namespace

const RecordType::Member* RecordType::find(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

void ObjectAtrributeSetter::setValue(std::string_view name, std::string_view value) {
    // A property whose text doesn't parse also falls through to a field of the same name.
    if (!setPropertyValue(name, value)) setFieldValue(name, value);
}

bool ObjectAtrributeSetter::setPropertyValue(std::string_view name, std::string_view value) {
    return type && set(type->findProperty(name), value);
}

bool ObjectAtrributeSetter::setFieldValue(std::string_view name, std::string_view value) {
    return type && set(type->findField(name), value);
}

bool ObjectAtrributeSetter::set(const RecordType::Member* member, std::string_view value) {
    if (!member) return false;
    const std::optional<std::any> parsed = parseValue(member->type, value);
    if (parsed) member->set(obj, *parsed);
    return parsed.has_value();
}

std::optional<std::any> ObjectAtrributeSetter::parseValue(std::type_index memberType, std::string_view value) const {
    std::optional<std::any> parsed = parseValueDefault(memberType, value);
    // Asked also when a known type's text was refused, such as "abc" for an int; what it returns
    // must hold exactly memberType, or the member's any_cast throws.
    if (!parsed && onParseValue) parsed = onParseValue(memberType, value);
    return parsed;
}

std::optional<std::any> ObjectAtrributeSetter::parseValueDefault(std::type_index memberType, std::string_view value) {
    if (memberType == typeid(int)) return held(Engine::tryParseInt(value));
    if (memberType == typeid(std::string)) return std::string(value);
    if (memberType == typeid(float)) return held(Engine::tryParseFloat(withoutThousands(value)));
    if (memberType == typeid(bool)) return held(Engine::tryParseBool(value));
    return std::nullopt;
}

ObjectAtrributeSetter& ObjectAtrributeSetter::shared() {
    static ObjectAtrributeSetter setter;
    return setter;
}

void ObjectAtrributeSetter::setAll(const Record& kv) {
    for (const auto& [name, value] : kv.cells()) setValue(name, value);
}

} // namespace Ox
