#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// Destroys every singleton, newest first, which leaves the process as good as newly started.
void destroySingletons();

namespace detail {
void rememberSingleton(void (*destroy)());
}

/// One instance of T, made on first use. T needs a public default constructor and may be a counted object.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance_) {
            if constexpr (std::is_base_of_v<Ref, T>) {
                const RefPtr<T> made = makeRef<T>();
                share_ = new RefPtr<const Ref>(made);
                instance_ = made;
            } else {
                instance_ = new T();
            }
            detail::rememberSingleton(&destroyInstance);
        }
        return instance_;
    }

    /// The instance, or null when there is none. For destructors, which should not bring one to life.
    static T* findInstance() { return instance_; }

    static void destroyInstance() {
        [[maybe_unused]] T* instance = std::exchange(instance_, nullptr);
        if constexpr (std::is_base_of_v<Ref, T>) {
            delete std::exchange(share_, nullptr);
        } else {
            delete instance;
        }
    }

protected:
    Singleton() = default;

private:
    static inline T* instance_ = nullptr;
    static inline RefPtr<const Ref>* share_ = nullptr;
};

}  // namespace engine
