// quandrel: the program with its Qt window.
#include "gui/main_window.h"

int main(int argc, char** argv) { return q::gui::runApplication(argc, argv); }
