/*
 * Sets flag bits on readings, lowers the weight of noun readings after a word, and answers one
 * question about flagged readings and one about dashes. The single-reading actions share one OR
 * helper, and the marking of a run of words hands the last of them as a callback to the readings
 * of each next token.
 */
#include "engine/predicates/mots/MarquesLectures.h"

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

// The operations of the word under their names here: Mot::AjouteIndicateurs
// is Mot::MetsProprieteLexicale and Mot::AUnDrapeau Mot::AProprieteLexicale
// (the flag word); Mot::AppliqueAuxLectures is Mot::AppliqueSiLectures;
// Analex::PondereLectures is Analex::AppliquePourcentageInclusSi;
// Analex::DonneEspacementJeton is Analex::DonneEspacesJeton.

namespace {

constexpr int kMotsMarques = 10;

bool Marque(Mot* mot, uint64_t bits)
{
    // A null word also answers true, so the result does not tell whether anything was marked.
    if (mot != nullptr) mot->MetsProprieteLexicale(bits);
    return true;
}

}  // namespace

bool MarqueControle8(Mot* mot, void* /*argument*/)
{
    return Marque(mot, 8);
}

bool MarqueControle9(Mot* mot, void* /*argument*/)
{
    return Marque(mot, 9);
}

bool MarqueControle5(Mot* mot, void* /*argument*/)
{
    return Marque(mot, 5);
}

bool MarqueControleSuite(Mot* mot, void* /*argument*/)
{
    return Marque(mot, 0x800000000ULL);
}

void MarqueMotsSuivants(const Mot* mot)
{
    const Mot* courant = mot;
    for (int i = 0; i < kMotsMarques && courant != nullptr; ++i) {
        Mot* suivant = ChercheLectureSuivante(courant, &Rappel<&ToujoursVraiMot>, true);
        if (suivant == nullptr) return;
        suivant->AppliqueSiLectures(&Rappel<&ToujoursVraiMot>, nullptr, &MarqueControleSuite, nullptr);
        // The reading just found sets the next step: the following search starts where it ends, so
        // a reading of several tokens carries the walk over all of them.
        courant = suivant;
    }
}

void PenaliseNomSuivant(const Mot* mot, Analex& analex, uint32_t pourcentage)
{
    Mot* nom = analex.ChercheMotSuivant(mot, &Rappel<&MotEstNom45>, nullptr, true);
    if (nom != nullptr) analex.AppliquePourcentageInclusSi(nom, &Rappel<&MotEstNom45>, nullptr, pourcentage);
}

bool MotMarque8Et4AvecLectureMemeMode(const Mot* mot)
{
    if (mot == nullptr || !mot->AProprieteLexicale(8)) return false;
    // Category 208 closes only the route through trait 2671; a reading with flag 4 passes here
    // whatever its category.
    if (!mot->AProprieteLexicale(4) && !(mot->ATrait(2671) && !mot->EstCategorie(208))) return false;
    if (!(mot->EstCategorie(151) || mot->EstCategorie(205) || mot->EstCategorie(206) || mot->EstCategorie(207)))
        return false;
    return ChercheAutreLectureRelativeSelon(const_cast<Mot*>(mot),
                                            &RappelRelatif<&AutreLectureMemeCategorieEtModeCommun>, false) != nullptr;
}

bool DonneSensTiret(const Analex& analex, int32_t position, bool sensPrecedent)
{
    if (position == 0) return true;
    if (position == analex.DonneNbJetons() - 1) return false;
    // Position 0 has already returned, so position - 1 is a valid token. With blanks on both
    // sides, a dash after an opening one closes, and one after a closing one opens.
    const bool blancAvant = analex.DonneEspacesJeton(position - 1) > 0;
    const bool blancApres = analex.DonneEspacesJeton(position) > 0;
    if (!blancAvant && blancApres) return false;
    return !sensPrecedent;
}
