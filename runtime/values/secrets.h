// One-way values and random numbers. Stored data depends on the exact results: they can never change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/basics.h"

namespace zam {

// 20 raw bytes of Argon2id over the bytes of a password. Slow on purpose.
ZAM_API std::string rt_password_code(std::string_view password);
// 32 bits of BLAKE2b.
ZAM_API std::int32_t rt_check_value(std::string_view bytes);
// Takes the same time wherever the two differ.
ZAM_API bool rt_same_secret(std::string_view a, std::string_view b);
// Both ends included.
ZAM_API int rt_random(int lowest, int highest);

}  // namespace zam
