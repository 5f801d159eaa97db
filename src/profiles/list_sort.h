#pragma once
// The column sort of every list in the program: a click on a column header orders the rows by
// that column, ascending, and descending when the same column is clicked again right after.
#include <string>

#include "ui/control.h"

namespace q::app {
class App;
}

namespace q::profiles {

// The text a row sorts by in a column: dates "DD.MM.YY" (with " hh:mm") turned year first, and
// the text of a right-aligned column padded on the left to 20 characters so numbers sort by size.
std::string sortKey(const ui::Control& list, const ui::ListRow& row, int column);

// Collation order: blanks, punctuation, digits, letters (without regard to case, lower case first
// between otherwise equal texts), then the other bytes.
bool collatesBefore(const std::string& a, const std::string& b);

// Handler of a header click on any list; the rows keep their symbol, caption and as many
// sub-items as the list has further columns.
void sortListByColumn(app::App& app, ui::Control& list, int column);

}  // namespace q::profiles
