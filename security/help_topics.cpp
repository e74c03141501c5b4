/*
 * Lists the help topics and opens a form to add, change or delete one. The form's Next and Prev
 * buttons save the topic on screen and load its neighbour, with no return to the list. List and
 * buttons both follow the order of KEY1.
 */
#include "security/procedures.h"

namespace zam {
namespace {

// Saves the topic being changed and turns to its neighbour.
Control turn_button(std::string text, Error (*read)(File&)) {
    const Condition read_neighbour = [read] {
        // Sets the reading sequence to the current record in KEY1 order, so that the step starts
        // from the topic on screen and not from where an earlier read ended.
        rt_reset_to_position(H10::KEY1, rt_position(SYSHLP40), From::neighbour);
        return found(read(SYSHLP40));
    };
    return button(std::move(text), [read_neighbour] {
        // The help text is selected only if save_and_move_on succeeds; otherwise this step leaves
        // the selection alone.
        if (save_and_move_on(read_neighbour)) rt_select_control(H10::HLPDATA);
    });
}

void HLPEDT() {
    update_form({
        .name = "Hlpedt",
        .caption = "Help Topic",
        .place = {.width = 280, .height = 170},
        .file = SYSHLP40,
        .title_key = H10::PRCNAME,
        .unique_keys = {{H10::KEY1, "H10:KEY1"}},
        .controls = {
            entry("Name", H10::PRCNAME, "s13")
                .hint("Procedure Name")
                .then(entry("Page #", H10::PRCPAGE, "N_3").hint("Page #"))
                .at(4, 4),
            entry("Descr.", H10::PRCDESC, "s30").hint("Description").at(4, 18),
            memo(H10::HLPDATA).hint("Help Data").fills().at(4, 34),
            turn_button("&Next", rt_next_record).key(KeyCode::page_down).hint("Next Topic (PgDn)").at(200, 4),
            turn_button("&Prev", rt_previous_record).key(KeyCode::page_up).hint("Previous Topic (PgUp)").at(200, 18),
            ok_button().at(240, 4),
            cancel_button().at(240, 18),
        },
    });
}

}  // namespace

// The help texts, which the users write themselves.
void HLPLST() {
    // Level 9 has the fewest rights, so the levels given here open inserting and changing to
    // everybody, while removing takes level 4 or a smaller number.
    browse({
        .name = "Hlplst",
        .title = "Help Topics",
        .place = {10, 10, 420, 150},
        .orders = {{H10::KEY1}},
        .columns = {
            {"Name", H10::PRCNAME, 52, "s13"},
            {"Description", H10::PRCDESC, 120, "s30"},
            {"Page#", H10::PRCPAGE, 22, "N_3", Align::right},
            {"Notes", H10::HLPDATA, 200, "s255"},
        },
        .levels = {.insert = 9, .remove = 4, .change = 9},
        .update = HLPEDT,
        .hides_select = true,
    });
}

}  // namespace zam
