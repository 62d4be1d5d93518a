// Stacks of idle objects. `T` is a handle or a pointer, whose empty value stands for "none". A pool does not reset
// what it holds: whoever takes an object out resets it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ox {

template <class T>
class Pool {
public:
    /// The object put last, or none.
    T get() {
        if (idle.empty()) return T{};
        T object = std::move(idle.back());
        idle.pop_back();
        return object;
    }
    void put(T object) { idle.push_back(std::move(object)); }
    /// Forgets the objects; it does not destroy them.
    void clear() { idle.clear(); }

private:
    std::vector<T> idle;
};

/// One stack for each key.
template <class T, class Key = std::string>
class PoolClassified {
public:
    T get(const Key& id) { return pools[id].get(); }
    /// Under a key that was never asked for too.
    void put(T object, const Key& id) { pools[id].put(std::move(object)); }
    void clear() { pools.clear(); }

private:
    std::map<Key, Pool<T>> pools;
};

} // namespace Ox
