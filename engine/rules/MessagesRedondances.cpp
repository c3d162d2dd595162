// The shared redundancy, mood and style messages
// (AccordsEtMessagesPartages.h).

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/TextesRedondances.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;

const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

}  // namespace

void VerifieVerbeAuConditionnel(SArbre* proposition, bool corrige)
{
    if (!AvecNoyau(proposition) || proposition->DonneModes() == 4) return;
    typContexte contexte;
    if (corrige) {
        proposition->ImposeMode(4);
        proposition->ImposeTemps(1);
        ComposeConditionnelRequis(contexte);
        SignaleAvecValeurs(proposition, kConditionnelRequis, contexte);
    } else {
        ComposeConditionnelEnQuestion(contexte);
        SignaleAvecValeurs(proposition, kConditionnelEnQuestion, contexte);
    }
}

void SignalePleonasme(SArbre* a, SArbre* b, uint8_t gravite, bool sens, bool inverse)
{
    if (!AvecNoyaux(a, b)) return;
    const bool affirme = gravite == 2;
    const char* reformulez = affirme ? "Reformulez" : "Au besoin, reformulez";
    const char* est = affirme ? "est" : "semble être"_mr;
    const char* rend = affirme ? "rend" : "peut rendre";
    typContexte contexte;
    ValeursDetection v = kPleonasmeExpression;
    if (!sens) {
        ComposePleonasmeExpression(contexte, D(a), affirme ? "constitue" : "semble constituer", reformulez,
                                   affirme ? "comporte" : "pourrait comporter");
    } else if (inverse) {
        ComposePleonasmeSensDeA(contexte, D(a), est, D(b), rend, reformulez);
        v = kPleonasmeSensDeA;
    } else {
        ComposePleonasmeSensDeB(contexte, D(b), est, D(a), rend, affirme ? "Supprimez" : "Au besoin, supprimez", D(b),
                                D(a));
        v = kPleonasmeSensDeB;
    }
    v.gravite = gravite;
    SignaleAvecValeurs(b, v, contexte);
}

void SignaleRedondancePossibilite(SArbre* a, SArbre* b, bool doute)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    if (doute) {
        ComposePossibiliteRedondanteDouteuse(contexte, D(b), D(a));
        SignaleAvecValeurs(b, kPossibiliteRedondanteDouteuse, contexte);
    } else {
        ComposePossibiliteRedondante(contexte, D(b), D(a));
        SignaleAvecValeurs(b, kPossibiliteRedondante, contexte);
    }
}

void SignaleRedondanceContrainte(SArbre* a, SArbre* b, bool groupe)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    if (groupe) {
        ComposeContrainteRedondanteGroupe(contexte, D(a), D(b));
        SignaleAvecValeurs(a, kContrainteRedondanteGroupe, contexte);
        return;
    }
    if (!outils_noeud::EstCategorie(b, 4)) return;
    ComposeContrainteRedondante(contexte, D(a), D(b));
    SignaleAvecValeurs(a, kContrainteRedondante, contexte);
}

void SignaleCouleurRedondante(SArbre* a, SArbre* b)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    ComposeCouleurRedondante(contexte, D(b), D(a), D(b));
    SignaleAvecValeurs(a, kCouleurRedondante, contexte);
}

void SignaleAutantDevantAdjectif(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte contexte;
    ComposeAutantDevantAdjectif(contexte);
    SignaleAvecValeurs(noeud, kAutantDevantAdjectif, contexte);
}
