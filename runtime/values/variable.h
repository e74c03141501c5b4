// Variables: the fixed-width values that records are made of and that controls, columns and reports show.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/basics.h"

namespace zam {

class File;
class Record;

enum class Type { Byte, Short, Long, Real, String, Binary, Group, Memo };

// Either a field, which lies in its file's record buffer, or a local with bytes of its own.
// It starts blank or zero. Assigning one to another copies the value, never the identity.
class ZAM_API Variable {
public:
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    Type type() const { return type_; }
    bool numeric() const { return type_ <= Type::Real; }
    std::size_t width() const { return width_; }
    // Of a field; a local has no name and no file.
    const std::string& name() const { return name_; }
    File* file() const { return file_; }
    std::size_t offset() const { return offset_; }
    // The members of a group; of anything else, itself.
    std::vector<Variable*> members();

    std::string_view bytes() const { return {storage_->data() + offset_, width_}; }
    // Cut or padded with blanks to the width.
    void set_bytes(std::string_view bytes);

    // Without trailing blanks; of a number, its shortest decimal form.
    std::string text() const;
    void set_text(std::string_view text);
    // Of a text, its decimal value, or 0 when it has none.
    double number() const;
    // A whole-number variable rounds, and stops at its limits.
    void set_number(double value);
    // Whether set_number would stay within the limits.
    bool holds(double value) const;
    // The number that set_number would store.
    double nearest(double value) const;

    void assign(const Variable& source);
    // Blank or zero.
    bool blank() const;
    void clear();

protected:
    Variable(Type type, std::size_t width);
    Variable(Type type, std::size_t width, Record& record, std::string name);
    ~Variable() = default;

    char* data() { return storage_->data() + offset_; }

private:
    friend class Record;

    Type type_;
    std::size_t width_;
    std::string name_;
    File* file_ = nullptr;
    std::string own_bytes_;
    std::string* storage_ = &own_bytes_;
    std::size_t offset_ = 0;
    std::vector<Variable*> members_;
};

// Whether a key would take the two for the same: the case of A to Z is ignored.
ZAM_API bool same_key_value(const Variable& a, const Variable& b);

// A text of fixed width, padded with blanks; a longer value is cut. Comparison is exact but for trailing blanks.
class ZAM_API String : public Variable {
public:
    explicit String(std::size_t width, std::string_view text = {}) : Variable(Type::String, width) { set_text(text); }
    String(Record& record, std::string name, std::size_t width, Type type = Type::String)
        : Variable(type, width, record, std::move(name)) {}

    String& operator=(std::string_view text) { return set_text(text), *this; }
    String& operator=(const String& other) { return assign(other), *this; }
    bool operator==(std::string_view other) const;
    bool operator==(const String& other) const { return text() == other.text(); }
};

template <class T, Type kind>
class ZAM_API Number : public Variable {
public:
    explicit Number(T value = 0) : Variable(kind, sizeof(T)) { *this = value; }
    Number(Record& record, std::string name) : Variable(kind, sizeof(T), record, std::move(name)) {}

    operator T() const {
        T value;
        std::memcpy(&value, bytes().data(), sizeof value);
        return value;
    }
    Number& operator=(double value) { return set_number(value), *this; }
    Number& operator=(const Number& other) { return assign(other), *this; }
    Number& operator+=(double value) { return set_number(number() + value), *this; }
};

using Byte = Number<std::uint8_t, Type::Byte>;
using Short = Number<std::int16_t, Type::Short>;
using Long = Number<std::int32_t, Type::Long>;
using Real = Number<double, Type::Real>;

// A file's one record buffer: its fields back to back, then its memo. Fields enter it as they are constructed.
class ZAM_API Record {
public:
    explicit Record(File& file) : file_(file) {}
    Record(const Record&) = delete;

    File& file() const { return file_; }
    // In declaration order, groups and the memo included.
    const std::vector<Variable*>& entries() const { return entries_; }
    // The entries that have bytes of their own: all but the groups.
    const std::vector<Variable*>& fields() const { return fields_; }
    // Without the memo.
    std::size_t length() const;

    // With the memo.
    const std::string& bytes() const { return buffer_; }
    void set_bytes(std::string_view bytes);
    void clear();

private:
    friend class Variable;
    void add(Variable& entry);

    File& file_;
    std::string buffer_;
    std::vector<Variable*> entries_;
    std::vector<Variable*> fields_;
    Variable* unfilled_group_ = nullptr;
};

}  // namespace zam
