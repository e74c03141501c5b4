// Private to the run time: drop lists as a screen reader sees them.
#pragma once

namespace zam {

// Left to itself, Qt calls a drop list by its current choice, which does not say what the choice is about.
void name_drop_lists_by_their_prompts();

}  // namespace zam
