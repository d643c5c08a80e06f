#pragma once
// A vector borrowed for the length of a scope from a pool of them, and given
// back empty with its room kept: per-event lists (the fingers of a touch,
// the nodes held while handlers run) then cost no allocation once the pool
// has grown to how deeply they nest. Main thread only.
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class Scratch {
public:
    Scratch() {
        std::vector<std::vector<T>>& pool = spare();
        if (!pool.empty()) {
            items_ = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~Scratch() {
        items_.clear();
        spare().push_back(std::move(items_));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    // Never destroyed: a handler run as the program ends still finds it.
    static std::vector<std::vector<T>>& spare() {
        static auto* pool = new std::vector<std::vector<T>>();
        return *pool;
    }
    std::vector<T> items_;
};

}  // namespace engine
