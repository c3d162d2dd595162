// The conditions of the personal pronoun that takes up the subject
// (function 34: «lui, il viendra») and of the apostrophe that calls the
// listener (35).
//
// The operations under their names here: "delimited" is SArbre::EstDetache,
// "neutral" SansMarques18F00000, SArbre::SansFilsDroits
// SArbre::SansFilsDroit; "all children in {f ...} reporting C" is
// SArbre::FonctionsFilsParmi and its right and left forms, the bool set
// when commas are skipped.

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

using outils_noeud::AMarque;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

// A pronoun of category 109 followed by its complement of function 177, 41
// or 196; a complement of lexeme 1064 (that ends with its head) takes only
// an adverb of category 42 on its left.
bool EstPronom109AvecFilsDroits177_41_196(SArbre* noeud)
{
    if (!EstCategorie(noeud, 109)) return false;
    if (noeud->FonctionsFilsParmi(nullptr, nullptr, true, 224) || noeud->SansFilsDroit(false)) return false;
    SArbre* c = nullptr;
    if (!noeud->FonctionsFilsDroitsParmi(&c, nullptr, true, 177, 41, 196)) return false;
    if (c == nullptr) return true;
    SArbre* d = nullptr;
    if (!EstLexie(c, 1064) || !c->SansFilsDroit(false) || !c->FonctionsFilsGauchesParmi(&d, nullptr, false, 30))
        return false;
    return d == nullptr || EstCategorie(d, 42);
}

// The word after an apostrophe: a conjunction, a pronoun or an adverb at
// the sentence's end, a present participle.
bool MotPeutSuivreApostrophe(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->EstCategorie(4, false) || mot->EstCategorie(14, false) || mot->EstCategorie(17, false)) return true;
    if ((mot->EstCategorie(35, false) || mot->EstCategorie(36, false)) && mot->EstEnFinDePhrase()) return true;
    return mot->EstCategorie(151, false) && mot->DonneModes() == 32;
}

}  // namespace

bool Cond34RepriseSujetVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstPronom109AvecFilsDroits177_41_196(dependant) || !VerifieVerbeFini(tete, dependant)) return false;
    return AccordVerbeAvecSujetOuComplement(tete, dependant, true);
}

bool Cond34RepriseSujetVerbeAvant(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!EstPronom109AvecFilsDroits177_41_196(dependant) || !ADependant10OuParticipeCoordonne536(tete) ||
        SansMarques18F00000(dependant))
        return false;
    if (SArbre* sujet = tete->DonneFilsGaucheDeFonction(fonction::sujet))
        return AccordSujetAvecAutre(sujet, dependant, true, false);
    return AccordPersonnesAvecPronom(tete, dependant, true);
}

bool Cond34RepriseSujetParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    PondereCandidat(50, (notation_conditions::CooccurrencesPaire() & (0x08 | 0x40)) != 0);
    if (!Cond57ComplementDuParticipe(tete, dependant)) return false;
    return EstPronom109AvecFilsDroits177_41_196(dependant);
}

bool Cond35Apostrophe514(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const Mot* mot = dependant->DonneNoyau();
    if (mot == nullptr || !tete->EstEnDebutDePhrase()) return false;
    if (!dependant->EstEnFinDePhrase() &&
        dependant->ChercheMotSuivant(&Rappel<&MotPeutSuivreApostrophe>, nullptr) == nullptr)
        return false;
    const bool adverbe35 = mot->EstCategorie(35, false);
    if (!adverbe35 && !mot->EstCategorie(36, false)) {
        if (dependant->DonneCategorie() != 514 || !AdmetApostropheSelonDeterminant(dependant, tete)) return false;
    }
    if (mot->EstLexie(763) || tete->DonneFilsDeFonction(fonction::elementIncident) != nullptr ||
        dependant->DonneFilsDeFonction(fonction::elementIncident) != nullptr ||
        dependant->DonneFilsDeFonction(fonction::complementDuSuperieur) != nullptr)
        return false;
    if (dependant->EstCoordination()) return false;
    if (!AMarque(dependant, 0x100000)) return !AMarque(tete, 0x10000000);
    if (AMarque(dependant, 0x200000)) {
        if (adverbe35) return false;
        return !AMarque(tete, 0x10000000);
    }
    return false;
}

bool Cond35PronomApostrophe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return dependant->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 248, 41) && dependant->DonnePersonnes() == 2 &&
           dependant->EstDetache() && !VerifieAccordAvecPronomSujet(tete, dependant, false);
}
