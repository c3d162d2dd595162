/*
 * Runs an ordered chain of tests on a marked node, where the first test that settles the case ends
 * the check. VerifieNegation looks up the node's «ne», its function 24 and 245 children and its
 * parent frame's node, then hands them to one helper per step. The helpers raise detections on the
 * words concerned and return the verdict on the tree, so true may mean either silence or a
 * diagnostic. Their order matters: the later steps, above all the superfluous «ne», rest on every
 * earlier explanation having failed. The Rappel functions adapt typed predicates to the tree
 * searches, which carry a single ValeurArbre.
 */
#include "engine/rules/VerificationNegation.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

// Each constant is the single bit of its number, ready to be tested against DonneMarques: 1 << 7
// is 0x80 and 1 << 17 is 0x20000.
constexpr uint64_t kMarque7 = 0x80;
constexpr uint64_t kMarque8 = 0x100;
constexpr uint64_t kMarque10 = 0x400;
constexpr uint64_t kMarque17 = 0x20000;
// The ULL suffix is needed because a shift by 38 does not fit a 32-bit int.
constexpr uint64_t kMarque38 = 1ULL << 38;

// The detections of the check: type 26, flags 1 unless said.
constexpr uint16_t kType = 26;

// Accepts null, so a child lookup or the absent parent of a root can be passed straight in and
// counts as unmarked.
bool AMarque(const SArbre* n, uint64_t marque)
{
    return n != nullptr && (n->DonneMarques() & marque) != 0;
}

bool EstMotNegatif(SArbre* n)
{
    return EstLexie(n, lexie::plus) || EstLexie(n, 960) || EstLexie(n, 279);
}

// The search hands back the ValeurArbre it was given, so the caller must have cast an SArbre* into
// it; the compiler cannot check that the two casts agree.
bool RappelLexie108AvantNoeud(SArbre* noeud, ValeurArbre n)
{
    return EstLexie108AvantNoeud(noeud, reinterpret_cast<SArbre*>(n));
}

bool RappelMotNegatifApres(SArbre* noeud, ValeurArbre auxiliaire)
{
    return EstMotNegatifApres(noeud, reinterpret_cast<SArbre*>(auxiliaire));
}

// The value is the address of the caller's counter, not the count itself, so the total carries
// over from one examined node to the next.
bool RappelMotNegatifLimite(SArbre* noeud, ValeurArbre compteur)
{
    return EstMotNegatifLimite(noeud, reinterpret_cast<int*>(compteur));
}

bool EstFils59Trait1287(SArbre* fils, uint16_t fonction)
{
    return fonction == 59 && ATrait1287OuConjoint(fils);
}

// The target is dereferenced without a test: callers pass the checked node or a «ne» already known
// to exist. The default flag is 1; two detections of step 6 pass 10 instead.
void Signale(SArbre* cible, uint8_t gravite, uint16_t numero, typContexte& contexte, int32_t categorie,
             uint16_t drapeaux = 1)
{
    cible->SignaleDetection(kType, gravite, numero, &contexte, categorie, drapeaux, 0);
}

// Step 3, the second case: no negation word of function 24, mark 38, a
// child 4 of lexeme 244 (ni) and an introducer 223 of lexeme 319 (sans).
bool EstNiSansNe(SArbre* n, SArbre* c24)
{
    return c24 == nullptr && AMarque(n, kMarque38) && EstLexie(FilsGauche(n, 4), lexie::ni) &&
           EstLexie(FilsGauche(n, 223), lexie::sans);
}

// Step 4: «ne», mark 7 and a negation word of function 24.
bool VerifieTripleNegation(SArbre* n, SArbre* c24)
{
    // Two combinations excuse the extra negation word, and both end the check silently. This one
    // searches the whole subtree for lexeme 244, while the next looks for the indefinite pronoun
    // among the node's own children.
    if (EstLexie(c24, lexie::plusNegation) || n->UnFilsSatisfaitDansSousArbre(&NoyauEstLexie244)) return true;
    if (EstLexie(c24, 752) && n->UnFilsSatisfait(&NoyauEstPronomIndefini131)) return true;
    typContexte contexte;
    contexte.AjouteTexte("Cette phrase présente une triple négation. Vérifiez que ce n’est pas une erreur."_mr);
    Signale(n, 0, 89, contexte, 532);
    return true;
}

// Step 5: the conditions that send a «ne» without negation word to the
// after-word check.
bool VaALaVerificationApresMot(SArbre* n, SArbre* c24)
{
    // VerifieNegation has already dealt with mark 7 and a function 24 word together, so here at
    // most one of the two holds. Either one is enough to show that the «ne» does not stand alone.
    if (AMarque(n, kMarque7) || c24 != nullptr) return true;
    if (ATrait(n, 1287) || n->UnFilsSatisfaitDansSousArbre(&NoyauEstLexie866) ||
        n->UnFilsSatisfaitCode(&EstFils59Trait1287) || n->UnFilsSatisfait(&Indefini131IntroduitParLexie284Adjacent) ||
        AMarque(Fils(n, fonction::pointDeComparaison), kMarque7))
        return true;
    SArbre* s = FilsGauche(n, fonction::sujet);
    // The subject must be bare: lexeme 964 with a significant dependant does not qualify. The
    // lexeme test comes before the call on s, which may be null.
    return EstLexie(n, lexie::etre) && EstLexie(s, 964) && s->SansFilsSignificatif(false);
}

// Step 7: «ne» after an introducer of lexeme 1049 or 877.
bool VerifieApresMot(SArbre* n, SArbre* ne, SArbre* k)
{
    SArbre* i = FilsGauche(n, 95);
    if (i == nullptr || !(EstLexie(i, 1049) || EstLexie(i, 877))) return true;
    // A parent node with mark 8 silences the remark. At the root k is null, which AMarque reads as
    // unmarked, so the remark is still raised.
    if (AMarque(k, kMarque8)) return true;
    typContexte contexte;
    contexte.AjouteTexte("Il est préférable d’enlever le \vGne\vg. Il doit être évité après "_mr);
    contexte.AjouteMot(i, 6);
    // Mark 7 chooses the ending: with it, the text also explains why the negative word in the
    // clause does not justify the «ne»; without it, the sentence just stops.
    if (AMarque(n, kMarque7))
        contexte.AjouteTexte(", car le mot négatif qu’on trouve dans cette proposition a en fait un sens positif."_mr);
    else
        contexte.AjouteTexte(".");
    Signale(ne, 1, 489, contexte, 535);
    return true;
}

// Step 6.7: the comparative introducer (function 95) of the node, or of the
// first conjunct of a coordination evaluated on a later one.
SArbre* IntroducteurComparatif(SArbre* n)
{
    if (SArbre* i = FilsGauche(n, 95)) return i;
    // The first conjunct has nobody to borrow from, so the fallback serves later conjuncts alone.
    // The cast to Coordonnant below depends on this EstCoordination test.
    if (!n->EstCoordination() || n->EstPremierElement()) return nullptr;
    if (n->DonneNoeudDesFils()->DonneFilsGaucheDeFonction(96) == nullptr) return nullptr;
    SArbre* i = FilsGauche(static_cast<Coordonnant*>(n)->DonnePremierCoordonne(), 95);
    // Category 17 is required of a borrowed introducer only; the node's own was returned above
    // whatever its category.
    return EstCategorie(i, 17) ? i : nullptr;
}

// Step 10: the correlative clause brought by «aussi».
bool VerifieAussi(SArbre* n, SArbre* k)
{
    // Searches the children of the parent node k, not those of n, for an «aussi» standing before
    // n. If none is found the check still ends, without a detection.
    if (k->UnFilsSatisfaitAvec(&RappelLexie108AvantNoeud, reinterpret_cast<ValeurArbre>(n))) {
        typContexte contexte;
        contexte.AjouteTexte(
            "L’adverbe \vGne\vg doit être enlevé s’il s’agit d’une proposition corrélative amenée par «aussi»."_mr);
        Signale(n, 2, 89, contexte, 534);
    }
    return true;
}

// Step 6.9: the correlative «aussi». 1: step 10; 0: true; -1: go on.
int SelonCorrelative(SArbre* n, const typCadreNoeud* f, SArbre* k)
{
    // This local does not hide the namespace of the same name: before ::, name lookup ignores
    // variables, so fonction::pointDeComparaison still resolves.
    const uint16_t fonction = f->maFonction;
    const bool k17 = AMarque(k, kMarque17);
    if (fonction == fonction::pointDeComparaison && k17) return 1;
    if (n->DonneCategorie() == 326) {
        SArbre* c214 = FilsGauche(n, fonction::correlative);
        // Once the correlative child has one of these traits, the answer is final: mark 17 on k
        // leads to the «aussi» test, its absence to silence. Without the traits, the tests below
        // still run.
        if (ATrait(c214, 1056) || ATrait(c214, 1033)) return k17 ? 1 : 0;
    }
    const uint16_t categorie = n->DonneCategorie();
    if (fonction == 248 && (categorie == 489 || categorie == 493)) {
        if (EstCategorieDeClasse(k->DonneCategorie(), 602)) return 0;
        if (k->UnFilsGaucheSatisfait(&NoeudAMarque17)) return k17 ? 1 : 0;
    }
    // The comparison with 16 is an equality, so a verb carrying further modes fails it, unlike the
    // & 8 test on avoir in step 6, which accepts them.
    if ((fonction == fonction::objetDirect || fonction == 78 || fonction == 87) &&
        (n->DonneModes() == 16 || categorie == 469)) {
        SArbre* c74 = FilsDroit(k, fonction::objetDirect);
        if (ATrait(k, 1286) || (c74 != nullptr && c74->DonneCategorie() == 45 && ATrait(c74, 1286))) return 0;
    }
    return -1;
}

// Step 6.12: a negation word the tree has not linked to «ne».
bool MotNegatifNonLie(SArbre* n)
{
    // Looks in three places, and a hit in any of them makes step 6 refuse the tree. On the right,
    // five nodes at most are examined. On the left, a negative word counts only if it follows the
    // auxiliary. Last, the head word itself may have another reading of category 21.
    int compteur = 0;
    if (n->UnFilsDroitSatisfaitAvecDansSousArbre(&RappelMotNegatifLimite, reinterpret_cast<ValeurArbre>(&compteur)))
        return true;
    SArbre* a = n->DonneAuxiliaire();
    if (a != nullptr &&
        n->UnFilsGaucheSatisfaitAvecDansSousArbre(&RappelMotNegatifApres, reinterpret_cast<ValeurArbre>(a)))
        return true;
    return n->DonneNoyau()->ExisteAutreLectureDeCategorie(21);
}

// Step 6: a «ne» that no negation word follows. False refuses the tree.
bool VerifieNeSansMotNegatif(SArbre* n, const typCadreNoeud* f, SArbre* a, SArbre* ne, SArbre* p, SArbre* k)
{
    // 1-6.
    if (a != nullptr) return true;
    if (n->DonneCategorie() == 376 && f->maFonction == 57) return true;
    if (EstLexie(n, lexie::avoir) && (n->DonneModes() & 8) != 0 && p != nullptr && EstCategorie(p, 45) &&
        p->SansFilsSignificatif(false))
        return true;
    // The negation word may hang from an infinitive further down the chain of right children; the
    // «ne» on this verb is then accepted.
    SArbre* infinitif = n->DonneFilsDroitSatisfaisant(&EstVerbalInfinitif);
    if (infinitif != nullptr && ContientNegationInfinitive(infinitif)) return true;
    if (EstLexie(n, lexie::avoir) && ATrait(p, 1197)) return true;
    if (n->DonneCategorie() == 297) return true;
    // 7.
    SArbre* i = IntroducteurComparatif(n);
    // Trait 1286 on the introducer ends step 6 in every case. The detection is narrower: it needs
    // lexeme 1049 and a parent without mark 8.
    if (ATrait(i, 1286)) {
        if (EstLexie(i, 1049) && !AMarque(k, kMarque8)) {
            typContexte contexte;
            contexte.AjouteTexte("Après "_mr);
            contexte.AjouteMot(i, 6);
            contexte.AjouteTexte(
                ", le \vGne\vg n’est pas recommandé (sauf dans certains contextes); il serait préférable de "
                "l’omettre."_mr);
            Signale(ne, 2, 89, contexte, 535);
        }
        return true;
    }
    // 8.
    if (AMarque(n, kMarque17) && (n->UnFilsDroitSatisfait(&AFils242Et238ApresLexie446) ||
                                  (n->UnFilsDroitSatisfait(&AFils138Lexie446EtDeterminant6) &&
                                   FilsDroit(n, fonction::correlatifComparatif) != nullptr &&
                                   FilsDroit(n, fonction::pointDeComparaison) != nullptr)))
        return true;
    // 9, 10.
    if (k != nullptr) {
        // SelonCorrelative dereferences k, hence the null test around it. A result of -1 matches
        // neither line below and lets steps 11 to 14 run.
        const int suite = SelonCorrelative(n, f, k);
        if (suite == 1) return VerifieAussi(n, k);
        if (suite == 0) return true;
    }
    // 11.
    if (EstLexie(n->DonneIntroducteur(), lexie::sans) && n->UnFilsSatisfait(&NoeudAMarque7)) {
        typContexte contexte;
        contexte.AjouteTexte(
            "Enlevez le \vGne\vg. Il ne doit pas être utilisé après \vGsans\vg, car le mot négatif qu’on trouve plus "
            "loin, à droite de \vGne\vg, a en fait un sens positif."_mr);
        Signale(ne, 2, 89, contexte, 535);
        return true;
    }
    // 12.
    if (MotNegatifNonLie(n)) return false;
    // 13.
    if (n->UnFilsDroitSatisfait(&NoeudEstCategorie30)) {
        typContexte contexte;
        contexte.AjouteTexte("Il manque un auxiliaire de négation (ex.: «pas»)."_mr);
        // The missing word cannot carry a detection, so the verb does.
        Signale(n, 2, 88, contexte, 531, 10);
        return true;
    }
    // 14.
    if (AMarque(n, kMarque10)) return true;
    // Last resort: no auxiliary, comparative, correlative or unlinked negative word has accounted
    // for the «ne», and mark 10 has not excused it.
    typContexte contexte;
    contexte.AjouteTexte("L’adverbe de négation \vGne\vg semble ici superflu."_mr);
    Signale(ne, 2, 89, contexte, 531, 10);
    return true;
}

}  // namespace

bool NeDansVerbeRegissant(const typCadreNoeud* cadre)
{
    if (cadre == nullptr || !AvecNoyau(cadre->monNoeud) || !EstVerbalInfinitif(cadre->monNoeud)) return false;
    // Starts at the parent frame and climbs to the root, so a «ne» on the infinitive itself does
    // not count. Frames without a node are skipped rather than ending the climb.
    for (const typCadreNoeud* c = cadre->monPrecedent; c != nullptr; c = c->monPrecedent)
        if (c->monNoeud != nullptr && c->monNoeud->DonneFilsGaucheDeFonction(187) != nullptr) return true;
    return false;
}

bool ContientNegationInfinitive(SArbre* infinitif)
{
    // Each turn goes one infinitive deeper and stops at the first with a function 245 child. A
    // null argument gives false.
    for (SArbre* v = infinitif; v != nullptr; v = v->DonneFilsDroitSatisfaisant(&EstVerbalInfinitif))
        if (v->DonneFilsDeFonction(245) != nullptr) return true;
    return false;
}

bool EstLexie108AvantNoeud(SArbre* noeud, SArbre* n)
{
    if (!AvecNoyau(noeud) || n == nullptr) return false;
    if (EstLexie(noeud, lexie::aussi) && SArbre::Precede(noeud, n)) return true;
    // Recurses through RappelLexie108AvantNoeud, passing n unchanged, so position is judged
    // against the original node at any depth. Each node on the way down must carry mark 17: an
    // «aussi» two levels below is missed if the node between lacks it.
    return AMarque(noeud, kMarque17) &&
           noeud->UnFilsSatisfaitAvec(&RappelLexie108AvantNoeud, reinterpret_cast<ValeurArbre>(n));
}

bool EstMotNegatifApres(SArbre* noeud, SArbre* auxiliaire)
{
    return AvecNoyau(noeud) && auxiliaire != nullptr && SArbre::Precede(auxiliaire, noeud) && EstMotNegatif(noeud);
}

bool EstMotNegatifLimite(SArbre* noeud, int* compteur)
{
    // The counter rises before it is compared: the fifth call brings it to 5 and is still tested,
    // the sixth brings it to 6 and fails. Nodes that are not negative words use up the allowance
    // too.
    if (compteur == nullptr || ++*compteur > 5) return false;
    return EstMotNegatif(noeud);
}

bool EstLexie370ImmediatementApres(SArbre* noeud, SArbre* auxiliaire)
{
    if (!AvecNoyau(noeud) || auxiliaire == nullptr) return false;
    // Equal bounds mean strict adjacency: an auxiliary ending at 5 matches a node beginning at 5,
    // not one beginning at 6.
    return (EstLexie(noeud, 370) || noeud->DonneCategorie() == 185) && auxiliaire->DonneFin() == noeud->DonneDebut();
}

void VerifiePlaceNegationInfinitif(const typCadreNoeud* cadre, SArbre* n, SArbre* c)
{
    if (cadre == nullptr || !AvecNoyau(n) || !AvecNoyau(c)) return;
    const uint16_t categorie = n->DonneCategorie();
    if (cadre->maFonction == 0 && n->EstVerbe() && n->DonneNoyau()->EstVerbeLexieA() && categorie != 420 &&
        categorie != 424 && categorie != 436) {
        // Here the reading itself is made less likely, and the return keeps the usage remark from
        // being raised as well.
        AppliquePourcentagePoidsDernierNoeud(nullptr, cadre, 60);
        return;
    }
    const LiensDeCadre liens(cadre);
    // The filter is asked before the text is built, so a remark that is not to be signalled leaves
    // no trace.
    if (!RemarqueDUsageEstASignaler(165, liens.DonneLien())) return;
    typContexte contexte;
    contexte.AjouteMot(c, 12);
    contexte.AjouteTexte(", placé à la droite du verbe infinitif "_mr);
    contexte.AjouteMot(n, 1);
    contexte.AjouteTexte(
        ", relève de la langue soutenue. Dans la langue courante, on le place plutôt entre le «ne» et "
        "l’infinitif."_mr);
    // Called directly rather than through Signale, because this detection has type 47, not kType.
    c->SignaleDetection(47, 2, 172, &contexte, 531, 1, 0);
}

bool VerifieNegation(const typCadreNoeud* cadre)
{
    if (cadre == nullptr || !AvecNoyau(cadre->monNoeud)) return true;
    SArbre* n = cadre->monNoeud;
    // Null at the root; step 7 copes through AMarque, and step 6 tests it before the correlative
    // cases.
    SArbre* k = cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr;
    // A: a node that is no verb.
    if (!n->EstVerbe()) {
        if (n->DonneCategorie() == 208) return true;
        return EstCategorie(n, 109) && EstLexie(FilsDroit(n, 29), 876);
    }
    // B 1.
    SArbre* c24 = Fils(n, 24);
    // This step never ends the check: whatever the placement test does, the steps below still run
    // on the same node.
    if (c24 != nullptr && SArbre::Precede(n, c24) && n->DonneModes() == 16)
        VerifiePlaceNegationInfinitif(cadre, n, c24);
    // 2.
    SArbre* a = Fils(n, 245);
    SArbre* ne = FilsGauche(n, 187);
    // 3.
    if (ne == nullptr) {
        // Both excuses require the function 245 word: either the «ne» stands before a governing
        // verb, or lexeme 370 or a colon directly follows that word at the end of the node.
        if (a != nullptr &&
            (NeDansVerbeRegissant(cadre) || EstLexie370ImmediatementApres(n->DonneDernierDescendantDroit(false), a)))
            return true;
        if (EstNiSansNe(n, c24)) return true;
        const LiensDeCadre liens(cadre);
        // The handler deals with the missing «ne»; the tree is kept whatever it does. Past this
        // block ne is non-null, which the later detections placed on it rely on.
        DonneServicesReglesPhrase().VerifieNeManquantOuPondere(liens.DonneLien(), n, a, c24, true);
        return true;
    }
    // 4.
    if (AMarque(n, kMarque7) && c24 != nullptr) return VerifieTripleNegation(n, c24);
    // With its negation auxiliary the «ne» is in place (step 6 ends at once):
    // only the after-word check may still speak, after an introducer of
    // lexeme 1049 or 877.
    if (a != nullptr) {
        SArbre* i = FilsGauche(n, 95);
        if (!EstLexie(i, 1049) && !EstLexie(i, 877)) return true;
    }
    // 5, 7.
    SArbre* p = FilsDroit(n, fonction::objetDirect);
    // Step 7 is tried before step 6, so a «ne» with some other sign of negation never reaches the
    // tests that could call it superfluous or refuse the tree.
    if (VaALaVerificationApresMot(n, c24)) return VerifieApresMot(n, ne, k);
    // 6.
    return VerifieNeSansMotNegatif(n, cadre, a, ne, p, k);
}
