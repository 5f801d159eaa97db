#pragma once

// Times one sensor run (Exec to result rows shown, headless) against a bare start-and-wait of the
// same program, and the reading of a 1000-line PRTG answer. Prints the numbers; false when a run
// showed no result.
bool benchSensorRuns(int runs);

// Peak resident memory of Exec against a sensor that prints 400 MB, beside that of a short answer,
// each run in a child process of its own. Prints the numbers; false when a run failed.
bool benchLargeAnswerMemory();
