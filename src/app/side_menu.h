#pragma once
// The side menu of the start screen: five pictures with captions, always visible at the left.

namespace q::app {

class App;

// Captions, hints and pictures of the entries for the mode chosen at start.
void labelSideMenu(App& app);

// A click on entry 1 to 5 (its picture or its caption).
void clickSideMenu(App& app, int entry);

// The mouse over entry 1 to 5.
void hoverSideMenu(App& app, int entry);

// The highlighted entry returns to its normal picture and maroon caption.
void resetSideMenu(App& app);

// Entries 2 to 4 become usable once the profile list has been shown.
void makeSideMenuReady(App& app);

// Pressing the Exit picture during long work ends the program at once.
void abortWhileBusy(App& app);

// Attaches the side menu's click and hover handlers.
void wireSideMenu(App& app);

}  // namespace q::app
