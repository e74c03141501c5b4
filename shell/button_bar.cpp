// The button bar: the work areas in its first column, and the tasks of the chosen one in its second.
#include "shell/modules.h"
#include "shell/work_areas.h"

namespace zam {
namespace {

constexpr int rows = 10;

Control bar_button(int column, int row, const std::string& hint, const Icon& icon, Step on_press) {
    return icon_button(hint, icon, std::move(on_press)).size(24, 20).at(1 + column * 24, 1 + row * 20);
}

// "Not Available" keeps the bar waiting; real work gets a thread of its own.
Step performing(void (*procedure)()) {
    if (procedure == UNAVAL) return UNAVAL;
    return [procedure] { start_procedure(procedure); };
}

// The ten tasks on its buttons.
std::vector<Task> bar_tasks(const WorkArea& area) {
    std::vector<Task> tasks = area.tasks;
    std::erase_if(tasks, [](const Task& task) { return task.text.empty(); });
    for (Task& task : tasks) task.icon.color = area.icon.color;
    tasks.resize(rows, {.hint = "Not Available", .icon = Icon{"slash-circle", 0xA0A6AD}});
    return tasks;
}

Controls bar_buttons(int& chosen) {
    const std::vector<WorkArea> areas = work_areas();
    Controls buttons;
    for (int area = 0; area < std::ssize(areas); ++area) {
        buttons.push_back(bar_button(0, area, areas[area].hint, areas[area].icon, [&chosen, area] { chosen = area; }));
    }
    buttons.push_back(bar_button(0, rows - 2, "Help Topics", Icon{"question-circle-fill", 0x2B7BBA}, performing(HLPLST)));
    buttons.push_back(bar_button(0, rows - 1, "Quit", Icon{"power", 0xC0392B}, exit_if_confirmed));

    for (int area = 0; area < std::ssize(areas); ++area) {
        for (int row = 0; const Task& task : bar_tasks(areas[area])) {
            buttons.push_back(bar_button(1, row++, task.hint, task.icon, performing(task.procedure)));
            buttons.back().visible_if([&chosen, area] { return chosen == area; });
        }
    }
    return buttons;
}

}  // namespace

void BUTTONS() {
    int chosen = 0;
    run_window({}, {.kind = WindowKind::bar, .title = "Controls", .place = {0, 0, 49, 201}, .controls = bar_buttons(chosen)});
    bar_switch = false;
}

}  // namespace zam
