/*
 * Derives password codes and check values and draws random numbers through libsodium, which each
 * function that needs it set up starts first.
 */
#include "runtime/values/secrets.h"

#include <sodium.h>

#include <array>
#include <new>
#include <stdexcept>

namespace zam {
namespace {

// Calling this again is harmless: sodium_init returns 1 once the library runs, and only a negative
// result is a failure.
void start_sodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

}  // namespace

std::string rt_password_code(std::string_view password) {
    // One salt for everybody: a code depends on the password alone.
    constexpr std::string_view salt = "ZAM password 1.0";
    // crypto_pwhash takes no length for the salt and reads exactly this many bytes.
    static_assert(salt.size() == crypto_pwhash_SALTBYTES);
    start_sodium();
    std::array<unsigned char, 20> code{};
    if (crypto_pwhash(code.data(), code.size(), std::string(password).c_str(), password.size(), raw(salt),
                      crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        // libsodium fails here mostly when it cannot get the memory that the limit asks for.
        throw std::bad_alloc();
    }
    return {code.begin(), code.end()};
}

std::int32_t rt_check_value(std::string_view bytes) {
    start_sodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), raw(bytes), bytes.size(), nullptr, 0);
    // The first byte is the lowest: 1, 2, 0, 0 give 513. The last is shifted unsigned because it
    // can reach the sign bit.
    return static_cast<std::int32_t>(hash[0] | hash[1] << 8 | hash[2] << 16 | std::uint32_t{hash[3]} << 24);
}

bool rt_same_secret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0);
}

int rt_random(int lowest, int highest) {
    start_sodium();
    // The bound itself is never drawn, hence the + 1: for 1 to 6 it draws 0 to 5. `lowest` must
    // not exceed `highest`.
    return lowest + static_cast<int>(randombytes_uniform(highest - lowest + 1));
}

}  // namespace zam
