#pragma once

namespace q::app {

class App;

// Developer machines: a click on a large picture toggles the diagnostic colours of the result
// list and the message pane; the machines named in full also get a message with the run's facts.
void clickDiagnosticPicture(App& app, const char* pictureName);

void wireDiagnostics(App& app);

}  // namespace q::app
