// The pattern automaton: the first byte of the input sets the options (bit 0:
// the pattern is an expression rather than a search text, bit 1: anagram
// mode, bit 2: separators, bit 3: jokers, bit 4: fewer letters, bit 5:
// folding); the rest, cut at each NUL, is the pattern then words. The
// pattern is translated and compiled; each word is then tested against the
// automaton, which must answer the same on a second test.
#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/CAutomateDet.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const uint8_t options = donnees[0];
    const bool expression = options & 1, anagramme = options & 2, separateurs = options & 4, jokers = options & 8,
               moinsDeLettres = options & 16, pliage = options & 32;
    std::string reste(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    std::vector<std::string> parties;
    for (size_t debut = 0; debut <= reste.size() && parties.size() < 16;) {
        parties.emplace_back(reste.c_str() + debut);
        debut += parties.back().size() + 1;
    }
    CAutomateDet a;
    (void)CAutomateDet::ContientJoker(parties[0].c_str());
    (void)CAutomateDet::EstMotifDeRecherche(parties[0].c_str());
    std::string motif = parties[0];
    if (!expression) {
        const char* texte = parties[0].c_str();
        if (anagramme) {
            texte = a.PrepareAnagramme(texte, -1, nullptr, 0, nullptr, jokers);
            FUZZ_VERIFIE(texte != nullptr);
        }
        std::vector<char> sortie(1601, '#');
        FUZZ_VERIFIE(
            a.TraduisMotif(texte, separateurs, sortie.data(), sortie.size(), jokers, moinsDeLettres, anagramme));
        FUZZ_VERIFIE(std::memchr(sortie.data(), 0, sortie.size()) != nullptr);
        motif = sortie.data();
    }
    const auto automate = a.Compile(motif.c_str());
    if (!automate) return 0;
    FUZZ_VERIFIE(automate->monNbEtats > 0 && automate->monNbEtats <= 1024);
    for (size_t i = 1; i < parties.size(); ++i) {
        const bool une = a.AccepteChaine(*automate, 0, parties[i].c_str(), jokers, pliage, separateurs);
        if (!anagramme) {
            const bool deux = a.AccepteChaine(*automate, 0, parties[i].c_str(), jokers, pliage, separateurs);
            FUZZ_VERIFIE(une == deux);
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    struct Graine {
        uint8_t options;
        const char* motif;
        std::vector<const char*> mots;
    };
    const Graine graines[] = {
        {0, "ch?t", {"chat", "chut", "chien"}},
        {4 | 32, "cha*", {"chapeau", "ch\x88teau", "cha-cha"}},
        {0, "#&#", {"bal", "ara"}},
        {2 | 8, "chat", {"tach", "chta", "achat"}},
        {1, "x (c | b | \"a\" | B) y", {"xcy", "xay", "x y"}},
        {1, "{B*} V C* N1", {"ab1", "e1"}},
    };
    std::vector<Octets> sortie;
    for (const Graine& g : graines) {
        Octets o{g.options};
        o.insert(o.end(), g.motif, g.motif + std::strlen(g.motif));
        for (const char* mot : g.mots) {
            o.push_back(0);
            o.insert(o.end(), mot, mot + std::strlen(mot));
        }
        sortie.push_back(std::move(o));
    }
    return sortie;
}
