/*
 * Checks the mood and tense of a clause's verb according to the kind of clause: main clause,
 * clause after a conjunction, incise, clause after an adjective, and relative. Each check receives
 * the clause node `n` and the verb node `v` whose form is to be corrected, which may be a separate
 * auxiliary. Context comes from the children of the clause and from the chain of links above it.
 * The checks narrow an ambiguous mood in place, so later tests that read the mood again see the
 * result of earlier ones. Corrections go through the Impose functions, through ImposeMode and
 * ImposeTemps directly, or through the conditional service, while some cases only signal a remark.
 */
#include "engine/diagnostics/ModesParSorteDeProposition.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/EcrisFormeMot.h"
#include "engine/diagnostics/ModesDesPropositions.h"
#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/PredicatsModes.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: Mot::EstPrecedeDeTiret is
// Mot::AEtatBit0; SujetEstJe is
// SujetEstPronom113PremierePersonneSingulier; Mot::AMarque4 is
// Mot::AEtatBit4; SArbre::UnFilsDroitSatisfaitDepuisLaFin is
// SArbre::UnFilsDroitSatisfait (a search for any such child).

using namespace outils_modes;
using namespace outils_noeud;

namespace {

bool SujetEstJe(SArbre* n)
{
    return AvecNoyau(n) && SujetEstPronom113PremierePersonneSingulier(n);
}

bool FuturIndicatif(SArbre* v)
{
    // Both are bit tests, so an unsettled reading qualifies: mood 3 with tense 5 passes.
    return (Modes(v) & 1) != 0 && (Temps(v) & 4) != 0;
}

bool EstVerbeOuParticipe(SArbre* n)
{
    const uint16_t c = CategorieMot(n);
    return c == 151 || c == 205;
}

void ConditionnelRequis(SArbre* verbe, bool corrige)
{
    DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(verbe, corrige);
}

// The dictionary's own text of the trait for the word, else the built
// message.
template <class Composer>
void RemarqueOuTexte(SArbre* v, SArbre* mot, uint16_t trait, const ValeursDetection& valeurs, Composer compose)
{
    // The buffer lives in this scope because the text may lie in it until the context has been
    // composed and signalled.
    char tampon[Mot::kTailleTamponTexte];
    const char* texte = DonneTexteExplicatifTrait(mot, trait, tampon);
    typContexte contexte;
    if (texte != nullptr)
        ComposeTexteDuDictionnaire(contexte, texte);
    else
        compose(contexte);
    SignaleAvecValeurs(v, valeurs, contexte);
}

bool AMotNoeudFutur(SArbre* n)
{
    return (Temps(n) & 4) != 0;
}

bool AFilsDroit219DeTrait(SArbre* n, uint16_t a, uint16_t b)
{
    SArbre* f = FilsDroit(n, 219);
    // A zero `b` means that there is no second trait to try.
    return ATrait(f, a) || (b != 0 && ATrait(f, b));
}

}  // namespace

bool SubordonneeDe2106Selon(SArbre* noeud, bool b)
{
    if (!AvecNoyau(noeud) || SujetEstJe(noeud)) return false;
    if (!ATrait(FilsDroit(noeud, 59), 2106)) return false;
    const bool categorie167 = noeud->UnFilsSatisfait([](SArbre* f) { return CategorieMot(f) == 167; });
    // `b` selects one of two exclusive forms: true succeeds without a child of category 167, false
    // with one. When the earlier tests fail, both calls answer false.
    return categorie167 ? !b : b;
}

bool VerbeACompletiveVerbale(SArbre* noeud, SArbre** complement)
{
    if (!ATrait(noeud, 2655)) return false;
    SArbre* q = FilsDroit(noeud, fonction::objetDirect);
    if (q == nullptr) return false;
    // The verbal complement is either the direct object itself or, when that object is cela or a
    // word of category 119, the right child of function 129 that it stands for. `*complement` is
    // written only on success.
    if (!NoeudEstInfinitifOuCategorie469(q)) {
        if (!EstLexie(q, lexie::cela) && CategorieMot(q) != 119) return false;
        q = FilsDroit(noeud, 129);
        if (!NoeudEstInfinitifOuCategorie469(q)) return false;
    }
    if (complement != nullptr) *complement = q;
    return true;
}

bool EstConditionnelLieAuPrincipal(const typLien* lien, SArbre* noeud, SArbre* verbe, uint16_t fonction)
{
    // Refusing `noeud == verbe` restricts the test to clauses whose future stands on a separate
    // verb node, as in a compound form.
    if (lien == nullptr || !AvecNoyau(noeud) || noeud == verbe) return false;
    if (CategorieMot(noeud) != 205 || !FuturIndicatif(verbe) || !SujetEstJe(noeud)) return false;
    SArbre* r = nullptr;
    // The climb keeps the last node met, so `r` is the root of the whole chain and not the
    // immediate governor.
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent) r = l->monNoeud;
    if (!AvecNoyau(r) || r->DonneCategorie() != 322 || CategorieMot(r) != 51 || !ATrait(r, 974)) return false;
    SArbre* q = FilsDroit(r, 84);
    if (!AvecNoyau(q) || !(CategorieMot(q) == 205 || (q->EstVerbe() && q->DonneTemps() != 1))) return false;
    // The clause must be the very child found from the root by way of function 84. Callers pass 57
    // for a clause after a conjunction and 134 for an incise, so the same test serves both places.
    if (FilsDroit(q, fonction) != noeud) return false;
    return r->AAutreLectureMemeEtendue([](Mot* m, void*) { return MotEstLexie617(m); }, nullptr);
}

void VerifieModePrincipale(SArbre* n, SArbre* v, SArbre* s, uint16_t c, bool x)
{
    if (!AvecNoyau(n) || !AvecNoyau(v)) return;
    // The mood is read once and stays valid to the end, because every branch that imposes another
    // mood returns.
    const uint16_t mv = v->DonneModes();
    // An imperative reading excludes this branch: moods 2 and 3 enter, 10 does not.
    if (x && (mv & 2) != 0 && (mv & 8) == 0 && FilsGauche(n, 96) == nullptr && FilsGauche(n, 95) == nullptr &&
        !EstIntroduitParLexie301(n)) {
        // These are the constructions in which a main clause keeps its subjunctive. They skip the
        // correction but do not return, so the later tests still run.
        const bool passe = (EstLexie(n, lexie::etre) && n->DonnePersonnes() == 4 &&
                            ATrait(FilsGauche(n, fonction::attributDuSujet), 1275)) ||
                           (EstLexie(n, lexie::pouvoir) && s != nullptr && SArbre::Precede(v, s)) ||
                           EstLexie189AvantLexie715(n, s) || (EstLexie(n, lexie::savoir) && n->AMarque(0x100));
        if (!passe) {
            // The present is tried before the imparfait, so tense 3 is treated as a present.
            if ((v->DonneTemps() & 1) != 0) {
                if (EstSubjonctifDeSouhait(n, s, true, false)) return;
                if (AFilsDroit219DeTrait(n, 1232, 1234) && ATrait(s, 1213) && (n->AMarque(0x2) || Modes(n) == 2))
                    return;
                if (EstLexie(n, lexie::etre) && Modes(n) == 2) return;
                v->ImposeMode(1);
                Remarque(v, kPrincipaleIndicatif, [](typContexte& t) { ComposePrincipaleIndicatif(t); });
                return;
            }
            if ((v->DonneTemps() & 2) == 0) return;
            if (v->DonneNoyau()->AEtatBit4() && FilsDroit(n, fonction::sujet) != nullptr) return;
            // In a compound form such as «eût fini» the mood is left as it is; a singular
            // auxiliary with person mask 4 only gets the remark on the circumflex, with the
            // conditional as replacement.
            if (n->EstFormeComposee()) {
                if (n->DonnePersonnes() == 4 && v->DonneNombre() == 1) SignaleAccentCirconflexeConditionnel(n, v, true);
                return;
            }
            // A simple imparfait of the subjunctive is turned into the passé simple, whose form is
            // close: «fût» becomes «fut». Both mood and tense must be imposed, since mood 1 alone
            // would keep tense 2.
            v->ImposeMode(1);
            v->ImposeTemps(8);
            Remarque(v, kIndicatifPlutotQueSubjonctif, [](typContexte& t) { ComposeIndicatifPlutotQueSubjonctif(t); });
            return;
        }
    }
    // In the first person singular the future «-rai» and the conditional «-rais» differ only by a
    // final s. This block returns on every path, and the variants tried with `true` come before
    // their `false` counterparts, so the firmer case wins.
    if (FuturIndicatif(v) && (s == nullptr || SujetEstJe(n))) {
        if (DeCategorie(Fils(n, 57), {297}) || EstConstructionLexie320(n, true)) {
            ConditionnelRequis(v, true);
            return;
        }
        SArbre* c60 = Fils(n, 60);
        SArbre* f238 = FilsDroit(n, fonction::pointDeComparaison);
        if ((EstLexie(c60, lexie::tant) || EstLexie(c60, 1110)) && !AMotNoeudFutur(f238)) {
            if (SArbre* aux = n->DonneAuxiliaire()) {
                // With an auxiliary, the adverb must stand directly between it and the participle,
                // as in «aurai tant voulu». Otherwise the tests below still get their turn.
                if (Contigus(aux, c60) && Contigus(c60, n)) {
                    ConditionnelRequis(v, true);
                    return;
                }
            } else if (f238 != nullptr || VerbeACompletiveVerbale(n)) {
                ConditionnelRequis(v, true);
                return;
            }
        }
        if (EstPropositionLexie976Ou284(n) || SubordonneeDe2106Selon(n, true) ||
            EstLexie1166AuxiliaireAuFutur(n, true)) {
            ConditionnelRequis(v, true);
            return;
        }
        if (EstConstructionLexie320(n, false)) {
            ConditionnelRequis(v, false);
            return;
        }
        if (EstLexie(n, lexie::savoir)) {
            // A right child of function 24 ends the check here, before the weaker variants below
            // are tried.
            if (FilsDroit(n, 24) != nullptr) return;
            SArbre* f74 = FilsDroit(n, fonction::objetDirect);
            if (FilsGauche(n, fonction::sujet) != nullptr && FilsGauche(n, 187) != nullptr && AvecNoyau(f74) &&
                f74->EstVerbe() && f74->DonneModes() == 16) {
                ConditionnelRequis(v, false);
                return;
            }
        }
        if (SubordonneeDe2106Selon(n, false) || EstLexie1166AuxiliaireAuFutur(n, false)) ConditionnelRequis(v, false);
        return;
    }
    if ((mv & 4) != 0 && (v->DonneTemps() & 1) != 0 && SujetEstJe(n)) {
        // A verb with a verbal complement keeps its conditional. Otherwise, prochain in the time
        // complement, looked for under function 137 and then 138, calls for the future: «j’irais
        // la semaine prochaine» becomes «j’irai».
        if (!VerbeACompletiveVerbale(n)) {
            SArbre* f268 = Fils(n, fonction::complementDeTemps);
            SArbre* x996 = Fils(f268, 137);
            if (x996 == nullptr) x996 = Fils(f268, 138);
            if (EstLexie(x996, lexie::prochain)) ImposeFutur(v, true);
        }
        return;
    }
    if (Parmi(c, {338, 376, 451, 452})) return;
    if (c == 469) {
        // A clause of category 469 without any subjunctive reading is only remarked on; its mood
        // is not changed.
        if ((mv & 2) == 0) Remarque(v, kOrdreEnQue, [](typContexte& t) { ComposeOrdreEnQue(t); });
        return;
    }
    // Reached only when no case above has returned, this leaves «eut fini» to be explained as a
    // passé antérieur or a conditionnel passé.
    if (EstPasseSimplePersonne4Lexie110(n, v)) SignalePasseAnterieurOuConditionnel(n, v, true);
}

void VerifieModeApresConjonction(const typLien* lien, SArbre* n, SArbre* v, SArbre* c)
{
    if (!AvecNoyau(n) || !AvecNoyau(v) || !AvecNoyau(c)) return;
    // The order of the list is the priority, and only the first trait found is applied: a
    // conjunction with both 2335 and 2333 is handled under 2335.
    for (uint16_t trait : {2335, 2334, 2336, 2339, 2329, 2333})
        if (ATrait(c, trait)) {
            VerifieModeRequisParIntroducteur(lien, n, v, c, trait, 455);
            break;
        }
    if (ATrait(c, 354)) {
        // The mood is read from the clause but imposed on the verb node. A settled 1 or 4 gets a
        // remark without correction, while a mask containing 3 is narrowed to 2 without a message.
        const uint16_t m = n->DonneModes();
        if (m == 1 || m == 4)
            RemarqueOuTexte(v, c, 354, kConjonctionSansIndicatif,
                            [c](typContexte& t) { ComposeConjonctionSansIndicatif(t, c->DonneNoeudDesFils()); });
        else if ((m & 3) == 3)
            v->ImposeMode(2);
    }
    if (ATrait(c, 355)) {
        // The mirror case: a settled 2 is remarked on and a mask containing 3 is narrowed to 1.
        // The mood is read again because the step above may have settled it.
        const uint16_t m = n->DonneModes();
        if (m == 2)
            RemarqueOuTexte(v, c, 355, kConjonctionSansSubjonctif,
                            [c](typContexte& t) { ComposeConjonctionSansSubjonctif(t, c->DonneNoeudDesFils()); });
        else if ((m & 3) == 3)
            v->ImposeMode(1);
    }
    SArbre* p = lien != nullptr && lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    const uint16_t categorieC = CategorieMot(c);
    if (EstConditionnelLieAuPrincipal(lien, n, v, 57) ||
        (categorieC == 16 && ATrait(c, 2335) && SujetEstJe(n) && FuturIndicatif(v))) {
        ConditionnelRequis(v, true);
    } else if (categorieC == 172 && p != nullptr && lien != nullptr) {
        // The future is read on the clause's verbal node, and the climb starts only if the node
        // directly above is itself a verb or participle.
        SArbre* nv = n->DonneNoeudVerbal();
        if ((Modes(nv) & 1) != 0 && (Temps(nv) & 4) != 0 && SujetEstJe(n) && EstVerbeOuParticipe(p)) {
            // At most two verbal ancestors are looked at; the root ends the
            // climb.
            int vus = 0;
            bool arret = false;
            for (const typLien* l = lien->monLienParent; l != nullptr && vus < 2 && !arret; l = l->monLienParent) {
                SArbre* a = l->monNoeud;
                if (!EstVerbeOuParticipe(a)) continue;
                ++vus;
                SArbre* av = a->DonneNoeudVerbal();
                // One ancestor that may be indicative and is exactly present, or one that is in
                // the future, is enough to keep the clause's future. With an imparfait just above
                // and a present above that, the second stops the correction; with two imparfaits,
                // the conditional is required.
                arret = ((Modes(av) & 1) != 0 && Temps(av) == 1) || EstAuFuturOuInfinitifApresLexie104(l);
            }
            if (!arret) ConditionnelRequis(v, true);
        }
    }
    // The mood is read again here because the steps above may have changed it.
    if (DonneReglagesPredicats().auteur.region != 3 && (EstLexie(c, 293) || EstLexie(c, 151)) &&
        c->EstEnDebutDePhrase() && SujetEstJe(n) && (v->DonneModes() & 4) != 0 && (v->DonneTemps() & 1) != 0) {
        if (!AvecNoyau(p) || !EstVerbeOuParticipe(p)) {
            ImposeFutur(v, false);
        } else if (!NoeudEstVerbeAuConditionnel(p)) {
            // The future is imposed either way; only the tone differs. A governing verb without a
            // conditional gives an error, but a conditional verb among its right children softens
            // it to a question. A governor that is itself in the conditional leaves the verb
            // alone.
            ImposeFutur(v, !p->UnFilsDroitSatisfait(&NoeudEstVerbeAuConditionnel));
        }
    }
}

namespace {

// Nothing but passed-over children (and, with `pauses`, comma pauses of
// function 295) stands before the head word.
bool RienAvantLeNoyau(SArbre* n, bool pauses)
{
    // When the node and its head word start at the same place, nothing precedes the head and the
    // children need not be walked. The caller must supply a node that has a head word.
    if (n->DonneDebut() == n->DonneNoyau()->DonneDebut()) return true;
    SArbre* d = n->DonneNoeudDesFils();
    const typFils* f = d->DonneEntrees();
    for (int i = 0; i < d->DonneNbFils(); ++i) {
        if (!f[i].A(typFils::kGauche)) continue;
        if (!f[i].A(typFils::kIgnorable) && !(pauses && f[i].maFonction == 295)) return false;
    }
    return true;
}

// Every right child of the node is of the function or the subject's.
bool DroitsDe(SArbre* n, uint16_t fonction)
{
    SArbre* premier = nullptr;
    bool marque = false;
    return n->FonctionsFilsDroitsParmi(&premier, &marque, false, fonction, fonction::sujet);
}

// The fixed incises where the subjunctive stands («dût-il», «fût-ce»): a
// pronoun subject after the verb, joined to it by a hyphen.
bool EstInciseFigeeAuSubjonctif(SArbre* n, SArbre* v, SArbre* s)
{
    if (!AvecNoyau(s) || !SArbre::Precede(v, s) || !s->DonneNoyau()->AEtatBit0()) return false;
    const uint16_t cs = CategorieMot(s);
    // This form is accepted before the test on the left children, so it does not depend on what
    // else precedes the verb.
    if (EstLexie(n, lexie::etre) && cs == 122 && FilsGauche(n, 187) != nullptr && FilsDroit(n, 245) != nullptr)
        return true;
    if (cs < 108 || cs > 150) return false;
    SArbre* premier = nullptr;
    bool marque = false;
    // On the left there may be only the auxiliary and the subject, provided an auxiliary exists,
    // or else nothing but ignorable children and pauses.
    const bool gauches =
        (n->FonctionsFilsGauchesParmi(&premier, &marque, true, fonction::auxiliaire, fonction::sujet) &&
         n->DonneAuxiliaire() != nullptr) ||
        RienAvantLeNoyau(n, true);
    if (!gauches) return false;
    if (EstLexie(n, lexie::etre)) {
        SArbre* f45 = FilsDroit(n, fonction::attributDuSujet);
        // Finding the expected complement is not enough: DroitsDe also refuses other right-hand
        // functions, so a fuller clause with inversion is not taken for a fixed incise. The same
        // pairing guards functions 55, 53 and 74 below.
        if (f45 != nullptr && (DeClasse(f45, 632) || f45->DonneCategorie() == 511) && DroitsDe(n, 45)) return true;
        if (FilsDroit(n, 55) != nullptr && DroitsDe(n, 55)) return true;
        return FilsDroit(n, 53) != nullptr && DroitsDe(n, 53);
    }
    if (EstLexie(n, lexie::devoir) || EstLexie(n, lexie::pouvoir)) {
        SArbre* f74 = FilsDroit(n, fonction::objetDirect);
        return AvecNoyau(f74) && f74->EstVerbe() && DroitsDe(n, 74);
    }
    return false;
}

}  // namespace

void VerifieModeIncise(const typLien* lien, SArbre* v, SArbre* s, uint16_t c)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    // A verb with neither an indicative nor a subjunctive reading, such as a settled conditional
    // (mood 4), is left to the other checks.
    if (!AvecNoyau(n) || !AvecNoyau(v) || s == nullptr || (v->DonneModes() & 3) == 0) return;
    bool change = false;
    bool subjonctif = false;
    // Only category 342 can hold a fixed incise. There a singular passé simple is turned into the
    // subjunctive, as «dut-il» into «dût-il», and a verb that is already only subjunctive is left
    // alone. Everywhere else the indicative is imposed.
    if (c != 342 || !EstInciseFigeeAuSubjonctif(n, v, s)) {
        ImposeIndicatif(v, change);
    } else if ((v->DonneModes() & 1) != 0 && (v->DonneTemps() & 8) != 0 && v->DonneNombre() == 1 &&
               (v->DonnePersonnes() & 4) != 0) {
        ImposeSubjonctif(v, change);
        subjonctif = true;
    }
    // A mood merely narrowed from 3 leaves `change` false, so no remark is made.
    if (change) {
        typContexte contexte;
        ComposeIncise(
            contexte, c == 283 ? "d’une"_mr : "de cette", c == 283 ? "incise" : "incidente",
            subjonctif ? "au subjonctif plutôt qu’à l’indicatif"_mr : "à l’indicatif plutôt qu’au subjonctif"_mr);
        SignaleAvecValeurs(v, kIncise, c == 283 ? 512 : 330, contexte);
    }
    if (EstConditionnelLieAuPrincipal(lien, n, v, 134)) ConditionnelRequis(v, true);
}

void VerifieModeApresAdjectif(const typLien* lien, SArbre* n, SArbre* v, SArbre* p, uint16_t c)
{
    if (!AvecNoyau(p) || !AvecNoyau(n) || !AvecNoyau(v)) return;
    const uint16_t trait = c == 469 ? 2481 : (c == 452 ? 2483 : 2482);
    // The value stored under the chosen trait is itself a mood trait code, passed on as the
    // requirement: for category 452, a value of 2334 under trait 2483 is checked as trait 2334.
    // Zero means that the adjective requires nothing.
    if (const uint16_t code = p->DonneNoyau()->DonneValeurTrait(trait); code != 0)
        VerifieModeRequisParIntroducteur(lien, n, v, p, code, 453);
    const typLien* lp = lien != nullptr ? lien->monLienParent : nullptr;
    const typLien* lg = lp != nullptr ? lp->monLienParent : nullptr;
    // `g` stands two links above the clause, one step beyond its immediate parent.
    SArbre* g = lg != nullptr ? lg->monNoeud : nullptr;
    if (ATrait(p, 2512) && SujetEstJe(n) && FuturIndicatif(v) && EstVerbeOuParticipe(g)) {
        SArbre* gv = g->DonneNoeudVerbal();
        // A past governor is either an imparfait or a compound form with a separate present
        // auxiliary, as in «a été». A simple present has no separate verbal node and does not
        // qualify.
        if ((Temps(gv) & 2) != 0 || (gv != nullptr && gv != g && Temps(gv) == 1)) ConditionnelRequis(v, true);
    }
    if (CategorieMot(p) == 51 && ATrait(p, 355) && n->DonneModes() == 2) {
        SArbre* audessus = lg != nullptr && lg->monLienParent != nullptr ? lg->monLienParent->monNoeud : nullptr;
        SArbre* introducteur = AvecNoyau(g) ? g->DonneIntroducteur() : nullptr;
        // The subjunctive is accepted when the governor is an infinitive être introduced by pour
        // or by a word of trait 1245, or when falloir stands one link higher. Outside these cases
        // the remark is made but the mood is kept.
        const bool passe = (EstLexie(g, lexie::etre) && Modes(g) == 16 &&
                            (EstLexie(introducteur, lexie::pour) || ATrait(introducteur, 1245))) ||
                           EstLexie(audessus, lexie::falloir);
        if (!passe)
            RemarqueOuTexte(v, p, 355, kAdjectifSuiviIndicatif,
                            [p](typContexte& t) { ComposeAdjectifSuiviIndicatif(t, p->DonneNoeudDesFils()); });
    }
}

void VerifieModeRelative(const typLien* lien, SArbre* n, SArbre* v, SArbre* p)
{
    if (!AvecNoyau(n) || !AvecNoyau(v)) return;
    // This category is settled entirely here and returns, so the tests on the antecedent below do
    // not apply to it.
    if (n->DonneCategorie() == 491 && AvecNoyau(p)) {
        SArbre* premier = nullptr;
        bool marque = false;
        SArbre* determinant = Fils(p, fonction::determinant);
        // The noun fois may have no children other than its determiner and one of function 248, so
        // a further qualified noun is not read as the fixed phrase.
        if (EstLexie(p, lexie::fois) && p->FonctionsFilsParmi(&premier, &marque, false, fonction::determinant, 248) &&
            EstLexie(determinant, 510)) {
            bool change = false;
            ImposeIndicatif(v, change);
            if (change)
                Remarque(v, kChaqueFoisQue, [v](typContexte& t) { ComposeChaqueFoisQue(t, v->DonneNoeudDesFils()); });
        }
        SArbre* pronom = FilsGauche(n, fonction::complementDeTemps);
        if (CategorieMot(pronom) == 126) {
            // The time pronoun only stands for its antecedent, so prochain is looked for on the
            // node it represents: in «la prochaine fois que je viendrais», the verb becomes
            // «viendrai».
            SArbre* represente = DonneNoeudRepresente(pronom);
            SArbre* x = FilsDroit(represente, 137);
            if (x == nullptr) x = FilsGauche(represente, 138);
            if (EstLexie(x, lexie::prochain)) ImposeFutur(v, true);
        }
        return;
    }
    if ((v->DonneModes() & 2) != 0) {
        bool change = false;
        if (EstRelativeDeCategorie(n)) {
            ImposeIndicatif(v, change);
            if (change)
                Remarque(v, kRelativeIndicatif,
                         [v](typContexte& t) { ComposeRelativeIndicatif(t, v->DonneNoeudDesFils()); });
        } else {
            // Through a link of function 252, the antecedent is the attribute found under `p` and
            // not `p` itself. Without such an attribute the mood is not judged.
            SArbre* a = lien != nullptr && lien->maFonction == 252 ? FilsDroit(p, fonction::attributDuSujet) : p;
            // The form «eût fini» is exempt, since it can also be read as a conditionnel passé.
            const bool imparfaitAvoir = (v->DonneModes() & 2) != 0 && (v->DonneTemps() & 2) != 0 &&
                                        n->EstFormeComposee() && EstLexie(n, lexie::avoir);
            if (a != nullptr && !AntecedentAdmetSubjonctif(n, a) && !imparfaitAvoir) {
                const typLien* lp = lien != nullptr ? lien->monLienParent : nullptr;
                // Zero stands for no link above the antecedent.
                const uint16_t fp = lp != nullptr ? lp->maFonction : 0;
                SArbre* g = lp != nullptr && lp->monLienParent != nullptr ? lp->monLienParent->monNoeud : nullptr;
                const typLien* lg = lp != nullptr ? lp->monLienParent : nullptr;
                SArbre* audessus =
                    lg != nullptr && lg->monLienParent != nullptr ? lg->monLienParent->monNoeud : nullptr;
                // The exception covers a subject that follows its verb of category 489, itself
                // under a node of category 239 whose word is of category 65.
                const bool exception = DeCategorie(g, {489}) && SArbre::Precede(g, p) && DeCategorie(audessus, {239}) &&
                                       CategorieMot(audessus) == 65;
                // For an antecedent at the top or in subject function, the indicative is imposed:
                // mood 3 becomes 1 silently, mood 2 with a remark. In any other function, or under
                // the exception, a settled 2 only gets the milder remark and keeps its mood, and 3
                // stays ambiguous.
                if (fp == 0 || (fp == 270 && !exception)) {
                    ImposeIndicatif(v, change);
                    if (change)
                        Remarque(v, kRelativeIndicatif,
                                 [v](typContexte& t) { ComposeRelativeIndicatif(t, v->DonneNoeudDesFils()); });
                } else if (v->DonneModes() == 2) {
                    Remarque(v, kRelativePlutotIndicatif, [](typContexte& t) { ComposeRelativePlutotIndicatif(t); });
                }
            }
        }
    }
    // The mood is read again, so a verb narrowed to the indicative above no longer enters.
    if ((v->DonneModes() & 4) != 0 && (v->DonneTemps() & 1) != 0 && SujetEstJe(n) && !VerbeACompletiveVerbale(n) &&
        DeCategorie(p, {334})) {
        const typLien* lp = lien != nullptr ? lien->monLienParent : nullptr;
        const typLien* lg = lp != nullptr ? lp->monLienParent : nullptr;
        // The antecedent must be the right-hand direct object of the governor tested for the
        // future; in another function it leaves the conditional alone.
        if (lg != nullptr && EstAuFuturOuInfinitifApresLexie104(lg) &&
            FilsDroit(lg->monNoeud, fonction::objetDirect) == p)
            ImposeFutur(v, true);
    }
}
