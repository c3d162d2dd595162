/*
 * Checks a verb against the mood that its governor or introducing word asks for, then imposes that
 * mood with a message or raises a message alone. ExpliqueAccordParticipe leads to
 * VerifieModeDuVerbeComplement, which reads the governor's demands from a bit mask through
 * ABitDeCode; VerifieModeRequisParIntroducteur works from a trait number and the introducer's own
 * traits. RegleModeEtTempsDuVerbe narrows ambiguous verbs silently. The checks mostly compare
 * moods with ==, so a verb that still has several moods fails the single-mood tests and can fall
 * through to a correction. Changes are made on the verbal node, which may differ from the clause
 * node.
 */
#include "engine/diagnostics/ModesDesPropositions.h"

#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/lexicon/CodesCompatibles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations of the word under their names here: Mot::IndicateurEgalUn
// is Mot::ANiveau1 (the origin code of a variant reading), Mot::DonneCodeForme
// is Mot::DonneRang (the form code of a variant reading);
// SArbre::DonneTempsVerbe is SArbre::DonneTemps; SujetEstJe is
// SujetEstPronom113PremierePersonneSingulier,
// EstTroisiemePersonneSingulierPresentIndicatif is
// EstPresentIndicatif3eSingulierArbre.

using namespace outils_modes;
using namespace outils_noeud;

namespace {

// Adapts the one-argument word test to the callback form that AAutreLectureMemeEtendue takes; the
// second argument is unused and is passed as null.
bool AvecTraitAutreLecture110AuSubjonctif(Mot* mot, void*)
{
    return MotEstLexie110AuSubjonctif(mot);
}

using ComposeDeuxVerbes = void (*)(typContexte&, const char*, const char*);

// The verb of a complement clause and the infinitives of both verbs: a
// message raised on the verb, with its mood imposed first or as a remark.
struct VerbeComplement {
    // The order of the three fields matters, as the struct is filled by a brace list. The two
    // infinitives have the same type, so swapping them would compile and exchange the verbs in the
    // messages.
    SArbre* v;
    const char* c;
    const char* g;

    template <class Composer>
    void Impose(uint16_t mode, const ValeursDetection& valeurs, Composer compose) const
    {
        // The mood is changed before the message is composed and raised, so a composer that needs
        // the old mood or tense has to receive it from the caller.
        v->ImposeMode(mode);
        Remarque(valeurs, compose);
    }
    template <class Composer>
    void Remarque(const ValeursDetection& valeurs, Composer compose) const
    {
        typContexte contexte;
        compose(contexte);
        SignaleAvecValeurs(v, valeurs, contexte);
    }
    // The subjunctive that the governor's context asks for: a remark when
    // the governor also admits the indicative, else imposed.
    void SubjonctifDuContexte(bool permis, const ValeursDetection& remarque, ComposeDeuxVerbes composeRemarque,
                              const ValeursDetection& erreur, ComposeDeuxVerbes composeErreur) const
    {
        // If the mask asks for 2340 and also admits 2334, permis is true: the reader gets a remark
        // and the verb keeps its indicative. With 2340 and neither 2334 nor 2335, the subjunctive
        // is imposed.
        if (permis)
            Remarque(remarque, [&](typContexte& t) { composeRemarque(t, c, g); });
        else
            Impose(2, erreur, [&](typContexte& t) { composeErreur(t, c, g); });
    }
};

}  // namespace

// Derives from the governor's attribute the mask that replaces the caller's. Without a usable
// attribute the answer is 2. An attribute with 2512 and 2511 also gives 2, one with 2513 and none
// of the four opposing traits gives 1, and one with neither 2512 nor 2513 gives 32.
uint16_t DonneMasqueModeAttribut(SArbre* noeud)
{
    if (noeud == nullptr) return 2;
    SArbre* attribut = Fils(noeud, fonction::attributDuSujet);
    // Function 46 is looked up only when there is no subject attribute; an attribute that exists
    // without a nucleus is not replaced by it.
    if (attribut == nullptr) attribut = Fils(noeud, 46);
    if (!AvecNoyau(attribut)) return 2;
    const bool t2512 = ATrait(attribut, 2512);
    const bool t2513 = ATrait(attribut, 2513);
    if ((t2512 || t2513) &&
        (ATrait(attribut, 2524) || ATrait(attribut, 2511) || ATrait(attribut, 2509) || ATrait(attribut, 2510)))
        return 2;
    if (t2512 || t2513) return 1;
    return 32;
}

// Compares the complement's verb with the governor's mask. The order is the rule: special
// governors first, then negative, imperative and interrogative contexts, then the general demands
// 2335, 2334, 2336 and 2339. A context that the mask knows about ends the check even when it
// raises nothing, so the general demands never contradict it.
void VerifieModeDuVerbeComplement(SArbre* gouverneur, const typLien* lien, SArbre* complement, uint32_t masque)
{
    if (!AvecNoyau(gouverneur) || lien == nullptr || !AvecNoyau(complement)) return;
    // The complement must really be a child of this governor, otherwise the mask would be applied
    // to an unrelated verb.
    if (!gouverneur->EstFils(complement)) return;
    SArbre* v = complement->DonneNoeudVerbal();
    if (!AvecNoyau(v)) return;
    SArbre* g = gouverneur;
    const uint16_t m = v->DonneModes();
    const bool s = m == 2;
    // Read from the caller's mask before that mask is replaced further down; the ending of the
    // messages depends on it as well.
    const bool w = ABitDeCode(masque, 2344);
    const char* c = InfinitifDuNoyau(complement);
    const char* gi = InfinitifDuNoyau(g);
    const VerbeComplement k{v, c, gi};
    const char* fin = w ? " dans ce contexte." : ".";

    // «savoir» that may itself be subjunctive and has mark 0x100 asks for a subjunctive complement
    // whatever the mask says, and returns before the mask is consulted.
    if (EstLexie(g, lexie::savoir) && (Modes(g) & 2) != 0 && g->AMarque(0x100)) {
        if (s) return;
        typContexte contexte;
        ComposeComplementSubjonctifApresSavoir(contexte, c);
        AbaissePoidsImparfaitSansAuxiliaire(complement, v, lien);
        v->ImposeMode(2);
        SignaleAvecValeurs(v, kComplementSubjonctifApresSavoir, contexte);
        return;
    }
    if (EstLexie(g, lexie::convenir) && g->AMarque(0x10)) {
        // The left children are visited in the order 47, 48, 49 and the loop stops at the first
        // gap: if 47 is missing, 48 and 49 are not looked at. Finding «être» among them exempts
        // the complement.
        for (uint16_t f : {47, 48, 49}) {
            SArbre* fils = g->DonneFilsGaucheDeFonction(f);
            if (fils == nullptr) break;
            if (EstLexie(fils, lexie::etre)) return;
        }
    }
    bool negatif = false, interrogatif = false, imperatif = false;
    LitMarquesSubordonnee(g, lien, negatif, interrogatif, imperatif);
    if (w) masque = DonneMasqueModeAttribut(g);
    // The lambda copies the mask, so it has to be created after the replacement from the
    // attribute; placed earlier, it would keep testing the caller's mask.
    const auto a = [masque](uint16_t code) { return ABitDeCode(masque, code); };
    const bool indicatifOuSubjonctif = a(2334) || a(2335);

    if (negatif && (a(2340) || a(2343) || a(2350))) {
        // In a negative context 2340 asks for the subjunctive. Without it, 2343 corrects only if
        // 2350 is absent and the verb is not conditional: a future becomes conditional, another
        // non-subjunctive verb becomes subjunctive. 2350 alone accepts the verb as it is.
        if (a(2340)) {
            if (s) return;
            k.SubjonctifDuContexte(indicatifOuSubjonctif, kComplementNegatifSubjonctifPermis,
                                   &ComposeComplementNegatifSubjonctifPermis, kComplementNegatifSubjonctif,
                                   &ComposeComplementNegatifSubjonctif);
        } else if (a(2343) && !a(2350) && m != 4) {
            if (Temps(v) == 4)
                k.Impose(4, kComplementNegatifConditionnel,
                         [&](typContexte& t) { ComposeComplementNegatifConditionnel(t, c, gi); });
            else if (!s)
                k.Impose(2, kComplementNegatifSubjonctifOuConditionnel,
                         [&](typContexte& t) { ComposeComplementNegatifSubjonctifOuConditionnel(t, c, gi); });
        }
        return;
    }
    if (imperatif && (a(2342) || a(2352))) {
        // 2352 without 2342 means that the imperative context asks for nothing, and it still
        // returns, so the general demands are skipped. The interrogative block treats 2351 and
        // 2341 the same way.
        if (!a(2342) || s) return;
        k.SubjonctifDuContexte(indicatifOuSubjonctif, kComplementImperatifSubjonctifPermis,
                               &ComposeComplementImperatifSubjonctifPermis, kComplementImperatifSubjonctif,
                               &ComposeComplementImperatifSubjonctif);
        return;
    }
    if (interrogatif && (a(2341) || a(2351))) {
        if (!a(2341) || s) return;
        k.SubjonctifDuContexte(indicatifOuSubjonctif, kComplementInterrogatifSubjonctifPermis,
                               &ComposeComplementInterrogatifSubjonctifPermis, kComplementInterrogatifSubjonctif,
                               &ComposeComplementInterrogatifSubjonctif);
        return;
    }
    // 2335 admits both moods, so nothing is imposed. Only «espérer», or lexie 694 with a left
    // child of function 263, draws a remark on a subjunctive. This is tested before 2334 so that a
    // mask with both codes keeps the tolerant rule.
    if (a(2335)) {
        if (!EstLexie(g, lexie::esperer) && !(EstLexie(g, 694) && FilsGauche(g, 263) != nullptr)) return;
        if (s)
            k.Remarque(kComplementIndicatifSubjonctifPermis,
                       [&](typContexte& t) { ComposeComplementIndicatifSubjonctifPermis(t, c, gi, gi); });
        return;
    }
    if (a(2334)) {
        // The indicative, the conditional and the imparfait subjunctive pass; a present
        // subjunctive, with mode 2 and tense 1, goes on to the corrections.
        if (m == 1 || m == 4 || (m == 2 && Temps(v) == 2)) return;
        if (EstLexie(g, lexie::convenir) && !g->EstFormeComposee())
            k.Impose(1, kComplementIndicatifApresConvenir,
                     [&](typContexte& t) { ComposeComplementIndicatifApresConvenir(t, c); });
        else if (a(2340) || a(2341) || a(2350) || a(2351)) {
            if (s)
                k.Remarque(kComplementIndicatifSaufHypothese,
                           [&](typContexte& t) { ComposeComplementIndicatifSaufHypothese(t, c, gi); });
        } else
            k.Impose(1, kComplementIndicatif, [&](typContexte& t) { ComposeComplementIndicatif(t, c, gi, fin); });
        return;
    }
    // Conditional and subjunctive both satisfy this demand. A future is moved to the conditional,
    // any other verb to the subjunctive.
    if (a(2336)) {
        if (m == 4) return;
        if (Temps(v) == 4) {
            k.Impose(4, kComplementConditionnel, [&](typContexte& t) { ComposeComplementConditionnel(t, c, gi, fin); });
        } else if (!s) {
            typContexte contexte;
            ComposeComplementSubjonctifOuConditionnel(contexte, c, gi, fin);
            // The reformulation note is added only when the weight was actually lowered, as the
            // helper reports, and before the message is raised, since the context is sent
            // complete.
            if (AbaissePoidsImparfaitSansAuxiliaire(complement, v, lien)) ComposeNoteReformulationAuxiliaire(contexte);
            v->ImposeMode(2);
            SignaleAvecValeurs(v, kComplementSubjonctifOuConditionnel, contexte);
        }
        return;
    }
    if (a(2339) && !s) {
        // A present «est» that has another reading of the same extent as a subjunctive of lexie
        // 110 also has the root of its link weighted with 80. The subjunctive is imposed and
        // reported all the same.
        if (EstLexie(complement, lexie::etre) && EstPresentIndicatif3eSingulierArbre(complement) &&
            complement->AAutreLectureMemeEtendue(&AvecTraitAutreLecture110AuSubjonctif, nullptr))
            PondereRacineDuLien(complement, lien, 80);
        typContexte contexte;
        // «convenir» in a simple tense has its own message and skips the auxiliary step; in a
        // compound tense it is treated like other governors.
        if (!EstLexie(g, lexie::convenir) || g->EstFormeComposee()) {
            ComposeComplementSubjonctif(contexte, c, gi, fin);
            if (AbaissePoidsImparfaitSansAuxiliaire(complement, v, lien)) ComposeNoteReformulationAuxiliaire(contexte);
            v->ImposeMode(2);
            SignaleAvecValeurs(v, kComplementSubjonctif, contexte);
        } else {
            ComposeComplementSubjonctifApresConvenir(contexte, c);
            v->ImposeMode(2);
            SignaleAvecValeurs(v, kComplementSubjonctifApresConvenir, contexte);
        }
    }
}

namespace {

// "I demande ...": the detection on the verb, with the caller's category.
void Demande(SArbre* verbe, SArbre* introducteur, void (*compose)(typContexte&, const void*),
             const ValeursDetection& valeurs, uint16_t categorie)
{
    // The introducer reaches the composer as const void*, so the compiler would not catch a node
    // of the wrong role being passed here.
    typContexte contexte;
    compose(contexte, introducteur);
    SignaleAvecValeurs(verbe, valeurs, categorie, contexte);
}

// The clause introduced by «lorsque» (293) or «quand» (787), or by another
// word whose passé antérieur may be a conditionnel passé.
void TesteIntroducteur(const typLien* lien, SArbre* k, SArbre* v, SArbre* i, uint16_t m)
{
    // Other introducers only get the test for a passé antérieur that may be a conditionnel passé,
    // and for them the link and the mode m play no part.
    if (!EstLexie(i, 293) && !EstLexie(i, lexie::lorsque)) {
        if (EstPasseSimplePersonne4Lexie110(k, v)) SignalePasseAnterieurOuConditionnel(k, v, true);
        return;
    }
    if (lien == nullptr || (lien->maFonction != 57 && lien->maFonction != 0)) return;
    SArbre* noeud = lien->monNoeud;
    if (m == 2) {
        if (Temps(v) == 2 && noeud != nullptr && noeud->EstFormeComposee() && v->DonneNombre() == 1 &&
            v->DonnePersonnes() == 4)
            SignaleAccentCirconflexeConditionnel(noeud, v, true);
        return;
    }
    if (m != 4) return;
    SArbre* p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    // Three cases for the parent: a verb is examined, a node without a nucleus or one that is no
    // verb ends the check, and no parent at all goes straight to the remark on the rare
    // conditional.
    if (AvecNoyau(p)) {
        if (!p->EstVerbe()) return;
        // A future parent pulls the clause into the future indicative: «quand il viendrait, je
        // partirai» has its first verb set to mode 1 and tense 4.
        if (Temps(p) == 4) {
            v->ImposeMode(1);
            v->ImposeTemps(4);
            typContexte contexte;
            ComposeFuturApresQuand(contexte, i, EstLexie(i, 293) ? "lorsque" : "quand", p);
            SignaleAvecValeurs(v, kFuturApresQuand, contexte);
            return;
        }
        // Below a parent not in the future, the remark is kept for a first person singular verb,
        // and dropped if the parent is conditional too.
        if (Modes(p) == 4 || v->DonnePersonnes() != 1 || v->DonneNombre() != 1) return;
    } else if (p != nullptr) {
        return;
    }
    typContexte contexte;
    ComposeConditionnelRareApresQuand(contexte, i);
    SignaleAvecValeurs(v, kConditionnelRareApresQuand, contexte);
}

}  // namespace

// The trait argument chooses the rule, and the introducer's traits then refine it. A trait outside
// the listed ones does nothing, and so does a proposition's verb or introducer without a nucleus.
void VerifieModeRequisParIntroducteur(const typLien* lien, SArbre* proposition, SArbre* verbe, SArbre* introducteur,
                                      uint16_t trait, uint16_t categorie, double /*ignore*/)
{
    if (!AvecNoyau(verbe) || !AvecNoyau(introducteur)) return;
    SArbre* k = proposition;
    SArbre* v = verbe;
    SArbre* i = introducteur;
    const uint16_t m = v->DonneModes();
    switch (trait) {
        case 2329:
        case 2333: {
            // The two traits share one block because the introducer may have both. With 2333 alone
            // the future is required; with both, future and conditional are accepted and a present
            // indicative becomes a present conditional; without 2333 only the conditional passes.
            const bool t2333 = ATrait(i, 2333);
            const bool t2329 = ATrait(i, 2329);
            if (!t2333) {
                if (m == 4) return;
                v->ImposeTemps(1);
                v->ImposeMode(4);
                Demande(v, i, &ComposeDemandeConditionnel, kDemandeConditionnel, categorie);
            } else if (!t2329) {
                if (Temps(v) == 4) return;
                v->ImposeMode(1);
                v->ImposeTemps(4);
                Demande(v, i, &ComposeDemandeFutur, kDemandeFutur, categorie);
            } else {
                if (Temps(v) == 4 || m == 4) return;
                v->ImposeTemps(1);
                v->ImposeMode(4);
                Demande(v, i, &ComposeDemandeConditionnelOuFutur, kDemandeConditionnelOuFutur, categorie);
            }
            return;
        }
        case 2334:
        case 2335: {
            bool negatif = false, interrogatif = false;
            const typLien* parent = lien != nullptr ? lien->monLienParent : nullptr;
            // For a 469 clause of function 84 below a subject attribute, negation and question are
            // read two links up, where the governing node is. In other positions both marks stay
            // false.
            if (k != nullptr && k->DonneCategorie() == 469 && parent != nullptr && lien->maFonction == 84 &&
                parent->maFonction == fonction::attributDuSujet && parent->monLienParent != nullptr) {
                const typLien* lg = parent->monLienParent;
                bool imperatif = false;
                LitMarquesSubordonnee(lg->monNoeud, lg, negatif, interrogatif, imperatif);
            }
            bool indicatif = false;
            if (m == 2) {
                // A subjunctive is accepted under trait 2335 or in a negative or interrogative
                // context. Otherwise the present subjunctive is corrected, while the imparfait
                // goes to TesteIntroducteur, which may see a missing or extra circumflex.
                if (trait == 2335 || negatif || interrogatif) return;
                if (Temps(v) != 2)
                    indicatif = true;
                else
                    TesteIntroducteur(lien, k, v, i, m);
            } else if (m == 4) {
                // Trait 2330 on the introducer refuses the conditional and turns it into a future
                // indicative; without it the conditional is only examined by TesteIntroducteur.
                if (ATrait(i, 2330)) {
                    v->ImposeMode(1);
                    v->ImposeTemps(4);
                    Demande(v, i, &ComposeDemandeIndicatifPlutotQueConditionnel, kDemandeIndicatifPlutotQueConditionnel,
                            categorie);
                } else {
                    TesteIntroducteur(lien, k, v, i, m);
                }
            } else if (m == 1) {
                TesteIntroducteur(lien, k, v, i, m);
            } else if (trait == 2335 && ATrait(i, 354)) {
                v->ImposeMode(2);
            } else {
                indicatif = true;
            }
            if (indicatif) {
                v->ImposeMode(1);
                Demande(v, i, &ComposeDemandeIndicatif, kDemandeIndicatif, categorie);
            }
            return;
        }
        case 2336:
            if (m == 4) return;
            // A future becomes conditional, unless trait 2333 allows it. Any other verb that is
            // neither conditional nor subjunctive becomes subjunctive, and both corrections share
            // one message.
            if (Temps(v) == 4) {
                if (ATrait(i, 2333)) return;
                v->ImposeMode(4);
            } else {
                if (m == 2) return;
                v->ImposeMode(2);
            }
            Demande(v, i, &ComposeDemandeSubjonctifOuConditionnel, kDemandeSubjonctifOuConditionnel, categorie);
            return;
        case 2339:
            // A future is tolerated here only if the introducer also has trait 2333; the
            // subjunctive always passes.
            if ((ATrait(i, 2333) && Temps(v) == 4) || m == 2) return;
            v->ImposeMode(2);
            AbaissePoidsImparfaitSansAuxiliaire(k, v, lien);
            Demande(v, i, &ComposeDemandeSubjonctif, kDemandeSubjonctif, categorie);
            return;
        default: return;
    }
}

// Narrows a verb whose sets of moods and tenses are still ambiguous and raises no message. A verb
// without the indicative among its moods keeps its moods.
void RegleModeEtTempsDuVerbe(const typLien* lien, uint8_t /*ignore*/)
{
    SArbre* v = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(v)) return;
    const uint16_t f = v->DonneModesVerbe();
    // Modes 3 (1 and 2) or 9 (1 and 8) enter the choice below; a pure indicative, or an indicative
    // paired only with other bits, is left as it is.
    if ((f & 1) != 0 && (f & (2 | 8)) != 0) {
        Mot* mot = v->DonneNoyau();
        if (v->AMarque(0x20) && (f & 8) != 0) {
            v->ImposeMode(8);
        } else if (mot->ANiveau1() && mot->DonneRang() == 11 && v->DonneNombre() == 1) {
            // «devoir» with both moods 1 and 2 and both tense bits 2 and 16 stays ambiguous on
            // purpose of this test; the branch below would reduce it to the indicative.
            v->ImposeMode(2);
        } else if (!(mot->EstLexie(lexie::devoir) && (v->DonneModes() & 3) == 3 && (v->DonneTemps() & 0x12) == 0x12)) {
            // A node of category 322 with a left child of function 96 keeps its possible
            // subjunctive; other verbs reaching this point become indicative.
            const bool garde = (f & 2) != 0 && v->EstVerbe() && v->DonneCategorie() == 322 &&
                               v->DonneFilsGaucheDeFonction(96) != nullptr;
            if (!garde) v->ImposeMode(1);
        }
    }
    // The tense is read after the mood has been settled. Tenses 3 (1 and 2) become 1, while 10 (2
    // and 8) has no present reading and stays ambiguous.
    const uint16_t t = v->DonneTemps();
    if ((t & 1) != 0 && (t & (8 | 2)) != 0) v->ImposeTemps(1);
}

bool EstAuFuturOuInfinitifApresLexie104(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return false;
    // For a verb other than an infinitive the tense comes from the verbal node, so a compound form
    // is judged by the node that carries its tense.
    if (n->DonneModes() != 16) return Temps(n->DonneNoeudVerbal()) == 4;
    SArbre* g = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    // An infinitive counts only below «aller» in the present indicative with a right child of
    // function 93, as in «il va partir».
    return EstLexie(g, lexie::aller) && Modes(g) == 1 && Temps(g) == 1 && FilsDroit(g, 93) != nullptr;
}

void ExpliqueAccordParticipe(typLien* lien, SArbre* noeud, uint32_t masque, bool second)
{
    // Nothing is done when second is true, so the two checks below run only on calls where it is
    // false.
    if (second || lien == nullptr || !AvecNoyau(noeud) || !noeud->EstVerbe()) return;
    SArbre* gouverneur = lien->monNoeud;
    // The mood check runs first and may change the complement's verb; the conditional check that
    // follows therefore works on the corrected mood.
    VerifieModeDuVerbeComplement(gouverneur, lien, noeud, masque);
    SignaleConditionnelApresImparfait(gouverneur, lien, noeud);
}
