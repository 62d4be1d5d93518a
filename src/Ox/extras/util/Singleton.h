// Holders of one lazily made object: one per type, or one per holder. Main thread only: creation takes no lock.
#pragma once

#include <memory>

namespace Ox {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!m_Ins) m_Ins = std::make_unique<T>();
        return *m_Ins;
    }
    /// The next Instance() makes a new object.
    static void DestroyInstance() { m_Ins.reset(); }

private:
    static inline std::unique_ptr<T> m_Ins;
};

template <class T>
class Singleton2 {
public:
    T& Get() {
        if (!m_Ins) m_Ins = std::make_unique<T>();
        return *m_Ins;
    }
    void Destroy() { m_Ins.reset(); }

private:
    std::unique_ptr<T> m_Ins;
};

} // namespace Ox
