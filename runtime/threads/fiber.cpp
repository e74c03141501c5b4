/*
 * Runs a function on a guarded stack of its own. Construction only allocates that stack; resume()
 * switches in, and suspend() or the body's return switches back out. A switch uses up the handle
 * it goes through and yields a new one, which has to be stored for the next.
 */
#include "runtime/threads/fiber.h"

#include <boost/context/protected_fixedsize_stack.hpp>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace zam {
namespace {

constexpr std::size_t stack_size = 2 << 20;

// AddressSanitizer has to be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
constexpr auto leave_stack = __sanitizer_start_switch_fiber;
constexpr auto arrive_on_stack = __sanitizer_finish_switch_fiber;
constexpr auto forget_stack = __asan_unpoison_memory_region;
#else
void leave_stack(void**, const void*, std::size_t) {}
void arrive_on_stack(void*, const void**, std::size_t*) {}
void forget_stack(const void*, std::size_t) {}
#endif

const void* bottom_of(const boost::context::stack_context& stack) { return static_cast<char*>(stack.sp) - stack.size; }

}  // namespace

struct Fiber::StackAllocator {
    // The copy goes to stack_, declared before inside_ and so already constructed; resume() takes
    // its bounds from there.
    boost::context::stack_context allocate() { return *noted = guarded.allocate(); }
    void deallocate(boost::context::stack_context& stack) {
        forget_stack(bottom_of(stack), stack.size);
        guarded.deallocate(stack);
    }

    boost::context::stack_context* noted;
    boost::context::protected_fixedsize_stack guarded{stack_size};
};

Fiber::Fiber(Step body)
    : inside_(std::allocator_arg, StackAllocator{&stack_},
              [this, body = std::move(body)](boost::context::fiber&& outside) {
                  arrive_on_stack(nullptr, &outside_stack_, &outside_stack_size_);
                  outside_ = std::move(outside);
                  body();
                  // Null, as nothing returns to this stack: AddressSanitizer then drops what it
                  // keeps for it.
                  leave_stack(nullptr, outside_stack_, outside_stack_size_);
                  return std::move(outside_);
              }) {}

void Fiber::resume() {
    void* shadow = nullptr;
    leave_stack(&shadow, bottom_of(stack_), stack_.size);
    // Comes back empty once the body has returned, which is what finished() tests.
    inside_ = std::move(inside_).resume();
    arrive_on_stack(shadow, nullptr, nullptr);
}

void Fiber::suspend() {
    void* shadow = nullptr;
    leave_stack(&shadow, outside_stack_, outside_stack_size_);
    outside_ = std::move(outside_).resume();
    // Noted anew at each entry, as the next resume() may come from another stack.
    arrive_on_stack(shadow, &outside_stack_, &outside_stack_size_);
}

}  // namespace zam
