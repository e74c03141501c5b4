// The data dictionary: every data file of the system, each field declared once.
//
// A line of the headers below is a declaration everywhere but in files.cpp, where it is the definition. A field's
// offset and its column follow from its place, so the order of the lines is the layout of the stored record.
#pragma once

#include "dictionary/services/globals.h"
#include "runtime/files/file.h"

#ifdef ZAM_DEFINE_FILES
#define DECLARE(type, name, ...) \
    ZAM_API type name { __VA_ARGS__ }
#else
#define DECLARE(type, name, ...) extern ZAM_API type name
#endif

#define DATA_FILE(label, ...) DECLARE(File, label, #label, __VA_ARGS__)
#define RECORD_OF(label) DECLARE(Record&, RECORD, label.RECORD)
#define BYTE(name) DECLARE(Byte, name, RECORD, #name)
#define SHORT(name) DECLARE(Short, name, RECORD, #name)
#define LONG(name) DECLARE(Long, name, RECORD, #name)
#define REAL(name) DECLARE(Real, name, RECORD, #name)
#define STRING(name, width) DECLARE(String, name, RECORD, #name, width)
// Raw bytes, which no code page touches.
#define BINARY(name, width) DECLARE(String, name, RECORD, #name, width, Type::Binary)
// A name for the fields that fill the next `width` bytes.
#define GROUP(name, width) DECLARE(String, name, RECORD, #name, width, Type::Group)
// After the last field.
#define MEMO(name, width) DECLARE(String, name, RECORD, #name, width, Type::Memo)
#define KEY(name, flags, ...) DECLARE(Key, name, RECORD, #name, flags, {__VA_ARGS__})

#include "dictionary/files/checkbook.h"
#include "dictionary/files/ledger.h"
#include "dictionary/files/orders.h"
#include "dictionary/files/payables.h"
#include "dictionary/files/payroll.h"
#include "dictionary/files/receivables.h"
#include "dictionary/files/system.h"

#undef DECLARE
#undef DATA_FILE
#undef RECORD_OF
#undef BYTE
#undef SHORT
#undef LONG
#undef REAL
#undef STRING
#undef BINARY
#undef GROUP
#undef MEMO
#undef KEY
