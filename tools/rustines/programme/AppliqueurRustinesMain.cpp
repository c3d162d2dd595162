// AppliqueurRustines [--verifie] [--nettoyage] [--silencieux]
//                    [--infopatch manifeste] (--racine dossier | dossier)
#include <iostream>
#include <string>
#include <vector>

#include "tools/rustines/AppliqueurRustines.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    return outils::AppliqueurRustines(std::cerr).Execute(arguments);
}
