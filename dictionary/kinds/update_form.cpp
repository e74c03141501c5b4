/*
 * Runs a form that adds, changes or deletes the record in the file's buffer, as the service's
 * request says. Form takes a snapshot of the record when constructed, and completing the window
 * writes through the guarded functions, again if the user wants a retry. A copy of everything
 * editable, taken after on_open, shows whether closing would lose work. The innermost form of each
 * thread is registered, so that save_and_move_on can find it without being handed it.
 */
#include "dictionary/kinds/update_form.h"

#include <map>
#include <optional>
#include <utility>

#include "dictionary/services/access_levels.h"
#include "dictionary/services/warnings.h"
#include "runtime/threads/threads.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

class Form;

// Of each thread, the innermost.
std::map<int, Form*> current_forms;

// Asked before each attempt to write, because another user may have signed in while the form was
// open.
bool may_write() {
    return attempt([] {
        if (!RequiredLevel::met()) throw Refusal("Access Denied", "The user who is now signed in may not do this.");
    });
}

class Form {
public:
    explicit Form(const UpdateForm& declaration)
        : form_(declaration), snapshot_(snapshot()), outer_(std::exchange(current_forms[rt_thread()], this)) {}

    ~Form() {
        // Gives the thread back to the form that opened this one; the outermost form removes the
        // entry.
        current_forms[rt_thread()] = outer_;
        if (!outer_) current_forms.erase(rt_thread());
    }

    void run() {
        Files files = form_.files;
        files.emplace_back(form_.file);
        add_files_of(form_.controls, files);
        const OpenFiles open(files);
        if (!attempt([&] { run_step(form_.on_open); })) return;
        // Taken after on_open, so that defaults set there do not count as the user's changes.
        untouched_ = everything_editable();

        WindowDeclaration window{.title = title(),
                                 .place = form_.place,
                                 .controls = form_.controls,
                                 .on_refresh = form_.on_refresh,
                                 .on_completed = [this] { complete(); },
                                 .on_close = [this] { return may_close(); }};
        if (form_.clock) add_clock(window);
        run_window(form_.name, std::move(window));
    }

    bool save_and_move_on(const Condition& read) {
        if (service_.request() != Request::change || !rt_accept_all() || !may_write()) return false;
        if (guarded_update(snapshot_, form_.on_write) != Written::yes) return false;
        run_step(form_.on_saved);
        // The old snapshot no longer matches what was just stored, and a second save would be
        // refused against it.
        take_up_current_record();
        KeptRecords saved(form_.file);
        // If read finds a record, the form moves to it; if not, the saved record comes back.
        // Either way the answer is true, because the save succeeded.
        if (read()) saved.release();
        saved.restore();
        take_up_current_record();
        return true;
    }

private:
    bool editing() const { return service_.request() == Request::insert || service_.request() == Request::change; }

    // A change with the caption "Customer" and a title key of 0100 gives "Change Customer
    // (0100)"; an insert gives "Add Customer  (New)".
    std::string title() const {
        const std::string title = action_word(service_.request()) + ' ' + form_.caption;
        if (form_.caption.empty()) return title;
        if (service_.request() == Request::insert) return title + "  (New)";
        return form_.title_key ? title + "  (" + form_.title_key->text() + ")" : title;
    }

    Snapshot snapshot() const { return Snapshot(form_.file, form_.written_elsewhere); }

    void take_up_current_record() {
        snapshot_ = snapshot();
        run_step(form_.on_open);
        untouched_ = everything_editable();
        rt_set_title(title());
    }

    // The record, and the locals that the user can change.
    std::string everything_editable() const {
        std::string bytes = form_.file.RECORD.bytes();
        for_each_control(form_.controls, [&](const ControlTraits& control) {
            // Controls that only show a value, or that have their own on_refresh, are left out: a
            // change in them is not the user's work.
            const bool shown_only = control.kind == ControlTraits::Kind::string || control.read_only;
            if (control.variable && !shown_only && !control.on_refresh) bytes += control.variable->bytes();
        });
        return bytes;
    }

    bool unsaved() const {
        if (form_.has_more_to_lose && form_.has_more_to_lose()) return true;
        // Text still being typed has not reached its variable, so comparing bytes alone would miss
        // it.
        return everything_editable() != untouched_ || rt_typing_pending();
    }

    bool may_close() {
        if (!editing() || !unsaved()) return true;
        const Answer answer = STANDARDWARNING(Warning::save_changes);
        // Completing closes the window itself once the write succeeds, so Yes also answers false
        // below; only No lets this close go ahead.
        if (answer == Answer::yes) complete();
        if (answer == Answer::cancel) rt_select_control();
        return answer == Answer::no;
    }

    void complete() {
        // A delete skips the checks, so a record with entries that would not pass can still be
        // removed.
        if (editing() && !rt_accept_all()) return;
        Answer again = Answer::yes;
        while (again == Answer::yes) again = write();
        if (again == Answer::cancel) return rt_select_control();
        rt_close_window();
        // A user who gives up after a failed write also gets here, with the window closed but
        // nothing saved, hence the test.
        if (service_.completed()) run_step(form_.on_saved);
    }

    // Whether to try again: No leaves the form, Cancel stays in it.
    Answer write() {
        if (!may_write()) return Answer::cancel;
        switch (service_.request()) {
            // No retry question for an insert: a failed one leaves the user in the form, entries
            // intact.
            case Request::insert: return after(guarded_add(form_.file, form_.unique_keys, form_.on_write), {});
            case Request::change: return after(guarded_update(snapshot_, form_.on_write), Warning::retry_update);
            case Request::remove: return after(guarded_delete(snapshot_, form_.on_write), Warning::retry_delete);
            default: return Answer::cancel;
        }
    }

    Answer after(Written outcome, std::optional<Warning> question) {
        if (outcome != Written::yes) {
            // Only `failed` is worth another try; a refused record would be refused again until
            // the user changes it.
            return outcome == Written::failed && question ? STANDARDWARNING(*question) : Answer::cancel;
        }
        service_.complete();
        // No ends the retry loop and lets the window close.
        return Answer::no;
    }

    Service service_;
    // Must stay declared before snapshot_, whose initializer reads it.
    const UpdateForm& form_;
    Snapshot snapshot_;
    std::string untouched_;
    Form* outer_;
};

}  // namespace

void update_form(const UpdateForm& declaration) { Form(declaration).run(); }

std::string action_word(Request request) {
    switch (request) {
        case Request::insert: return "Add";
        case Request::change: return "Change";
        case Request::remove: return "Delete";
        default: return "";
    }
}

// Needs an open form on the calling thread; without one, at() throws std::out_of_range.
bool save_and_move_on(const Condition& read) { return current_forms.at(rt_thread())->save_and_move_on(read); }

}  // namespace zam
