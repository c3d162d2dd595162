// The rule keyed by function on the links by which a word introduces a
// group (functions 223, 224 and 227, and 19): participles and adjectives
// that work as prepositions stay invariable, a few prepositional
// expressions are corrected («via», «tant qu’à», «à l’avenir»), and the
// comma that may be missing before such a group is asked.

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/NombreDesComplements.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/donnees/UsageEtIntroducteurs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

// Fixed word 1 in form 5 («à») and fixed word 295 in form 12 («quant à»).
constexpr int kMotA = 1;
constexpr uint16_t kFormeA = 5;
constexpr int kMotQuantA = 295;
constexpr uint16_t kFormeQuantA = 12;

const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

bool RendsInvariable(SArbre* n)
{
    bool genreChange = false;
    bool nombreChange = false;
    AccordeAuMasculinSingulierSiVariable(n, genreChange, nombreChange);
    return genreChange || nombreChange;
}

void Remplace(SArbre* n, int fixe, uint16_t forme)
{
    if (Mot* m = n->DonneNoyau()->RemplaceParMotEternel(fixe, forme)) n->MetsNoyau(m);
}

// The participle or adjective working as a preposition (steps of the
// agreement, then the time expression and the comma). False when the rule
// is to end at once.
bool VerifiePreposition(const typCadreNoeud* lien, SArbre* g, SArbre* d)
{
    typContexte c;
    if (ATrait(d, 1265) || (lien != nullptr && lien->maFonction == 19)) {
        if (RendsInvariable(d)) {
            ComposeIntroducteurInvariablePreposition(c, Designe(d));
            SignaleAvecValeurs(d, kIntroducteurInvariablePreposition, c);
        }
        return true;
    }
    if (!ATrait(d, 1266)) return false;
    if (EstLexie(d, 928) && EstLexie(g, lexie::heure) && DeClasse(FilsGauche(g, fonction::determinant), 583)) {
        if (RendsInvariable(d)) {
            ComposeIntroducteurInvariableDevantHeure(c, Designe(d));
            SignaleAvecValeurs(d, kIntroducteurInvariableDevantHeure, c);
        }
        return true;
    }
    if (!EstLexie(d, 1111)) {
        const bool discorde = (DonneGenreAccordFixe(d) & DonneGenreAccordFixe(g)) == 0 ||
                              (DonneNombreAccordFixe(d) & DonneNombreAccordFixe(g)) == 0;
        if (discorde && RendsInvariable(d)) {
            ComposeIntroducteurAccordAuChoix(c, Designe(d), Designe(g));
            SignaleAvecValeurs(d, kIntroducteurAccordAuChoix, c);
        }
    } else if (DonneNombreAccordFixe(d) == 2) {
        AccordeEnNombre(d, 1, false);
        ComposeIntroducteurNomInvariable(c, Designe(d));
        SignaleAvecValeurs(d, kIntroducteurNomInvariable, c);
    }
    return true;
}

// «l’avenir» after «dans» or «pour»: a singular determiner of trait 1066
// and nothing else, the group a complement of function 57 or 52 that its
// governor holds unmarked.
bool EstAvenirACorriger(const typCadreNoeud* lien, SArbre* g)
{
    if (!EstLexie(g, lexie::avenir)) return false;
    if (!g->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 223)) return false;
    if (!NoyauATrait1066EtNombre(FilsGauche(g, fonction::determinant), 1)) return false;
    const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
    if (parent == nullptr || (parent->maFonction != 57 && parent->maFonction != 52)) return false;
    SArbre* gg = parent->monPrecedent != nullptr ? parent->monPrecedent->monNoeud : nullptr;
    return gg == nullptr || !gg->EstFilsMarque(g);
}

}  // namespace

void VerifieIntroducteur(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    if (lien != nullptr && lien->maFonction == 19 && dependant->DonneCategorie() != 43) return;
    // «chaque» standing for «chacun» is told so; one before a noun of its
    // own («de chaque paquet», the noun read under it or apart) is left
    // alone.
    if (EstLexie(gouverneur, 510) && gouverneur->SansFilsDroit(true) &&
        !lectures_noeud::Apres<&MotEstNom45>(gouverneur))
        SignaleRemplacerParChacun(gouverneur);
    typContexte c;
    if (EstCategorie(dependant, 43)) {
        if (!VerifiePreposition(lien, gouverneur, dependant)) return;
        if (gouverneur->DonneCategorie() == 516) {
            ComposeIntroducteurExpressionTemporelle(c, Designe(dependant));
            SignaleAvecValeurs(dependant, kIntroducteurExpressionTemporelle, c);
        }
        if (AlerteVirgules() >= 2 && !EstLexie(dependant, 928) && PeutRecevoirVirguleAvant(gouverneur))
            DonneServicesReglesPhrase().SignaleVirgulesRequises(gouverneur, true, false, 342, 483, 30, 0);
        return;
    }
    if (ATrait(dependant, 1250) && EstCategorie(gouverneur, 45) &&
        gouverneur->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 223)) {
        VerifieNombreEnContexteNegatif(lien, gouverneur, true);
        return;
    }
    if (EstLexie(dependant, lexie::via)) {
        const Mot* g = gouverneur->DonneNoyau();
        if (g->EstCategorie(68, false) && (g->ATraitSemantique(1811) || g->ATraitSemantique(1524) ||
                                           g->ATraitSemantique(1647) || g->ATraitSemantique(1560)))
            return;
        if (g->ATrait(1369)) return;
        ComposeIntroducteurVia(c, Designe(dependant));
        SignaleAvecValeurs(dependant, kIntroducteurVia, c);
        return;
    }
    if (EstLexie(dependant, 145)) {
        if (!EstAvenirACorriger(lien, gouverneur)) return;
        Remplace(dependant, kMotA, kFormeA);
        ComposeIntroducteurALAvenir(c);
        SignaleAvecValeurs(dependant, kIntroducteurALAvenir, c);
        return;
    }
    if (EstLexie(dependant, 1106)) {
        if (gouverneur->EstVerbe() && gouverneur->DonneModes() == 16) return;
        Remplace(dependant, kMotQuantA, kFormeQuantA);
        ComposeIntroducteurTantQuA(c);
        SignaleAvecValeurs(dependant, kIntroducteurTantQuA, c);
        return;
    }
    if (gouverneur->DonneCategorie() == 235) {
        if (RendsInvariable(gouverneur)) SignaleNeutreConstructionImpersonnelle(gouverneur);
    } else if (ATrait(dependant, 2034) && EstLexie(gouverneur, lexie::pouvoir)) {
        SignaleRedondancePossibilite(dependant, gouverneur, false);
    }
}
