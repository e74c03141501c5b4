/*
 * Edits the single company settings record in a form that opens to insert it or to change it,
 * depending on whether a first record can be fetched. While the form is open, the file locations
 * live in strings of their own, which go back into MODPATH just before the write. After a save,
 * the company name and the switches are copied to the global title and an ini file. The name,
 * switches and locations take input only while the no-security user is signed in.
 */
#include <deque>

#include "security/procedures.h"

namespace zam {
namespace {

// The record keeps two file locations in each of its path fields.
class Locations {
public:
    // Bytes per location, which must match the "s15" of the entries below. Piece 0 starts at byte
    // 0 of MODPATH, piece 1 at 15, piece 2 at 30.
    static constexpr std::size_t width = 15;

    Locations() {
        const std::string_view all = SYS::MODPATH.bytes();
        // The pieces are cut in byte order, as index_of counts on. At the end substr gives what is
        // left, so an odd length makes a short last piece and no error.
        for (std::size_t at = 0; at < all.size(); at += width) halves_.emplace_back(width).set_bytes(all.substr(at, width));
    }

    // An index beyond the last piece makes at() throw std::out_of_range.
    String& first(const String& path) { return halves_.at(index_of(path)); }
    String& second(const String& path) { return halves_.at(index_of(path) + 1); }

    // Joins the pieces in the order they were cut, so each returns to its own offset. This needs
    // bytes() to give the full 15 for each piece, as a shorter one would shift all that follow.
    void pack() const {
        std::string all;
        for (const String& half : halves_) all += half.bytes();
        SYS::MODPATH.set_bytes(all);
    }

private:
    // A path field must lie inside MODPATH and start at a multiple of 15. One that starts 30 bytes
    // in has index 2, so first() gives piece 2 and second() piece 3.
    static std::size_t index_of(const String& path) { return (path.offset() - SYS::MODPATH.offset()) / width; }

    // A deque does not move its elements when one is added at the end, and none is added after
    // construction, so references from first() and second() hold as long as this object.
    std::deque<String> halves_;
};

// The controls are given this function and not its result, so each call goes by the user signed in
// at that moment.
bool unlocked() { return GLO::USRNAME == no_security_user(); }

Control yes_or_no(std::string prompt, String& field) {
    return option(std::move(prompt), field, {"Yes", "No"}).otherwise("No").enabled_if(unlocked);
}

Controls switches() {
    return {
        yes_or_no("&Share Files", SYS::LOGSWCH).hint("File Sharing Switch").at(4, 4),
        yes_or_no("A/&R", SYS::RECSWCH).hint("Accounts Receivable Switch").at(4, 18),
        yes_or_no("A/&P", SYS::PAYSWCH).hint("Accounts Payable Switch").at(4, 32),
        yes_or_no("&G/L", SYS::GENSWCH).hint("General Ledger Switch").at(4, 46),
        yes_or_no("&Checkbook", SYS::CHKSWCH).hint("Checkbook Switch").at(4, 60),
        yes_or_no("&Inventory", SYS::INVSWCH).hint("Inventory Switch").at(4, 74),
        yes_or_no("&Job Costing", SYS::JOBSWCH).hint("Job Costing Switch").at(4, 88),
        yes_or_no("P&ayroll", SYS::PRLSWCH).hint("Payroll Switch").at(4, 102),
    };
}

Control location(std::string prompt, String& half) { return entry(std::move(prompt), half, "s15").enabled_if(unlocked); }

// The entries work on the strings inside paths and not on the record, so paths must outlive the
// form.
Controls file_locations(Locations& paths) {
    return {
        location("Rec", paths.first(SYS::RECPATH)).hint("A/R File Location").at(4, 4),
        location("Pay", paths.first(SYS::PAYPATH)).hint("A/P File Location").at(4, 18),
        location("Gen", paths.first(SYS::GENPATH)).hint("G/L File Location").at(4, 32),
        location("Chk", paths.first(SYS::CHKPATH)).hint("Checkbook File Location").at(4, 46),
        location("Inv", paths.first(SYS::INVPATH)).hint("Inventory File Location").at(4, 60),
        location("Sys", paths.first(SYS::SYSPATH)).hint("System File Location").at(4, 74),
        location("Sls", paths.second(SYS::RECPATH)).hint("Sales File Location").at(100, 4),
        location("Pch", paths.second(SYS::PAYPATH)).hint("Purchasing File Location").at(100, 18),
        location("Ghs", paths.second(SYS::GENPATH)).hint("G/L History File Location").at(100, 32),
        location("Shs", paths.second(SYS::CHKPATH)).hint("Sales History File Location").at(100, 46),
        location("Phs", paths.second(SYS::INVPATH)).hint("Purchasing History File Location").at(100, 60),
        location("---", paths.second(SYS::SYSPATH)).hint("Other File Location").at(100, 74),
    };
}

// There is only ever one settings record.
void refuse_second_record() {
    // The fetch reads into the buffer that holds the new record's input, so kept has to be made
    // first. CMPEDT asks for an insert only after finding no record, so one found here was stored
    // since.
    const KeptRecords kept(SYSSTD40);
    if (fetch_first(SYSSTD40)) throw Refusal(Warning::duplicate_key, "Company Information");
}

void publish_settings() {
    // Only a stored "Y" counts as on; a blank or another letter goes out as "No".
    const auto word = [](const String& field) { return field == "Y" ? "Yes" : "No"; };
    GLO::STDTITL = SYS::STDTITL;
    const IniEntries copy = {
        {"SharedFiles", word(SYS::LOGSWCH)},
        {"CompanyName", SYS::STDTITL.text()},
        {"AR-Module", word(SYS::RECSWCH)},
        {"AP-Module", word(SYS::PAYSWCH)},
        {"GL-Module", word(SYS::GENSWCH)},
        {"CB-Mouule", word(SYS::CHKSWCH)},
        {"PR-Module", word(SYS::PRLSWCH)},
        {"IV-Module", word(SYS::INVSWCH)},
        {"JC-Module", word(SYS::JOBSWCH)},
    };
    rt_put_ini("SystemSettings", copy, ININAM.text(), "This workstation's copy of the system settings");
}

void STDEDT() {
    const bool adding = GLOBALREQUEST == Request::insert;
    // Cut from the record in the buffer, so on a change CMPEDT must have fetched it before. The
    // controls and before_write share this object until update_form returns.
    Locations paths;
    const Step before_write = [&] {
        // The refusal throws before pack(), so a refused insert leaves MODPATH as it was.
        if (adding) refuse_second_record();
        paths.pack();
    };
    update_form({
        .name = "stdedt",
        .caption = ":",
        .file = SYSSTD40,
        .title_key = SYS::STDTITL,
        // Every sign-in, on any station, notes who it was.
        .written_elsewhere = {SYS::USRNAME, SYS::ACCESS},
        .controls = {
            entry("&Company Name", SYS::STDTITL, "s40").size(220).enabled_if(unlocked).hint("Company Name").at(4, 4),
            group("Switches", switches()).at(4, 20),
            group("File Locations", file_locations(paths)).at(112, 20),
            shown("Access", GLO::ACCESS, "n2").at(8, 156),
            shown("File Access", GLO::FILEACC, "n4").at(52, 156),
            shown("User", GLO::USRNAME, "s20").at(116, 156),
            ok_button().at(228, 156),
            cancel_button().at(268, 156),
        },
        .on_write = before_write,
        .on_saved = publish_settings,
    });
}

}  // namespace

void CMPEDT() {
    const OpenFiles files{SYSSTD40};
    bool stored = false;
    // Finding no record and failing to read are kept apart: the first leaves stored false and
    // leads to an insert, the second opens no form. Otherwise a read error would pass for an empty
    // file.
    if (attempt([&] { stored = fetch_first(SYSSTD40); })) call(STDEDT, stored ? Request::change : Request::insert);
}

}  // namespace zam
