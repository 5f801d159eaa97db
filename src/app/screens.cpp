#include "app/screens.h"

#include "app/app.h"
#include "app/bars.h"

namespace q::app {

std::string productLine() { return std::string("Quandrel ") + kVersion + " / " + kBuildDate + " - profiles and sensors for your monitor"; }

void showStatus(App& app, const std::string& text, ui::Colour colour) {
    for (const char* name : {"Status00", "Status01", "Status02"}) {
        ui::Control& line = app.win.at(name);
        line.caption = text;
        line.colour = colour;
        line.dirty = true;
    }
}

void resetHighlights(App& app) {
    if (app.win.busy()) return;
    for (int bar = 1; bar <= 2; ++bar)
        for (int position = 1; position <= 5; ++position) {
            ui::Control& button = app.win.at(barButtonName(bar * 100 + position * 10 + 1));
            if (button.colour == ui::Colour::Black) button.colour = ui::Colour::Maroon;
            button.raisedFrame = false;
            button.sunkenFrame = false;
            button.dirty = true;
        }
    showStatus(app, productLine(), ui::Colour::Maroon);
}

}  // namespace q::app
