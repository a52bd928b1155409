#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

class Object;

namespace detail {
// Outlives its object while weak references remain, so a weak reference can tell that the object is gone.
struct WeakCell {
    Object* object = nullptr;
    int weakCount = 0;
};
}  // namespace detail

/// The base of every counted object. The count lives in the object, so a constructor can already hand itself
/// out; an object that loses its last reference is collected when the current turn of the event loop ends.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() noexcept { ++refs_; }
    void release() noexcept;
    int refCount() const noexcept { return refs_; }

    /// Counted objects alive in this process; zero after a runtime has been torn down.
    static std::int64_t liveCount() noexcept;

protected:
    Object();
    virtual ~Object();

private:
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend auto make(Args&&... args);
    friend class Runtime;

    detail::WeakCell* weakCell();

    // A new object starts held by its maker: make<T>() adopts that count.
    int refs_ = 1;
    bool queued_ = false;
    detail::WeakCell* cell_ = nullptr;
};

/// Thrown where a missing thing is used: an empty reference, a part that the skin lacks.
class MissingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A counted reference. Using an empty one throws `MissingError`.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    explicit Ref(T* p) noexcept : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) noexcept : Ref(o.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
    ~Ref() {
        if (p_) p_->release();
    }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!p_) throw MissingError("an empty reference was used");
        return *p_;
    }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    /// The same object as a U, or empty when it is none.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(p_));
    }

    // Hands the count over to the caller.
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    static Ref adopt(T* p) noexcept {
        Ref r;
        r.p_ = p;
        return r;
    }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.p_ == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

/// Makes a counted object. The only way to make one.
template <class T, class... Args>
auto make(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>);
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A reference that does not keep its object alive; it reads as empty once the object has lost its last count.
template <class T>
class Weak {
public:
    Weak() noexcept = default;
    Weak(std::nullptr_t) noexcept {}
    Weak(T* p) : cell_(p ? static_cast<Object*>(p)->weakCell() : nullptr), raw_(p) {
        if (cell_) ++cell_->weakCount;
    }
    Weak(const Ref<T>& r) : Weak(r.get()) {}
    Weak(const Weak& o) noexcept : cell_(o.cell_), raw_(o.raw_) {
        if (cell_) ++cell_->weakCount;
    }
    Weak& operator=(Weak o) noexcept {
        std::swap(cell_, o.cell_);
        std::swap(raw_, o.raw_);
        return *this;
    }
    ~Weak() { drop(); }

    /// The object while someone still holds it.
    Ref<T> lock() const noexcept { return alive() ? Ref<T>(raw_) : Ref<T>(); }
    bool alive() const noexcept { return cell_ && cell_->object && cell_->object->refCount() > 0; }
    /// The address it was made from, for identity only: never dereference it.
    const void* address() const noexcept { return raw_; }

private:
    void drop() noexcept {
        detail::WeakCell* cell = std::exchange(cell_, nullptr);
        if (cell && --cell->weakCount == 0 && !cell->object) delete cell;
    }

    detail::WeakCell* cell_ = nullptr;
    T* raw_ = nullptr;
};
