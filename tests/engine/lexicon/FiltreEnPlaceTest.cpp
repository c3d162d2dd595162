// The spelling-variant generator's filter of spellings tested in place, on the
// folded letters its caller hands it (FiltrePieces::pliesConnues), against
// the same test made by the caller's function: the same steps, with the same
// spellings passed over between them, and the candidate put back as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/CherchePlie.h"
#include "engine/lexicon/EtatCandidat.h"
#include "engine/lexicon/GenerateurVariantes.h"

using recherche_approchee::EtatCandidat;

namespace {

// Folded letters as the lexicon's walk hands them: in a buffer with 16 bytes
// of room past them.
struct Plies {
    unsigned char octets[64 + 16] = {};
    std::size_t n = 0;
};

// The steps of a generator over the word from a position, its filter made
// in place or called.
std::vector<std::string> Pas(const char* mot, int position, const char* deja, bool anglais, int seuil, int etatFinal,
                             const Plies& plies, bool enPlace)
{
    unsigned char tampon[256];
    EtatCandidat candidat;
    candidat.Place(tampon);
    candidat.Reinitialise(anglais);
    for (const char* p = deja; *p; ++p) *candidat.maFin++ = static_cast<unsigned char>(*p);
    *candidat.maFin = 0;
    FiltrePieces filtre;
    filtre.suivie = [](void* objet, unsigned char premier) {
        const Plies& f = *static_cast<const Plies*>(objet);
        return CherchePlie(f.octets, InfoCar(static_cast<char>(premier)).plie, f.n) != nullptr;
    };
    filtre.objet = const_cast<Plies*>(&plies);
    if (enPlace) {
        // The function is not to be called any more.
        filtre.suivie = [](void*, unsigned char) -> bool {
            ADD_FAILURE() << "filter called while its folded letters are known";
            return true;
        };
        filtre.plies = plies.octets;
        filtre.nbPlies = plies.n;
        filtre.pliesConnues = true;
    }
    ContexteVariantes contexte;
    contexte.seuil = seuil;
    contexte.finTampon = tampon + sizeof tampon - 1;
    contexte.filtre = &filtre;
    const char* fin = mot + std::strlen(mot);
    GenerateurVariantes g(candidat, mot, mot + position, fin, 20, etatFinal);
    std::vector<std::string> v;
    unsigned char* emission = nullptr;
    const char* suivante = nullptr;
    EtatCandidat c = candidat;
    while (g.DonneSuivante(c, &emission, &suivante, contexte) && v.size() < 1000) {
        v.push_back(std::to_string(filtre.passees) + "|" + std::to_string(c.maSorte) + ":" +
                    reinterpret_cast<char*>(c.monDebut) + ":" + std::to_string(suivante - mot) + ":" +
                    std::to_string(c.monCout) + ":" + std::to_string(c.mesIndicateurs));
        filtre.passees = 0;
    }
    v.push_back("fin " + std::to_string(filtre.passees));
    EXPECT_EQ(c.maFin, candidat.maFin);
    EXPECT_EQ(c.monCout, candidat.monCout);
    return v;
}

TEST(FiltreEnPlace, CommeLeFiltreAppele)
{
    const char* mots[] = {"phénomène"_mr, "quantième"_mr, "oignon", "sceaux",   "aiguille", "théâtre"_mr,
                          "eau",          "en",           "y",      "ch",       "qu",       "la mer",
                          "k-o",          "gnon",         "été"_mr, "xylophone"};
    // No folded letter; one (as before a letter); the letters of a small
    // node and of a large one (more than 16, as at the first nodes of the
    // trie, with a terminal entry's 0 among them).
    const std::string ensembles[] = {"", "e", "o", "aeiou", std::string("\0abcdefghijklmnopqrstuvwxyz", 27)};
    int compares = 0;
    long passees = 0;
    for (const char* mot : mots) {
        for (int position = 0; position <= static_cast<int>(std::strlen(mot)); ++position) {
            for (const bool anglais : {false, true}) {
                for (const auto& [deja, seuil, etatFinal] :
                     {std::tuple{"", 20, 4}, std::tuple{"x", 3, 5}, std::tuple{"ab", 9, 2}}) {
                    for (const std::string& lettres : ensembles) {
                        Plies plies;
                        for (const char l : lettres) plies.octets[plies.n++] = l == 0 ? 0 : InfoCar(l).plie;
                        SCOPED_TRACE(std::string(mot) + " @" + std::to_string(position) + (anglais ? " en" : " fr") +
                                     " " + deja + " [" + lettres + "]");
                        const auto appele = Pas(mot, position, deja, anglais, seuil, etatFinal, plies, false);
                        const auto enPlace = Pas(mot, position, deja, anglais, seuil, etatFinal, plies, true);
                        EXPECT_EQ(enPlace, appele);
                        for (const std::string& s : appele)
                            passees += std::stol(s.rfind("fin ", 0) == 0 ? s.substr(4) : s);
                        ++compares;
                    }
                }
            }
        }
    }
    EXPECT_GT(compares, 1000);
    // Spellings were passed over, by both.
    EXPECT_GT(passees, 500);
}

}  // namespace
