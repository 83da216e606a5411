#include <cstdio>
#include <iostream>
#include <string>

#include "driver/Driver.h"

/// The whole game on the headless host, one command a line on standard input, one JSON answer a line on
/// standard output. At the end of input it quits as a player would; it exits with 1 if any command failed.
int main() {
    int status = 0;
    try {
        Quenvar::Driver driver;
        for (std::string line; std::getline(std::cin, line);) {
            if (line.empty()) continue;
            std::cout << driver.Run(line).dump() << std::endl;
        }
        status = driver.AnyFailed() ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
    return status;
}
