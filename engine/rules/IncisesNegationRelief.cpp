// The rules keyed by function on register and syntax rather than
// agreement: the formal incise of «de» and an infinitive, «ne» placed after
// the object pronouns, the subjunctive after «pas … que», and the emphasis
// «c’est … que» wrongly built with «dont».

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/rules/donnees/IncisesNegationRelief.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::AMarque;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeCategorie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// The node's mark of a comma before it.
constexpr uint64_t kVirguleAvant = 0x200000;
// Fixed word 300, «que», in form 126.
constexpr int kMotQue = 300;
constexpr uint16_t kFormeQue = 126;

bool EstRelatifDont(SArbre* n)
{
    return outils_noeud::EstCategorie(n, 136);
}

// The emphasised element already carries «de»: no element, or a
// determiner that is the plural «des» or a contraction of «de».
bool ElementAvecPreposition(SArbre* element)
{
    if (element == nullptr) return true;
    SArbre* determinant = FilsGauche(element, fonction::determinant);
    return determinant != nullptr &&
           (EstDeterminantATrait1064EtNombre(determinant, 2) || DeCategorie(determinant, {254, 255}));
}

}  // namespace

void SignaleIncisesInfinitivesSoutenues(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/, SArbre* dependant,
                                        uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant) || dependant->DonneCategorie() != 284) return;
    typContexte c;
    ComposeIncisesInfinitivesSoutenues(c);
    SignaleAvecValeurs(dependant, kIncisesInfinitivesSoutenues, c);
}

void SignaleNeApresPronom(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    const bool liaison = dependant->DonneNoyau()->AEtatBit2();
    typContexte c;
    if (liaison)
        ComposeNeApresPronomLiaison(c);
    else
        ComposeNeApresPronom(c);
    SignaleAvecValeursListe2(dependant, liaison ? kNeApresPronomLiaison : kNeApresPronom, c);
    dependant->MarqueASupprimer();
}

void VerifieSubjonctifApresPasQue(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                  uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    if ((gouverneur->DonneNombre() & 2) != 0) {
        AccordeEnNombre(gouverneur, 1, false);
        typContexte c;
        ComposeSingulierAvecPas(c, gouverneur);
        SignaleAvecValeurs(gouverneur, kSingulierAvecPas, c);
    }
    if (dependant->DonneCategorie() != 469 || dependant->DonneModes() == 2) return;
    dependant->ImposeMode(2);
    typContexte c;
    ComposeSubjonctifApresPasQue(c, gouverneur);
    SignaleAvecValeurs(dependant, kSubjonctifApresPasQue, c);
}

void VerifieMiseEnReliefDont(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* dont = dependant->DonneFilsGaucheSatisfaisant(&EstRelatifDont);
    if (!AvecNoyau(dont)) return;
    SArbre* element = FilsDroit(gouverneur, fonction::attributDuSujet);
    const bool avecPreposition = ElementAvecPreposition(element);
    if (!avecPreposition && AvecNoyau(element)) {
        typContexte c;
        ComposeReliefSansPreposition(c);
        SignaleAvecValeurs(element, kReliefSansPreposition, c);
    }
    // Without the fixed reading the detection proposes nothing.
    if (Mot* que = dont->DonneNoyau()->RemplaceParMotEternel(kMotQue, kFormeQue)) dont->MetsNoyau(que);
    typContexte c;
    if (avecPreposition) {
        ComposeReliefDontAvecPreposition(c);
        SignaleAvecValeurs(dont, kReliefDontAvecPreposition, c);
    } else {
        ComposeReliefDontSansPreposition(c);
        SignaleAvecValeurs(dont, kReliefDontSansPreposition, c);
    }
    if (!AMarque(dependant, kVirguleAvant)) return;
    typContexte v;
    ComposeReliefSansVirgule(v);
    const ValeursDetection& d = kReliefSansVirgule;
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(dependant, true, false, d.type, d.gravite, d.numero, &v,
                                                           d.categorie, d.extra);
}
