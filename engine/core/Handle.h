#pragma once

#include <memory>

namespace engine {

// Points at a node without owning it, and turns null when the node is freed.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* node) : node(node) {
        if (node) life = node->weak_from_this();
    }

    T* get() const { return life.expired() ? nullptr : node; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* node = nullptr;
    std::weak_ptr<const void> life;
};

// Keeps a node alive without a parent: a brush that is only ever drawn into a render texture, say.
template <class T> std::shared_ptr<T> keep(T* node) { return {node->shared_from_this(), node}; }

}  // namespace engine
