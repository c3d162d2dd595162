#include "engine/rules/admissions/ComplementCoordonneQualifiant.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

// Another reading of the complement's preposition («à» and its contracted
// forms read as one).
bool EstMemePreposition(Mot* mot, void* argument)
{
    const Mot* preposition = static_cast<const Mot*>(argument);
    if (mot == nullptr || mot == preposition) return false;
    if (preposition->EstCategorie(5, false)) return mot->EstCategorie(5, false);
    return mot->EstCategorie(4, false) && mot->DonneNoLexie() == preposition->DonneNoLexie();
}

}  // namespace

bool AdmetComplementCoordonneAuQualifiant(SArbre* qualifiant, SArbre* complement, uint16_t /*categorie*/,
                                          bool /*option*/)
{
    if (complement == nullptr || complement->DonneNoyau() == nullptr || complement->EstVerbe()) return false;
    SArbre* introducteur = complement->DonneIntroducteur();
    const Mot* preposition = introducteur != nullptr ? introducteur->DonneNoyau() : nullptr;
    if (preposition == nullptr || (!preposition->EstCategorie(4, false) && !preposition->EstCategorie(5, false)))
        return false;
    // The same preposition earlier in the sentence: the group takes up that
    // earlier complement («aux réglages de police directs, mais aussi aux
    // réglages du modèle»), it does not qualify the noun beside it.
    if (preposition->ChercheMotAvant(&EstMemePreposition, const_cast<Mot*>(preposition)) != nullptr) return false;
    const bool avant = qualifiant != nullptr && complement->DonneDebut() < qualifiant->DonneDebut();
    PondereCandidat(avant ? 75 : 85, true);
    return true;
}
