/*
 * Keeps values as raw bytes and converts between those bytes, numbers and UTF-8 text. A local uses
 * a string of its own and a field its record's buffer, both reached through storage_ and offset_.
 * A number bound for a numeric variable passes through nearest, a text through set_bytes.
 * Record::add places fields in the order they are constructed, so that order fixes the record's
 * layout.
 */
#include "runtime/values/variable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/values/text.h"

namespace zam {
namespace {

// Calls `use` with a zero of the C++ type behind a numeric variable.
auto with_number_type(Type type, auto use) {
    switch (type) {
        case Type::Byte: return use(std::uint8_t{});
        case Type::Short: return use(std::int16_t{});
        case Type::Long: return use(std::int32_t{});
        default: return use(double{});
    }
}

}  // namespace

Variable::Variable(Type type, std::size_t width) : type_(type), width_(width), own_bytes_(width, ' ') { clear(); }

// storage_ points to the buffer string, not to its characters, so it stays valid when later fields
// make the buffer grow; a view taken from bytes() may not.
Variable::Variable(Type type, std::size_t width, Record& record, std::string name)
    : type_(type), width_(width), name_(std::move(name)), file_(&record.file()), storage_(&record.buffer_) {
    record.add(*this);
}

std::vector<Variable*> Variable::members() { return type_ == Type::Group ? members_ : std::vector{this}; }

void Variable::set_bytes(std::string_view bytes) {
    const std::size_t taken = std::min(bytes.size(), width_);
    // The source may overlap the target, since a group shares its bytes with its members. An empty
    // view may hold a null pointer, which memmove must not get.
    if (taken > 0) std::memmove(data(), bytes.data(), taken);
    std::memset(data() + taken, ' ', width_ - taken);
}

std::string Variable::text() const {
    if (!numeric()) return from_code_page(rt_clip(bytes()));
    // to_chars writes no terminator; the zeros left in the array end the text. Even the longest
    // double in fixed form stays under 400 characters.
    std::array<char, 400> digits{};
    std::to_chars(digits.begin(), digits.end(), number(), std::chars_format::fixed);
    return digits.data();
}

void Variable::set_text(std::string_view text) {
    if (numeric()) return set_number(parse_decimal(text).value_or(0));
    set_bytes(to_code_page(text));
}

double Variable::number() const {
    if (!numeric()) return parse_decimal(bytes()).value_or(0);
    return with_number_type(type_, [&](auto value) -> double {
        // Fields lie back to back, so a number may be unaligned and is copied out rather than read
        // in place.
        std::memcpy(&value, bytes().data(), sizeof value);
        return value;
    });
}

void Variable::set_number(double value) {
    if (!numeric()) return set_bytes(format_decimal(value, 0));
    with_number_type(type_, [&]<class T>(T stored) {
        // Casting a double beyond T's range is undefined, so nearest clamps first: 300 in a Byte
        // is stored as 255.
        stored = static_cast<T>(nearest(value));
        std::memcpy(data(), &stored, sizeof stored);
    });
}

bool Variable::holds(double value) const {
    if (!numeric()) return format_decimal(value, 0).size() <= width_;
    // Rounding both sides lets a Byte hold 255.4, but not 255.5, which rounds to 256 and is
    // clamped to 255. NaN never compares equal, so it is not held.
    return std::round(nearest(value)) == std::round(value);
}

double Variable::nearest(double value) const {
    if (type_ != Type::Real) value = std::round(value);
    // Records are compared by their bytes, so there is only one zero.
    if (value == 0 || std::isnan(value)) return 0;
    return with_number_type(type_, [&]<class T>(T) {
        return std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    });
}

void Variable::assign(const Variable& source) {
    if (numeric()) return set_number(source.number());
    // Going through text keeps the decimals: a Real of 2.5 arrives as "2.5", where set_number
    // would write "3".
    if (source.numeric()) return set_text(source.text());
    set_bytes(source.bytes());
}

bool Variable::blank() const {
    // A numeric member is blank when zero, not when its bytes are spaces, so a group asks each
    // member.
    if (type_ == Type::Group) return std::ranges::all_of(members_, &Variable::blank);
    return numeric() ? number() == 0 : bytes().find_first_not_of(' ') == std::string_view::npos;
}

void Variable::clear() {
    if (type_ == Type::Group) {
        std::ranges::for_each(members_, &Variable::clear);
    } else {
        std::memset(data(), numeric() ? 0 : ' ', width_);
    }
}

bool same_key_value(const Variable& a, const Variable& b) {
    if (a.numeric() || b.numeric()) return a.number() == b.number();
    return rt_upper(a.text()) == rt_upper(b.text());
}

bool String::operator==(std::string_view other) const { return text() == rt_clip(other); }

std::size_t Record::length() const {
    return !fields_.empty() && fields_.back()->type() == Type::Memo ? fields_.back()->offset() : buffer_.size();
}

// Copies no more than the buffer holds; shorter input leaves the rest of the buffer unchanged,
// without padding.
void Record::set_bytes(std::string_view bytes) { bytes.copy(buffer_.data(), buffer_.size()); }

void Record::clear() { std::ranges::for_each(fields_, &Variable::clear); }

void Record::add(Variable& entry) {
    entry.offset_ = buffer_.size();
    entries_.push_back(&entry);
    if (entry.type_ == Type::Group) {
        // A group adds no bytes: it overlays the fields that follow. One of width 6 at offset 10
        // takes fields until the buffer reaches 16.
        unfilled_group_ = &entry;
        return;
    }
    fields_.push_back(&entry);
    buffer_.resize(buffer_.size() + entry.width_);
    entry.clear();
    if (!unfilled_group_) return;
    unfilled_group_->members_.push_back(&entry);
    if (buffer_.size() >= unfilled_group_->offset_ + unfilled_group_->width_) unfilled_group_ = nullptr;
}

}  // namespace zam
