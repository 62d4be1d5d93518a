// Fills the members of a record object from a record's texts, matching columns to members by exact name.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Ox/table/Record.h"

namespace Ox {

/// Turns a text into a value of the given type, or gives nothing when it cannot.
using ParseValue = std::function<std::optional<std::any>(std::type_index type, std::string_view text)>;

/// The members that text may set on one type: properties (setter functions) and fields (data members).
class RecordType {
public:
    struct Member {
        std::string name;
        std::type_index type;
        std::function<void(void* object, const std::any& value)> set;
    };

    const Member* findProperty(std::string_view name) const { return find(properties, name); }
    const Member* findField(std::string_view name) const { return find(fields, name); }

protected:
    static const Member* find(const std::vector<Member>& members, std::string_view name);

    std::vector<Member> properties;
    std::vector<Member> fields;
};

/// A type lists its members in `static const Ox::RecordType& recordType()`:
///
///     static const auto members = Ox::RecordMembers<Shop>().field("id", &Shop::id).property("Name", &Shop::setName);
///     return members;
template <class Object>
class RecordMembers : public RecordType {
public:
    template <class Value>
    RecordMembers& property(std::string name, void (Object::*set)(Value)) {
        using Stored = std::remove_cvref_t<Value>;
        properties.push_back({std::move(name), typeid(Stored), [set](void* object, const std::any& value) {
                                  (static_cast<Object*>(object)->*set)(std::any_cast<const Stored&>(value));
                              }});
        return *this;
    }

    template <class Value>
    RecordMembers& field(std::string name, Value Object::*member) {
        fields.push_back({std::move(name), typeid(Value), [member](void* object, const std::any& value) {
                              static_cast<Object*>(object)->*member = std::any_cast<const Value&>(value);
                          }});
        return *this;
    }
};

/// A text that the member's type does not accept leaves the member as it was, and says nothing.
class ObjectAtrributeSetter {
public:
    template <class Object>
    void setObject(Object& o) {
        obj = &o;
        type = &Object::recordType();
    }
    /// A property of the name comes before a field of it; a name that is neither is ignored.
    void setValue(std::string_view name, std::string_view value);
    bool setPropertyValue(std::string_view name, std::string_view value);
    bool setFieldValue(std::string_view name, std::string_view value);

    /// `parseValueDefault`, else `onParseValue`.
    std::optional<std::any> parseValue(std::type_index memberType, std::string_view value) const;
    /// Takes whole numbers, texts, numbers (thousands may be set off by commas) and "true" or "false" in any case.
    static std::optional<std::any> parseValueDefault(std::type_index memberType, std::string_view value);

    /// Sets every cell of `kv` in column order, through one shared setter: not reentrant.
    template <class Object>
    static void setValues(Object& o, const Record& kv, ParseValue onParseValue = {}) {
        ObjectAtrributeSetter& setter = shared();
        setter.setObject(o);
        setter.onParseValue = std::move(onParseValue);
        setter.setAll(kv);
    }

    /// For the types that `parseValueDefault` does not know.
    ParseValue onParseValue;

private:
    static ObjectAtrributeSetter& shared();
    bool set(const RecordType::Member* member, std::string_view value);
    void setAll(const Record& kv);

    void* obj = nullptr;
    const RecordType* type = nullptr;
};

} // namespace Ox
