#pragma once
// User actions on the headless program as assertion results, so that a step which cannot be done
// stops the test where it is called: ASSERT_TRUE(clicked(program, "Label211")). [[nodiscard]] makes
// a step whose result nobody checks a build error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "ui/control.h"

namespace q::test {

// "caption colour" of a bar button, e.g. "Exec maroon".
inline std::string bar(Headless& program, int number) {
    const ui::Control& button = program.control("Label" + std::to_string(number));
    return button.caption + " " + ui::colourName(button.colour);
}

[[nodiscard]] inline testing::AssertionResult clicked(Headless& program, const std::string& name) {
    if (program.app->win.click(name)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "cannot click " << name;
}

[[nodiscard]] inline testing::AssertionResult selected(Headless& program, const std::string& list,
                                                       const std::vector<int>& rows) {
    if (program.app->win.selectRows(list, rows)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "cannot select " << testing::PrintToString(rows) << " in " << list;
}

[[nodiscard]] inline testing::AssertionResult typed(Headless& program, const std::string& name,
                                                    const std::string& text) {
    if (program.app->win.typeText(name, text)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "cannot type into " << name;
}

}  // namespace q::test
