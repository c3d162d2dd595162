/*
 * Decides whether a node has the form that a construction trait asks for, and tells the caller
 * what to report. SatisfaitConditionDuTrait checks the node and its head word, then chooses by
 * trait code; GenreAdmis and FormeAdmise rely on that check and use the head word without testing
 * it. The report and the answer are separate: a condition can be reported although it is met, or
 * fail without a report.
 */
#include "engine/predicates/ConditionsDeTrait.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

// Indexed by EtiquetteAccord, so the strings must stay in the order of that enum.
const char* const kEtiquettesAccord[kNbEtiquettesAccord] = {
    "féminin"_mr, "masculin", "singulier", "pluriel", "masculin singulier", "masculin pluriel",
};

namespace {

constexpr uint16_t kCategorieNom = 45;
constexpr uint16_t kCategorieVerbe = 151;
constexpr uint16_t kCategorieParticipePasse = 208;
constexpr uint16_t kModeInfinitif = 16;
constexpr uint16_t kModeParticipePresent = 32;

// What one call fills in.
struct Sorties {
    uint8_t* aSignaler;
    const char** etiquette;

    void Signale() const
    {
        if (aSignaler != nullptr) *aSignaler = 1;
    }
    void Signale(EtiquetteAccord e) const
    {
        Signale();
        if (etiquette != nullptr) *etiquette = kEtiquettesAccord[e];
    }
};

// The gender condition of a node: of the node itself when its gender is
// variable, else of its determiner for a noun that has one, else met.
bool GenreAdmis(SArbre* noeud, uint16_t bit, const Sorties* rapport)
{
    if (noeud->EstGenreVariable()) {
        // Reported before the gender is tested, so the flag and label are set whether or not the
        // node passes.
        if (rapport != nullptr) rapport->Signale(kEtiquetteFeminin);
        return (noeud->DonneGenre() & bit) != 0;
    }
    SArbre* d = noeud->DonneNoyau()->EstCategorie(kCategorieNom, false)
                    ? noeud->DonneFilsGaucheDeFonction(fonction::determinant)
                    : nullptr;
    // Genders are masks: a determiner of gender 3 meets both bit 1 and bit 2. One without a head
    // word is ignored, and the condition then counts as met.
    if (d != nullptr && d->DonneNoyau() != nullptr) return (d->DonneGenre() & bit) != 0;
    return true;
}

// The condition of a valued trait (284 or 288) on the head word's form.
bool FormeAdmise(SArbre* noeud, uint16_t valeur, const Sorties& sorties, bool indulgent)
{
    const Mot* tete = noeud->DonneNoyau();
    if (!tete->ATrait(valeur)) return true;
    if (indulgent) {
        sorties.Signale();
        return true;
    }
    // The whole mask is compared: 16 alone stays silent, but 48, infinitive with present
    // participle, is reported.
    if (noeud->DonneModes() != kModeInfinitif) sorties.Signale();
    return MorphologieAdmiseParTrait(tete, valeur);
}

}  // namespace

bool SatisfaitConditionDuTrait(SArbre* noeud, uint16_t trait, uint8_t* aSignaler, const char** etiquette,
                               bool indulgent)
{
    // Cleared before the null checks, so a caller that reuses its flag does not read the previous
    // answer after an early return.
    if (aSignaler != nullptr) *aSignaler = 0;
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    const Sorties sorties{aSignaler, etiquette};
    switch (trait) {
        case 73:
        case 92:
        case 103:
            sorties.Signale();
            return indulgent || noeud->DonneCategorie() == kCategorieParticipePasse ||
                   (noeud->DonneMarques() & 0x2) != 0;
        case 74:
        case 76:
        case 77:
        case 80: return true;
        case 75:
        case 78:
        case 82:
        case 95:
            if (indulgent) {
                sorties.Signale(kEtiquetteFeminin);
                return true;
            }
            return GenreAdmis(noeud, 2, &sorties);
        case 83:
        case 86:
        // No report is passed because the only label GenreAdmis knows is the feminine one, which
        // would be wrong for this masculine condition.
        case 104: return indulgent || GenreAdmis(noeud, 1, nullptr);
        case 84:
        case 96: sorties.Signale(kEtiquettePluriel); return indulgent || (noeud->DonneNombre() & 2) != 0;
        case 87:
            sorties.Signale();
            return indulgent ||
                   (noeud->DonneCategorie() == kCategorieVerbe && noeud->DonneModes() == kModeParticipePresent);
        case 91:
            sorties.Signale(kEtiquetteMasculinPluriel);
            // Gender and number are tested apart, so a node with both masks at 3 passes as
            // masculine plural.
            return indulgent || ((noeud->DonneGenre() & 1) != 0 && (noeud->DonneNombre() & 2) != 0);
        case 93:
            if (indulgent) {
                sorties.Signale(kEtiquetteSingulier);
                return true;
            }
            // A number mask of 3 passes, since singular is among its values; only a mask without
            // bit 1 fails.
            return (noeud->DonneNombre() & 1) != 0;
        case 81:
        case 85: return FormeAdmise(noeud, 284, sorties, indulgent);
        case 94:
        case 97: return FormeAdmise(noeud, 288, sorties, indulgent);
        default: return false;
    }
}
