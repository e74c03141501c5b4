/*
 * Shows the jobs whose CURSTAT is "A", under two sort orders, and names no update procedure.
 */
#include "receivables/procedures.h"

namespace zam {

// The distribution line form's look-up.
void JOBLST1() {
    using enum Tab;
    // The range compares JOB::CURSTAT with this one-character value, so a job with another status
    // does not appear in either order.
    const String active{1, "A"};
    browse({
        .name = "Joblst1",
        .title = "Current Jobs",
        .place = {1, 0, 254, 140},
        .orders = {{JOB::KEY1, "Job #"}, {JOB::KEY2, "Name"}},
        .range = {{JOB::CURSTAT, active}},
        .columns = {
            {"Code", JOB::JOBCODE, 24, "s6"},
            {"Name", JOB::JOBNAME, 120, "s30"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
        .texts = unmarked_prompts,
        .tab_order = {search, list, sort},
        .hides_select = true,
    });
}

}  // namespace zam
