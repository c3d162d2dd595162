#include "engine/rules/admissions/ComplementCoordonneQualifiant.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

bool AdmetComplementCoordonneAuQualifiant(SArbre* qualifiant, SArbre* complement, uint16_t /*categorie*/,
                                          bool /*option*/)
{
    if (complement == nullptr || complement->DonneNoyau() == nullptr || complement->EstVerbe()) return false;
    SArbre* introducteur = complement->DonneIntroducteur();
    const Mot* preposition = introducteur != nullptr ? introducteur->DonneNoyau() : nullptr;
    if (preposition == nullptr || (!preposition->EstCategorie(4, false) && !preposition->EstCategorie(5, false)))
        return false;
    const bool avant = qualifiant != nullptr && complement->DonneDebut() < qualifiant->DonneDebut();
    PondereCandidat(avant ? 75 : 85, true);
    return true;
}
