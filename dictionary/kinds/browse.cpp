/*
 * Shows the records of one file in a list window and lets the user page, sort, search, insert,
 * change, delete or select them, as a Browse declaration prescribes. The Pager reads the records
 * and keeps the current page and highlight, while the ListBox holds a copy of them for the screen.
 * Handlers that touch the pager run through paging, which brings that copy up to date afterwards.
 * Records travel through the file's own buffer: the highlighted one is fetched there before an
 * update form, an extra button or the caller uses it.
 */
#include "dictionary/kinds/browse.h"

#include <algorithm>

#include "dictionary/kinds/locating.h"
#include "dictionary/kinds/paging.h"
#include "runtime/values/ini.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

Align usual_alignment(const Picture& picture) { return picture.right_aligned() ? Align::right : Align::left; }

class Browser {
public:
    // The declaration needs at least one order, as at(0) throws without it. The first order's key
    // names the file for the whole browse, so the other orders must be keys of that same file.
    explicit Browser(const Browse& declaration)
        : browse_(declaration),
          file_(declaration.orders.at(0).key.file()),
          pager_(records(), [this] { return cells(); }) {}

    // The files stay open until this returns. The columns must be in the list before the saved
    // settings are restored, because the saved format is applied to them; the settings are written
    // back once run_window returns.
    void run() {
        const OpenFiles open(files());
        levels_ = ACCLEV(browse_.name, browse_.title, browse_.levels);
        set_up_list();
        restore_settings();

        WindowDeclaration window{.title = browse_.title,
                                 .place = browse_.place,
                                 .controls = controls(),
                                 .on_open = paging([this] { open_list(); }),
                                 .on_focus = paging([this] { refresh_in_place(); })};
        if (browse_.clock) add_clock(window);
        run_window(browse_.name, std::move(window));
        save_settings();
    }

private:
    bool selecting() const { return service_.request() == Request::select; }
    // Only the first order's name is looked at, so the orders should be either all named or all
    // unnamed.
    bool has_search() const { return !browse_.orders.front().name.empty(); }
    bool has_rows() const { return !pager_.rows().empty(); }
    const SortOrder& order() const { return browse_.orders[order_]; }
    RecordSet records() const { return RecordSet(order().key, browse_.range, browse_.filter, browse_.only); }

    Files files() const {
        Files files = browse_.files;
        files.emplace_back(file_);
        for (const Link& link : browse_.look_ups) files.emplace_back(link.key.file());
        add_files_of(browse_.extras, files);
        return files;
    }

    Pager::Cells cells() const {
        // The look-ups are read first, because a column may show a field of a looked-up file or
        // work out its value from one.
        fetch_all(browse_.look_ups);
        Pager::Cells cells;
        for (const auto& [heading, field, value] : browse_.columns) {
            const std::string text = field ? heading.picture.format(*field) : heading.picture.format(value());
            cells.push_back(heading.picture.shows_number() ? rt_trim(text) : text);
        }
        return cells;
    }

    void restore_settings() {
        // The setting counts from 1, so a stored 3 gives index 2. A missing number becomes 1, and
        // max turns 0 or less into 1, so both give the first order.
        const int sort = rt_get_ini_number(browse_.name, "Sort", ININAM.text(), std::ssize(browse_.orders)).value_or(1);
        set_order(std::max(sort, 1) - 1);
        list_.widen_columns = !apply_list_format(rt_get_ini(browse_.name, "List", ININAM.text()), list_.columns);
    }

    void save_settings() const {
        rt_put_ini(browse_.name, {{"List", list_format(list_.columns)}, {"Sort", std::to_string(order_ + 1)}},
                   ININAM.text(), "The list's columns and sort order");
    }

    // Keeps three things in step: the index, the number shown by the drop list (index 1 shows as
    // 2) and the pager's record set. It reads no page; the caller has to refresh or move the pager
    // afterwards.
    void set_order(std::size_t index) {
        order_ = index;
        order_number_ = static_cast<double>(index + 1);
        pager_.set_records(records());
    }

    // A step that moves through the records, after which the list shows the new page.
    Step paging(Step step) {
        // The step is moved into the returned function, which is run later and perhaps many times.
        // The page size is passed on first, so that the step reads as many rows as the list now
        // has room for.
        return [this, step = std::move(step)] {
            pager_.set_page_size(list_.page_size);
            step();
            list_.rows.clear();
            for (const Pager::Row& row : pager_.rows()) list_.rows.push_back(row.cells);
            list_.row = pager_.highlight();
            list_.thumb = pager_.thumb();
        };
    }

    void set_up_list() {
        for (const Column& column : browse_.columns) list_.columns.push_back(column.heading);
        // The move is known only when the event comes, so the paging step is made and run on the
        // spot. That is also why capturing by reference is sound here.
        list_.on_move = [this](ListMove move) { paging([&] { pager_.move(move); })(); };
        list_.on_click = [this](int row, int) { paging([&] { pager_.set_highlight(row); })(); };
        list_.on_double_click = paging([this] { selecting() ? select() : update(Request::change, levels_.change); });
        list_.on_resize = paging([this] { refresh_in_place(); });
        list_.on_character = [this](const std::string& character) {
            if (has_search()) return rt_press_keys(search_text_, character);
            paging([&] { type_ahead(pager_, order(), character); })();
        };
    }

    Controls controls() {
        std::vector<Tab> order = browse_.tab_order;
        // Adds the tabs the declaration left out: an order of {search, list} continues with
        // insert, change, remove and so on. The loop relies on search being the last value of the
        // enum.
        for (int each = 0; each <= static_cast<int>(Tab::search); ++each) {
            if (std::ranges::count(order, Tab(each)) == 0) order.push_back(Tab(each));
        }
        Controls all;
        for (const Tab tab : order) {
            for (Control& control : controls_at(tab)) {
                // A hint for a tab goes to every control there, so one for the extras is given to
                // all of them, and one for the list replaces its standard text.
                all.push_back(browse_.hints.contains(tab) ? control.hint(browse_.hints.at(tab)) : control);
            }
        }
        return all;
    }

    Controls controls_at(Tab tab) {
        const BrowseTexts& texts = browse_.texts;
        switch (tab) {
            case Tab::list: return {list(list_).hint("Browsing Records").fills().at(4, list_top())};
            case Tab::insert:
                return {update_button(texts.insert, Request::insert, levels_.insert).key(KeyCode::insert).at(4, 4)};
            case Tab::change:
                return {update_button(texts.change, Request::change, levels_.change)
                            .key(KeyCode::ctrl_enter)
                            .as_default(!selecting())
                            .at(44, 4)};
            case Tab::remove:
                return {update_button(texts.remove, Request::remove, levels_.remove).key(KeyCode::remove).at(84, 4)};
            case Tab::select: return {select_button().at(124, 4)};
            case Tab::close: return {cancel_button(texts.close).at(164, 4)};
            case Tab::extras: return extras();
            case Tab::sort: return has_search() ? Controls{sort_list().at(4, 20)} : Controls{};
            case Tab::search: return has_search() ? Controls{search_entry().at(100, 20)} : Controls{};
        }
        return {};
    }

    // The list starts 16 below the lowest row of controls: at 20 with the buttons alone, at 36
    // with the search row, and at 56 if an extra button stands at y 40.
    int list_top() const {
        int last_row = has_search() ? 20 : 4;
        for (const Control& extra : browse_.extras) last_row = std::max(last_row, extra.traits().y);
        return last_row + 16;
    }

    Control update_button(const std::string& text, Request request, int level) {
        // Insert also works on an empty list; the other requests need a row to act on.
        return button(text, paging([=, this] { update(request, level); })).enabled_if([=, this] {
            return allowed(level) && (request == Request::insert || has_rows());
        });
    }

    Control select_button() {
        return button(browse_.texts.select, paging([this] { select(); }))
            .as_default(selecting())
            .enabled_if([this] { return selecting(); })
            .visible_if([this] { return selecting() || !browse_.hides_select; });
    }

    Control sort_list() {
        std::vector<std::string> names;
        for (const SortOrder& each : browse_.orders) names.push_back(each.name);
        return drop_list(browse_.texts.sort, order_number_, names).by_position().size(60).on_edit(paging([this] {
            change_order();
        }));
    }

    Control search_entry() {
        return entry(browse_.texts.search, search_text_, browse_.texts.search_picture)
            .size(60)
            .accepts_on_enter()
            .enabled_if([this] { return has_rows(); })
            .on_accept(paging([this] { find_text(); }));
    }

    Controls extras() {
        Controls all;
        for (const Control& extra : browse_.extras) {
            all.push_back(extra);
            // The copy's own step is replaced by one that wraps it. The wrapper refers to the step
            // in the declaration, which must therefore stay in place while the window is open.
            if (const Step& press = extra.traits().on_accept) {
                all.back().on_accept(paging([this, &press] { use_extra(press); }));
            }
        }
        return all;
    }

    void open_list() {
        rt_select_control(list_);
        const BusyCursor busy;
        // In select mode the buffer still holds what the caller put there, so nothing before this
        // may clear or overwrite it.
        selecting() ? locate_buffer(pager_) : pager_.move(ListMove::top);
        if (browse_.opens_in_search && has_rows()) rt_select_control(search_text_);
    }

    // The user may be on the way to a button, so no other record takes the place of a highlighted one that is gone.
    void refresh_in_place() {
        if (!pager_.refresh(Pager::Keep::row)) pager_.drop_highlight();
    }

    void change_order() {
        set_order(static_cast<std::size_t>(order_number_ - 1));
        rt_select_control(list_);
        const BusyCursor busy;
        pager_.refresh(Pager::Keep::top);
    }

    void find_text() {
        // When the user leaves the field for another control, the focus is theirs to place.
        if (rt_event() == Event::accepted) rt_select_control(list_);
        const BusyCursor busy;
        if (!search_text_.blank()) search(pager_, order(), browse_.columns, search_text_.text());
    }

    // If the highlighted record cannot be fetched, the window stays open with a refreshed list,
    // provided there were rows before or are now. Only a list that is empty both times completes
    // the request, with a cleared record.
    void select() {
        rt_select_control(list_);
        if (!pager_.fetch_highlighted()) {
            // A list without rows may only have been unreadable, which this reading then shows.
            const bool had_rows = has_rows();
            pager_.refresh(Pager::Keep::row);
            if (had_rows || has_rows()) return;
            file_.RECORD.clear();
        }
        service_.complete();
        rt_close_window();
    }

    void update(Request request, int level) {
        // A double click gets here without passing the button's enabled test, so the level is
        // checked again.
        if (!allowed(level)) return;
        rt_select_control(list_);
        if (request == Request::insert) {
            rt_forget_record(file_);
            file_.RECORD.clear();
            pager_.records().prime();
        } else if (!pager_.fetch_highlighted()) {
            return (void)pager_.refresh(Pager::Keep::row);
        }
        const RequiredLevel required(level);
        const bool written = browse_.update && call(browse_.update, request);
        if (written && request == Request::insert) {
            // Without a position for the new record, it is looked for by its key values, comparing
            // all components of the current order's key.
            if (!rt_position(file_)) return pager_.locate(order().key.components().size());
            // A new record may fall outside the range or the filter. It cannot be highlighted
            // then, and the list is only refreshed.
            if (pager_.records().contains()) return pager_.show(rt_position(file_));
        }
        pager_.refresh(Pager::Keep::top);
    }

    void use_extra(const Step& press) {
        // With nothing to fetch, the buffer is cleared, so that the extra step does not act on a
        // record left from earlier.
        if (!pager_.fetch_highlighted()) file_.RECORD.clear();
        press();
        pager_.refresh(Pager::Keep::top);
    }

    Service service_;
    const Browse& browse_;
    File& file_;
    std::size_t order_ = 0;
    Levels levels_;
    // Must stay below browse_ and order_: its initializer calls records(), which reads both, and
    // members are initialized in the order of their declaration.
    Pager pager_;
    ListBox list_;
    Long order_number_;  // counted from 1, as the drop list chooses
    String search_text_{60};
};

}  // namespace

// A column has either a field or a value function; cells() calls the function only when there is
// no field.
Column::Column(std::string header, const Variable& field, int width, Picture picture, std::optional<Align> align)
    : heading{std::move(header), width, picture, align.value_or(usual_alignment(picture))}, field(field) {}

Column::Column(std::string header, std::function<double()> value, int width, Picture picture)
    : heading{std::move(header), width, picture, usual_alignment(picture)}, value(std::move(value)) {}

void browse(const Browse& declaration) { Browser(declaration).run(); }

}  // namespace zam
