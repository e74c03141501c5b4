// Each list that has a form, reached as a user reaches it, through the whole life of a record.
#include "dictionary/files/files.h"
#include "tests/shell/program.h"

namespace zam::test {
namespace {

using testing::Contains;
using testing::SizeIs;
using testing::StartsWith;

// From the menu to a list. The last step can be taken again once that list has closed.
struct Way {
    using Move = std::function<void(Screen&)>;

    // Extends a copy and leaves this Way as it is, so one beginning can serve several lists:
    // `customers` below is used as it stands and is also extended towards bill-to customers,
    // remarks and other codes.
    Way then(Move move) const {
        Way longer = *this;
        longer.moves.push_back(std::move(move));
        return longer;
    }

    // The button is captured by value because the move runs long after this call, when the test
    // walks the way.
    Way press(const std::string& button) const {
        return then([=](Screen& screen) { screen.press(button); });
    }

    // Ends inside the open form of the new record, unsaved, so what follows acts on that form. A
    // Way in the table cannot end here, since filling a form again opens no list.
    Way add(const Entries& entries = {}) const {
        return press("Insert").then([=](Screen& screen) { screen.fill(entries); });
    }

    // Emptying the entry and pressing F2 are one move, so that the test can repeat the look-up
    // whole when it is the last step.
    Way look_up(const std::string& entry) const {
        return then([=](Screen& screen) { screen.fill(entry, ""), screen.keys("F2"); });
    }

    std::vector<Move> moves;
};

Way from(const Texts& menu) {
    return Way().then([=](Screen& screen) { screen.menu(menu); });
}

Way from(const std::string& area, const std::string& task) { return from(Texts{"File", area, task}); }

// The rows fill these fields by position. A row that stops after `change` gets empty entries, so
// Insert is pressed and nothing typed; std::nullopt, as for Accesses, means that Insert is not
// pressed at all.
struct ListCase {
    std::string title;
    Way way;
    // The entry that is changed, and its new value, which shows in the list.
    std::pair<std::string, std::string> change;
    // What a new record needs. A list that takes none starts with one.
    std::optional<Entries> insert = Entries{};
    // The button that leads on to the form, where the list opens another list.
    std::string detour = {};
};

std::vector<ListCase> lists() {
    const Way accounts = from("G/L Menu", "G/L Accounts");
    const Way categories = from("G/L Menu", "Categories");
    const Way batch = from("G/L Menu", "G/L Batch Transactions");
    const Way customers = from("A/R Menu", "Customers");
    const Way bill_to = customers.add().look_up("Bill to");
    // C2, because the fixture has already stored a customer C1.
    const Way remarks = customers.add({{"Code", "C2"}}).press("Remarks");
    const Way invoices = from("A/R Menu", "A/R Invoices");
    const Way vendors = from("A/P Menu", "Vendors");
    const Way orders = from("Order Entry", "Order Entry");
    // OK on a new order brings up its lines. They are closed and opened again with Change, because
    // that step can be repeated from Current Orders and OK on a closed form cannot.
    const Way lines = orders.add({{"Cus #", "C1"}}).press("OK").press("Close").press("Change");
    const Way history = lines.add().press("OK").press("Close").press("History");
    const Way employees = from("Payroll", "Employees");
    const Way deductions = employees.add({{"Code", "E1"}}).press("Deductions");
    const Way checks = from("Payroll", "Payroll Entry");
    const Entries code = {{"Code", "A"}};
    // clang-format off
    return {
        {"G/L Accounts", accounts, {"Description", "Cash"}, {{{"Account #", "1000"}, {"Category:", "10000"}}}},
        {"Transactions", accounts.add({{"Account #", "1000"}}).press("History"), {"Description", "Rent"}},
        {"Profit Centers", from("G/L Menu", "Profit Centers"), {"Description", "North"}, code},
        {"Categories", categories, {"Description", "Assets"}, {{{"Level 1", "1"}}}},
        {"Account Types", categories.add().look_up("Type"), {"Descr.", "Current"}, code},
        {"G/L Transactions", batch, {"Debit", "12.50"}, {{{"G/L #", "1000"}}}},
        {"G/L Source Codes", batch.add().look_up("Source"), {"Description", "Sales"}, code},

        {"Customers", customers, {"Name", "Acme"}, {{{"Code", "A"}, {"Bill to", "B1"}}}},
        {"Bill to Customers", bill_to, {"Name", "Acme"}, code},
        {"Terms", bill_to.add().look_up("Terms"), {"Descr.", "Net 60"}, {{{"Code", "A"}, {"Descr.", "Net 30"}}}},
        {"Other Codes", customers.add().look_up("Oth"), {"Descr.", "French"}, code},
        {"Remarks", remarks, {"Description", "Called"}, {{{"Type", "TEL"}}}},
        {"Remark Types", remarks.add().look_up("Type"), {"Descr.", "Phone"}, {{{"Type", "TEL"}}}},
        {"Sales Reps", from("A/R Menu", "Sales Reps"), {"Name", "Ann"}, code},
        {"Ship Via Codes", from("A/R Menu", "Ship Via Codes"), {"Description", "Air"}, code},
        {"Territories", from("A/R Menu", "Territories"), {"Description", "West"}, code},
        {"A/R Invoices", invoices, {"Amount", "12.50"}, {{{"Trx #", "I1"}}}},
        {"A/R Apply", invoices.add({{"Trx #", "I1"}}).press("Apply"), {"Amount", "12.50"}, {{{"G/L #", "1000"}}}},
        {"Cash Receipts", from("A/R Menu", "Cash Receipts"), {"Amount", "12.50"}, {{{"Check #", "77"}}}},

        {"Vendors", vendors, {"Name", "Bolt"}, code},
        {"Vendor Types", vendors.add().look_up("Type:"), {"Descr.", "Parts"}, {{{"Type", "P"}}}},

        {"Inventory Items", from("Order Entry", "Inventory Items"), {"Description", "Nut"}, {{{"Code", "A"}, {"Description", "?"}}}},
        {"Current Orders", orders, {"P.O. #", "PO7"}, {{{"Cus #", "C1"}}}, "Header"},
        {"Order Detail Lines", lines, {"Description", "Nut"}, code},
        {"History Sales", history, {"Invcode:", "NUT"}, {{{"Ordnumb:", "000009"}}}},

        {"Employees", employees, {"Name", "Ann"}, code},
        {"Deductions for Employee", deductions, {"Dedamnt:", "12.50"}, {{{"Dedcode:", "FED"}}}},
        {"Deductions", deductions.add().look_up("Dedcode:"), {"Deddesc:", "Federal"}, {{{"Dedcode:", "FED"}}}},
        {"Payroll Entries", checks, {"Emp #", "E2"}, {{{"Emp #", "E1"}}}},
        {"Pay Hours", checks.add().press("Hours"), {"Hours", "7.50"}, code},

        {"Users", from("System Settings", "Users"), {"Full Name", "Ann Lee"}, {{{"ID", "ANN"}, {"Level", "5"}}}},
        {"Modules", from("System Settings", "Modules"), {"Description", "Ledger"}, {{{"Character", "G"}}}},
        {"Accesses", from("System Settings", "Access Levels"), {"Description", "Rights"}, std::nullopt},
        {"Help Topics", from({"Help", "Contents"}), {"Descr.", "Start here"}, {{{"Name", "A"}}}},
    };
    // clang-format on
}

class EveryList : public Program, public testing::WithParamInterface<ListCase> {
protected:
    // `list` has its initializer, so it is set before this body runs. The list of customers itself
    // goes without C1: the test finds its record again with End, and a row sorted after it would
    // be opened instead.
    EveryList() {
        // An order needs a customer.
        if (list.title == "Customers") return;
        create({RECCUSHD});
        station.sql("INSERT INTO recfiles_reccushd (cuscode) VALUES ('C1')");
    }

    // For Current Orders, whose detour is Header, Change brings up the order's lines and Header
    // then the form. Without a detour Change alone opens the form.
    void open_form() {
        press("Change");
        if (!list.detour.empty()) press(list.detour);
    }

    // With a detour, the list in between is still open behind the form and has to be closed too.
    // That holds after Insert as well as after Change.
    void leave_form(const std::string& button) {
        press(button);
        if (!list.detour.empty()) press("Close");
    }

    // What each entry of the form shows.
    Texts values() const {
        Texts values;
        for (const std::string& entry : entries()) values.push_back(value(entry));
        return values;
    }

    const ListCase& list = GetParam();
};

TEST_P(EveryList, TakesARecordThroughInsertChangeReopenAndDelete) {
    const auto& [entry, text] = list.change;
    start_program();
    for (const Way::Move& move : list.way.moves) move(*this);
    ASSERT_EQ(title(), list.title);
    // A list that takes no insert starts with one record, which this test deletes. Taking its
    // other rows as none makes both later checks fit: one row now, none at the end.
    const Rows others = list.insert ? rows() : Rows();

    if (list.insert) {
        press("Insert");
        fill(*list.insert);
        leave_form("OK");
    }
    ASSERT_EQ(title(), list.title);
    ASSERT_THAT(rows(), SizeIs(others.size() + 1));

    open_form();
    for (const auto& [name, typed] : list.insert.value_or(Entries())) EXPECT_EQ(value(name), typed);
    fill(entry, text);
    // Read after the change but before OK, while the form is still there to be read.
    const Texts saved = values();
    leave_form("OK");
    ASSERT_EQ(title(), list.title);
    EXPECT_THAT(highlighted(), Contains(text));

    const Rows before = rows();
    press("Close");
    // Closing the list uncovers the window it was opened from, so the last move alone leads back:
    // the menu for G/L Accounts, the Remarks button for Remarks.
    list.way.moves.back()(*this);
    ASSERT_EQ(rows(), before);
    keys("End");
    open_form();
    EXPECT_EQ(values(), saved);
    leave_form("Cancel");

    press("Delete");
    EXPECT_THAT(title(), StartsWith("Delete"));
    press("OK");
    ASSERT_EQ(title(), list.title);
    EXPECT_EQ(rows(), others);
}

// GoogleTest takes no spaces or slashes in a test name and wants no name twice, so a title is cut
// to its letters: G/L Accounts becomes GLAccounts. The letter is unsigned because std::isalpha is
// undefined for negative values.
std::string name_of(const testing::TestParamInfo<ListCase>& info) {
    std::string name = info.param.title;
    std::erase_if(name, [](unsigned char letter) { return !std::isalpha(letter); });
    return name;
}

void PrintTo(const ListCase& list, std::ostream* out) { *out << list.title; }

INSTANTIATE_TEST_SUITE_P(, EveryList, testing::ValuesIn(lists()), name_of);

}  // namespace
}  // namespace zam::test
