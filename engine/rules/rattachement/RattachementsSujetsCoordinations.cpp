#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

using rattachement::Recevable;
using rattachement::RelationParmi;
using rattachement::Relations;

namespace {

bool MotDeCategorie(SArbre* noeud, uint16_t categorie)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr && noeud->DonneNoyau()->DonneCategorie() == categorie;
}

bool MotDeCategorie146(SArbre* noeud)
{
    return MotDeCategorie(noeud, 146);
}

bool MotEstCategorie146(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->DonneCategorie() == 146;
}

bool EstFils46DeClasse632(SArbre* fils, uint16_t fonction)
{
    if (fonction != 46) return false;
    const uint16_t c = fils->DonneCategorie();
    return EstCategorieDeClasse(c, 632) || c == 366 || c == 367;
}

// The dependant carries mark 0x800 or 0x10000 (a compound form).
bool AMarqueComposee(SArbre* noeud)
{
    return noeud->AMarque(0x800) || noeud->AMarque(0x10000);
}

// Relations 3 and 6 of RattacheAGauche140, Rattache139 and Rattache402.
bool Relation3Ou6(SArbre* tete, int relation)
{
    if (relation == 3) return true;
    if (relation != 6) return false;
    if (RelationCoocOuverte(tete, Relations({3}))) PondereCandidat(90, true);
    return true;
}

// The dependant before its head under a coordination of the same verbs and
// subjects.
bool PrecedeSousCoordinationFermee(SArbre* tete, SArbre* dependant)
{
    return SArbre::Precede(dependant, tete) && CoordinationDeMemesVerbesEtSujets(tete);
}

// Step T of RattacheAGauche127.
bool SansInfinitifNiFils258(SArbre* tete)
{
    return !TeteInfinitive(tete) && tete->DonneFilsDeFonction(258) == nullptr;
}

// The candidate's category (0 off the analysis workers).
uint16_t CategorieCandidat()
{
    return DonneAnalyseurCourant() != nullptr ? DonneCandidatCourant()->categorie : 0;
}

// A weight of 30 % for a mark-free dependant that neither starts the
// sentence nor follows a wide boundary (and passes the further test when
// given), 85 % otherwise.
void PondereDependantInterieur(SArbre* dependant, bool autre)
{
    const bool interieur = SansMarques18F00000(dependant) && !EstEnDebutOuPrecedeDeFrontiere(dependant, true) && autre;
    PondereCandidat(interieur ? 30 : 85, true);
}

}  // namespace

bool AccepteDependantNonNu(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return !dependant->SansFilsSignificatif(false) || tete->DonneFilsGaucheDeFonction(59) != nullptr ||
           dependant->EstCoordination();
}

bool AFilsDroit46DeClasse632(SArbre* noeud)
{
    return noeud != nullptr && noeud->UnFilsDroitSatisfaitCode(&EstFils46DeClasse632);
}

bool AccepteSelonSujetGauche113(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* sujet = tete->DonneFilsGaucheDeFonction(fonction::sujet);
    if (sujet == nullptr) return true;
    if (!MotDeCategorie(sujet, 113) || !EstEnDebutOuPrecedeDeFrontiere(dependant, true)) return false;
    PondereCandidat(sujet->DonneDebut() == tete->DonneDebut() ? 75 : 60, true);
    return true;
}

bool RattacheAGauche399(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && !CoordinationDeMemesVerbesEtSujets(tete);
}

bool RattacheAGauche60(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && relation == 2 && !CoordinationDeMemesVerbesEtSujets(tete);
}

bool RattacheAGauche136(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || CoordinationDeMemesVerbesEtSujets(tete)) return false;
    if (relation == 4) return true;
    if (!RelationParmi(relation, Relations({2, 8, 9}))) return false;
    PondereCandidat(85, true);
    return true;
}

bool RattacheAGauche140(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && !CoordinationDeMemesVerbesEtSujets(tete) &&
           Relation3Ou6(tete, relation);
}

bool Rattache139(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && !PrecedeSousCoordinationFermee(tete, dependant) &&
           Relation3Ou6(tete, relation);
}

bool Rattache402(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || PrecedeSousCoordinationFermee(tete, dependant)) return false;
    if (relation == 6 && !CategorieTeteAdmise(tete)) return false;
    return Relation3Ou6(tete, relation);
}

bool Rattache401(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && !PrecedeSousCoordinationFermee(tete, dependant);
}

bool RattacheAGauche142(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || CoordinationDeMemesVerbesEtSujets(tete)) return false;
    if (relation == 0) return true;
    if (relation != 1) return false;
    if (dependant->DonneCategorie() != 360) PondereCandidat(50, true);
    return tete->ADrapeauCoocs(Relations({0}));
}

bool RattacheAGauche125(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || CoordinationDeMemesVerbesEtSujets(tete)) return false;
    if (relation == 1 || relation == 2) return true;
    if (CategorieCandidat() == 462) return false;
    if (relation == 4) {
        if (tete->UnFilsGaucheSatisfait(&MotDeCategorie146)) return false;
        PondereCandidat(55, true);
        return true;
    }
    return relation == 8 && !TeteInfinitive(tete);
}

namespace {

// Step 3 of RattacheAGauche144.
bool Sujet144(SArbre* tete, SArbre* dependant)
{
    if (TeteInfinitive(tete) || tete->DonneFilsDeFonction(258) != nullptr) return false;
    PondereCandidat(AccepteDependantNonNu(tete, dependant) ? 95 : 50, true);
    return true;
}

}  // namespace

bool RattacheAGauche144(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 0) return SujetPossible(tete, dependant) && Sujet144(tete, dependant);
    if (CoordinationDeMemesVerbesEtSujets(tete)) return false;
    if (relation == 1 || relation == 2) {
        if (TeteInfinitive(tete)) return true;
        PondereCandidat(70, true);
        return AccepteDependantNonNu(tete, dependant);
    }
    return relation == 8 && Sujet144(tete, dependant);
}

bool RattacheAGauche127(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 0) return SujetPossible(tete, dependant) && SansInfinitifNiFils258(tete);
    if (!RelationParmi(relation, Relations({1, 2, 8})) || CoordinationDeMemesVerbesEtSujets(tete)) return false;
    return relation != 8 || SansInfinitifNiFils258(tete);
}

bool RattacheAGauche141(SArbre* tete, SArbre* dependant, int relation)
{
    return Recevable(tete, dependant, relation) && !CoordinationDeMemesVerbesEtSujets(tete) &&
           RattacheAGauche127(tete, dependant, relation);
}

bool RattacheAGauche131(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || CoordinationDeMemesVerbesEtSujets(tete)) return false;
    const bool objet = RelationParmi(relation, Relations({1, 2, 8}));
    if (!tete->EstVerbe()) return tete->DonneCategorie() == 205 && objet && tete->DonneFilsDeFonction(24) == nullptr;
    if (relation == 0) return !tete->AMarqueEtat(0x1000) && SujetPossible(tete, dependant);
    if (!objet || !TeteInfinitive(tete) || !dependant->SansFilsDroit(false)) return false;
    if (dependant->DonneCategorie() == 132 && !dependant->DonneNoyau()->EstForme("rien du tout"))
        PondereCandidat(50, true);
    return true;
}

bool RattacheADroite89(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || relation != 6) return false;
    return dependant->DonneCategorie() != 89 || dependant->DonneNoyau()->FormeLexieContientTrait();
}

bool RattacheADroite71(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || relation != 1) return false;
    if (dependant->DonneNoyau()->EstNombreDeLongueur(4) || !dependant->EstEnFinDePhrase()) return false;
    if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::sujet, fonction::auxiliaire)) return false;
    if (TeteInfinitive(tete) && tete->ChercheMotPrecedent(&MotEstCategorie146, nullptr) != nullptr) return false;
    if (NoyauAAutreLectureApparentee(tete)) PondereCandidat(50, true);
    return true;
}

bool RattacheADroite146(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 1) return !AFilsDroit46DeClasse632(tete);
    return RelationParmi(relation, Relations({2, 4, 6, 7, 9, 11}));
}

bool RattacheAGauche404(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    if (relation == 6) {
        PondereDependantInterieur(dependant, true);
        return true;
    }
    if (relation == 8) {
        PondereCandidat(50, true);
        return !tete->EstParticipePasseSeul();
    }
    if (relation != 4) return false;
    PondereCandidat(dependant->DonneNoyau()->ATraitSemantique(1677) ? 40 : 60, true);
    return true;
}

bool RattacheAGauche123(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || relation != 2) return false;
    if (!tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::sujet, fonction::auxiliaire,
                                         fonction::auxiliaireDuParticipe))
        PondereCandidat(40, true);
    return AjouteMarqueSiCompatible(64, tete) && AccepteSelonSujetGauche113(tete, dependant);
}

bool RattacheADroite1(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || (relation != 1 && relation != 2)) return false;
    return !MotDeCategorie(dependant, 1) || dependant->DonneFilsGaucheDeFonction(178) == nullptr;
}

bool RattacheAGauche393(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation) || CoordinationDeMemesVerbesEtSujets(tete)) return false;
    if (tete->EstParticipePasseSeul()) return RelationParmi(relation, Relations({3, 6, 14}));
    if (relation == 6 || relation == 14) return true;
    if (relation != 3) return false;
    if (AMarqueComposee(dependant)) return true;
    const Mot* mot = dependant->DonneNoyau();
    const bool personne = mot->ATraitSemantiqueQualifie(1645, 0);
    if (EstNomDeterminePourApposition(dependant, false))
        PondereCandidat(40, true);
    else
        PondereCandidat(personne ? 70 : 50, true);
    if (mot->DonneCategorie() == 68 && mot->ATraitSemantiqueQualifie(1677, 0) && !personne) PondereCandidat(70, true);
    return true;
}

bool RattacheAGauche408(SArbre* tete, SArbre* dependant, int relation)
{
    if (!Recevable(tete, dependant, relation)) return false;
    const bool composee = AMarqueComposee(dependant);
    if (RelationParmi(relation, Relations({2, 8, 9}))) {
        if (!composee) return false;
        return !tete->EstParticipePasseSeul() || relation != 8;
    }
    if (relation == 4) {
        if (!composee) PondereCandidat(EstNomQuantifiable(dependant) ? 40 : 60, true);
        return true;
    }
    if (relation != 6) return false;
    if (!composee) PondereDependantInterieur(dependant, !tete->AMarque(0x4) && !tete->DonneNoyau()->ATrait(2637));
    return true;
}
