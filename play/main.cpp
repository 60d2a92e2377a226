// kndr-play: runs one tool headless against the built-in stand-in host CAD.
#include <iostream>

#include "play/runner.h"

int main(int argc, char** argv) {
    auto options = play::ParseArguments(argc, argv, std::cerr);
    if (!options) {
        return 2;
    }
    return play::RunScenario(*options, play::BuiltInTools(), std::cout, std::cerr);
}
