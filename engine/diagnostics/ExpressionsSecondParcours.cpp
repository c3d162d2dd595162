/*
 * Recognises set phrases and verb constructions by head lexeme, child functions and word
 * contiguity, then imposes the number, person or mood they require and remarks on the nodes
 * concerned. Most number checks correct the noun and its determiner together, even if just one was
 * wrong, so the pair stays in agreement. Corrections come before remarks except in
 * VerifieDeuxOccurrencesSingulier. The conditional checks only establish the context and leave the
 * verb to the shared sentence-rule services.
 */
#include "engine/diagnostics/ExpressionsSecondParcours.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/NombresEtUnites.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/ExpressionsSecondParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::DonneTempsVerbe is
// SArbre::DonneTemps; SujetEstJe is
// SujetEstPronom113PremierePersonneSingulier; EstVerbe350AvecComplement826
// is Lexie350AvecFils52Lexie826Conditionnel; EstVerbeSansSujetNiMotPrecedent
// is VerbeLexie191SansSujetNiLexie200Avant; NoyauATrait1072EtValeur218Egale32
// is NoyauATrait1072EtTrait442DeValeur32; Mot::DonneValeurTrait442 is
// Mot::DonnePersonnesLexie; Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier; bit 0x400 of the packed
// category field is SArbre::ADeterminant; SArbre::AppliqueAuxCoordonnes is
// the walk over the conjunct entries of the coordination.

using namespace outils_noeud;
using outils_modes::Modes;
using outils_modes::Remarque;
using outils_modes::Temps;

namespace {

const void* Designe(SArbre* n)
{
    // The composers receive the node that carries the children, as an untyped pointer, and not
    // necessarily n itself.
    return n->DonneNoeudDesFils();
}

SArbre* AvecMot(SArbre* n)
{
    // Folds a node without a head word into null, so callers need a single test before they use
    // the head word.
    return AvecNoyau(n) ? n : nullptr;
}

uint16_t ValeurTrait442(SArbre* n)
{
    // The head word is dereferenced without a test, so the caller must have checked it, as the
    // lambda in VerifieConditionnelApresSubordonnee58 does first.
    return n->DonneNoyau()->DonnePersonnesLexie();
}

bool EstLexie826(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(826);
}

bool EstPronom150(SArbre* n)
{
    return EstCategorie(n, 150);
}

// The node's words reached from it: itself, then every child entry that
// widens the span, below it.
void MarqueMots(SArbre* n)
{
    // Sets indicator 0x10000 on each word reached. Entries marked as not widening the span are
    // skipped together with everything below them.
    if (Mot* m = n->DonneNoyau()) m->MetsIndicateurs(0x10000, true);
    const typFils* f = n->DonneEntrees();
    for (int i = 0, nb = n->DonneNbFils(); i < nb; ++i)
        if (!f[i].A(typFils::kSansEtendue) && f[i].monFils != nullptr) MarqueMots(f[i].monFils);
}

// The head word ends the node, or every child right of it is marked as
// passed over (with `virgules`, commas of function 294 too).
bool FinitSansFilsDroits(SArbre* n, bool virgules)
{
    // When the head word reaches the end of the node there can be nothing after it, so the
    // children need not be walked.
    if (n->DonneFinNoyau() >= n->DonneFin()) return true;
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        // Left children do not matter here; one right child that is not ignorable is enough to
        // fail.
        if (!f[i].A(typFils::kDroite)) continue;
        if (!f[i].A(typFils::kIgnorable) && !(virgules && f[i].maFonction == 294)) return false;
    }
    return true;
}

// The singular imposed on the node, then the remark on it.
void SingulierDansCetteExpression(SArbre* n)
{
    // This only issues the remark. The number must have been set before the call, as
    // VerifieSingulierExpression391 does.
    Remarque(n, kSingulierDansCetteExpression,
             [&](typContexte& c) { ComposeSingulierDansCetteExpression(c, Designe(n)); });
}

void PlurielDansCetteExpression(SArbre* n)
{
    // The caller sets the plural first, as in VerifiePlurielExpression; nothing is changed here.
    Remarque(n, kPlurielDansCetteExpression, [&](typContexte& c) { ComposePlurielDansCetteExpression(c, Designe(n)); });
}

// True for the node of a noun repeated in the expression. Node category 387
// is one; the test on a noun and its complement of the same lexeme asks
// further tests that are not given, so no other node is taken for one.
bool NomRepeteDansExpression(SArbre* n, bool /*premier*/, bool /*second*/)
{
    return n->DonneCategorie() == 387;
}

}  // namespace

void MarqueMotsDuSousArbre(SArbre* noeud)
{
    // The recursive walk dereferences its node at once, so the null case has to be stopped here.
    if (noeud != nullptr) MarqueMots(noeud);
}

// Handles a category 297 node in four steps: tense and mood, the «de» phrase, surrounding commas,
// then a general remark. A step that finds nothing does not stop the next.
void VerifieTournuresNoeud297(SArbre* n)
{
    if (!AvecNoyau(n) || n->DonneCategorie() != 297) return;
    SArbre* a = AvecMot(FilsGauche(n, fonction::auxiliaire));
    // The form to correct is the auxiliary when there is one, else the verb itself.
    if (a == nullptr) a = n;
    if ((Temps(a) & 8) != 0) {
        a->ImposeMode(2);
        a->ImposeTemps(2);
        Remarque(a, kPasseAnterieurPourSubjonctif, [](typContexte& c) { ComposePasseAnterieurPourSubjonctif(c); });
    }
    if (FilsDroit(n, fonction::sujet) == nullptr) {
        SArbre* t = AvecMot(FilsGauche(FilsDroit(n, 55), 227));
        if (t != nullptr) {
            // The mood is read after the correction above, so when a is n an imposed mood counts
            // here. Only a value of exactly 1 selects the «n'était» wording; a verb with several
            // moods gets «n'eût été».
            const bool indicatif = n->DonneModes() == 1;
            MarqueMotsDuSousArbre(t);
            typContexte c;
            ComposeNEtaitDe(c, indicatif ? "\vGn'était de qqch.\vg "_mr : "\vGn'eût été de qqch.\vg "_mr,
                            indicatif ? "\vGn'était qqch.\vg "_mr : "\vGn'eût été qqch.\vg "_mr);
            const ValeursDetection& v = kNEtaitDe;
            t->SignaleDetectionListe2(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
        }
    }
    // At the start of a sentence the commas are not checked at all.
    if (!n->EstEnDebutDePhrase()) {
        ServicesReglesPhrase& s = DonneServicesReglesPhrase();
        s.SignaleVirgulesRequises(n, s.VirguleManquanteAvant(n), s.VirguleManquanteApres(n), 342, 591, 31, 2);
    }
    // Issued for every node that passed the first test, whatever the earlier steps found.
    Remarque(n, kTournureSoutenue, [&](typContexte& c) { ComposeTournureSoutenue(c, Designe(n)); });
}

void VerifieDeuxOccurrencesSingulier(SArbre* n)
{
    if (!AvecNoyau(n) || !NomRepeteDansExpression(n, true, true)) return;
    SArbre* r = AvecMot(FilsDroit(n, 85));
    if (r == nullptr) r = AvecMot(FilsDroit(n, 91));
    // A complement already singular ends the check even if n is plural.
    if (r == nullptr || r->DonneNombre() == 1) return;
    if (!n->EstNombreVariable() && !r->EstNombreVariable()) return;
    // Remarks need a plain plural on one side. With n at 1 and r at 2 both nodes get one; with n
    // at 1 and r undecided neither does, yet both are still set to singular below.
    if (n->DonneNombre() == 2 || r->DonneNombre() == 2) {
        Remarque(n, kDeuxOccurrencesAuSingulier,
                 [&](typContexte& c) { ComposeDeuxOccurrencesAuSingulier(c, Designe(n)); });
        Remarque(r, kDeuxOccurrencesAuSingulier,
                 [&](typContexte& c) { ComposeDeuxOccurrencesAuSingulier(c, Designe(r)); });
    }
    AccordeEnNombre(n, 1, false);
    AccordeEnNombre(r, 1, false);
}

// The singular is imposed on c and its determiner x when c directly follows the head word of n and
// n itself directly follows d.
void VerifieSingulierExpression391(SArbre* n, SArbre* d, SArbre* c)
{
    if (!AvecNoyau(n) || !AvecNoyau(d) || !Contigus(d, n)) return;
    // Any one of four conditions on n is enough; the lexeme «veille» also needs a singular
    // determiner, and trait 1711 needs a quantifier or day-of-month child.
    const bool devant = EstCardinalPlurielDeValeur(n) || NoyauATrait1082(n) ||
                        (EstLexie(n, lexie::veille) && NoyauATrait1066EtNombre(d, 1)) ||
                        (ATraitSemantique(n, 1711) && (FilsGauche(n, fonction::quantifieur) != nullptr ||
                                                       FilsGauche(n, fonction::jourDuMois) != nullptr));
    if (!devant || !AvecNoyau(c) || c->DonneCategorie() != 391 || !ATrait(c, 1175)) return;
    // Passing false means that even a comma to the right of c, unless marked ignorable, prevents
    // the correction.
    if (c->DonneDebut() != n->DonneFinNoyau() || !FinitSansFilsDroits(c, false)) return;
    SArbre* x = AvecMot(FilsGauche(c, fonction::determinant));
    // Both must be singular for silence: with c at 1 and x at 2, both are set and both get a
    // remark.
    if (x == nullptr || (c->DonneNombre() == 1 && x->DonneNombre() == 1)) return;
    AccordeEnNombre(x, 1, false);
    AccordeEnNombre(c, 1, false);
    SingulierDansCetteExpression(x);
    SingulierDansCetteExpression(c);
}

void VerifieDeterminantSingulier(SArbre* n, SArbre* d)
{
    if (!AvecNoyau(n)) return;
    const bool lexie765 = EstLexie(n, 765);
    if (!lexie765 && !(EstLexie(n, 797) && AvecNoyau(d) && NoyauATrait1066EtNombre(d, 1))) return;
    // The two lexemes attach their complement under different functions, 108 for lexeme 765 and 85
    // for lexeme 797.
    SArbre* r = AvecMot(FilsDroit(n, lexie765 ? 108 : 85));
    if (r == nullptr || r->DonneCategorie() != 407 || !EstLexie(r, lexie::temps)) return;
    SArbre* x = AvecMot(FilsGauche(r, fonction::determinant));
    if (x == nullptr || !ATrait(x, 1066) || !Contigus(x, r)) return;
    if (r->DonneNombre() == 1 && x->DonneNombre() == 1) return;
    AccordeEnNombre(r, 1, false);
    AccordeEnNombre(x, 1, false);
    // Both words were corrected, but a single remark is placed, on the determiner, and it refers
    // to the noun.
    Remarque(x, kDeterminantDuSingulier, [&](typContexte& c) { ComposeDeterminantDuSingulier(c, Designe(r)); });
}

void VerifieSingulierApresExpression407(SArbre* n)
{
    // Another reading of the same extent must be lexeme 826; the node's current reading alone does
    // not qualify it.
    if (!AvecNoyau(n) || n->DonneCategorie() != 407 || !n->AAutreLectureMemeEtendue(&EstLexie826, nullptr)) return;
    SArbre* e = nullptr;
    bool marque = false;
    // Any child outside these two functions fails the test; otherwise e receives the child that is
    // examined next.
    if (!n->FonctionsFilsParmi(&e, &marque, false, fonction::determinant, 227) || !AvecNoyau(e)) return;
    if (!NoyauATrait1072EtTrait442DeValeur32(e) || e->DonneNombre() != 2) return;
    AccordeEnNombre(e, 1, false);
    Remarque(e, kSingulierApresExpression, [&](typContexte& c) { ComposeSingulierApresExpression(c, Designe(e)); });
}

void VerifieQuelqueTemps(SArbre* n, SArbre* d)
{
    if (!EstLexie(n, lexie::temps) || !EstLexie(d, lexie::quelqueDeterminant) || !Contigus(d, n)) return;
    // One singular word out of the two is enough to stop, so only a phrase such as «quelques
    // temps», with neither singular, goes on.
    if (d->DonneNombre() == 1 || n->DonneNombre() == 1) return;
    // A plural child of function 138 or 137 keeps the phrase plural; making only the noun and
    // determiner singular would leave that child in disagreement.
    SArbre* y = AvecMot(n->DonneFilsParmi(138, 137));
    if (y != nullptr && y->DonneNombre() == 2) return;
    AccordeEnNombre(n, 1, false);
    AccordeEnNombre(d, 1, false);
    Remarque(d, kQuelqueTemps, [](typContexte& c) { ComposeQuelqueTemps(c); });
}

void VerifieTroisiemePersonneSingulier(SArbre* n)
{
    if (!AvecNoyau(n) || !Lexie350AvecFils52Lexie826Conditionnel(n) || Fils(n, fonction::sujet) != nullptr) return;
    // Mood is tested as a bit mask, so a verb that has bit 8 among several moods is left alone
    // too.
    if ((n->DonneModes() & 8) != 0) return;
    n->ImposePersonne(4);
    Remarque(n, kTroisiemePersonneDuSingulier,
             [&](typContexte& c) { ComposeTroisiemePersonneDuSingulier(c, Designe(n)); });
}

// Looks for the clause k of function 58 first on the left of the verb, then on the right, where
// the conditions on its children differ.
void VerifieConditionnelApresSubordonnee58(SArbre* n)
{
    if (!AvecNoyau(n) || !n->EstVerbe()) return;
    SArbre* v = AvecMot(n->DonneNoeudVerbal());
    // Both values are masks: the verb qualifies as soon as tense bit 4 and mood bit 1 are among
    // its possibilities.
    if (v == nullptr || (Temps(v) & 4) == 0 || (Modes(v) & 1) == 0) return;
    if (!SujetEstPronom113PremierePersonneSingulier(n)) return;
    SArbre* t = nullptr;
    bool marque = false;
    SArbre* k = AvecMot(FilsGauche(n, 58));
    if (k != nullptr) {
        // On the left, a child outside these functions ends the check, with no second try on the
        // right.
        if (!k->FonctionsFilsParmi(&t, &marque, true, fonction::determinant, 224)) return;
    } else {
        bool sansEtendue = false;
        bool troisieme = false;
        bool parCooccurrence = false;
        k = AvecMot(n->DonneFilsDroitDeFonctionEtMarques(58, &marque, &sansEtendue, &troisieme, &parCooccurrence));
        if (k == nullptr) return;
        // The head word is tested first because the trait and value lookups that follow need it. A
        // value of 1 is refused.
        const auto determinantDeValeur = [](SArbre* x) {
            return AvecNoyau(x) && ATrait(x, 1072) && ValeurTrait442(x) != 1;
        };
        t = nullptr;
        // The first attempt is the stricter one: it excludes function 295 and requires troisieme
        // to be false. The second accepts both, and t is cleared between them so that no child
        // from the failed attempt remains.
        const bool premier = k->FonctionsFilsParmi(&t, &marque, true, fonction::determinant, 224, 294) && !troisieme &&
                             determinantDeValeur(t);
        if (!premier) {
            t = nullptr;
            if (!k->FonctionsFilsParmi(&t, &marque, true, fonction::determinant, 224, 294, 295) ||
                !determinantDeValeur(t))
                return;
        }
    }
    // Both sides meet here: the determiner must have trait 1072 and k must be lexeme 952,
    // whichever path found them.
    if (!AvecNoyau(t) || !ATrait(t, 1072) || !EstLexie(k, 952)) return;
    DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(v, true);
}

void VerifieConditionnelApresJe(SArbre* x, SArbre* coordonne, SArbre* /*inutilise*/, bool /*drapeau*/)
{
    // The conjunct that set the context is skipped, so only the others can be sent for the
    // conditional check.
    if (!AvecNoyau(x) || x == coordonne || !SujetEstPronom113PremierePersonneSingulier(x)) return;
    SArbre* v2 = AvecMot(x->DonneNoeudVerbal());
    if (v2 == nullptr || (Temps(v2) & 4) == 0 || (Modes(v2) & 1) == 0) return;
    DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(v2, true);
}

// A first conjunct built on «être» with a suitable attribute sets the context; the remaining
// conjuncts are then checked one by one.
void VerifieConditionnelDansConstruction(SArbre* n)
{
    if (!EstCategorie(n, 151) && !EstCategorie(n, 205)) return;
    Coordonnant* k = CommeCoordination(n);
    // The conjunct index must be 0, because the node read next through the coordination is the one
    // tested for «être».
    if (k == nullptr || k->DonneIndiceCoordonne() != 0) return;
    SArbre* c = AvecMot(k->DonneNoeudDesFils());
    if (c == nullptr || !EstLexie(c, lexie::etre)) return;
    SArbre* v = AvecMot(c->DonneNoeudVerbal());
    SArbre* s = nullptr;
    bool marque = false;
    // The attribute comes back in s, and the conjunct may have only an attribute, a subject and an
    // auxiliary as children.
    if (!c->FonctionsFilsParmi(&s, &marque, true, fonction::attributDuSujet, fonction::sujet, fonction::auxiliaire) ||
        !AvecNoyau(s) || v == nullptr)
        return;
    if ((Temps(v) & 1) == 0 || (Modes(v) & 4) == 0 || !SujetEstPronom113PremierePersonneSingulier(c)) return;
    if (!EstCategorie(s, 109) || s->DonneNombre() != 1) return;
    const uint16_t personnes = s->DonnePersonnes();
    // The person must be exactly 4 or exactly 2; a node that allows both has neither value and
    // stops here.
    if (personnes != 4 && personnes != 2) return;
    // The conjunct entries themselves: the focus of the coordination is not
    // moved while they are checked.
    const typFils* f = k->DonneEntrees();
    // The walk includes c itself, which is passed as the second argument so that
    // VerifieConditionnelApresJe turns it away.
    for (int i = 0, nb = k->DonneNbFils(); i < nb; ++i)
        if (f[i].maFonction == Coordonnant::kFonctionConjoint) VerifieConditionnelApresJe(f[i].monFils, c, c, true);
}

void VerifieAuxCrochets(const typLien* lien)
{
    SArbre* n = lien != nullptr ? AvecMot(lien->monNoeud) : nullptr;
    SArbre* p = lien != nullptr && lien->monLienParent != nullptr ? AvecMot(lien->monLienParent->monNoeud) : nullptr;
    // The governor is reached through the parent link, so a node at the root has none and stops; a
    // node not in the singular has nothing to correct.
    if (n == nullptr || p == nullptr || n->DonneNombre() != 1) return;
    const bool vivre = EstLexie(p, lexie::vivre);
    if (!vivre && !EstLexie(p, lexie::etre)) return;
    if (!n->IntroducteurEstDeCategorie(5)) return;
    AccordeEnNombre(n, 2, false);
    Remarque(n, kAuxCrochets, [&](typContexte& c) { ComposeAuxCrochets(c, vivre ? "vivre" : "être"_mr); });
    SArbre* e = AvecMot(FilsGauche(n, fonction::determinant));
    // The noun is already plural by now; the determiner follows, with its own remark, only if its
    // number can vary and is not yet plural.
    if (e == nullptr || !e->EstNombreVariable() || e->DonneNombre() == 2) return;
    AccordeEnNombre(e, 2, false);
    Remarque(e, kCrochetsDeterminant, [](typContexte& c) { ComposeCrochetsDeterminant(c); });
}

void VerifieTroisiemePersonneEtIlManquant(const typLien* lien)
{
    SArbre* n = lien != nullptr ? AvecMot(lien->monNoeud) : nullptr;
    if (n == nullptr || !VerbeLexie191SansSujetNiLexie200Avant(n)) return;
    SArbre* v = AvecMot(n->DonneNoeudVerbal());
    // Without a separate verbal node, the person and number are checked on n itself.
    if (v == nullptr) v = n;
    if (v->DonnePersonnes() != 4 || v->DonneNombre() != 1) {
        v->ImposePersonne(4);
        AccordeEnNombre(v, 1, false);
        Remarque(v, kTroisiemePersonneDuSingulierVerbe,
                 [&](typContexte& c) { ComposeTroisiemePersonneDuSingulierVerbe(c, Designe(v)); });
    }
    // The missing «il» is independent of the correction above: it needs the usage filter to allow
    // remark 164 and no left child of category 150.
    if (!RemarqueDUsageEstASignaler(164, lien) || n->UnFilsGaucheSatisfait(&EstPronom150)) return;
    // Mark 0x100 on the node adds the missing «ne» to the same remark instead of issuing a second
    // one.
    const bool sansNe = (n->DonneMarques() & 0x100) != 0;
    Remarque(n, kIlManquant, [&](typContexte& c) {
        ComposeIlManquant(c, sansNe ? "\vGil\vg et un \vGne\vg" : "\vGil\vg", Designe(n));
    });
}

void VerifieNomDeMoisPluriel(SArbre* n)
{
    if (!AvecNoyau(n) || n->DonneNombre() != 2) return;
    SArbre* d = AvecMot(FilsGauche(n, fonction::determinant));
    // Any determiner other than a cardinal ends the check.
    if (d != nullptr && !d->EstCardinal()) return;
    const bool mai = EstLexie(n, lexie::mai);
    SArbre* i = n->DonneIntroducteur();
    const bool introduit = EstLexie(i, lexie::de) || EstLexie(i, lexie::aPreposition) ||
                           EstLexie(i, lexie::enPreposition) || EstLexie(i, lexie::pour);
    // «mai» is kept only with one of the four introducers; the other nouns go on with or without
    // one.
    if (!introduit && mai) return;
    if (introduit && !mai) AccordeEnNombre(n, 1, false);
    ValeursDetection v = kNomDeMoisPluriel;
    // The row is copied so that its severity can be set per case. «en janviers» is corrected with
    // severity 2, «janviers» without an introducer keeps its plural with severity 0, and an
    // introduced «mai» is also left unchanged at 0.
    v.gravite = introduit && !mai ? 2 : 0;
    typContexte c;
    ComposeNomDeMoisPluriel(c, mai ? "S’il s’agit ici du mois de \vGmai,\vg il"_mr : "Un nom de mois");
    SignaleAvecValeurs(n, v, c);
}

void VerifiePlurielExpression(SArbre* n, SArbre* d)
{
    if (!EstLexie(n, 757) && !EstLexie(n, lexie::temps)) return;
    if (!EstLexie(FilsDroit(n, 204), 520) || !AvecNoyau(d) || !ATrait(d, 1068)) return;
    // Silence needs both words plural; one plural and one not is corrected on both, provided they
    // are contiguous.
    if ((n->DonneNombre() == 2 && d->DonneNombre() == 2) || !Contigus(d, n)) return;
    SArbre* premier = nullptr;
    bool marque = false;
    // A right child of any function other than 204 makes the phrase something freer than the set
    // expression, and nothing is changed.
    if (!n->FonctionsFilsDroitsParmi(&premier, &marque, true, 204)) return;
    AccordeEnNombre(d, 2, false);
    AccordeEnNombre(n, 2, false);
    PlurielDansCetteExpression(d);
    PlurielDansCetteExpression(n);
}

// For phrases shaped like «par jours»: the noun must directly follow «par», have no determiner and
// be able to vary in number, and it is then made singular.
void VerifieParSignifiantChaque(SArbre* /*noeud*/, SArbre* c, SArbre* i)
{
    if (!AvecNoyau(c) || !c->DonneNoyau()->ATraitSemantiqueQualifie(1862, 0)) return;
    if (!EstLexie(i, lexie::par) || c->ADeterminant()) return;
    if (!c->EstNombreVariable() || c->DonneNombre() == 1 || !Contigus(i, c)) return;
    AccordeEnNombre(c, 1, false);
    Remarque(c, kParSignifiantChaque, [&](typContexte& x) { ComposeParSignifiantChaque(x, Designe(c), Designe(c)); });
}

void VerifieSingulierExpression338(SArbre* n, SArbre* d)
{
    if (!EstLexie(n, lexie::temps) || !AvecNoyau(d) || !ATrait(d, 1066)) return;
    SArbre* x = FilsGauche(n, 138);
    if (!EstLexie(x, 226)) return;
    // All three words must be singular for silence; one that is not brings the correction of all
    // three.
    if (n->DonneNombre() == 1 && d->DonneNombre() == 1 && x->DonneNombre() == 1) return;
    // Determiner, middle word and noun must follow one another with no gap, so an inserted word
    // stops the check.
    if (!Contigus(d, x) || !Contigus(x, n)) return;
    SArbre* premier = nullptr;
    bool marque = false;
    if (!n->FonctionsFilsGauchesParmi(&premier, &marque, true, fonction::determinant, 138)) return;
    AccordeEnNombre(d, 1, false);
    AccordeEnNombre(x, 1, false);
    AccordeEnNombre(n, 1, false);
    // Three words were corrected but only the determiner and the middle word get a remark; the
    // noun changes without one.
    Remarque(d, kDeterminantAuSingulier, [&](typContexte& c) { ComposeDeterminantAuSingulier(c, Designe(d)); });
    Remarque(x, kComplementAuSingulier, [&](typContexte& c) { ComposeComplementAuSingulier(c, Designe(x)); });
}
