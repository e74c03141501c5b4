/*
 * Gives each test a small shop to work on: two files with a few records, a list of the items and a
 * form for one of them. The constructor fills item_list and item_form with plain settings, which a
 * test may change before it opens a window, since they are read only when the window's lambda
 * runs. The list reaches the form through item_list.update, and open_form() goes the same way
 * without the list.
 */
#include "tests/kinds/shop.h"

#include <sqlite3.h>

#include <cerrno>

namespace zam::test {
namespace {

void maker_list() {
    browse({.name = "makers",
            .title = "Makers",
            .orders = {{makers.by_code}},
            .columns = {{"Code", makers.code, 20, "s2"}, {"Name", makers.name, 80, "s20"}}});
}

Browse plain_item_list() {
    return {.name = "items",
            .title = "Items",
            .place = {0, 0, 300, 120},
            .orders = {{items.by_code, "Code"},
                       {items.by_name, "Name"},
                       {items.by_maker, "Maker"},
                       {items.by_date, "Date"}},
            .look_ups = {{items.maker, makers.by_code}},
            .columns = {{"Code", items.code, 30, "n_4"},
                        {"Name", items.name, 80, "s20"},
                        {"Maker", makers.name, 60, "s20"},
                        {"Since", items.since, 50, "d1"}},
            .levels = {.insert = 1, .remove = 0, .change = 5}};
}

UpdateForm plain_item_form() {
    return {.name = "item",
            .caption = "Item",
            .file = items,
            .title_key = items.code,
            .unique_keys = {{items.by_code, "Item Code"}, {items.by_barcode, "Bar Code"}},
            .controls = {
                entry("&Code", items.code, "n_4").required().at(4, 4),
                entry("&Name", items.name, "s20").hint("What it is called").at(4, 18),
                look_up("&Maker", items.maker, "s2", {maker_list, makers.by_code, makers.name}).at(4, 32),
                entry("Barcode", items.barcode, "s8").at(4, 46), option("Unit", items.unit, {"Each", "Box"}).at(4, 60),
                entry("Price", items.price, "n7.2").at(4, 74), date_entry("Since", items.since).at(4, 88),
                memo(items.notes).hint("Notes").at(4, 102), ok_button().at(200, 4), cancel_button().at(200, 18)}};
}

}  // namespace

Shop::Shop() : item_list(plain_item_list()), item_form(plain_item_form()) {
    item_list.update = [this] { update_form(item_form); };
    create({items, makers});
    // Code, name and date each put the three in another order: Saw, Axe, Nail by code; Axe, Nail,
    // Saw by name; Nail, Saw, Axe by date.
    station.sql(
        "INSERT INTO shop_makers (code, name) VALUES ('A', 'Alder'), ('B', 'Birch');"
        "INSERT INTO shop_items (code, name, maker, since) VALUES"
        " ('0100', 'Saw', 'B', 70848), ('0200', 'Axe', 'A', 70849), ('0300', 'Nail', 'B', 70847)");
}

void Shop::open_list(Request request) {
    open([this] { browse(item_list); }, request);
}

void Shop::open_form(Request request) {
    open([this, request] {
        const OpenFiles files{items};
        // A new item starts from this cleared record; for any other request the first item is then
        // fetched.
        items.RECORD.clear();
        if (request != Request::insert) fetch_first(items);
        call(item_list.update, request);
    });
}

void Shop::stock_up(int count) {
    // The old items go first, as codes are unique. Makers go round with i % 3: item 1 gets B, item
    // 2 gets C and item 3 gets A. The constructor adds no maker C, so a look-up from item 2 finds
    // none.
    station.sql("DELETE FROM shop_items; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT " +
                std::to_string(count) +
                ") INSERT INTO shop_items (code, name, maker, price)"
                " SELECT printf('%04d', i), 'Item', char(65 + i % 3), i FROM n");
}

void Shop::fail(Io operation, int result, int system_error) {
    // Takes the place of what an earlier call set. Operations of other kinds get SQLITE_OK.
    disk.before = [=](Io io) {
        if (io != operation) return SQLITE_OK;
        errno = system_error;
        return result;
    };
}

void Shop::break_reading() { fail(Io::first_lock, SQLITE_IOERR); }

}  // namespace zam::test
