// The auxiliary of a compound form (VerifieAuxiliaire, function 47: the
// governor G is the participle, the dependant X its auxiliary): pronominal
// verbs and their double auxiliary, verbs conjugated with «être», «être»
// used for «aller», verbs that take either auxiliary; then, always, the
// participle's agreement (AccordParticipePasse.h). A wrong auxiliary is
// replaced by the fixed reading of «avoir» (110) or «être» (185) in form
// 206 and reported on it (52); without the fixed reading the auxiliary
// stays as it is and is still reported.

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordParticipePasse.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/donnees/Participes.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

constexpr uint16_t kFormeAuxiliaire = 206;

const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The auxiliary's word replaced by the fixed reading (kept when there is
// none), then the report on it.
void RemplaceEtSignale(SArbre* auxiliaire, uint16_t fixe, const ValeursDetection& v, typContexte& c)
{
    if (Mot* m = auxiliaire->DonneNoyau()->RemplaceParMotEternel(fixe, kFormeAuxiliaire)) auxiliaire->MetsNoyau(m);
    SignaleAvecValeurs(auxiliaire, v, c);
}

// The empty string for verbs without trait 2681 lets SignaleEtreRequis hand this to the message
// without testing anything first.
const char* SaufAvecCOD(SArbre* g)
{
    return ATrait(g, 2681) ? " (sauf quand il a un complément d’objet direct)"_mr : "";
}

// Both openings end in a space because the words of the verb are the next argument of the messages
// that take them.
const char* DebutSansCOD(SArbre* g)
{
    return ATrait(g, 2681) ? "Quand il n’a pas de COD, le verbe "_mr : "Le verbe ";
}

// The message names the participle while the report goes on the auxiliary passed in, which is x48
// when step 2 calls and the direct auxiliary when step 7 calls.
void SignaleEtreRequis(SArbre* g, SArbre* auxiliaire)
{
    typContexte c;
    ComposeAuxiliaireEtreRequis(c, D(g), SaufAvecCOD(g));
    RemplaceEtSignale(auxiliaire, lexie::etre, kAuxiliaireEtreRequis, c);
}

// Step 3: «être» for «aller».
bool EstEtrePourAller(const typCadreNoeud* lien, SArbre* g)
{
    // The link before the current one is looked at first, then the child of function 52, then the
    // right children of functions 53 and 55; the first match answers. The node q only receives a
    // result of the call and is not read here.
    const LiensDeCadre liens(lien->monPrecedent);
    SArbre* q = nullptr;
    if (liens.DonneLien() != nullptr && FilsDroit53ASemantique1645(liens.DonneLien(), q)) return true;
    SArbre* c52 = g->DonneFilsDeFonction(52);
    if (AvecNoyau(c52)) {
        // The category of the 52 child picks the semantic test: 437 and 328 share one, 35 has its
        // own pair, and another category falls through to the 53 and 55 children rather than
        // ending the search.
        const uint16_t k = c52->DonneCategorie();
        if ((k == 437 || k == 328) && EstGroupeSemantique1677(c52)) return true;
        if (k == 35 && (NoyauATrait973EtSemantique1677(c52) || EstNoyauSemantique1677Restreint(c52))) return true;
    }
    for (uint16_t f : {53, 55}) {
        SArbre* droit = FilsDroit(g, f);
        if (AvecNoyau(droit) && EstNoeud391Ou407ATrait171_173_1201(droit) && EstGroupeSemantique1677(droit))
            return true;
    }
    return false;
}

// Step 7's first case: a missing object pronoun before the verb.
SArbre* PronomObjetOmis(SArbre* g)
{
    // Returns the pronoun node that the message will name, or null, in which case step 7 asks for
    // «être» instead. A child of function 77 with category 149 is enough alone; one of function
    // 165 must also pass both cooccurrence tests and the test on the left children.
    SArbre* c77 = g->DonneFilsDeFonction(77);
    if (AvecNoyau(c77) && c77->DonneCategorie() == 149) return c77;
    SArbre* c165 = g->DonneFilsDeFonction(165);
    if (!AvecNoyau(c165) || c165->DonneCategorie() != 149) return nullptr;
    if (!g->ACooccurrence(2459, 3, 0, false, false) || !g->ACooccurrence(2383, 1, 0, false, false)) return nullptr;
    return g->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::sujet, fonction::auxiliaire, 165) ? c165
                                                                                                             : nullptr;
}

// Step 8: verbs that take either auxiliary; every report on the auxiliary,
// type 12.
void VerifieAuxiliaireDouble(SArbre* g, SArbre* x, bool av, bool et)
{
    typContexte c;
    // With trait 2668 the message names «avoir» as the usual auxiliary, otherwise «être». The
    // auxiliary itself is left as it stands, since this only advises.
    const auto usuel = [&](int32_t categorie) {
        ComposeAuxiliaireUsuel(c, DebutSansCOD(g), D(g), ATrait(g, 2668) ? "«avoir»"_mr : "«être»"_mr);
        SignaleAvecValeurs(x, kAuxiliaireUsuel, categorie, c);
    };
    // The traits are tested before the single verbs, and the order counts: 2667 ends the check
    // whatever the auxiliary. A verb of trait 2668 used with «avoir» is not stopped by the next
    // test and goes on to the later ones.
    if (ATrait(g, 2667)) {
        ComposeAuxiliaireSelonAspect(c, DebutSansCOD(g), D(g));
        SignaleAvecValeurs(x, kAuxiliaireSelonAspect, c);
        return;
    }
    if (ATrait(g, 2668) && et) {
        usuel(458);
        return;
    }
    if (ATrait(g, 2669) && av) {
        usuel(EstLexie(g, 929) ? 458 : 459);
        return;
    }
    // For this verb the first complement found decides, in the order 78, 77, 271, then none of
    // them. Its auxiliary is replaced only in the 77 case («être» becomes «avoir») and the 271
    // case («avoir» becomes «être»); the other two only inform.
    if (EstLexie(g, lexie::convenir)) {
        if (SArbre* c78 = g->DonneFilsDeFonction(78)) {
            if (!et) return;
            const uint16_t k = c78->DonneCategorie();
            // The category of the complement chooses the construction quoted: 469 or 343 gives
            // «que…», the rest «de qqch.».
            ComposeConvenirSoutenu(c, k == 469 || k == 343 ? "que…"_mr : "de qqch.");
            SignaleAvecValeurs(x, kConvenirSoutenu, c);
        } else if (g->DonneFilsDeFonction(77) != nullptr) {
            if (!et) return;
            ComposeConvenirA(c);
            RemplaceEtSignale(x, lexie::avoir, kConvenirA, c);
        } else if (g->DonneFilsDeFonction(271) != nullptr) {
            if (!av) return;
            ComposeConvenirImpersonnel(c, D(g));
            RemplaceEtSignale(x, lexie::etre, kConvenirImpersonnel, c);
        } else if (et) {
            ComposeConvenirPlaire(c, D(g));
            SignaleAvecValeurs(x, kConvenirPlaire, c);
        }
        return;
    }
    if (EstLexie(g, 614) || EstLexie(g, 375)) {
        if (!et) return;
        ComposeAvoirLePlusSouvent(c, D(g));
        SignaleAvecValeurs(x, kAvoirLePlusSouvent, EstLexie(g, 614) ? 461 : 458, c);
        return;
    }
    if (EstLexie(g, lexie::demeurer)) {
        // With a subject attribute only «avoir» is reported, and it is replaced by «être». Without
        // one, both auxiliaries are accepted and the message explains the sense that goes with the
        // one used.
        if (g->DonneFilsDeFonction(fonction::attributDuSujet) != nullptr) {
            if (!av) return;
            ComposeDemeurerContinuerAEtre(c, D(g));
            RemplaceEtSignale(x, lexie::etre, kDemeurerContinuerAEtre, c);
        } else if (av) {
            ComposeDemeurerAvecAvoir(c, D(g));
            SignaleAvecValeurs(x, kDemeurerAvecAvoir, c);
        } else {
            ComposeDemeurerAvecEtre(c, D(g));
            SignaleAvecValeurs(x, kDemeurerAvecEtre, c);
        }
        return;
    }
    if (EstLexie(g, 848) || EstLexie(g, 1034)) {
        if (av) {
            ComposeNiveauAvecAvoir(c, D(g), D(g));
            SignaleAvecValeurs(x, kNiveauAvecAvoir, c);
        } else {
            ComposeNiveauAvecEtre(c, D(g), D(g));
            SignaleAvecValeurs(x, kNiveauAvecEtre, c);
        }
        return;
    }
    if (EstLexie(g, 922) && et) {
        ComposePublieAvecEtre(c, D(g));
        SignaleAvecValeurs(x, kPublieAvecEtre, c);
    }
}

// Steps 1 to 8.
void VerifieChoixAuxiliaire(const typCadreNoeud* lien, SArbre* g, SArbre* x, uint8_t passe)
{
    // 1.
    if (passe == 0 && FilsGauche(g, fonction::sujet) == nullptr) return;
    SArbre* x48 = g->DonneFilsDeFonction(fonction::auxiliaireDuParticipe);
    SArbre* x49 = g->DonneFilsDeFonction(fonction::auxiliaireDeLAuxiliaire);
    // Both flags are read once, before any replacement, and are not refreshed; this holds because
    // a branch that replaces x returns without testing them for x again. Both can be false when x
    // is some other word, so !et does not mean «avoir».
    const bool av = EstLexie(x, lexie::avoir);
    const bool et = EstLexie(x, lexie::etre);
    const bool pronominal = (g->DonneMarques() & 0x4) != 0;
    typContexte c;
    // 2. A second auxiliary.
    if (AvecNoyau(x48)) {
        // A third auxiliary stops the check with no report. Otherwise a pronominal verb can
        // receive two reports: with «avoir» on x and «être» on x48, x becomes «être» and x48
        // becomes «avoir».
        if (x49 != nullptr) return;
        if (pronominal) {
            if (!et) {
                ComposeEtrePremierAuxiliairePronominal(c);
                RemplaceEtSignale(x, lexie::etre, kEtrePremierAuxiliairePronominal, c);
            }
            if (!EstLexie(x48, lexie::avoir)) {
                ComposeAvoirSecondAuxiliairePronominal(c);
                RemplaceEtSignale(x48, lexie::avoir, kAvoirSecondAuxiliairePronominal, c);
            }
        } else if (ATrait(g, 2665) && EstLexie(x48, lexie::avoir) &&
                   g->DonneFilsDeFonction(fonction::objetDirect) == nullptr) {
            // Here the wrong word is the second auxiliary, so x48 is replaced and x stays
            // untouched.
            SignaleEtreRequis(g, x48);
        }
        return;
    }
    // 3. Reported on the participle; the checks go on.
    if (EstLexie(g, lexie::etre) && EstEtrePourAller(lien, g)) {
        ComposeEtreAllerFamilier(c, D(x), D(g));
        SignaleAvecValeurs(g, kEtreAllerFamilier, c);
    }
    // 4.
    if (et && EstLexie(g, lexie::etre)) {
        // Step 3 does not return, so a participle of «être» used for «aller» with «être» as
        // auxiliary gets two reports: one on the participle there, one on the auxiliary here.
        ComposeEtreConjugueAvecAvoir(c);
        RemplaceEtSignale(x, lexie::avoir, kEtreConjugueAvecAvoir, c);
        return;
    }
    // 5.
    if (pronominal) {
        if (!et) {
            ComposeAuxiliaireEtrePronominal(c);
            RemplaceEtSignale(x, lexie::etre, kAuxiliaireEtrePronominal, c);
        }
        return;
    }
    // 6.
    if (g->DonneFilsDeFonction(fonction::objetDirect) != nullptr) {
        // On pass 0 the wrong auxiliary is passed over, yet the return below still applies: a verb
        // with a direct object never reaches steps 7 and 8, which would ask for «être» or discuss
        // it.
        if (et && PermetReglesNiveau1Strict() && passe != 0) {
            ComposeAuxiliaireAvoirAvecCOD(c, D(g));
            RemplaceEtSignale(x, lexie::avoir, kAuxiliaireAvoirAvecCOD, c);
        }
        return;
    }
    // 7.
    if (ATrait(g, 2665) && av) {
        // A missing pronoun would explain «avoir», so the participle is reported and the auxiliary
        // kept; only without that explanation is «avoir» replaced.
        if (SArbre* pronom = PronomObjetOmis(g)) {
            ComposePronomObjetOmis(c, D(g), D(pronom));
            SignaleAvecValeurs(g, kPronomObjetOmis, c);
        } else {
            SignaleEtreRequis(g, x);
        }
        return;
    }
    // 8.
    if (ATrait(g, 2666)) VerifieAuxiliaireDouble(g, x, av, et);
}

}  // namespace

// Steps 1 to 8 sit in their own function so that their many early returns leave only the choice of
// auxiliary, and the agreement below still runs. A null link or a node without a head word skips
// both.
void VerifieAuxiliaire(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (lien == nullptr || !AvecNoyau(gouverneur) || !AvecNoyau(dependant)) return;
    VerifieChoixAuxiliaire(lien, gouverneur, dependant, passe);
    // 9. The participle's check reads the auxiliary as it stands now.
    VerifieAccordParticipePasse(lien, gouverneur, dependant, passe);
}
