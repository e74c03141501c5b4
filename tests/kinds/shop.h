// A small shop to try the kinds on: its files, a list and a form, which each test may alter before it opens them.
#pragma once

#include "tests/screen/screen.h"
#include "tests/support/disk.h"

namespace zam::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Items : File {
    Items() : File("ITEMS", "Shop") {}
    String code{RECORD, "CODE", 4};
    String name{RECORD, "NAME", 20};
    String maker{RECORD, "MAKER", 2};
    String barcode{RECORD, "BARCODE", 8};
    String unit{RECORD, "UNIT", 1};
    Real price{RECORD, "PRICE"};
    Long since{RECORD, "SINCE"};
    String notes{RECORD, "NOTES", 40, Type::Memo};
    Key by_code{RECORD, "KEY1", unique, {code}};
    Key by_name{RECORD, "KEY2", duplicates, {name}};
    Key by_maker{RECORD, "KEY3", duplicates, {maker, name}};
    Key by_date{RECORD, "KEY4", duplicates, {since}};
    Key by_barcode{RECORD, "KEY5", unique | optional, {barcode}};
};
inline Items items;

struct Makers : File {
    Makers() : File("MAKERS", "Shop") {}
    String code{RECORD, "CODE", 2};
    String name{RECORD, "NAME", 20};
    Key by_code{RECORD, "KEY1", unique, {code}};
};
inline Makers makers;

class Shop : public AtTheScreen {
protected:
    // Three items, of two makers.
    Shop();

    void open_list(Request request = Request::none);
    // The form alone, on the first item or on a new one.
    void open_form(Request request = Request::change);
    // Items 0001 and so on, in place of the three.
    void stock_up(int count);
    Row stored(const std::string& column) { return station.column("SELECT " + column + " FROM shop_items"); }
    std::string highlighted_code() const { return highlighted().empty() ? "" : highlighted().front(); }

    // From now on every such operation of the disk has this result.
    void fail(Io operation, int result, int system_error = 0);
    void break_reading();
    void repair() { disk.before = nullptr; }

    Disk disk;
    Browse item_list;
    UpdateForm item_form;
};

}  // namespace zam::test
