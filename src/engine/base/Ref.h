#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class T>
class RefPtr;

/// Base of every counted object, which `makeRef` or `create` makes. Counts are not atomic: these objects belong to the
/// main thread.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakRef;
    template <class T, class... Args>
    friend RefPtr<T> makeRef(Args&&... args);
    friend void holdForFrame(const Ref* object);

    void retain() const { ++count_; }
    void release() const;
    std::weak_ptr<void> lifeToken() const;

    mutable int count_ = 1;  // The maker's share, so that a constructor may hand `this` around.
    mutable std::shared_ptr<void> life_;
};

/// A share in the ownership of a counted object. It converts to and from the plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = RefPtr(); }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;  // Kept apart so that T may be a mere forward declaration in a header.
};

/// A pointer to a counted object that turns null as soon as the object begins to die.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) {
        if (object) life_ = static_cast<const Ref*>(object)->lifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

/// Keeps the object alive until the end of the frame.
void holdForFrame(const Ref* object);

/// Lets go of everything held for the frame. The director calls it.
void endFrameHolds();

/// Makes a counted object that lives for as long as it is owned.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object = new T(std::forward<Args>(args)...);
    --static_cast<const Ref*>(object.get())->count_;
    return object;
}

/// Makes a counted object that lives to the end of the frame, or longer if a parent or a RefPtr takes it.
template <class T, class... Args>
T* create(Args&&... args) {
    const RefPtr<T> object = makeRef<T>(std::forward<Args>(args)...);
    holdForFrame(object.get());
    return object;
}

/// Wraps a function so that it runs only while `owner` lives, and keeps `owner` alive while it runs.
template <class Function>
auto whileAlive(const Ref* owner, Function function) {
    return [weak = WeakRef<const Ref>(owner), function = std::move(function)](
               auto&&... args) mutable -> std::enable_if_t<std::is_invocable_v<Function&, decltype(args)...>> {
        if (const RefPtr<const Ref> held = weak.get()) function(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
