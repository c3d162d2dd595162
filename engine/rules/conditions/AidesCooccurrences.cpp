/*
 * Small gates for a head and its dependant: some just read features, others also lower the
 * candidate weight or mark the head. A false answer does not mean that the weight was left alone,
 * so the order of the tests matters. Null nodes, and null head words where they are read, give
 * false.
 */
#include "engine/rules/conditions/AidesCooccurrences.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/words/NomsFonctions.h"

bool PondereDependantSeul(SArbre* dependant)
{
    if (dependant == nullptr || dependant->DonneNoyau() == nullptr) return false;
    if (dependant->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr) return false;
    if (!dependant->SansFilsSignificatif(false)) {
        // The two factors are independent and multiply: a dependant with children on both sides
        // keeps 90 percent of 90, that is 81.
        PondereCandidat(90, !dependant->SansFilsDroit(false));
        PondereCandidat(90, !dependant->SansFilsGauche(false));
    }
    return true;
}

bool NombrePersonneTempsAdmis(SArbre* verbe)
{
    if (verbe == nullptr || verbe->DonneNoyau() == nullptr) return false;
    const uint16_t personnes = verbe->DonnePersonnes();
    // A plural verb of persons 4 passes at once. With persons 1 it passes at tense 4 but fails at
    // tense 1.
    if (verbe->DonneNombre() != 2 || (personnes & 4) != 0) return true;
    const uint16_t temps = verbe->DonneTemps();
    return (temps == 4 || temps == 64) && (personnes & 1) != 0;
}

bool EstInfinitifLibre(SArbre* noeud)
{
    // The mood mask must equal 16: a form that also reads as another mood, such as 17, is not
    // free.
    return noeud != nullptr && noeud->DonneNoyau() != nullptr && noeud->EstVerbe() && noeud->DonneModes() == 16 &&
           SansMarques18F00000(noeud);
}

bool ParticipeOuCoordinationAvecAuxiliaire(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    if (noeud->EstParticipePasseSeul()) return true;
    return !noeud->EstCoordination() || noeud->DonneFilsDeFonction(fonction::auxiliaire) != nullptr;
}

bool ADroit125SansFinDePhrase(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || tete->DonneNoyau() == nullptr) return false;
    if (tete->DonneFilsDroitDeFonction(125) == nullptr || dependant->EstEnFinDePhrase() ||
        dependant->DernierMotEstCategorie(176))
        return false;
    // The weight drops just for a pair that passed the position tests above; the false answer then
    // spares it the callers' refusal.
    if (NoyauATraitParmi1272_1277_1278_1279_2057(tete)) {
        PondereCandidat(70, true);
        return false;
    }
    return true;
}

bool VerifieImperatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || tete->DonneNoyau() == nullptr) return false;
    // A head that already has mark 0x20 skips these tests. Otherwise the mark is tried last,
    // because it changes the head: a failure of the mood, the relation or the auxiliary leaves it
    // unmarked.
    if (!tete->AMarque(0x20) && ((tete->DonneModes() & 8) == 0 || tete->ADrapeauCoocs(1) ||
                                 tete->DonneAuxiliaire() != nullptr || !AjouteMarqueSiCompatible(0x20, tete)))
        return false;
    if (NoyauEstLexie110Ou185(tete) &&
        dependant->ChercheMotSuivant(&MotEstParticipeSansAutreLecture, nullptr) != nullptr)
        PondereCandidat(35, true);
    return true;
}
