/*
 * Tests whether a noun or adjective head can take a given dependant, from lexical traits,
 * determiners and the words just before a node. The small word tests are passed as template
 * arguments to lookups around the node, and the node tests built on them feed
 * AccepteSelonTrait2481 and EstComplementDuNomExclu. Trait bytes serve as weights, with 0x80 as
 * the neutral value. Most functions only answer; AccepteSelonTrait2481 and PondereSelonPoidsTrait
 * also scale the current candidate.
 */
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/conditions/NotationConditions.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using lectures_noeud::AutreEtendue;
using lectures_noeud::Avant;
using lectures_noeud::SurMot;

namespace {

// 0x80 is 128, which the formula poids * 100 / 128 turns into exactly 100 %, hence no weighting.
constexpr uint8_t kSansPoids = 0x80;

// Gives the node test the signature that BordDroitSatisfaitAvec expects. The extra value must be
// an SArbre pointer cast to ValeurArbre, as EstComplementDuNomExclu passes it.
bool EstAdjectifTrait2539OuParticipeAvec(SArbre* noeud, ValeurArbre tete)
{
    return EstAdjectifTrait2539OuParticipeSelonOptions(noeud, reinterpret_cast<SArbre*>(tete));
}

// The trait must be present as well: the byte alone does not prove that the word has it.
bool ATraitSansPoids(const Mot* mot, uint16_t trait)
{
    return mot != nullptr && mot->ATrait(trait) && OctetTraitMot(mot, trait) == kSansPoids;
}

}  // namespace

// ---- Word tests. ----

bool MotEstDeterminant1066EnDebut(const Mot* mot)
{
    return MotEstDeterminant1066(mot) && mot->SuitDebutOuMarque();
}

bool MotEstDeterminant1066MasculinSingulierEnDebut(const Mot* mot)
{
    return MotDeterminant1066SingulierMasculinSans277(mot) && mot->SuitDebutOuMarque();
}

bool MotEstLexie145Ou458(const Mot* mot)
{
    return mot != nullptr && (mot->EstLexie(145) || mot->EstLexie(458));
}

// ---- Node tests. ----

bool EstPrecedeDeDeterminant1066(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (Avant<&MotEstDeterminant1066>(noeud)) return true;
    // Second chance, one word further back: an indefinite adjective may stand between the
    // determiner and the node. The determiner test is then narrower, masculine singular without
    // flag 277.
    const Mot* indefini = noeud->ChercheMotPrecedent(&SurMot<&MotEstAdjectifIndefini>, nullptr);
    return indefini != nullptr &&
           indefini->ChercheMotPrecedent(&SurMot<&MotDeterminant1066SingulierMasculinSans277>, nullptr) != nullptr;
}

bool AAutreLectureLexie185(SArbre* noeud)
{
    return AvecNoyau(noeud) && AutreEtendue<&MotEstLexie185>(noeud);
}

bool NoyauEstLexie110FinissantParNoyau(SArbre* noeud)
{
    return EstLexie(noeud, lexie::avoir) && noeud->SansFilsDroit(false);
}

bool NoyauTrait2011DetermineApresLexie145Ou458(SArbre* noeud)
{
    if (!ATrait(noeud, 2011)) return false;
    SArbre* determinant = FilsGauche(noeud, fonction::determinant);
    // The word 145 or 458 is sought before the determiner, not before the noun itself.
    return determinant != nullptr && NoyauATrait1066EtNombre(determinant, 1) &&
           Avant<&MotEstLexie145Ou458>(determinant);
}

void PondereSelonPoidsTrait(uint8_t poids)
{
    // Integer division drops the fraction: 64 gives 50 %, 100 gives 78 %.
    if (poids != kSansPoids) PondereCandidat(poids * 100 / 128, true);
}

bool AccepteSelonTrait2481(SArbre* tete, SArbre* dependant)
{
    const Mot* mot = Noyau(tete);
    if (mot == nullptr || !AvecNoyau(dependant)) return false;
    if (mot->ATrait(2481)) {
        const uint8_t poids = OctetTraitMot(mot, 2481);
        // A neutral byte skips both weightings, including the 85 %. Otherwise the 85 % replaces
        // the byte's percentage and does not multiply with it.
        if (poids != kSansPoids) {
            if (NoyauTrait2011DetermineApresLexie145Ou458(tete))
                PondereCandidat(85, true);
            else
                PondereSelonPoidsTrait(poids);
        }
        // Lexemes 673 and 803 need a determiner of trait 1066 in the singular even when they have
        // the trait; the weight may already be scaled when this refuses.
        if (!NoyauEstLexie673Ou803(tete)) return true;
        SArbre* determinant = FilsGauche(tete, fonction::determinant);
        return determinant != nullptr && NoyauATrait1066EtNombre(determinant, 1);
    }
    if (NoyauTrait2011DetermineApresLexie145Ou458(tete)) {
        PondereCandidat(85, true);
        return true;
    }
    if (mot->EstCategorie(45, false))
        return EstLexie(FilsGauche(tete, fonction::determinant), lexie::quelqueDeterminant) &&
               EstLexie185SubjonctifSujet122(dependant);
    if (mot->EstCategorie(51, false)) return AdjectifEnFinAdmis(tete, dependant, false);
    return false;
}

bool EstAdjectifTrait2539OuParticipeSelonOptions(SArbre* noeud, SArbre* tete)
{
    if (!AvecNoyau(noeud) || tete == nullptr) return false;
    if (noeud->DonneCategorie() == 51 && !tete->EstFilsMarque(noeud) && noeud->DonneNoyau()->ATrait(2539)) return true;
    // A participle depends on the pair's cooccurrences, bits 3 and 6, and not on its own traits.
    if (noeud->DonneCategorie() == 208) return (notation_conditions::CooccurrencesPaire() & (0x08 | 0x40)) != 0;
    return false;
}

bool EstAdjectif2537Ou434PourNom1703_1717_1862(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud)) return false;
    if (noeud->DonneCategorie() == 208 && (notation_conditions::CooccurrencesPaire() & (0x10 | 0x40)) != 0) return true;
    if (noeud->DonneCategorie() != 51) return false;
    const Mot* mot = noeud->DonneNoyau();
    // Trait 2537 with a neutral byte is enough whatever the other node is; the traits tested after
    // it count only if that node has one of the three semantic traits.
    if (ATraitSansPoids(mot, 2537)) return true;
    if (!ATraitSemantique(autre, 1703) && !ATraitSemantique(autre, 1717) && !ATraitSemantique(autre, 1862))
        return false;
    return mot->ATrait(434) || ATraitSansPoids(mot, 2570);
}

bool EstComplementDuNomExclu(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // One match is enough to exclude. The head is passed twice to the right edge search: as the
    // tree to walk and as the value against which each node found is tested.
    return FilsDroit(tete, 38) != nullptr || FilsGauche(tete, 290) != nullptr || EstLexie(tete, 658) ||
           EstLexie(tete, 165) || NoyauASemantique1711Ou1828AvecFilsDroit41(tete) ||
           EstNomTrait1336SansQuantifiant(tete) ||
           tete->BordDroitSatisfaitAvec(&EstAdjectifTrait2539OuParticipeAvec, reinterpret_cast<ValeurArbre>(tete)) ||
           EstInterjectionAdmiseSelonAutre(tete, dependant);
}
