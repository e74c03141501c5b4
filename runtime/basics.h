// The few words that every header of the system uses.
#pragma once

#include <functional>

// Marks what a library exports; everything else is hidden.
#define ZAM_API __attribute__((visibility("default")))

namespace zam {

using Step = std::function<void()>;
using Condition = std::function<bool()>;

// Runs a step that a declaration may have left out.
inline void run_step(const Step& step) {
    if (step) step();
}

// A reference that a declaration may leave out.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target) {}

    explicit operator bool() const { return target_ != nullptr; }
    T& operator*() const { return *target_; }
    T* operator->() const { return target_; }
    T* get() const { return target_; }

private:
    T* target_ = nullptr;
};

}  // namespace zam
