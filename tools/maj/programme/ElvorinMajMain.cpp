// elvorin-maj DOSSIER_INSTALLE [ADRESSE]: the installed folder brought to
// the release of the feed (the configured one unless ADRESSE is given).
#include <iostream>

#include "tools/maj/MiseAJour.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "Usage : " << argv[0] << " dossier_installe [adresse]\n";
        return 64;
    }
    outils::MiseAJour maj(argv[1], std::cerr);
    if (argc == 3) maj.MetsAdresse(argv[2]);
    return maj.Execute();
}
