/*
 * Keeps the anchor through which handles learn that their object is gone; it is created on first
 * use and deleted by whoever drops the last count.
 */
#include "Engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // Handles pass `typeid(T*)`, which also works for an incomplete `T`, so the star is removed.
    if (name.ends_with('*')) name.pop_back();
    return name;
}

void detail::throwDeadHandle(const std::type_info& type) {
    throw DeadHandle("used an empty or dead handle to " + typeName(type));
}

Object::~Object() {
    if (!anchorOrNull) return;
    anchorOrNull->object = nullptr;
    if (--anchorOrNull->refs == 0) delete anchorOrNull;
}

detail::Anchor* Object::anchor() const {
    // The count starts at 1 for the object itself.
    if (!anchorOrNull) anchorOrNull = new detail::Anchor{const_cast<Object*>(this), 1};
    return anchorOrNull;
}

} // namespace Engine
