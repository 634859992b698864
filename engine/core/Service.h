#pragma once

namespace engine {

// A part of the engine of which there is one. `Engine` owns them all; anyone may reach them.
template <class T> class Service {
public:
    static T& instance() { return static_cast<T&>(*current); }
    static bool exists() { return current; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace engine
