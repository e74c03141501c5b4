/*
 * Builds conditions on stored fields and tests them against what the record buffer holds now. The
 * constructor makes a condition of one test and refuses what cannot be tested, so the testing code
 * need not check kinds again. Joining two conditions copies their tests into a new list; a list
 * never changes once made, which lets copies of a condition share it.
 */
#include "runtime/files/where.h"

#include <cmath>
#include <stdexcept>

namespace zam {
namespace {

template <class T>
bool compare(const T& a, Comparison comparison, const T& b) {
    switch (comparison) {
        case Comparison::equal: return a == b;
        case Comparison::unequal: return a != b;
        case Comparison::less: return a < b;
        case Comparison::at_most: return a <= b;
        case Comparison::greater: return a > b;
        case Comparison::at_least: return a >= b;
    }
    return false;
}

bool passes(const Where::Test& test) {
    // The constructor let a number through only for a numeric field, so the kind of the value also
    // tells how to read the field.
    if (const auto* number = std::get_if<double>(&test.value)) {
        return compare(test.field->number(), test.comparison, *number);
    }
    return compare(test.field->text(), test.comparison, std::get<std::string>(test.value));
}

}  // namespace

Where::Where(const Variable& field, Comparison comparison, std::variant<double, std::string> value) {
    const auto refuse = [&](const std::string& why) {
        throw std::invalid_argument("a condition on " + (field.name().empty() ? "a variable" : field.name()) + ": " +
                                    why);
    };
    if (!field.file() || field.type() == Type::Group || field.type() == Type::Binary) {
        refuse("only a field of text or a number has a column to test");
    }
    if (field.numeric() != std::holds_alternative<double>(value)) refuse("a value of another kind than the field's");
    // No column holds one, and written into a statement it would not even be a number.
    if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
        refuse("a number that is not finite");
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Stored texts have none, and the order of others is the code page's in the buffer but not in the data set.
        if (text->ends_with(' ')) refuse("a text with trailing blanks");
        if (comparison != Comparison::equal && comparison != Comparison::unequal) refuse("texts are only equal or not");
    }
    // Only the field's address is kept, so the field must outlive the condition and its copies.
    tests_ = std::make_shared<const std::vector<Test>>(std::vector<Test>{{&field, comparison, std::move(value)}});
}

const std::vector<Where::Test>& Where::tests() const {
    // An empty list to refer to when there is none, so that holds() finds no test to fail and
    // gives true.
    static const std::vector<Test> none;
    return tests_ ? *tests_ : none;
}

bool Where::holds() const {
    for (const Test& test : tests()) {
        if (!passes(test)) return false;
    }
    return true;
}

Where operator&&(const Where& a, const Where& b) {
    if (!a || !b) return a ? a : b;
    // The first test speaks for all: each side began with one field and grew only through this
    // same check.
    if (a.tests().front().field->file() != b.tests().front().field->file()) {
        throw std::invalid_argument("a condition on the fields of two files");
    }
    std::vector<Where::Test> tests = a.tests();
    tests.insert(tests.end(), b.tests().begin(), b.tests().end());
    Where both;
    both.tests_ = std::make_shared<const std::vector<Where::Test>>(std::move(tests));
    return both;
}

}  // namespace zam
