/*
 * Turns a numbered warning and the caller's texts into a message box and acts on the answer.
 * wording_of picks the row and message_of sets the texts and the last error into it.
 * STANDARDWARNING shows the result at once, while a Refusal carries the finished message up to
 * attempt, which shows it. The rows are found by the enum's numbers, so a new warning needs the
 * same place in both.
 */
#include "dictionary/services/warnings.h"

#include <array>
#include <optional>

#include "runtime/threads/threads.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

using enum Answer;

// {1}, {2} and {3} stand for the caller's texts, {error} for the last error. Any other brace does not compile.
class Template {
public:
    // Runs at compile time, where reaching the throw is a compile error. message_of relies on this
    // check: it looks for a closing brace and turns the digit into an index without testing
    // either.
    consteval Template(const char* text) : text_(text) {
        for (std::string_view rest = text; !rest.empty();) {
            const std::size_t open = rest.find('{');
            if (open == rest.npos) break;
            const std::size_t close = rest.find('}', open);
            // An unclosed brace makes the name run to the end of the text, which matches none of
            // the four, so close is a real position when the prefix is removed. In "{1}has" open
            // is 0 and close 2, which gives 3 characters.
            const std::string_view name = rest.substr(open, close == rest.npos ? close : close - open + 1);
            if (name != "{1}" && name != "{2}" && name != "{3}" && name != "{error}") {
                throw "a warning text with a brace that is not {1}, {2}, {3} or {error}";
            }
            rest.remove_prefix(close + 1);
        }
    }
    operator std::string_view() const { return text_; }

private:
    const char* text_;
};

struct Wording {
    const char* caption;
    Template text;
    // If set, any answer but yes ends the program with this text; a row whose sole button is OK
    // has no yes to give.
    const char* end_text = nullptr;
    std::vector<Answer> buttons = {ok};
    Answer default_button = ok;
    MessageIcon icon = MessageIcon::information;
};

constexpr MessageIcon exclamation = MessageIcon::exclamation;

// In the order of their numbers.
const std::array<Wording, 31> wordings = {{
    {"Invalid File", "Error: ({error}) accessing {1}.  Press OK to end this application.", "Invalid File!"},
    {"Invalid Key",
     "{1} key file is invalid.  Do you want to rebuild the key?",
     "Invalid Key!",
     {yes, no},
     yes,
     exclamation},
    {"Key Rebuild Error", "Error: ({error}) repairing key for {1}.  Press OK to end this application.",
     "Error Rebuilding Key!"},
    {"File Creation Error", "Error: ({error}) creating {1}.  Press OK to end this application.",
     "File Creation Error!"},
    {"File Creation Error", "Error: ({error}) opening created file:{1}.  Press OK to end this application.",
     "File Creation Error!"},
    {"Procedure not defined", "The Procedure {1}has not been defined."},
    {"Insert Aborted", "Unable to read keyed record.  Error: {error}.  Insert Aborted"},
    {"Range Error", "The value of {1} must be lower than {2}."},
    {"Range Error", "The value of {1} must be higher than {2}."},
    {"Range Error", "The value of {1} must be between {2} and {3}."},
    {"Field Contents Error", "The value for {1} must be found in the {2} file."},
    {"Referential Integrity Update Error",
     "This record is referenced from the file {1}.  Linking field(s) have been restricted from change and have been "
     "reset to original values."},
    {"Referential Integrity Delete Error",
     "This record is referenced from the file {1}.  This record cannot be deleted while these references exist."},
    {"Record Insert Error", "An error was experienced during the update of record.  Error: {error}."},
    {"Update Operation Error",
     "An error ({error}) was experienced when attempting to update a record from the file.  Probable Cause: {1}."},
    {"Record Update Error",
     "An error was experienced changing this record.  Do you want to try to save again?",
     nullptr,
     {yes, no, cancel},
     cancel},
    {"Delete Operation Error",
     "An error ({error}) was experienced when attempting to delete a record from the file {1}."},
    {"Record Update Error",
     "An error was experienced deleting this record.  Do you want to try to save again?",
     nullptr,
     {yes, no, cancel},
     cancel},
    {"Invalid Request",
     "This procedure was called to insert a record, however inserts are not allowed for this procedure.  Press OK to "
     "return to the calling procedure"},
    {"Invalid Request",
     "This procedure was called to change a record, however changes are not allowed for this procedure.  Press OK to "
     "return to the calling procedure"},
    {"Invalid Request",
     "This procedure was called to delete a record, however deletions are not allowed for this procedure.  Press OK to "
     "return to the calling procedure"},
    {"File Creation Not Allowed",
     "The File {1}was not found, and creation of the file is not allowed.  Press OK to end this application.",
     "File Creation Error!"},
    {"Update Cancelled",
     "Do you want to save the changes to this record?",
     nullptr,
     {yes, no, cancel},
     no,
     exclamation},
    {"Duplicate Key Error", "Adding this record creates a duplicate entry for the key:{1}"},
    {"Auto Increment Error",
     "Attempts to automatically number this record have failed.  Error: {error}.",
     nullptr,
     {retry, cancel},
     cancel},
    {"File Load Error", "{1} File Load Error.  Error: {error}."},
    {"Cancel Request", "Are you certain you want to stop loading {1}?", nullptr, {ok, cancel}, cancel, exclamation},
    {"File Load Error", "{1} File Load Error.  The file you've requested contains no text."},
    {"Beginning of File Error",
     "The beginning of the viewed file was encountered.  Do you want to start again from the end of the file?",
     nullptr,
     {yes, no},
     yes,
     exclamation},
    {"File Access Error", "File ({1}) could not be opened.  Error: {error}."},
    {"Process DELETE Error", "An error was experienced when deleting a record from the {2} file.  Error: {error}"},
}};

// Replaces the search_wrapped row when the first text is "Down"; the row in the table asks about
// the beginning of the file.
const Wording end_of_file = {
    "End of File Error",
    "The end of the viewed file was encountered.  Do you want to start again from the beginning?",
    nullptr,
    {yes, no},
    yes,
    exclamation};
// The first text is the word "Put" that selects this wording, so the file's name comes second, as
// {2}.
const Wording put_failed = {"Process PUT Error",
                            "An error was experienced when making changes to the {2} file.  Error: {error}"};

// The numbers start at 1 and the rows at 0: duplicate_key is 24 and finds row 23. Two warnings
// have a second wording, chosen by the first text before the table is read.
const Wording& wording_of(Warning warning, std::string_view text1) {
    if (warning == Warning::search_wrapped && rt_clip(text1) == "Down") return end_of_file;
    if (warning == Warning::process_failed && rt_clip(text1) == "Put") return put_failed;
    return wordings.at(static_cast<int>(warning) - 1);
}

// Cuts the wording into pieces, each a placeholder or the plain text up to the next brace: "File
// (", "{1}", ") could not be opened.  Error: " and so on. Inserted texts are not searched again,
// so a brace in a file name stays as it is.
Message message_of(Warning warning, const std::array<std::string_view, 3>& texts) {
    const Wording& wording = wording_of(warning, texts[0]);
    std::string text;
    for (std::string_view rest = std::string_view(wording.text); !rest.empty();) {
        // Must not be 0, or the loop would not end: a placeholder has its closing brace, and plain
        // text has at least one character before the next opening one. With no further brace find
        // gives npos, and min takes the rest.
        const std::size_t length = rest.starts_with('{') ? rest.find('}') + 1 : std::min(rest.find('{'), rest.size());
        const std::string_view piece = rest.substr(0, length);
        if (piece == "{error}") {
            text += rt_error_text().substr(0, 150);
        } else {
            // For {2}, '2' - '1' is 1, the index of the second text. A text that the caller left
            // out is empty and leaves nothing in its place.
            text += piece.starts_with('{') ? rt_clip(texts[piece[1] - '1']) : std::string(piece);
        }
        rest.remove_prefix(length);
    }
    return {wording.caption, text, wording.icon, wording.buttons, wording.default_button};
}

}  // namespace

Answer STANDARDWARNING(Warning warning, std::string_view text1, std::string_view text2, std::string_view text3,
                       std::string_view) {
    if (warning < Warning::invalid_file || warning > Warning::process_failed) return none;
    const Answer answer = rt_message(message_of(warning, {text1, text2, text3}));
    const char* end_text = wording_of(warning, text1).end_text;
    // invalid_key is the one row with both a Yes button and an end text: Yes returns to the
    // caller, No ends the program.
    if (end_text && answer != yes) rt_halt_with_message(end_text);
    return answer;
}

// The message is finished here, at the throw, so it keeps the last error as it stood then,
// whatever happens before the box is shown.
Refusal::Refusal(Warning warning, std::string_view text1, std::string_view text2, std::string_view text3)
    : message(message_of(warning, {text1, text2, text3})) {}

Refusal::Refusal(std::string caption, std::string text) : message{std::move(caption), std::move(text), exclamation} {}

// Answers true if the step returns normally. Exceptions of other types pass through to the caller.
bool attempt(const Step& step) {
    // Shown after the catch block, in which a thread must not wait.
    Message message;
    try {
        step();
        return true;
    } catch (const Refusal& refusal) {
        // Copied, because the refusal may be gone once the catch block ends.
        message = refusal.message;
    } catch (const FileError& error) {
        message =
            message_of(Warning::load_failed, {error.fault.file.empty() ? "Data" : std::string_view(error.fault.file)});
    }
    rt_message(message);
    return false;
}

}  // namespace zam
