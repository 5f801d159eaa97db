/*
 * Fills and switches the notes view that shares Panel01 with the profile list. Showing it swaps
 * the catalogue for the notes and relabels bar 1; closing it hides the panel again. No language
 * flag is stored: the caption of Notes00 is the state, which the toggle reads and writeNotes
 * overwrites.
 */
#include "app/information_screen.h"

#include "app/app.h"
#include "app/bars.h"
#include "app/captions.h"
#include "app/screens.h"

namespace q::app {

using ui::Colour;

namespace {

// Both headings double as the language marker that toggleNotesLanguage compares, so the German
// text must stay equal to the first caption the form gives Notes00.
constexpr const char* kGermanHeading = "Hinweise:";
constexpr const char* kEnglishHeading = "Notes:";

// Texts are Windows-1252 bytes like every text of the window.
constexpr const char* kWarranty[] = {
    "This software is provided as it is, without any warranty. The user bears every risk of its use.",
    "Diese Software wird ohne jede Gew\xE4hrleistung bereitgestellt. Das Risiko der Nutzung tr\xE4gt der "
    "Anwender.",
};
// The German literal is split after \xFC because a hex escape takes in every hex digit that
// follows, and the b of the next word is one.
constexpr const char* kTrademarks[] = {
    "SAP, PRTG, Orion, WhatsUp Gold, SIMATIC and the other product names shown are trademarks of their "
    "owners.",
    "SAP, PRTG, Orion, WhatsUp Gold, SIMATIC und die \xFC"
    "brigen genannten Produktnamen sind Marken ihrer Inhaber.",
};
constexpr const char* kContact[] = {
    "Quandrel Software - Monitoring Tools for SAP, SPS and Snmp",
    "www.quandrel.example  -  support@quandrel.example",
};

void writeNotes(App& app, bool german) {
    // Index 0 of the text arrays is English and 1 German; kContact instead holds two lines shown
    // in either language.
    const int language = german ? 1 : 0;
    app.win.at("Notes00").setCaption(german ? kGermanHeading : kEnglishHeading);
    app.win.at("Notes01").setCaption(purposeNote(app.ctx.systemWord, german));
    app.win.at("Notes02").setCaption(kWarranty[language]);
    app.win.at("Notes03").setCaption(kTrademarks[language]);
    app.win.at("Contact1").setCaption(kContact[0]);
    app.win.at("Contact2").setCaption(kContact[1]);
}

}  // namespace

std::string purposeNote(const std::string& systemWord, bool german) {
    const std::string family = systemWord == "SNM" ? "Snmp" : systemWord;
    if (german)
        return "Dieses Programm erstellt und pr\xFC"
               "ft die Profile und Sensoren f\xFCr Ihre " +
               family + "-Systeme und bereitet sie f\xFCr Ihr Monitoring vor.";
    return "This program creates and tests the profiles and sensors for your " + family +
           "-Systems and prepares them for your monitoring.";
}

void toggleNotesLanguage(App& app) {
    const std::string heading = app.win.at("Notes00").caption;
    if (heading == kGermanHeading)
        writeNotes(app, false);
    else if (heading == kEnglishHeading)
        writeNotes(app, true);
}

void showInformationScreen(App& app) {
    hideSubScreens(app);
    app.win.at("Panel039").setVisible(false);
    app.win.at("Panel02").setVisible(false);
    showCatalogueParts(app, false);
    app.win.at("Panel01").setVisible(true);
    setBarButton(app, 111, caption::Ok, "Returns to previous Screen...", Colour::Maroon);
    // On a developer machine the short circuit skips the connection test and UpGr is offered at
    // once.
    const bool online = app.developerMachine() || app.svc.internetConnection();
    setBarButton(app, 121, caption::UpGr, "Download/Upgrade the " + app.ctx.systemWord + "-Quandrel from WEB...",
                 online ? Colour::Maroon : Colour::Gray);
    for (int number : {131, 141, 151}) app.win.at(barButtonName(number)).setColour(Colour::Gray);
}

// With both panels hidden the start screen is left showing. Panel01 still holds the notes until
// showProfileList or leaveScreen switches the catalogue back on.
void closeInformationScreen(App& app) {
    setVisibleIfPresent(app, "MessagePane", false);
    app.win.at("Panel01").setVisible(false);
    app.win.at("Panel02").setVisible(false);
}

void wireInformationScreen(App& app) {
    app.win.onClick("Impressum", [&app] { showInformationScreen(app); });
    app.win.onClick("DeEn", [&app] { toggleNotesLanguage(app); });
    app.addBarCommand(caption::Ok, [&app](int) { closeInformationScreen(app); });
}

}  // namespace q::app
