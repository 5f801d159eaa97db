#pragma once

// Times reading a 1000-channel PRTG answer written as indented XML (brought into the line form,
// then read) against reading the same channels written in the line form. Prints the numbers and
// the ratios, with the heap as the C library leaves it and with freed memory kept; false when the
// two gave different rows.
bool benchAnswerForms(int rounds);
