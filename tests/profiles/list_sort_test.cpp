/*
 * Checks how list rows get their order, from the text key derived from one cell, through the
 * pairwise comparison of keys, to whole sorts on lists built in memory and header clicks sent to
 * the driver. The in-memory lists come from listWith and are read back through column, so a test
 * compares plain string vectors. Sorting takes the app as well as the list because the direction
 * of the last sort outlives a single list. The order of the calls inside a test therefore decides
 * what the next sort must give.
 */
#include "profiles/list_sort.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/test_support.h"

namespace q::profiles {

using test::Headless;
using test::TempDir;

namespace {

// Needs at least one cell per row, since cells[0] is read unchecked. More cells than the two
// columns are allowed; the toggle test uses a third one. The image number 7 is a marker that shows
// whether a sort carries it along with the row.
ui::Control listWith(std::vector<std::vector<std::string>> rows, ui::Align secondAlign = ui::Align::Left) {
    ui::Control list;
    list.kind = ui::Kind::ListView;
    list.columns = {{"Name"}, {"Value", 50, secondAlign}};
    for (auto& cells : rows) {
        ui::ListRow row{cells[0], 7};
        row.subItems.assign(cells.begin() + 1, cells.end());
        list.rows.push_back(row);
    }
    return list;
}

// Index 0 is the caption and index n is sub-item n - 1. A row too short for the index makes at()
// throw instead of passing unnoticed.
std::vector<std::string> column(const ui::Control& list, int index) {
    std::vector<std::string> out;
    for (const auto& row : list.rows)
        out.push_back(index == 0 ? row.caption : row.subItems.at(static_cast<std::size_t>(index - 1)));
    return out;
}

}  // namespace

TEST(ListSort, Keys) {
    const ui::Control left = listWith({});
    const ui::Control right = listWith({}, ui::Align::Right);
    const ui::ListRow row{"caption", 0, {"05.03.24 09:07", "x"}};
    EXPECT_EQ(sortKey(left, row, 0), "caption");
    // Day.month.year becomes year, month, day, so comparing keys as text also compares them in
    // time.
    EXPECT_EQ(sortKey(left, row, 1), "240305 09:07");
    // A column the row has no cell for gives an empty key, not an error.
    EXPECT_EQ(sortKey(left, row, 5), "");
    EXPECT_EQ(sortKey(left, ui::ListRow{"31.12.99"}, 0), "991231");
    EXPECT_EQ(sortKey(left, ui::ListRow{"31.12.999"}, 0), "31.12.999");  // neither date form
    // A right-aligned cell is padded on the left to 20 characters, here 18 blanks and two digits.
    // Blanks collate before digits, so "9" comes before "10" without parsing numbers.
    EXPECT_EQ(sortKey(right, ui::ListRow{"", 0, {"42"}}, 1), std::string(18, ' ') + "42");
}

TEST(ListSort, Collation) {
    // Blanks and punctuation come before digits, digits before letters. Case only breaks ties: "a"
    // precedes "A", yet "A" precedes "apple" and "apple" precedes "B", which plain byte order
    // would not give.
    const std::vector<std::string> ordered = {" x", "-x", "0", "9", "a", "A", "apple", "B", "b1", "zebra"};
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_TRUE(collatesBefore(ordered[i], ordered[i + 1])) << ordered[i] << " < " << ordered[i + 1];
        EXPECT_FALSE(collatesBefore(ordered[i + 1], ordered[i])) << ordered[i + 1] << " !< " << ordered[i];
    }
    // Equal texts must not precede each other, as a standard sort needs a strict ordering.
    EXPECT_FALSE(collatesBefore("same", "same"));
}

TEST(ListSort, ClickingAColumnAgainTogglesTheDirection) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    app::App& app = *program.app;
    ui::Control list =
        listWith({{"b", "10", "drop"}, {"c", "9", "drop"}, {"a", "100", "drop"}}, ui::Align::Right);
    // The selection and the maroon label are set up beforehand so that the sort has something to
    // reset.
    list.rows[1].selected = true;
    app.win.at("Label131").colour = ui::Colour::Maroon;

    sortListByColumn(app, list, 1);
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{"9", "10", "100"}));  // by size: right-aligned
    EXPECT_EQ(list.rows[0].subItems.size(), 1u);  // sub-items beyond the columns are dropped
    EXPECT_EQ(list.rows[0].image, 7);
    EXPECT_TRUE(list.selectedRows().empty());
    EXPECT_EQ(app.win.at("Label131").colour, ui::Colour::Gray);
    sortListByColumn(app, list, 1);
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{"100", "10", "9"}));
    sortListByColumn(app, list, 1);
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{"9", "10", "100"}));
    // A different column starts ascending again and does not continue the toggling of column 1.
    sortListByColumn(app, list, 0);
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(list.sortDescending);
    EXPECT_EQ(list.sortColumn, 0);

    // The direction of the last sort is one memory for all lists.
    ui::Control other = listWith({{"x"}, {"y"}});
    sortListByColumn(app, other, 0);
    sortListByColumn(app, other, 0);
    EXPECT_EQ(column(other, 0), (std::vector<std::string>{"y", "x"}));
    // This list was itself last sorted ascending on column 0, so a memory per list would now give
    // c, b, a.
    sortListByColumn(app, list, 0);  // right after a descending sort: ascending
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ListSort, DatesSortByYearFirst) {
    TempDir dir;
    Headless program(dir.path(), {"/SapTarn"});
    // The keys are 240201, 231231 and 240115. Sorted as plain text, "01.02.24" would wrongly come
    // first.
    ui::Control list = listWith({{"r1", "01.02.24"}, {"r2", "31.12.23"}, {"r3", "15.01.24"}});
    sortListByColumn(*program.app, list, 1);
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{"31.12.23", "15.01.24", "01.02.24"}));
}

TEST(ListSort, CatalogueHeaderThroughTheDriver) {
    TempDir dir;
    // Hosts run opposite to the file names, so a sort by name cannot be mistaken for one by host.
    for (const auto& [name, host] : std::vector<std::pair<std::string, std::string>>{
             {"B.P00", "hostB"}, {"A.P00", "hostC"}, {"C.P00", "hostA"}})
        dir.writeLines(name, {"Hostname...: " + host});
    const std::string out = test::runDriver(dir.path(),
                                            "start /SapTarn\nclick menu1\nclick menu2\n"
                                            "header View01 1\nrows View01\n"
                                            "header View01 1\nrows View01\n"
                                            "header View01 1\nrows View01\n");
    // The leading index is the position after sorting, so it counts 0, 1, 2 in both directions.
    const auto row = [](int index, const std::string& name, const std::string& host) {
        return std::to_string(index) + "\t3\t" + name + "\t" + host + std::string(10, '\t') + "\n";
    };
    const std::string ascending =
        row(0, "C.P00", "hostA") + row(1, "B.P00", "hostB") + row(2, "A.P00", "hostC");
    const std::string descending =
        row(0, "A.P00", "hostC") + row(1, "B.P00", "hostB") + row(2, "C.P00", "hostA");
    EXPECT_EQ(out, ascending + descending + ascending);
}

}  // namespace q::profiles
