#include "engine/predicates/accord/InstallationPredicats.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/ServicesAccord.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/ConditionsDeTrait.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/MotsRepetes.h"
#include "engine/predicates/PonderationsRegles.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/predicates/VetosRattachement.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/predicates/mots/ReglagesPredicats.h"

namespace {

Analex* AnalexCourant()
{
    const Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr ? a->DonneAnalex() : nullptr;
}

const ServicesAccord kAccord{&AccordeEnNombre, &AccordeEnGenre};
// What the analyser asks of the library while it parses: the vetoes of its
// rule check, the detection of repeated words and the weighing of a
// candidate by its dependant.
constexpr ServicesAnalyseur kServicesAnalyseur{
    .rattachementInterdit = &RattachementInterdit,
    .rattachementInterditPourDependant = &RattachementInterditPourDependant,
    .rattachementInterditApresPrepositionInverse = &RattachementInterditApresPrepositionInverse,
    .rattachementInterditPronomIndefini = &RattachementInterditPronomIndefini,
    .signaleRepetition = &SignaleMotsRepetes,
    .pondereSelonDependant = &PondereSelonDependant,
};

// The combination check's proposals take a construction trait of the head
// word only when its node meets the trait's condition, tested strictly; what
// would be reported is not used there.
bool AdmetTraitAlternatives(SArbre* noeud, uint16_t trait)
{
    uint8_t aSignaler = 0;
    const char* etiquette = nullptr;
    return SatisfaitConditionDuTrait(noeud, trait, &aSignaler, &etiquette, false);
}

constexpr TestsCombinaisons kTestsCombinaisons{
    .admetTraitAlternatives = &AdmetTraitAlternatives,
};

}  // namespace

void InstallePredicats()
{
    InstallePredicatsLexicauxGrammaire();
    InstalleDonneurAnalexCourant(&AnalexCourant);
    InscritMembresPredicats(kMembresNoeuds, kNbMembresNoeuds);
    InstalleServicesReglesArbre(&DonneReglesArbrePredicats());
    InstalleServicesAccord(&kAccord);
    InstalleServicesAnalyseur(&kServicesAnalyseur);
    InstalleTestsCombinaisons(&kTestsCombinaisons);
}
