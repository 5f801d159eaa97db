// quandrel-demo-data SOURCE_DIR TARGET_DIR: writes the scrambled demo data "SapDemo.Dat",
// "SpsDemo.Dat" and "SnmpDemo.Dat" into TARGET_DIR from the ".Dmo" sources in SOURCE_DIR, with the
// conversion of "Alter StartUp" and the keys the program will use in TARGET_DIR.
#include <filesystem>
#include <iostream>

#include "app/alter_startup.h"
#include "app/settings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quandrel-demo-data SOURCE_DIR TARGET_DIR\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path target = argv[2];
    const q::app::Settings settings = q::app::loadSettings(target);
    for (const std::string& refused : settings.refused) std::cerr << "quandrel-demo-data: " << refused << "\n";
    const q::app::Scrambler scrambler(settings.scrambleKey, settings.byteKey);
    int status = 0;
    for (const char* name : {"SapDemo", "SpsDemo", "SnmpDemo"}) {
        const std::string stem = name;
        if (!q::app::convertDemoFile(source / (stem + ".Dmo"), target / (stem + ".Dat"), scrambler)) {
            std::cerr << "quandrel-demo-data: cannot convert " << (source / (stem + ".Dmo")).string()
                      << " into " << (target / (stem + ".Dat")).string() << "\n";
            status = 1;
        }
    }
    return status;
}
