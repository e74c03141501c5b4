// A condition on a file's own stored fields, which the data set tests itself: where(BIL::CUR_BAL) != 0.
// Read in a key, the records that meet it come from an index that holds only them, so that a few among a million
// cost what a few do. That index is only a speed-up: where it is missing or cannot be made, the key's own serves, and
// it is made again when a reading next starts.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/values/variable.h"

namespace zam {

enum class Comparison { equal, unequal, less, at_most, greater, at_least };

class ZAM_API Where {
public:
    struct Test {
        const Variable* field;
        Comparison comparison;
        std::variant<double, std::string> value;
    };

    // Every record meets it.
    Where() = default;
    // Throws std::invalid_argument unless the field is stored in a column of its own and the value is of its kind,
    // and a finite number.
    Where(const Variable& field, Comparison comparison, std::variant<double, std::string> value);

    explicit operator bool() const { return tests_ != nullptr; }
    // All must pass.
    const std::vector<Test>& tests() const;
    // Whether the record in the buffer meets it.
    bool holds() const;

    friend ZAM_API Where operator&&(const Where& a, const Where& b);

private:
    std::shared_ptr<const std::vector<Test>> tests_;
};

// The field of a condition. A text is equal or unequal, as stored: without trailing blanks, in its case.
class Tested {
public:
    explicit Tested(const Variable& field) : field_(field) {}

    template <class T>
    requires std::is_arithmetic_v<T> Where operator==(T value) const {
        return {field_, Comparison::equal, static_cast<double>(value)};
    }
    template <class T>
    requires std::is_arithmetic_v<T> Where operator!=(T value) const {
        return {field_, Comparison::unequal, static_cast<double>(value)};
    }
    template <class T>
    requires std::is_arithmetic_v<T> Where operator<(T value) const {
        return {field_, Comparison::less, static_cast<double>(value)};
    }
    template <class T>
    requires std::is_arithmetic_v<T> Where operator<=(T value) const {
        return {field_, Comparison::at_most, static_cast<double>(value)};
    }
    template <class T>
    requires std::is_arithmetic_v<T> Where operator>(T value) const {
        return {field_, Comparison::greater, static_cast<double>(value)};
    }
    template <class T>
    requires std::is_arithmetic_v<T> Where operator>=(T value) const {
        return {field_, Comparison::at_least, static_cast<double>(value)};
    }
    Where operator==(std::string text) const { return {field_, Comparison::equal, std::move(text)}; }
    Where operator!=(std::string text) const { return {field_, Comparison::unequal, std::move(text)}; }

private:
    const Variable& field_;
};

inline Tested where(const Variable& field) { return Tested(field); }

}  // namespace zam
