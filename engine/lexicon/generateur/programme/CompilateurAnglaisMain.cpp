// The English lexicon's compiler, run by the build:
//   compilateur_anglais en_US.aff en_US.dic copyright-file output-folder
// Writes "ZaduzoduA", its report "ZaduzoduA.rapport" and the notice
// "ZaduzoduA.notice" (the counts, then the dictionary package's copyright
// file) into the output folder. On malformed input it prints the reason and
// exits with 1, leaving no output file behind.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/CompilateurAnglais.h"
#include "engine/lexicon/generateur/EcrivainZaduzoduA.h"

namespace {

// Writes through a temporary file renamed at the end.
void Ecris(const std::filesystem::path& chemin, const char* octets, std::size_t taille)
{
    const std::filesystem::path provisoire = chemin.string() + ".provisoire";
    {
        std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
        f.write(octets, static_cast<std::streamsize>(taille));
        if (!f) throw std::runtime_error("cannot write " + provisoire.string());
    }
    std::filesystem::rename(provisoire, chemin);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s en_US.aff en_US.dic copyright-file output-folder\n", argv[0]);
        return 2;
    }
    try {
        EcrivainZaduzoduA ecrivain;
        BilanAnglais bilan = CompilateurAnglais().Compile(argv[1], argv[2], ecrivain);
        const std::vector<uint8_t> fichier = ecrivain.Ecris();
        bilan.octetsFichier = static_cast<long>(fichier.size());

        std::ifstream copyright(argv[3], std::ios::binary);
        if (!copyright) throw std::runtime_error(std::string("cannot read ") + argv[3]);
        std::ostringstream licence;
        licence << copyright.rdbuf();

        const std::string rapport = bilan.Texte();
        std::ostringstream notice;
        notice << "ZaduzoduA, the English lexicon of the framework, is compiled from Debian's package\n"
                  "hunspell-en-us (en_US.aff and en_US.dic, built from the SCOWL word lists).\n\n"
               << rapport << "\nThe package's copyright file follows.\n\n"
               << licence.str();

        const std::filesystem::path dossier(argv[4]);
        std::filesystem::create_directories(dossier);
        Ecris(dossier / "ZaduzoduA", reinterpret_cast<const char*>(fichier.data()), fichier.size());
        Ecris(dossier / "ZaduzoduA.rapport", rapport.data(), rapport.size());
        const std::string texteNotice = notice.str();
        Ecris(dossier / "ZaduzoduA.notice", texteNotice.data(), texteNotice.size());
        std::fputs(rapport.c_str(), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "compilateur_anglais: %s\n", e.what());
        return 1;
    }
    return 0;
}
