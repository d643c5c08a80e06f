#pragma once
// Intrusive reference counting, as every engine object uses it.
//
// An object starts with one reference owned by whoever made it. `autorelease()`
// hands that reference to the pool, which the director drains once a frame.
// Reaching zero destroys the object at once.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    void release();
    Ref* autorelease();
    int referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int refs_ = 1;
};

// The pool of objects whose creator let go of them; drained every frame.
class AutoreleasePool {
public:
    static void add(Ref* ref);
    static void drain();
    static size_t size();
};

// A strong pointer for C++ code that must keep an engine object alive,
// typically across a callback that may remove it from the tree.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }
    ~RefPtr() { if (p_) p_->release(); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Allocate, initialise, autorelease: the two-phase creation every node uses.
// Returns null (and frees the object) when init() fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* obj = new T();
    if (!obj->init(std::forward<Args>(args)...)) {
        obj->release();
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace engine
