// The records and forms that the dictionary works' controllers ask for: a
// record of a lexeme and its text, the completion of a record, and the
// forms that replace a consulted word.

#include <cstring>
#include <memory>
#include <string>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/Mot.h"

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatDuTexte(std::int32_t noMot, const UniChaine& texte)
{
    char octets[MotResultat::kTailleTexte] = {};
    texte.PreteCString(UniChaine::kCodageMacRoman, sizeof octets, octets);
    return CreeMotResultatTexteSelon(noMot, octets, static_cast<int>(strnlen(octets, sizeof octets)), nullptr, 4);
}

int InterfaceAnalex::CompleteAvecMot(MotResultat& resultat)
{
    // Filling clears the labels and the lexeme of a record it finds no
    // reading for: such a record is given back as it came.
    const MotResultat avant = resultat;
    ValideMotResultat(resultat, nullptr, 4);
    if (resultat.leMot != nullptr && resultat.noMot != 0) return 0;
    resultat = avant;
    resultat.leMot = nullptr;
    return 3;
}

namespace {

// How well a reading's inflection matches another's: each of gender,
// number, persons, tenses and moods that both readings carry counts one
// when their values share a bit and minus one when they share none.
int Accord(const Mot& a, const Mot& b)
{
    int score = 0;
    const auto compte = [&score](unsigned x, unsigned y) {
        if (x != 0 && y != 0) score += (x & y) != 0 ? 1 : -1;
    };
    compte(a.DonneGenre(), b.DonneGenre());
    compte(a.DonneNombre(), b.DonneNombre());
    compte(a.DonnePersonnes(), b.DonnePersonnes());
    compte(a.DonneTemps(), b.DonneTemps());
    compte(a.DonneModes(), b.DonneModes());
    return score;
}

}  // namespace

void InterfaceAnalex::DonneFormesRemplacement(MotResultat& consulte, const MotResultat& selection,
                                              std::int32_t* indexDefaut, std::list<UniChaine>& formes)
{
    if (indexDefaut != nullptr) *indexDefaut = 0;
    const std::size_t debut = formes.size();
    DonneFlexions(consulte, selection, nullptr, formes);
    if (indexDefaut == nullptr) return;
    // The consulted word's own reading (DonneFlexions validated the record).
    ValideMotResultat(consulte);
    const Mot* reference = consulte.leMot;
    if (reference == nullptr) return;
    // The form offered first is the one whose reading, under the selected
    // word's lexeme, carries the consulted word's inflection best (the
    // first of the best).
    auto it = formes.begin();
    std::advance(it, static_cast<long>(debut));
    int meilleur = 0;
    bool trouve = false;
    for (std::int32_t i = 0; it != formes.end(); ++it, ++i) {
        char octets[MotResultat::kTailleTexte] = {};
        it->PreteCString(UniChaine::kCodageMacRoman, sizeof octets, octets);
        const int n = static_cast<int>(strnlen(octets, sizeof octets));
        Liste* lectures = AnalyseFormeSimple(octets, n, nullptr, false);
        if (lectures == nullptr) continue;
        for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
            const auto* m = static_cast<const Mot*>(c->donnee);
            if (m == nullptr || !m->EstRetenu()) continue;
            if (selection.noMot != 0 && m->DonneNoLexie() != selection.noMot) continue;
            const int score = Accord(*m, *reference);
            if (!trouve || score > meilleur) {
                trouve = true;
                meilleur = score;
                *indexDefaut = static_cast<std::int32_t>(debut) + i;
            }
        }
    }
}
