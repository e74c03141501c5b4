/*
 * Makes sure that the file's one record exists and is in the buffer, then runs the update form on
 * it as a change. The caller's request is completed only if the form's was.
 */
#include "dictionary/kinds/settings_form.h"

#include "dictionary/services/records.h"
#include "dictionary/services/warnings.h"

namespace zam {

void settings_form(const UpdateForm& declaration) {
    Service service;
    const OpenFiles open{declaration.file};
    if (!attempt([&] { fetch_settings(declaration.file); })) return;
    if (call([&] { update_form(declaration); }, Request::change)) service.complete();
}

void fetch_settings(File& file) {
    if (fetch_first(file)) return;
    std::optional<Transaction> own;
    // A transaction that the caller has already begun is used as it is, and left for the caller to
    // commit.
    if (!rt_in_transaction()) own.emplace();
    // Another station may have made it since the first look.
    if (!fetch_first(file)) must(rt_add_record(file));
    if (own) own->commit();
}

}  // namespace zam
