#include "engine/predicates/InstallationPredicats.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/ServicesAccord.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/ReglesArbrePredicats.h"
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

}  // namespace

void InstallePredicats()
{
    InstallePredicatsLexicauxGrammaire();
    InstalleDonneurAnalexCourant(&AnalexCourant);
    InscritMembresPredicats(kMembresNoeuds, kNbMembresNoeuds);
    InstalleServicesReglesArbre(&DonneReglesArbrePredicats());
    InstalleServicesAccord(&kAccord);
}
