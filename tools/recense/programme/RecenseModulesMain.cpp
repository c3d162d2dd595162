// RecenseModules BUNDLE...: the modules registered for the updater.
#include <iostream>
#include <string>
#include <vector>

#include "tools/recense/RecenseModules.h"

int main(int argc, char** argv)
{
    outils::RecenseModules(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
    return 0;
}
