#include "engine/predicates/MajusculesDeTitre.h"

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

// The operations of the word under their names here: Mot::PeutPrendreMajuscule
// is Mot::CommenceParMinusculeEnTete, Mot::MetsMarque3 is
// Mot::MetsMajusculeInitiale (bit 3 of the marks byte), and
// SArbre::MetsDrapeauMot is SArbre::MetsIndicateurs (the head word's flag
// word).

namespace {

using outils_noeud::Noyau;

constexpr uint16_t kCategorieNom = 45;
constexpr uint16_t kCategorieAdjectif = 51;
constexpr uint16_t kTrait1072 = 1072;
constexpr uint64_t kDrapeauExamine = 16;
constexpr uint16_t kTypeTypographie = 18;
constexpr uint8_t kGravite = 2;
constexpr uint16_t kMinusculeRequise = 347;
constexpr uint16_t kMajusculeRequise = 348;
constexpr int32_t kCategorieDetection = 169;
constexpr uint8_t kFormeEcrite = 12;

// Marks the node's head word with the case it must take and raises the
// detection: the opening, the word as written, the closing. The context is
// this function's own, released also when raising throws.
void SignaleCasse(SArbre* noeud, bool majuscule, const char* fin)
{
    noeud->DonneNoyau()->MetsMajusculeInitiale(majuscule);
    typContexte contexte;
    contexte.AjouteTexte(majuscule ? "La majuscule est requise sur " : "Une minuscule est requise sur ");
    contexte.AjouteMot(noeud->DonneNoeudDesFils());
    contexte.AjouteCode(kFormeEcrite);
    contexte.AjouteTexte(fin);
    noeud->SignaleDetection(kTypeTypographie, kGravite, majuscule ? kMajusculeRequise : kMinusculeRequise, &contexte,
                            kCategorieDetection, 1, 0);
}

void MarqueExamine(SArbre* noeud)
{
    noeud->MetsIndicateurs(kDrapeauExamine, true);
}

}  // namespace

void SignaleMajusculesDeTitre(SArbre* titre, SArbre* second)
{
    if (Noyau(titre) == nullptr || Noyau(second) == nullptr) return;
    const Mot* s = second->DonneNoyau();
    if (s->EstCategorie(kCategorieNom, false)) {
        if (second->AMajusculeSignificative(false)) SignaleCasse(second, false, " lorsqu’il est un second titre."_mr);
        SArbre* d = second->DonneFilsGaucheDeFonction(fonction::determinant);
        if (Noyau(d) != nullptr) {
            if (d->AMajusculeSignificative(false)) SignaleCasse(d, false, " lorsqu’il détermine un second titre."_mr);
            MarqueExamine(d);
        }
    } else if (s->EstCategorie(kCategorieAdjectif, false) && titre->EstImmediatementAvant(second) &&
               s->CommenceParMinusculeEnTete()) {
        SignaleCasse(second, true, " lorsqu’il qualifie un titre honorifique."_mr);
    }
    MarqueExamine(second);
    SArbre* d2 = titre->DonneFilsGaucheDeFonction(fonction::determinant);
    if (Noyau(d2) != nullptr) {
        const Mot* d = d2->DonneNoyau();
        if (d->ATrait(kTrait1072) && d->CommenceParMinusculeEnTete())
            SignaleCasse(d2, true, " lorsqu’il détermine un titre honorifique."_mr);
        if (titre->DonneNoyau()->CommenceParMinusculeEnTete())
            SignaleCasse(titre, true, " lorsqu’il est un titre honorifique."_mr);
        MarqueExamine(d2);
    }
    MarqueExamine(titre);
}
