// Private to the run time: a function on a stack of its own.
#pragma once

#include <boost/context/fiber.hpp>
#include <boost/context/stack_context.hpp>

#include "runtime/basics.h"

namespace zam {

class Fiber {
public:
    // `body` must not let an exception out, and must have returned before the fiber is destroyed.
    explicit Fiber(Step body);
    Fiber(const Fiber&) = delete;

    // From outside: runs it until it suspends or returns.
    void resume();
    // From inside.
    void suspend();
    bool finished() const { return !inside_; }

private:
    struct StackAllocator;

    boost::context::stack_context stack_;
    boost::context::fiber inside_;
    boost::context::fiber outside_;
    const void* outside_stack_ = nullptr;
    std::size_t outside_stack_size_ = 0;
};

}  // namespace zam
