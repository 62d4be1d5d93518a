// A stack of spare objects that makes a new one whenever it runs dry.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Ox {

template <class T>
class Cache {
public:
    explicit Cache(std::function<T()> factory) : create(std::move(factory)) {}

    T get() {
        if (items.empty()) return create();
        T item = std::move(items.back());
        items.pop_back();
        return item;
    }
    void put(T item) { items.push_back(std::move(item)); }

    std::function<T()> create;
    std::vector<T> items;
};

} // namespace Ox
