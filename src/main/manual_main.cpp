// quandrel-manual: prints the manual page of quandrel (roff), made from the same tables as --help.
#include <iostream>

#include "app/usage.h"

int main() {
    std::cout << q::app::manualPage();
    return std::cout ? 0 : 1;
}
