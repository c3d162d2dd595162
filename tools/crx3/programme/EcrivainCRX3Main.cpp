// elvorin-crx3 CLE.pem ARCHIVE.zip PAQUET.crx
//     writes the package of the archive signed with the key (the package
//     written beside its place and renamed over it once whole);
// elvorin-crx3 --identifiant CLE.pem
//     prints the extension identifier the key gives.
// Nothing of the private key is ever printed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/crx3/EcrivainCRX3.h"

namespace {

int Usage()
{
    std::cerr << "usage: elvorin-crx3 KEY.pem ARCHIVE.zip PACKAGE.crx | elvorin-crx3 --identifiant KEY.pem\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--identifiant") {
        crx3::EcrivainCRX3 ecrivain(argv[2]);
        if (!ecrivain.EstPret()) {
            std::cerr << "elvorin-crx3: " << ecrivain.Raison() << "\n";
            return 1;
        }
        std::cout << ecrivain.Identifiant() << "\n";
        return 0;
    }
    if (argc != 4) return Usage();
    crx3::EcrivainCRX3 ecrivain(argv[1]);
    if (!ecrivain.EstPret()) {
        std::cerr << "elvorin-crx3: " << ecrivain.Raison() << "\n";
        return 1;
    }
    std::ifstream entree(argv[2], std::ios::binary);
    if (!entree) {
        std::cerr << "elvorin-crx3: the archive " << argv[2] << " cannot be read\n";
        return 1;
    }
    const std::string archive{std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
    const auto paquet = ecrivain.Paquet(archive);
    if (!paquet) {
        std::cerr << "elvorin-crx3: " << ecrivain.Raison() << "\n";
        return 1;
    }
    const std::string cible = argv[3];
    const std::string provisoire = cible + ".partiel";
    {
        std::ofstream sortie(provisoire, std::ios::binary | std::ios::trunc);
        sortie.write(paquet->data(), static_cast<std::streamsize>(paquet->size()));
        sortie.flush();
        if (!sortie) {
            std::remove(provisoire.c_str());
            std::cerr << "elvorin-crx3: " << cible << " cannot be written\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(provisoire, cible, ec);
    if (ec) {
        std::remove(provisoire.c_str());
        std::cerr << "elvorin-crx3: " << cible << " cannot be written: " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
