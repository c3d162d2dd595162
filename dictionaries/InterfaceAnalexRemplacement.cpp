// The records and forms that the dictionary works' controllers ask for: a
// record of a lexeme and its text, the completion of a record, and the
// forms that replace a consulted word.

#include <cstring>
#include <memory>
#include <string>

#include "dictionaries/InterfaceAnalex.h"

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

void InterfaceAnalex::DonneFormesRemplacement(MotResultat& consulte, const MotResultat& selection,
                                              std::int32_t* indexDefaut, std::list<UniChaine>& formes)
{
    if (indexDefaut != nullptr) *indexDefaut = 0;
    const std::size_t debut = formes.size();
    DonneFlexions(consulte, selection, nullptr, formes);
    if (indexDefaut == nullptr || consulte.noCateg == 0) return;
    // The form to offer first is the one that reads as the consulted word
    // does: its exact category (AnalyseMot prefers it, else answers another).
    auto it = formes.begin();
    std::advance(it, static_cast<long>(debut));
    for (std::int32_t i = 0; it != formes.end(); ++it, ++i) {
        MotResultat reference = consulte;
        std::unique_ptr<MotResultat> lecture(AnalyseMot(*it, reference));
        if (lecture != nullptr && lecture->noCateg == consulte.noCateg) {
            *indexDefaut = static_cast<std::int32_t>(debut) + i;
            return;
        }
    }
}
