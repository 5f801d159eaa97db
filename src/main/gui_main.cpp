// quandrel: the program with its Qt window.
#include "gui/main_window.h"
#include "platform/memory.h"

int main(int argc, char** argv) {
    q::platform::keepFreedMemoryForReuse();
    return q::gui::runApplication(argc, argv);
}
