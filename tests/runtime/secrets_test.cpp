#include "runtime/values/secrets.h"

#include <gtest/gtest.h>

#include <set>

namespace zam {
namespace {

// printf SECRET | argon2 'ZAM password 1.0' -id -t 2 -m 16 -p 1 -l 20 -r
TEST(Secrets, ThePasswordCodeNeverChanges) {
    EXPECT_EQ(rt_password_code("SECRET"),
              "\xbb\xaf\xe7\x38\x73\x4e\x02\xe5\xde\x84\xfb\xb4\xc6\xb4\x89\xe8\x12\x0d\xc9\xe3");
}

// The first four bytes, lowest first, of `b2sum -l 256`.
TEST(Secrets, TheCheckValueNeverChanges) {
    EXPECT_EQ(rt_check_value("abc"), 0x3c81ddbd);
    EXPECT_EQ(rt_check_value({}), static_cast<std::int32_t>(0xc051570e));
}

TEST(Secrets, AreTheSameOnlyInFull) {
    EXPECT_TRUE(rt_same_secret({"a\0b", 3}, {"a\0b", 3}));
    EXPECT_FALSE(rt_same_secret({"a\0b", 3}, {"a\0c", 3}));
    EXPECT_FALSE(rt_same_secret("", "a"));
}

TEST(Secrets, RandomNumbersReachBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(rt_random(-1, 1));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

}  // namespace
}  // namespace zam
