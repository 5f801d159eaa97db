/*
 * Sorts a list by turning each row's cell into a text key and comparing the keys with a collation
 * of its own. The rows are moved out, sorted with their keys and put back without a selection. The
 * direction of the last sort is kept in the profile state, and together with the list's sort
 * column it decides whether a click reverses the order.
 */
#include "profiles/list_sort.h"

#include <algorithm>

#include "app/app.h"
#include "app/bars.h"
#include "platform/text.h"
#include "profiles/profile_state.h"

namespace q::profiles {

namespace {

bool isDateText(const std::string& key) {
    return key.size() >= 8 && key[2] == '.' && key[5] == '.';
}

// Text order becomes date order once the year leads: "24.12.23 08:15" turns into "231224 08:15"
// and "24.12.23" into "231224". Other texts pass unchanged.
std::string yearFirst(const std::string& key) {
    if (key.size() == 14 && isDateText(key) && key[11] == ':')
        return key.substr(6, 2) + key.substr(3, 2) + key.substr(0, 2) + key.substr(8);
    if (key.size() == 8 && isDateText(key)) return key.substr(6, 2) + key.substr(3, 2) + key.substr(0, 2);
    return key;
}

bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// The offsets keep the classes apart: blanks and controls end at 32, punctuation lies between 73
// and 167, digits start at 248, letters at 397 and other bytes at 628. Setting bit 0x20 gives both
// cases of a letter the same weight.
int primaryWeight(unsigned char c) {
    if (c <= ' ') return c;
    if (isDigit(c)) return 200 + c;
    if (isLetter(c)) return 300 + (c | 0x20);
    if (c < 0x80) return 40 + c;
    return 500 + c;
}

}  // namespace

std::string sortKey(const ui::Control& list, const ui::ListRow& row, int column) {
    std::string key;
    if (column == 0)
        key = row.caption;
    else if (static_cast<std::size_t>(column - 1) < row.subItems.size())
        key = row.subItems[column - 1];
    key = yearFirst(key);
    const bool rightAligned = static_cast<std::size_t>(column) < list.columns.size() &&
                              list.columns[column].align == ui::Align::Right;
    return rightAligned ? platform::padLeft(key, 20) : key;
}

bool collatesBefore(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int wa = primaryWeight(static_cast<unsigned char>(a[i]));
        const int wb = primaryWeight(static_cast<unsigned char>(b[i]));
        if (wa != wb) return wa < wb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Weights and lengths are equal here, so a difference can only be one of case, and the
    // lower-case text goes first.
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return (a[i] | 0x20) == a[i] && isLetter(static_cast<unsigned char>(a[i]));
    return false;
}

void sortListByColumn(app::App& app, ui::Control& list, int column) {
    app.win.setBusy(true);
    const bool descending = list.sortColumn == column && !profiles::profileState(app).lastSortDescending;
    std::vector<std::pair<std::string, ui::ListRow>> keyed;
    keyed.reserve(list.rows.size());
    // std::move is only a cast here; the row is moved inside emplace_back, after sortKey has read
    // it.
    for (ui::ListRow& row : list.rows) keyed.emplace_back(sortKey(list, row, column), std::move(row));
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& x, const auto& y) {
        // Swapping the arguments, instead of reversing the result, keeps rows with equal keys in
        // their previous order in both directions.
        return descending ? collatesBefore(y.first, x.first) : collatesBefore(x.first, y.first);
    });
    const std::size_t subItems = list.columns.empty() ? 0 : list.columns.size() - 1;
    list.editRows().clear();
    for (auto& [key, row] : keyed) {
        if (row.subItems.size() > subItems) row.subItems.resize(subItems);
        row.selected = false;
        list.rows.push_back(std::move(row));
    }
    list.setSort(column, descending);
    profiles::profileState(app).lastSortDescending = descending;
    // No row is selected any more, so these buttons turn gray but keep their caption and hint.
    for (int number : {111, 121, 131}) {
        const ui::Control& button = app.win.at(app::barButtonName(number));
        const std::string caption = button.caption, hint = button.hint;
        app::setBarButton(app, number, caption, hint, ui::Colour::Gray);
    }
    app.win.setBusy(false);
}

}  // namespace q::profiles
