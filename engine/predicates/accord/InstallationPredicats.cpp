#include "engine/predicates/InstallationPredicats.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/ServicesAccord.h"
#include "engine/parse/ServicesAnalyseur.h"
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

}  // namespace

void InstallePredicats()
{
    InstallePredicatsLexicauxGrammaire();
    InstalleDonneurAnalexCourant(&AnalexCourant);
    InscritMembresPredicats(kMembresNoeuds, kNbMembresNoeuds);
    InstalleServicesReglesArbre(&DonneReglesArbrePredicats());
    InstalleServicesAccord(&kAccord);
    InstalleServicesAnalyseur(&kServicesAnalyseur);
}
