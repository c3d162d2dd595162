// A C++ program of the installed library, built from its installed header
// through pkg-config: the same check and the same lines as the C program
// (ClientC.c), written with the C++ library, the records handed back to a
// check of no text to be freed.
#include <elvorin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "TexteClient.h"

namespace {

std::string EnUTF8(const char* windows, std::size_t n, bool sansStyle)
{
    std::string r(3 * n + 1, '\0');
    AjouteUTF8(r.data(), windows, n, sansStyle ? 1 : 0);
    r.resize(std::strlen(r.c_str()));
    return r;
}

// The numbers and messages of a proposal's explanations, the one of code
// 0 left out.
std::string Explications(const PropositionLib& p)
{
    std::string numeros;
    std::string messages;
    const char* precedent = nullptr;
    for (int i = 0; i < p.nbExplications; ++i) {
        const ExplicationLib& e = *p.explications[i];
        if (e.code == 0 || e.libelle == nullptr) continue;
        if (!numeros.empty()) numeros += ",";
        numeros += std::to_string(e.code < 0 ? -e.code : e.code);
        if (precedent != nullptr && std::string(precedent) == e.libelle) continue;
        if (precedent != nullptr) messages += " + ";
        messages += EnUTF8(e.libelle, std::strlen(e.libelle), true);
        precedent = e.libelle;
    }
    return numeros + "\t" + messages;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage : " << argv[0] << " FICHIER\n";
        return 2;
    }
    std::ifstream fichier(argv[1], std::ios::binary);
    std::stringstream lu;
    lu << fichier.rdbuf();
    const std::string utf8 = lu.str();
    std::unique_ptr<char, decltype(&std::free)> texte(VersWindows(utf8.data(), utf8.size()), &std::free);
    if (!fichier || texte == nullptr) {
        std::cerr << argv[1] << " : illisible\n";
        return 2;
    }
    OptionsLib options{};
    options.limiteErreurs = -1;
    options.reserve12 = 3;
    PhraseLib** phrases = nullptr;
    int nombre = 0;
    if (const int code = ADecoupeEtCorrige(texte.get(), &phrases, &nombre, &options, nullptr, nullptr);
        code != ELVORIN_OK) {
        std::cerr << "code " << code << " : " << (ARaisonEchec() != nullptr ? ARaisonEchec() : "?") << "\n";
        return 2;
    }
    for (int i = 0; i < nombre; ++i) {
        const PhraseLib& phrase = *phrases[i];
        std::cout << "phrase\t" << phrase.debut << "\t" << phrase.nbDetections << "\n";
        for (int k = 0; k < phrase.nbEnregistrementsDetections; ++k) {
            const DetectionLib& d = *phrase.detections[k];
            const long long debut = phrase.debut + d.jeton;
            const long long fin = phrase.debut + d.fin;
            std::cout << "detection\t" << debut << "-" << fin << "\t"
                      << EnUTF8(texte.get() + debut, static_cast<std::size_t>(fin - debut), false) << "\t";
            if (d.nbPropositions > 0) {
                const PropositionLib& p = *d.propositions[0];
                std::cout << Explications(p) << "\t"
                          << (p.texte != nullptr ? EnUTF8(p.texte, std::strlen(p.texte), false) : "-") << "\n";
            } else {
                std::cout << "\t\t-\n";
            }
        }
    }
    // The records handed back to a check of no text, which frees them.
    ADecoupeEtCorrige(nullptr, &phrases, &nombre, nullptr, nullptr, nullptr);
    ATermine();
    return phrases == nullptr && nombre == 0 ? 0 : 1;
}
