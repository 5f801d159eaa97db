#pragma once
// The start screen's diagram and the captions that depend on the mode chosen at start.

namespace q::app {

class App;

// Start-up's part of the window: busy panel text and picture, the notes in English, the side
// menu, diagram and range buttons for the mode, and the resting status lines.
void prepareWindow(App& app);

// The mouse over diagram area 1 to 9.
void hoverDiagramArea(App& app, int area);

// Every diagram area back to its normal picture.
void resetDiagram(App& app);

// Attaches the diagram's hover handlers.
void wireStartScreen(App& app);

}  // namespace q::app
