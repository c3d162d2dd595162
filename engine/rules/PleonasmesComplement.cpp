/*
 * Tests a governor and its complement for one redundancy after another, from the most specific
 * lexemes to the general pair test, and stops at the first that fits. The node that carries the
 * detection changes with the case: governor, complement, preposition or determining word. The
 * check on «beaucoup» is the only code here that may change a head word; the last function is a
 * plain node test.
 */
#include "engine/rules/PleonasmesComplement.h"

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/VocatifsAppositionsRelatives.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

constexpr int kMotTres = 346;
constexpr uint16_t kFormeAdverbe = 35;

}  // namespace

void SignalePleonasmeComplement(const typCadreNoeud* lien, SArbre* g, SArbre* p)
{
    SArbre* d = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyaux(g, d)) return;
    // «possibilité de pouvoir».
    if (EstLexie(g, 972) && EstLexie(d, lexie::pouvoir) && DeCategorie(d, {424})) {
        SignaleRedondancePossibilite(g, d, false);
        return;
    }
    // A noun followed by «contre» where «à» is preferred.
    if (EstLexie(g, 413) && EstLexie(p, 555)) {
        // The detection goes on the preposition, since it is the word to change, not the
        // complement.
        typContexte c;
        ComposePleonasmeComplementContre(c, g);
        SignaleAvecValeurs(p, kPleonasmeComplementContre, c);
        return;
    }
    // May be null: the two tests that follow both require a determiner before they pass it on.
    SArbre* det = FilsGauche(g, fonction::determinant);
    if (ATrait(g, 578) && det != nullptr && EstComplementPleonastique(g, det, d)) {
        typContexte c;
        ComposePleonasmeComplementInutile(c, d, g);
        SignaleAvecValeurs(d, kPleonasmeComplementInutile, c);
        return;
    }
    // Unlike the preceding case, this one raises the detection on the governor, with the
    // complement only named in the message.
    if (EstLexie(g, 624) && det != nullptr && EstDeterminantATrait1064EtNombre(det, 1) && DeCategorie(d, {407}) &&
        ATrait(d, 578) && DeterminantPermetPleonasme(det, d)) {
        typContexte c;
        ComposePleonasmeComplementDuree(c, d, g);
        SignaleAvecValeurs(g, kPleonasmeComplementDuree, c);
        return;
    }
    // The link can be read here because a null one gave a null d, refused at the start. A governor
    // other than lexeme 797 ends here, and gets the pair test only under function 85.
    if (!EstLexie(g, 797)) {
        if (lien->maFonction == 85) VerifiePleonasmePaireLexies(g, d);
        return;
    }
    // «la majorité de la plupart …»: the word of function 234 repeats it.
    SArbre* r = FilsGauche(d, 234);
    if (DeCategorie(d, {407}) && AvecNoyau(r)) {
        typContexte c;
        ComposePleonasmeComplementMajorite(c, r, g, r);
        SignaleAvecValeurs(r, kPleonasmeComplementMajorite, c);
    }
}

void SignaleEmploiBeaucoup(SArbre* g, SArbre* d)
{
    if (!AvecNoyaux(g, d)) return;
    // A word of trait 993 settles the matter: the message is either the unusual turn, for lexemes
    // 950 and 951, or the advice of «bien», and the adverb is left as written.
    if (ATrait(g, 993)) {
        typContexte c;
        ValeursDetection v = kBeaucoupPlutotBien;
        if (EstLexie950OuAutreLecture950(g) || EstLexie(g, 951)) {
            ComposeBeaucoupTourInusite(c, d, g, g);
            v = kBeaucoupTourInusite;
        } else {
            ComposeBeaucoupPlutotBien(c, d, g, g);
        }
        SignaleAvecValeurs(d, v, c);
        return;
    }
    if (FilsGauche(g, 18) != nullptr) return;
    // The replacement can fail with null. The adverb then keeps its head word, but the detection
    // is still raised on it.
    if (Mot* tres = d->DonneNoyau()->RemplaceParMotEternel(kMotTres, kFormeAdverbe)) d->MetsNoyau(tres);
    typContexte c;
    ComposeBeaucoupPlutotTres(c);
    SignaleAvecValeurs(d, kBeaucoupPlutotTres, c);
}

bool NoyauASemantique1783SansTrait1212(SArbre* noeud, bool avecFils)
{
    if (!ATraitSemantique(noeud, 1783) || ATrait(noeud, 1212)) return false;
    // The right child is looked for only on request, once both traits have passed.
    return !avecFils || FilsDroit(noeud, 194) != nullptr;
}
