// Message boxes.
#pragma once

#include <string>
#include <vector>

#include "runtime/basics.h"

namespace zam {

enum class Answer { none = 0, ok = 1, yes = 2, no = 4, retry = 16, cancel = 64 };
enum class MessageIcon { information, exclamation };

struct Message {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::information;
    std::vector<Answer> buttons = {Answer::ok};
    Answer default_button = Answer::ok;
};

// The calling thread waits for the answer. Esc answers Cancel, or else No, or else OK.
ZAM_API Answer rt_message(const Message& message);
// Whether the program is ending without asking, as on a shutdown: from then on each message is answered at once, as Esc
// answers it, and one on the screen is answered so.
ZAM_API bool rt_ending_without_asking();

}  // namespace zam
