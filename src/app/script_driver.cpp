/*
 * Drives the program's window from text commands and prints what the window then shows. Each input
 * line goes from run to execute, which converts it from UTF-8 to CP1252, splits it into words and
 * picks the command; print converts back on the way out. Most commands need the App that "start"
 * creates, so needApp stands between the few that work without it and the rest. A failed command
 * prints an error line and the script goes on. closedPrinted_ ends the script: once "closed" has
 * been printed, execute accepts no further line.
 */
#include "app/script_driver.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/app.h"
#include "app/context_values.h"
#include "app/startup.h"
#include "platform/text.h"
#include "platform/words.h"

namespace q::app {

using platform::cp1252ToUtf8;
using platform::utf8ToCp1252;

ScriptDriver::ScriptDriver(std::filesystem::path dir, std::ostream& out, Subsystems subsystems)
    : dir_(std::move(dir)), out_(out), subsystems_(std::move(subsystems)) {}

// Defined here, where App is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
ScriptDriver::~ScriptDriver() = default;

std::vector<std::string> ScriptDriver::splitWords(const std::string& line) {
    return platform::splitQuotedWords(line, "\"");
}

// Keeps each printed value on one line and inside its tab-separated field. The backslash is
// doubled so that a typed backslash followed by "n" (printed with two backslashes) stays distinct
// from a real line feed (printed with one).
std::string ScriptDriver::escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

void ScriptDriver::print(const std::string& line) { out_ << cp1252ToUtf8(line) << '\n'; }

void ScriptDriver::error(const std::string& text) { out_ << "error: " << text << '\n'; }

int ScriptDriver::run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        // getline leaves the CR of a CR LF line end in place; it would otherwise become part of
        // the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!execute(line)) break;
    }
    out_.flush();
    // The status is 0 even when commands failed; failures show only as "error:" lines in the
    // output.
    return 0;
}

// Lets scripts name a numbered label by its number alone: "12" becomes "Label12", while "View01"
// is no number and stays as it is.
std::string ScriptDriver::controlName(const std::string& word) const {
    long number = 0;
    if (platform::parseInt(word, number)) return "Label" + word;
    return word;
}

// Prints the error itself, so the caller has only to give up on the command.
bool ScriptDriver::needApp() {
    if (app_) return true;
    error("the program has not been started (use: start ARG...)");
    return false;
}

void ScriptDriver::start(const std::vector<std::string>& arguments) {
    if (app_) {
        error("already started");
        return;
    }
    // The lock is taken before the App exists. If it is refused, app_ stays empty and
    // closedPrinted_ makes the next call of execute return false, which ends the script.
    if (!lock_.acquire()) {
        print("message: Quandrel is already running !!!");
        print("closed");
        closedPrinted_ = true;
        return;
    }
    app_ = std::make_unique<App>(Services{dialogs_, clipboard_, clock_, processes_, http_}, arguments, dir_,
                                 subsystems_);
    // The window is wired and endProcess is set before startUp runs, so both are in place for
    // whatever the start-up does.
    wireWindow(*app_, subsystems_);
    // An abort ends the process at once: what was printed goes out first, "closed" with it when
    // the window closed on the way.
    app_->svc.endProcess = [this] {
        if (app_->win.closed() && !closedPrinted_) print("closed");
        // std::_Exit runs no destructors and need not flush streams, so buffered output would be
        // lost without this flush.
        out_.flush();
        std::_Exit(0);
    };
    startUp(*app_);
}

// Holds one click at a time: a second "after" replaces a click still pending. The hook stays
// installed after the click has been made, and duringLongWait then returns at once.
void ScriptDriver::scheduleClick(std::chrono::milliseconds delay, const std::string& name) {
    scheduled_ = ScheduledClick{delay, name, std::nullopt};
    app_->win.setRepaintHook([this] { duringLongWait(); });
}

// Long work repaints the window again and again while busy: the scheduled click counts its
// delay from the first of these repaints.
void ScriptDriver::duringLongWait() {
    if (!scheduled_) return;
    // A repaint while the window is idle clears the start time, so the delay has to pass within
    // one busy stretch and is not added up over several.
    if (!app_->win.busy()) {
        scheduled_->waitStarted.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!scheduled_->waitStarted) scheduled_->waitStarted = now;
    // The click comes with the first repaint at or after the delay, not at an exact time. With a
    // delay of 500 ms and repaints 0, 200, 400 and 600 ms into the wait, it is made at 600.
    if (now - *scheduled_->waitStarted < scheduled_->delay) return;
    // The name is copied because the reset destroys it. The reset comes before the click so that a
    // repaint caused by the click finds nothing scheduled and cannot click a second time.
    const std::string name = scheduled_->name;
    scheduled_.reset();
    if (!app_->win.click(name)) error("no control " + name);
}

// Returns false only when the window has closed; unknown commands and wrong arguments print an
// error and return true.
bool ScriptDriver::execute(const std::string& rawLine) {
    if (closedPrinted_) return false;
    const std::string line = utf8ToCp1252(rawLine);
    const auto words = splitWords(line);
    if (words.empty() || words[0].starts_with("#")) return true;
    const std::string& command = words[0];
    // A missing word reads as an empty string, so the branches below can ask for any argument
    // without checking the count first.
    const auto arg = [&](std::size_t i) { return i < words.size() ? words[i] : std::string(); };
    // On a word that is no number the value keeps what the caller put in, and the result is false.
    const auto number = [&](std::size_t i, int& value) {
        long parsed = 0;
        if (!platform::parseInt(arg(i), parsed)) return false;
        value = static_cast<int>(parsed);
        return true;
    };

    // "start", "answer" and "messages" come before the needApp test, so a script can queue answers
    // for dialogs that appear during the start and can read messages without an App.
    if (command == "start") {
        start({words.begin() + 1, words.end()});
    } else if (command == "answer") {
        std::string answer;
        // Joins the words with single blanks, so an answer needs no quotes unless it holds several
        // blanks in a row.
        for (std::size_t i = 1; i < words.size(); ++i) answer += (i > 1 ? " " : "") + words[i];
        dialogs_.queueAnswer(answer);
    } else if (command == "messages") {
        for (const auto& shown : dialogs_.takeShown()) print(escape(shown));
    } else if (!needApp()) {
        // needApp has already printed the error; true lets the script continue with its next line.
        return true;
    } else if (command == "click") {
        if (!app_->win.click(controlName(arg(1)))) error("no control " + arg(1));
    } else if (command == "after") {
        int delay = 0;
        // Exactly four words are accepted, as in "after 500 click 12"; a delay of 0 is allowed and
        // clicks at the first busy repaint.
        if (!number(1, delay) || delay < 0 || arg(2) != "click" || words.size() != 4)
            error("usage: after MS click NAME");
        else
            scheduleClick(std::chrono::milliseconds(delay), controlName(arg(3)));
    } else if (command == "dblclick") {
        int row = 0;
        // The row may be left out and is then 0; a row that is given but is no number is an error
        // and nothing is clicked.
        if (words.size() > 2 && !number(2, row)) error("bad row " + arg(2));
        else if (!app_->win.doubleClick(controlName(arg(1)), row)) error("cannot double click " + arg(1));
    } else if (command == "select") {
        std::vector<int> rows;
        for (std::size_t i = 2; i < words.size(); ++i) {
            int row = 0;
            // A word that is no number is passed on as row -1 instead of ending the command;
            // giving no row word at all is an error.
            if (!number(i, row)) rows.push_back(-1);
            else rows.push_back(row);
        }
        if (rows.empty() || !app_->win.selectRows(controlName(arg(1)), rows)) error("cannot select in " + arg(1));
    } else if (command == "type") {
        if (!app_->win.typeText(controlName(arg(1)), arg(2))) error("cannot type into " + arg(1));
    } else if (command == "edit") {
        int row = 0;
        if (!number(2, row) || !app_->win.editRow(controlName(arg(1)), row, arg(3))) error("cannot edit in " + arg(1));
    } else if (command == "mark") {
        if (!app_->win.markText(controlName(arg(1)), arg(2))) error("cannot mark in " + arg(1));
    } else if (command == "pick") {
        int item = 0;
        if (!number(2, item) || !app_->win.pickItem(controlName(arg(1)), item)) error("cannot pick in " + arg(1));
    } else if (command == "check") {
        // Anything but "on" or "off" is refused before the window is touched, so a typing error
        // cannot uncheck a control.
        if ((arg(2) != "on" && arg(2) != "off") || !app_->win.setChecked(controlName(arg(1)), arg(2) == "on"))
            error("cannot check " + arg(1));
    } else if (command == "header") {
        int column = 0;
        if (!number(2, column) || !app_->win.clickHeader(controlName(arg(1)), column))
            error("no header " + arg(2) + " in " + arg(1));
    } else if (command == "tick") {
        if (!app_->win.tick(controlName(arg(1)))) error("no timer " + arg(1));
    } else if (command == "hover") {
        if (!app_->win.hover(words.size() > 1 ? controlName(arg(1)) : std::string())) error("no control " + arg(1));
    } else if (command == "close") {
        app_->win.close();
    } else if (command == "get") {
        get(controlName(arg(1)));
    } else if (command == "rows") {
        printRows(controlName(arg(1)));
    } else if (command == "items") {
        printItems(controlName(arg(1)));
    } else if (command == "lines") {
        printLines(controlName(arg(1)));
    } else if (command == "tree") {
        printTree(controlName(arg(1)));
    } else if (command == "chart") {
        printChart(controlName(arg(1)));
    } else if (command == "ctx") {
        if (auto value = contextValue(*app_, arg(1))) print(arg(1) + "=" + escape(*value));
        else error("no run-context value " + arg(1));
    } else if (command == "clipboard") {
        print(escape(clipboard_.text()));
    } else {
        error("unknown command " + command);
    }

    // Any command may have closed the window, so the test follows all of them. app_ is still empty
    // here when "answer" or "messages" ran before "start", or when the lock was refused.
    if (app_ && app_->win.closed()) {
        print("closed");
        closedPrinted_ = true;
        return false;
    }
    return true;
}

// Prints the control's state as one line of key=value pairs. "checked" is added just for check
// boxes and radio buttons, and "value" just for spin buttons.
void ScriptDriver::get(const std::string& name) {
    const ui::Control* c = app_->win.find(name);
    if (!c) return error("no control " + name);
    std::ostringstream line;
    line << name << " kind=" << ui::kindName(c->kind) << " visible=" << c->visible << " enabled=" << c->enabled
         << " caption=\"" << escape(c->caption) << "\" hint=\"" << escape(c->hint)
         << "\" colour=" << ui::colourName(c->colour) << " tag=" << c->tag;
    if (c->kind == ui::Kind::CheckBox || c->kind == ui::Kind::RadioButton) line << " checked=" << c->checked;
    if (c->kind == ui::Kind::SpinButton) line << " value=" << c->value;
    print(line.str());
}

// Prints one line per row: index, image, caption and sub-items, separated by tabs. A selected row
// has "*" directly before its index, so row 2 with image 5 starts with "*2", then "5".
void ScriptDriver::printRows(const std::string& name) {
    const ui::Control* c = app_->win.find(name);
    if (!c) return error("no control " + name);
    for (std::size_t i = 0; i < c->rows.size(); ++i) {
        const ui::ListRow& row = c->rows[i];
        std::string line = (row.selected ? "*" : "") + std::to_string(i) + "\t" + std::to_string(row.image) + "\t" +
                           escape(row.caption);
        for (const auto& sub : row.subItems) line += "\t" + escape(sub);
        print(line);
    }
}

void ScriptDriver::printItems(const std::string& name) {
    const ui::Control* c = app_->win.find(name);
    if (!c) return error("no control " + name);
    for (const auto& item : c->items) print(escape(item));
}

void ScriptDriver::printLines(const std::string& name) {
    const ui::Control* c = app_->win.find(name);
    if (!c) return error("no control " + name);
    for (const auto& textLine : c->lines) print(escape(textLine));
}

// Walks the tree by flat node index. The first field is the node's level, not its index, with "*"
// before it on the selected node; a script can rebuild the nesting from the levels.
void ScriptDriver::printTree(const std::string& name) {
    ui::Control* c = app_->win.find(name);
    if (!c) return error("no control " + name);
    const int count = ui::treeNodeCount(c->nodes);
    for (int i = 0; i < count; ++i) {
        const ui::TreeNode* node = ui::treeNodeAt(c->nodes, i);
        print((i == c->selectedNode ? "*" : "") + std::to_string(ui::treeNodeLevel(c->nodes, i)) + "\t" +
              std::to_string(node->image) + "\t" + escape(node->text));
    }
}

// Prints the title even when no series is active. A series line starts with "series", its point
// lines with an empty field, so the two can be told apart.
void ScriptDriver::printChart(const std::string& name) {
    const ui::Control* c = app_->win.find(name);
    if (!c) return error("no control " + name);
    print("title\t" + escape(c->caption));
    for (const auto& series : c->series) {
        if (!series.active) continue;
        print(std::string("series\t") + escape(series.title) + "\t" + (series.bars ? "bars" : "lines"));
        for (const auto& point : series.points) {
            // The stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
            std::ostringstream value;
            value << point.value;
            print("\t" + escape(point.label) + "\t" + value.str() + "\t" + ui::colourName(point.colour));
        }
    }
}

}  // namespace q::app
