// Checked handles: the only way game code holds on to something it does not own across a frame.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace Engine {

using Action = std::function<void()>;

/// Thrown when an empty handle, or one whose object is gone, is used.
struct DeadHandle : std::logic_error {
    using std::logic_error::logic_error;
};

/// A type as a programmer writes it, for error messages.
std::string typeName(const std::type_info& type);

class Object;

namespace detail {
/// Outlives its object for as long as a handle points at it. Main thread only.
struct Anchor {
    Object* object;
    int refs;
};
[[noreturn]] void throwDeadHandle(const std::type_info& type);
} // namespace detail

/// Derive from this to be held by a `Ref`. A copy is a new object: handles stay with the original.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    detail::Anchor* anchor() const;

private:
    mutable detail::Anchor* anchorOrNull = nullptr;
};

/// A handle that tests false once its object is gone, and then throws `DeadHandle` when used.
/// `T` may be incomplete where a `Ref<T>` is only stored, copied, tested or compared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object ? object->anchor() : nullptr) {}
    Ref(const Ref& other) : Ref(other.pointer, other.held) {}
    Ref(Ref&& other) noexcept : pointer(other.pointer), held(std::exchange(other.held, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.ptr(), other.held) {}
    ~Ref() { release(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(held, other.held);
        return *this;
    }

    explicit operator bool() const { return held && held->object; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::throwDeadHandle(typeid(T*));
        return *pointer;
    }
    /// The object or null, for use within the current call.
    T* ptr() const { return *this ? pointer : nullptr; }

    /// Identity, which stays the same after the object is gone, so a handle is a sound key in a hash map.
    friend bool operator==(const Ref& a, const Ref& b) { return a.held == b.held; }
    const void* identity() const { return held; }

private:
    template <class>
    friend class Ref;

    Ref(T* object, detail::Anchor* anchor) : pointer(object), held(anchor) {
        if (held) ++held->refs;
    }
    void release() {
#ifndef __clang_analyzer__ // It cannot follow a reference count.
        if (held && --held->refs == 0) delete held;
#endif
    }

    T* pointer = nullptr;
    detail::Anchor* held = nullptr;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.identity()); }
};
