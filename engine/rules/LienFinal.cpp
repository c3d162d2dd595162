/*
 * Decides whether a node may stay attached by a given link, answering true to admit it and false
 * to refuse it. ValideLienFinal settles the simple cases, gives a fragment one test on relative
 * clauses, and sends a complete tree through a numbered chain that stops at the first refusal.
 * Some steps refuse nothing and only lower the weight through Abaisse. The chain also has effects:
 * FixeModeVerbe imposes moods that later steps read, and VerifieCEstQui can raise comma messages,
 * so the order of the steps matters. The governor is reached through the link's preceding frame,
 * and children are looked up by function code.
 */
#include "engine/rules/LienFinal.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/ConfusionAPreposition.h"
#include "engine/rules/DeterminationNominale.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// Tests whose steps are not given, as they answer here: the fixed word and
// node tests the chain names answer false (NoyauEstLexie646Verifie, the
// word after the inverted subject, the two node tests of
// EstFilsGaucheUniqueDeFonction, the finite-reading test of the
// coordination weight, the two node tests of AttributLexie1093 and the one
// with its attribute, the further test of NoyauEstLexie822Ou950AvecFils18);
// Lexie926AvecDeterminant, whose determiner conditions are not given, does
// not hold; ComplementDeFonction90Admis, whose steps are not given, admits;
// the secondary marks 16 and 17 of the chain's step 10 are not checked yet
// (they admit). DonneSujetDApposition reads the right child of function 80
// only.

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

// Moods are bits of one mask, and a verb may hold several: 8 and 16 together make 24. A test with
// == therefore asks for a single settled mood, and one with & for a mood that is merely possible.
constexpr uint16_t kModeImperatif = 8;
constexpr uint16_t kModeInfinitif = 16;
constexpr uint16_t kModeParticipePresent = 32;

// Compares the exact category and accepts a null node. EstCategorie is wider:
// VerifieComplementTrait990 looks for 286 among nodes that EstCategorie has taken as 51.
bool EstArbre(SArbre* n, uint16_t categorie)
{
    return n != nullptr && n->DonneCategorie() == categorie;
}

// First-word mark k (bit k of the node's first mark word).
bool AMarqueMot(SArbre* n, int k)
{
    // The constant is widened to 64 bits before the shift, so k may go up to 63; mark 8, for
    // example, is the bit 0x100.
    return n != nullptr && (n->DonneMarques() & (uint64_t{1} << k)) != 0;
}

bool SansFils(SArbre* n)
{
    return n->DonneNoeudDesFils()->DonneNbFils() == 0;
}

// Null at the root, and also when the preceding frame holds no node, so the steps test the
// governor before they rely on it. The link itself must not be null.
SArbre* Parent(const typCadreNoeud* f)
{
    return f->monPrecedent != nullptr ? f->monPrecedent->monNoeud : nullptr;
}

// Changes a weight and refuses nothing: the callers carry on with their next test afterwards.
void Abaisse(const typCadreNoeud* f, int pourcentage)
{
    AppliquePourcentagePoidsDernierNoeud(nullptr, f, pourcentage);
}

// Accepts whatever reading it is given, which turns AAutreLectureMemeEtendue into the plain
// question whether another reading of the same extent exists.
bool ToutMot(Mot* /*mot*/, void* /*argument*/)
{
    return true;
}

bool RappelLexie166(Mot* mot, void* /*argument*/)
{
    return MotEstLexie166(mot);
}

bool RappelVerbeConjugue(Mot* mot, void* /*argument*/)
{
    return MotEstVerbeConjugue(mot);
}

// The node travels as a ValeurArbre through the subtree search of step 15, which makes the
// opposite cast. The two casts must stay paired.
bool RappelLexie335Avant(SArbre* n, ValeurArbre autre)
{
    return EstLexie335Avant(n, reinterpret_cast<SArbre*>(autre));
}

bool RappelFilsAttributFinal(SArbre* fils, uint16_t fonction)
{
    return EstFilsAttributFinal(fils, fonction);
}

bool EstFilsGaucheUniqueDeFonction(SArbre* /*fils*/, uint16_t /*fonction*/)
{
    // The two fixed node tests of the first and last nodes are not given.
    // Held: the check that asks it refuses a transitive verb whose trait
    // 2681 value has bit 0x10, and the lexicon writes that trait without a
    // value, read back as 2930, which has the bit: any child admitted here
    // would refuse every such finite verb with a left child and only an
    // inverted subject and its end marks on its right («Que disent tes amis
    // ?»). A design waits for the trait's value.
    return false;
}

// The child entries the queries of n read.
const typFils* EntreesDe(SArbre* n, int* nombre)
{
    // The children may be held by another node than n, so the count and the entries have to come
    // from the same carrier. An entry can have a null child, which the loops over this table skip.
    SArbre* porteur = n->DonneNoeudDesFils();
    *nombre = porteur->DonneNbFils();
    return porteur->DonneEntrees();
}

// A node whose only children have function 23 or 18 counts here as having none; SansFils would
// answer otherwise.
bool AFilsHorsFonctions23Et18(SArbre* n)
{
    int nombre = 0;
    const typFils* e = EntreesDe(n, &nombre);
    for (int i = 0; i < nombre; ++i)
        if (e[i].monFils != nullptr && e[i].maFonction != 23 && e[i].maFonction != 18) return true;
    return false;
}

// A null frame gives a null subject, which lets VerifieCEstQui ask about a governor that may not
// exist.
SArbre* DonneSujetDuVerbe(const typCadreNoeud* cadre)
{
    if (cadre == nullptr) return nullptr;
    const CheminParcours chemin(cadre);
    return DonneSujetEffectif(chemin.DonneMaillon());
}

SArbre* DonneSujetDApposition(SArbre* n)
{
    return n->DonneFilsDroitDeFonction(80);
}

bool NoyauEstLexie646Verifie(SArbre* /*n*/)
{
    // Lexeme 646 whose word passes a fixed test that is not given; the
    // known-lexeme table gives code 646 no lemma, so no word is of it.
    return false;
}

// Lexeme 926 under determiner conditions that are not given; the
// known-lexeme table gives code 926 no lemma, so no word is of it.
bool Lexie926AvecDeterminant(SArbre* /*n*/, bool* /*v*/, const typCadreNoeud* /*f*/)
{
    return false;
}

// Held, admitting: a link of function 90 (a complement of the verb's
// complement) is built only by the conditions Cond90ComplementDuComplement,
// which ask the admission of a taken-up complement (DonneComplementRepris),
// not designed: no tree has such a link, so no design of this test can be
// measured.
bool ComplementDeFonction90Admis(SArbre* /*k*/, const typCadreNoeud* /*parent*/, SArbre* /*n*/)
{
    return true;
}

// Null is accepted because PondereCoordination8 passes the first node of a member without testing
// it.
bool AIntroducteur223(SArbre* n)
{
    return n != nullptr && n->DonneFilsDeFonction(223) != nullptr;
}

// Step 2: the relative clause of a fragmentary tree against the number of
// its antecedent's determiner.
bool VerifieRelativeDeFragment(SArbre* n, const typCadreNoeud* f)
{
    // Only a relative clause with a finite, tensed verb is examined, and each missing piece of
    // evidence admits the link.
    if (n->DonneCategorie() != 455) return true;
    SArbre* v = n->DonneNoeudVerbal();
    if (v == nullptr || !TempsVerbalAdmis(v)) return true;
    SArbre* a = DonneAntecedentDuLien(f);
    if (a == nullptr || !a->ADeterminant()) return true;
    const uint16_t m = n->DonneNombre();
    // The test goes on only when the clause's number is settled and the antecedent's determiner
    // can have the opposite one. A clause at 3 is admitted here.
    if (!((m == 1 && DeterminantPeutEtrePluriel(a)) || (m == 2 && DeterminantPeutEtreSingulier(a)))) return true;
    const typCadreNoeud* p = f->monPrecedent;
    if (p == nullptr || p->maFonction != 85 || p->monPrecedent == nullptr) return true;
    const typCadreNoeud* g = p->monPrecedent;
    // The clause is refused when its number suits a noun higher up. For a plural clause (2) whose
    // antecedent may be singular, a determiner above that can be plural is enough; a second link
    // of function 85 lets the search climb one noun further.
    if (DeterminantAdmetNombre(g->monNoeud, m)) return false;
    if (g->maFonction == 85 && g->monPrecedent != nullptr && DeterminantAdmetNombre(g->monPrecedent->monNoeud, m))
        return false;
    return true;
}

// Step 18: a present participle read at the reading code 2.
bool VerifieParticipePresent(SArbre* n, SArbre* k)
{
    Mot* w = Noyau(n);
    // The mood must be exactly the present participle. A verb that still holds another mood, or a
    // word at another reading code, is not examined.
    if (!n->EstVerbe() || n->DonneModes() != kModeParticipePresent || DonneCodeLecture(w) != 2) return true;
    // A word of lexeme 166 earlier on admits the participle whatever it is attached to; failing
    // that, only a governor of category 45 can keep it.
    if (n->ChercheMotPrecedent(&RappelLexie166, nullptr) != nullptr) return true;
    if (k == nullptr || !EstCategorie(k, 45)) return false;
    // The form must also be readable as a masculine singular adjective, either by this word or by
    // another reading of the same extent; a conjugated verb among those readings refuses it.
    if (!MotEstAdjectifMasculinSingulierForme(w, nullptr) &&
        !n->AAutreLectureMemeEtendue(&MotEstAdjectifMasculinSingulierForme, nullptr))
        return false;
    if (MotEstVerbeConjugue(w) || n->AAutreLectureMemeEtendue(&RappelVerbeConjugue, nullptr)) return false;
    // The governor must not be able to be masculine singular. At gender 1 and number 1 the link is
    // refused; at gender 2 and number 1 it is kept, since 2 & 1 is 0.
    return !((k->DonneGenre() & 1) != 0 && (k->DonneNombre() & 1) != 0);
}

// Step 27: some child of K not attached by a cooccurrence is plural.
bool AFilsPluriel(SArbre* k)
{
    int nombre = 0;
    const typFils* e = EntreesDe(k, &nombre);
    // Bit 2 is enough, so a child open in number (3) counts as plural.
    for (int i = 0; i < nombre; ++i)
        if (e[i].monFils != nullptr && !e[i].A(typFils::kParCooccurrence) && (e[i].monFils->DonneNombre() & 2) != 0)
            return true;
    return false;
}

// The steps of a complete tree after step 3.
bool VerifieLienComplet(SArbre* n, const typCadreNoeud* f)
{
    // The nucleus is used below without a test because ValideLienFinal has already let nodes
    // without one go. The governor has no such guarantee and is null at the root.
    Mot* w = Noyau(n);
    SArbre* k = Parent(f);
    const uint16_t t = f->maFonction;
    const uint16_t c = n->DonneCategorie();
    // 4.
    if (EstLexie(n, 134)) {
        // Lexeme 134 stays only under function 74 with a left determiner of trait 1072. A
        // governor, when there is one, must be «avoir»; its absence does not refuse.
        SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
        if (t != 74 || d == nullptr || !ATrait(d, 1072) || (k != nullptr && !EstLexie(k, lexie::avoir))) return false;
    }
    // 5.
    if (EstCategorieDeClasse(c, 632) && n->DonneFilsDeFonction(fonction::insistanceSurLeSujet) != nullptr && t == 137 &&
        k != nullptr && DonneNombreVerbal(k) == 1)
        Abaisse(f, 50);
    // 6.
    if (EstLexie(n, 819) && ((f->mesDrapeaux & 0x04) == 0 || t != 138)) return false;
    // The mask joins 0x20 and 0x02, either of which is enough, while lexeme 819 above needs both
    // flag 0x04 and function 138.
    if (EstLexie(n, 449) && (f->mesDrapeaux & 0x22) == 0) return false;
    // 7.
    if (!VerifieAdjectifTraits981a986(f)) return false;
    // Called for its effect, since it answers true in each case. It must come before steps 18, 23
    // and 31, which read the moods it settles.
    FixeModeVerbe(f);
    // 8.
    if (EstLexie(n, lexie::faire) && EstArbre(n->DonneFilsDroitDeFonction(93), 424)) {
        // Both conditions on the children together refuse only the simple form; a compound form of
        // «faire» keeps them.
        SArbre* c52 = n->DonneFilsDeFonction(52);
        if ((EstLexie(c52, lexie::tot) || EstLexie(c52, 1159)) && !n->EstFormeComposee()) return false;
    }
    // 9.
    if (EstLexie(n, lexie::voir) && n->EstFormeComposee() && !AMarqueMot(n, 1) &&
        n->DonneFilsDeFonction(fonction::objetDirect) == nullptr &&
        n->UnFilsDroitSatisfaitCode(&EstFonction57Introduite335) && n->DonneGenre() == 2)
        return false;
    // 10.
    if (!VerifieConfusionAPreposition(f) || !PondereSujetInverse(f) || !PondereTrait2185(f) ||
        !VerifieComplementTrait990(f) || !VerifieValeurTrait2681(f) || !PondereCoordination8(f) ||
        !VerifiesMarquesSecondaires16Et17(f))
        return false;
    // 11.
    if (EstLexie(n, 648) && EstCategorie(n, 205) && w->ANiveau1A4() && w->ExisteAutreLectureDeCategorie(45) &&
        EstLexie(n->DonneAuxiliaire(), lexie::avoir) &&
        n->DonneFilsDroitSatisfaisantCode(&NoeudEstCategorie424) != nullptr)
        Abaisse(f, 45);
    // 12.
    if (!VerifieFonction136(f) || !VerifieTrait1129(f)) return false;
    // 13.
    if (ATrait(n, 2155) && (f->mesDrapeaux & 0x01) == 0) return false;
    // 14.
    if (c == 286 && t == 46) {
        // The one case spared is a governor of exact category 489 whose left direct object is of
        // exact category 126. Without a governor the weight is lowered.
        const bool exception = EstArbre(k, 489) && EstArbre(k->DonneFilsGaucheDeFonction(fonction::objetDirect), 126);
        if (!exception) Abaisse(f, 85);
    }
    // 15.
    if (EstLexie(n, 113) && MotEstMarqueC(w) && f->monPrecedent != nullptr &&
        f->monPrecedent->monPrecedent != nullptr &&
        (EstLexie(k, lexie::mais) || EstLexie(n->DonneFilsGaucheDeFonction(148), lexie::mais))) {
        // This frame is two links above f. The search starts from the node one link higher still,
        // or from this frame's own node when the tree goes no further up.
        const typCadreNoeud* g = f->monPrecedent->monPrecedent;
        SArbre* haut = g->monPrecedent != nullptr ? g->monPrecedent->monNoeud : g->monNoeud;
        // The whole subtree is searched for a surPreposition that stands before n; one that comes
        // after it does no harm.
        if (haut->UnFilsSatisfaitAvecDansSousArbre(&RappelLexie335Avant, reinterpret_cast<ValeurArbre>(n)))
            return false;
    }
    // 16.
    if (c == 122 && t == 270 && k != nullptr && !VerbeLexie185OuSubordonne(k)) return false;
    // 17.
    if (n->EstVerbe()) {
        // A left child of function 72 may stand after the auxiliary but not before it, and not at
        // all when there is no auxiliary. A left subject of exact category 128 lifts the ban.
        SArbre* c72 = n->DonneFilsGaucheDeFonction(72);
        SArbre* aux = n->DonneAuxiliaire();
        if (c72 != nullptr && (aux == nullptr || SArbre::Precede(c72, aux)) &&
            !EstArbre(n->DonneFilsGaucheDeFonction(fonction::sujet), 128))
            return false;
    }
    // 18.
    if (!VerifieParticipePresent(n, k)) return false;
    // 19.
    if (t == 0 || t == 1) {
        if (c == 370 || c == 378 || c == 372 || c == 270 || EstCategorieDeClasse(c, 608) || c == 291) return false;
        // These categories are refused only if another reading of the same extent can replace
        // them. A word with no such reading is kept, as is one completed on its right by the rest
        // of a locution.
        if (((c >= 12 && c <= 17) || EstCategorie(n, 10)) &&
            n->DonneFilsDroitDeFonction(fonction::partieDeLocution) == nullptr &&
            n->AAutreLectureMemeEtendue(&ToutMot, nullptr))
            return false;
    }
    // 20.
    if (!VerifieCEstQui(f) || !VerifieLexie189Infinitif(f)) return false;
    // 21.
    if (t == 17 && (f->monPrecedent == nullptr || f->monPrecedent->maFonction != 269) && k != nullptr &&
        k->DonneFilsGaucheDeFonction(269) == nullptr)
        return false;
    // 22.
    if (EstLexie1093AuPresent1reSingulier(n) && AttributLexie1093(n, false, f)) return false;
    if (!VerifieAntecedentRelatif(f)) return false;
    // 23.
    if (EstLexie(n, lexie::faire) && (n->DonneModes() & kModeInfinitif) != 0) {
        // The infinitive need only be possible at this step, as the mood was tested with a mask.
        SArbre* l = n->DonneFilsGaucheDeFonction(fonction::objetDirect);
        if (EstLexie(l, lexie::cePronom) && EstArbre(l, 121) &&
            !n->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 57, 59, 52))
            return false;
    }
    // 24.
    if (EstCategorie(n, 45) && (w->ExisteLectureDeLexie(lexie::non) || w->ExisteLectureDeLexie(907)) &&
        !n->ADeterminant() && (f->mesDrapeaux & 0x07) == 0)
        return false;
    // 25.
    if (!PondereLexie926(f)) return false;
    if (k != nullptr && EstInfinitifAvecFils245(n, k)) return false;
    // 26.
    if (!VerifieLexie696(f) || !VerifieTrait2021(f)) return false;
    // 27.
    if (n->DonneFilsGaucheDeFonction(31) != nullptr && k != nullptr && k->EstVerbe() && !AFilsPluriel(k)) return false;
    // 28.
    if (c == 420 || c == 424) {
        // Order counts: the refusal needs a verb that precedes n and bears mark 7 or 8. The same
        // group placed before its verb passes.
        SArbre* l = n->DonneFilsGaucheDeFonction(259);
        if (l != nullptr && ATrait(l, 1066) && k != nullptr && k->EstVerbe() && SArbre::Precede(k, n) &&
            (AMarqueMot(k, 8) || AMarqueMot(k, 7)))
            return false;
    }
    // 29.
    if (EstCategorie(n, 68) && (ATrait(n, 2138) || ATrait(n, 2141) || ATrait(n, 2139)) && (t != 0 || !SansFils(n)) &&
        n->DonneFilsDeFonction(121) == nullptr)
        return false;
    // 30.
    if (EstLexie(n, 653) && !n->AUnFilsMarque() && !LienOuFilsAvecDrapeau40(n, f)) {
        // A determiner that could be masculine does not save the word: gender 3 is refused like 1,
        // because 3 & 1 is not 0, and only a determiner without that bit, such as 2, is accepted.
        SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
        if (d == nullptr || (d->DonneGenre() & 1) != 0) return false;
    }
    // 31.
    if (w->ANiveau1A5() && EstLexie(n, lexie::se)) {
        if (k == nullptr) return false;
        // A subject on the governor's left settles the matter at once and ends the whole chain
        // with an admission.
        if (k->DonneFilsGaucheDeFonction(fonction::sujet) != nullptr) return true;
        // Without that subject, «se» needs a verb that can be an infinitive or a present
        // participle: the mask is 16 + 32 = 48, so a verb that is only imperative (8) is refused.
        if (!k->EstVerbe() || (k->DonneModes() & (kModeInfinitif | kModeParticipePresent)) == 0) return false;
    }
    // 32.
    if (t == 90 && f->monPrecedent != nullptr) return ComplementDeFonction90Admis(k, f->monPrecedent, n);
    return true;
}

}  // namespace

// True admits the link. An octet of 0 asks only for the test on fragments. Otherwise a node that
// is not compatible with its own marks is admitted only if it has no children, and the full chain
// is run on the rest.
bool ValideLienFinal(SArbre* n, const typCadreNoeud* f, uint8_t octet)
{
    // 1.
    if (f == nullptr) return true;
    // The caller may give the link alone; the node is then the one the link carries.
    if (n == nullptr) n = f->monNoeud;
    if (n == nullptr || n->DonneNoyau() == nullptr) return true;
    // A childless word of function 0 with a non-zero DonneEcart is admitted before the octet is
    // even looked at. EstMotIsoleRacine is its counterpart for a value of 0.
    if (f->maFonction == 0 && SansFils(n) && n->DonneNoyau()->DonneEcart() != 0) return true;
    // 2.
    if (octet == 0) return VerifieRelativeDeFragment(n, f);
    // 3.
    if (!n->EstCompatibleAvecMarques(n->DonneMarques())) return SansFils(n);
    return VerifieLienComplet(n, f);
}

// ---- Sub-checks. ----

bool FixeModeVerbe(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (Noyau(n) == nullptr) return true;
    // The auxiliary is left out, so a mood is never imposed through its own link.
    if (!(n->EstVerbe() || n->DonneCategorie() == 206) || f->maFonction == fonction::auxiliaire) return true;
    // Read once before anything is imposed, because each branch derives the new mood from this
    // first state.
    const uint16_t b = n->DonneModesVerbe();
    SArbre* v = n->DonneNoeudVerbal();
    // The mood goes to the verbal node when there is one, otherwise to n itself, so v is never
    // null below.
    if (v == nullptr) v = n;
    if (AMarqueMot(n, 5)) {
        v->ImposeMode(kModeImperatif);
    } else if (AMarqueMot(n, 6)) {
        // Mark 6 takes the imperative away and keeps the rest: moods 9 become 9 & ~8 = 1. Under
        // function 222 the third person is imposed too.
        v->ImposeMode(b & ~kModeImperatif);
        if (f->maFonction == 222) v->ImposePersonne(4);
    } else if ((b & kModeImperatif) != 0) {
        // With no mark to decide, the subject does: moods 9 become 1 when there is one and 8 when
        // there is none. A verb that cannot be an imperative keeps its moods.
        v->ImposeMode(n->DonneFilsDeFonction(fonction::sujet) != nullptr ? (b & ~kModeImperatif) : kModeImperatif);
    }
    return true;
}

bool VerifieAdjectifTraits981a986(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (!EstCategorie(n, 51) || n->EstCoordination()) return true;
    // Once there is a child beyond functions 23 and 18, only traits 983 to 986 can bring a
    // refusal. Without such a child the adjective goes on to the tests of its place below.
    if (AFilsHorsFonctions23Et18(n)) {
        if (ATrait(n, 983) || ATrait(n, 984) || ATrait(n, 985) || ATrait(n, 986)) return EstMotIsoleRacine(f);
        return true;
    }
    if (!NoyauEstAdjectif51ATrait981_983_984_985_986(n) || EstMotIsoleRacine(f)) return true;
    SArbre* k = Parent(f);
    // Away from the root, such an adjective is accepted only as an attribute of the subject or
    // under function 46, and then needs support from its governor: a fitting right child, or a
    // subject of verbal nature.
    if ((f->maFonction != fonction::attributDuSujet && f->maFonction != 46) || k == nullptr) return false;
    if (k->DonneFilsDroitSatisfaisantCode(&RappelFilsAttributFinal) != nullptr) return true;
    // The subject is looked for from the governor's frame, not from the adjective's own.
    SArbre* s = DonneSujetDuVerbe(f->monPrecedent);
    return s != nullptr && EstVerbalInfinitifOuCategorieArbre456_464_469_494(s);
}

bool PondereSujetInverse(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (!NoyauEstLexie646Verifie(n)) return true;
    SArbre* s = n->DonneFilsDeFonction(fonction::sujet);
    if (s == nullptr) return true;
    SArbre* r = nullptr;
    SArbre* objet = n->DonneFilsDroitDeFonction(fonction::objetDirect);
    if (s->DonneDebut() == n->DonneFinMotNoyau())
        r = s;
    else if (objet != nullptr && objet->DonneDebut() == n->DonneFinMotNoyau())
        r = objet;
    if (r == nullptr) return true;
    // The word test after r is not given: none passes it.
    const bool c = false;
    SArbre* d = r->DonneFilsGaucheDeFonction(fonction::determinant);
    const bool g = (r->EstCoordinationDeSorte4() || r->EstCoordinationDeSorte8()) ||
                   (d != nullptr && ((d->DonneNombre() & 2) != 0 || EstLexie(d, 510)));
    SArbre* s85 = s->DonneFilsDroitDeFonction(85);
    if (SArbre::Precede(s, n) && EstCategorie(s, 45) && (ATrait(s, 2553) || ATrait(s85, 2553))) {
        if (g || c) Abaisse(f, 25);
    } else if (g) {
        const bool objetSeul =
            r == objet && n->DonneFilsDeFonction(57) == nullptr && n->DonneFilsDeFonction(52) == nullptr;
        Abaisse(f, objetSeul ? 75 : 85);
    } else if (c) {
        Abaisse(f, 75);
    }
    return true;
}

bool PondereTrait2185(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // The mask gathers flags 0x20, 0x04, 0x02 and 0x01. Any one of them, a marked child or flag 40
    // spares the weight; the link is admitted in either case.
    if (ATrait(n, 2185) && !n->AUnFilsMarque() && !LienOuFilsAvecDrapeau40(n, f) && (f->mesDrapeaux & 0x27) == 0)
        Abaisse(f, 35);
    return true;
}

bool VerifieComplementTrait990(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    Mot* w = Noyau(n);
    const uint16_t t = f->maFonction;
    // Three groups follow, and their order matters: nodes of category 51 return inside this one,
    // so the general demand for a complement at the end never reaches them.
    if (ATrait(n, 990) && EstCategorie(n, 51)) {
        if ((t == 0 && SansFils(n)) || n->DonneFilsDroitDeFonction(82) != nullptr ||
            n->DonneFilsDroitDeFonction(84) != nullptr)
            return true;
        // Category 286 is judged by its other readings alone: a reading of category 208 refuses
        // it, whatever the governor.
        if (n->DonneCategorie() == 286) return !w->ExisteAutreLectureDeCategorie(208);
        if (w->ATrait(1120)) return n->DonneFilsDroitDeFonction(41) != nullptr;
        SArbre* k = Parent(f);
        // With no complement of its own, the adjective depends on its governor, which must hold it
        // by function 45 and be accepted by AdjectifAccepteNoyau.
        return t == 45 && k != nullptr && AdjectifAccepteNoyau(n, k);
    }
    // The word can be read as lexeme 871 but is read here as another one; that choice has to be
    // supported by a right child of function 108 that itself has a left child of function 229.
    if (ATrait(n, 990) && EstCategorie(n, 129) && w->ExisteLectureDeLexie(871) && !w->EstLexie(871)) {
        SArbre* r = n->DonneFilsDroitDeFonction(108);
        return r != nullptr && r->DonneFilsGaucheDeFonction(229) != nullptr;
    }
    if (ATrait(n, 990) || ATrait(n, 1207)) {
        // A word without children is let through, so the complement is demanded only of a node
        // that already governs something.
        if (SansFils(n) || (NoyauATrait1177Et1127Ou1247(n) && n->ADeterminant())) return true;
        if (EstCategorie(n, 1)) return n->DonneFilsDroitDeFonction(91) != nullptr;
        if (EstCategorie(n, 68)) return n->DonneFilsDroitDeFonction(194) != nullptr;
        return n->DonneCategorie() == 293 || n->DonneFilsDroitDeFonction(85) != nullptr ||
               n->DonneFilsDroitDeFonction(87) != nullptr || n->DonneFilsDroitDeFonction(193) != nullptr ||
               n->DonneFilsDroitDeFonction(40) != nullptr || n->DonneFilsDroitDeFonction(176) != nullptr;
    }
    return true;
}

bool VerifieValeurTrait2681(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    Mot* w = Noyau(n);
    if (w == nullptr) return true;
    if (!w->EstVerbeFini() || !NoyauATraitParmi1272_1277_1278_1279_2057(n)) return true;
    if (n->DonneFilsGaucheSatisfaisantCode(&EstFilsGaucheUniqueDeFonction) == nullptr) return true;
    if (!n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::sujet, 219, 59)) return true;
    return !(w->ATrait(2681) && (w->DonneValeurTrait(2681) & 0x10) != 0);
}

bool PondereCoordination8(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (!n->EstCoordinationDeSorte8() || !n->EstCoordination()) return true;
    // The cast relies on the EstCoordination test above and must stay after it.
    auto* coordination = static_cast<Coordonnant*>(n);
    if (coordination->DonneNbCoordonnes() != 2) return true;
    SArbre* c = n->DonneFilsDeFonction(fonction::coordonnant);
    if (c == nullptr || Noyau(c) == nullptr || !Noyau(c)->ANiveau1A4()) return true;
    SArbre* premier = coordination->DonnePremierCoordonne();
    SArbre* dernier = coordination->DonneDernierCoordonne();
    if (premier == nullptr || dernier == nullptr) return true;
    // Lowering concerns an uneven pair: the first member has an introducer of function 223 and the
    // last has none. If both have one, or a member bears mark 14, the weight is lowered only when
    // the coordination itself has such an introducer on its left.
    if (!AIntroducteur223(premier) || AMarqueMot(premier, 14) || AMarqueMot(dernier, 14) ||
        AIntroducteur223(dernier->DonnePremierNoeud())) {
        if (n->DonneFilsGaucheDeFonction(223) == nullptr) return true;
    }
    SArbre* racine = f->DonneRacine()->monNoeud;
    Mot* wr = Noyau(racine);
    // The preceding-reading test of the exception is not given: no reading
    // passes it.
    const bool exception = wr != nullptr && wr->EstVerbeFini() && racine->DonneFinMotNoyau() <= c->DonneFin() &&
                           !(Noyau(dernier) != nullptr && Noyau(dernier)->EstVerbeFini());
    // The weight is spared when the root is a finite verb whose nucleus ends no later than the
    // coordinating word and the last member is not a finite verb too.
    if (!exception) Abaisse(f, 50);
    return true;
}

bool VerifieFonction136(const typCadreNoeud* f)
{
    if (f->maFonction != 136) return true;
    SArbre* k = Parent(f);
    if (k == nullptr) return false;
    // A governor outside category 45, or one whose determiner is of category 101, admits the link
    // outright. Any other needs a left child of function 138 that passes the lexeme test.
    if (!EstCategorie(k, 45) || EstCategorie(k->DonneFilsGaucheDeFonction(fonction::determinant), 101)) return true;
    SArbre* e = k->DonneFilsGaucheDeFonction(138);
    return e != nullptr && NoyauEstLexie822Ou950AvecFils18(e);
}

bool VerifieTrait1129(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // A node of trait 1129 is judged by this alone: it must have a marked child, and the child of
    // function 137 is not looked at.
    if (ATrait(n, 1129)) return n->AUnFilsMarque();
    SArbre* a = n->DonneFilsDroitDeFonction(137);
    if (a == nullptr) return true;
    // For these lexemes the child of function 137 must itself be marked. Lexeme 828 is concerned
    // only if that child is, or can be read as, an accepted noun; the lambda fits the one-argument
    // test to the callback's form.
    if (EstLexie(n, 208) ||
        (EstLexie(n, 828) &&
         (MotEstNom45HorsTraits1223a1227EtLexie926(Noyau(a)) ||
          a->AAutreLecture([](Mot* m, void*) { return MotEstNom45HorsTraits1223a1227EtLexie926(m); }, nullptr))))
        return n->EstFilsMarque(a);
    return true;
}

bool VerifieCEstQui(const typCadreNoeud* f)
{
    const uint16_t t = f->maFonction;
    if (t != 11 && t != 180 && t != 252) return true;
    SArbre* n = f->monNoeud;
    const typCadreNoeud* p = f->monPrecedent;
    // A subject is demanded when there is no governing frame, or when the governor is a settled
    // infinitive below function 0. Any other governor passes this test.
    if (p == nullptr || (p->maFonction != 0 && p->monNoeud->DonneModes() == kModeInfinitif)) {
        // With a null frame the subject is null as well, so a link without a governor is refused
        // here.
        SArbre* s = DonneSujetDuVerbe(p);
        if (s == nullptr || !EstSujetQui(s)) return false;
    }
    if (t != 252) return true;
    SArbre* q = n->DonneFilsGaucheDeFonction(295);
    SArbre* r = n->DonneFilsDroitDeFonction(294);
    ServicesReglesPhrase& services = DonneServicesReglesPhrase();
    if (q != nullptr) {
        typContexte contexte;
        contexte.AjouteTexte(
            "Dans une construction du type \vGC’est… qui…\vg, le \vGqui\vg ne doit pas être séparé du "
            "\vGC’est…\vg par une virgule, à moins que le \vGqui\vg introduise ici une simple proposition relative."_mr);
        // The pair true, false asks for the comma at the left edge of the group; the call further
        // down reverses it for the right edge.
        services.SignaleSurVirgulesExtremes(n, true, false, 26, 2, 338, &contexte, 590, 0);
    }
    if (r != nullptr) {
        // A right child of function 294 lowers the weight by itself, but the message on the
        // right-hand comma also needs the left child of function 295.
        Abaisse(f, 60);
        if (q != nullptr) {
            typContexte contexte;
            contexte.AjouteTexte("On ne doit pas mettre de virgule à droite de "_mr);
            contexte.AjouteMot(n, 7);
            contexte.AjouteTexte(" dans un contexte de mise en relief.");
            services.SignaleSurVirgulesExtremes(n, false, true, 26, 2, 338, &contexte, 590, 0);
        }
    }
    return true;
}

bool VerifieLexie189Infinitif(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (!NoyauEstLexie1041AvecAttribut469(n)) return true;
    SArbre* k = Parent(f);
    // The four conditions hold together: the infinitive must be the only mood left, and the link
    // must be of function 76 under «faire».
    return k != nullptr && EstLexie(k, lexie::faire) && n->DonneModes() == kModeInfinitif && f->maFonction == 76;
}

bool VerifieAntecedentRelatif(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    SArbre* k = Parent(f);
    // Only a relative pronoun that is the direct object of lexeme 1093 in that form is compared
    // with its antecedent; other links are admitted.
    if (f->maFonction != fonction::objetDirect || k == nullptr || !EstLexie1093AuPresent1reSingulier(k)) return true;
    if (Noyau(n) == nullptr || !EstCategoriePronomRelatif(Noyau(n)->DonneCategorie())) return true;
    const CheminParcours chemin(f);
    SArbre* antecedent = DonneAntecedentPronomRelatif(chemin.DonneMaillon());
    // The search can come back to the pronoun itself. That gives no antecedent to compare, so it
    // admits the link like a search without result.
    if (antecedent == nullptr || antecedent == n) return true;
    return AntecedentCompatible(k, antecedent);
}

bool PondereLexie926(const typCadreNoeud* f)
{
    bool v = false;
    if (Lexie926AvecDeterminant(f->monNoeud, &v, f)) {
        if ((f->mesDrapeaux & 0x27) == 0) return false;
        if (v) Abaisse(f, 50);
    }
    return true;
}

bool VerifieLexie696(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    if (f->maFonction == fonction::complementDeTemps || !EstLexie(n, lexie::fois)) return true;
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    if (d == nullptr) return true;
    const auto categorie206 = [](Mot* m, void*) { return m->EstCategorie(206); };
    // Both neighbours are needed for a refusal: a word of category 206 before the determiner and
    // one of category 208 after the noun. Either one missing admits the link.
    if (d->ChercheMotPrecedent(categorie206, nullptr) == nullptr) return true;
    const auto categorie208 = [](Mot* m, void*) { return m->EstCategorie(208); };
    return n->ChercheMotSuivant(categorie208, nullptr) == nullptr;
}

bool VerifieTrait2021(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    Mot* w = Noyau(n);
    if (w == nullptr) return true;
    if (!w->ATrait(2021)) return true;
    // Category 68 depends on the link's flag 0x01 alone and does not reach the test on the apposed
    // child.
    if (w->EstCategorie(68)) return (f->mesDrapeaux & 0x01) != 0;
    if (w->EstCategorie(51) && f->maFonction != 137 && f->maFonction != 138) {
        // Outside functions 137 and 138, an adjective must have a right child of function 80 whose
        // trait 255 names the adjective's own lexeme.
        SArbre* s = DonneSujetDApposition(n);
        return s != nullptr && Noyau(s) != nullptr && Noyau(s)->TraitContientLexieDe(w, 255);
    }
    return true;
}

// ---- Predicates. ----

bool DeterminantAdmetNombre(SArbre* x, uint16_t m)
{
    // The number asked for is to be 1 or 2. With a determiner, an open 3 answers false, so a
    // clause of unsettled number never finds support here.
    if (x == nullptr) return false;
    if (x->ADeterminant()) {
        if (m == 1) return DeterminantPeutEtreSingulier(x);
        if (m == 2) return DeterminantPeutEtrePluriel(x);
        return false;
    }
    return x->DonneCategorie() == 405 && x->DonneNombre() == 1;
}

bool VerbeLexie185OuSubordonne(SArbre* k)
{
    // Each step goes down to a right child: the recursion ends with the tree.
    if (k == nullptr) return false;
    // «être» is accepted in three places: as the verb itself, as its auxiliary, or as the
    // auxiliary of the participle.
    if (k->EstVerbe() && (EstLexie(k, lexie::etre) || EstLexie(k->DonneAuxiliaire(), lexie::etre) ||
                          EstLexie(k->DonneFilsDeFonction(fonction::auxiliaireDuParticipe), lexie::etre)))
        return true;
    // Otherwise only these three lexemes pass the question on to their right children, and one
    // child that satisfies it is enough.
    return NoyauEstLexie154Ou285Ou1056(k) && k->UnFilsDroitSatisfait(&VerbeLexie185OuSubordonne);
}

bool EstLexie335Avant(SArbre* noeud, SArbre* autre)
{
    return EstLexie(noeud, lexie::surPreposition) && autre != nullptr && SArbre::Precede(noeud, autre);
}

bool EstFonction57Introduite335(SArbre* fils, uint16_t fonction)
{
    return fonction == 57 && fils != nullptr && fils->IntroducteurEstLexie(lexie::surPreposition);
}

bool NoeudEstCategorie424(SArbre* fils, uint16_t /*fonction*/)
{
    return EstArbre(fils, 424);
}

bool EstFilsAttributFinal(SArbre* fils, uint16_t fonction)
{
    if (fils == nullptr) return false;
    // Category 469 counts only as a direct object, while 424 is also accepted under functions 93
    // and 271.
    if (fonction == fonction::objetDirect && fils->DonneCategorie() == 469) return true;
    return fils->DonneCategorie() == 424 && (fonction == fonction::objetDirect || fonction == 93 || fonction == 271);
}

bool MotEstAdjectifMasculinSingulierForme(Mot* mot, void* /*argument*/)
{
    // Tested by bits, so an adjective whose gender or number is open passes: gender 3 and number 1
    // is accepted, gender 2 and number 1 is not.
    return mot != nullptr && mot->EstCategorie(51) && (mot->DonneGenre() & 1) != 0 && (mot->DonneNombre() & 1) != 0;
}

bool LienOuFilsAvecDrapeau40(SArbre* n, const typCadreNoeud* f)
{
    return (f != nullptr && (f->mesDrapeaux & typFils::kDrapeau40) != 0) || (n != nullptr && n->AFilsDrapeau40());
}

bool EstMotIsoleRacine(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    // The fixed test of the other readings is not given: none passes it.
    return f->maFonction == 0 && SansFils(n) && Noyau(n) != nullptr && Noyau(n)->DonneEcart() == 0;
}

SArbre* DonneAntecedentDuLien(const typCadreNoeud* f)
{
    if (f == nullptr) return nullptr;
    SArbre* n = f->monNoeud;
    // The node may be the clause or the pronoun. A clause hangs directly from its antecedent,
    // which is then the parent; for a pronoun the antecedent is sought by climbing from the link.
    if (EstPropositionRelative(n)) return Parent(f);
    if (Noyau(n) == nullptr || !EstCategoriePronomRelatif(Noyau(n)->DonneCategorie())) return nullptr;
    const CheminParcours chemin(f);
    SArbre* a = DonneAntecedentPronomRelatif(chemin.DonneMaillon());
    // An antecedent equal to the node itself is turned into null, so the caller has a single case
    // of failure to test.
    return a != n ? a : nullptr;
}

bool TempsVerbalAdmis(SArbre* v)
{
    const Mot* m = Noyau(v);
    if (m == nullptr || !m->EstVerbeFini()) return false;
    // The mask keeps bits 1, 2, 4 and 8, which leaves out the infinitive (16) and the present
    // participle (32); a tense must be known as well.
    return (v->DonneModes() & 0x0F) != 0 && v->DonneTemps() != 0;
}

bool EstSujetQui(SArbre* s)
{
    // The relative-pronoun test is not given: only lexeme 119 and the
    // demonstrative pronoun pass.
    return NoyauEstLexie119OuPronomDemonstratif119(s);
}

bool AttributLexie1093(SArbre* n, bool a, const typCadreNoeud* f)
{
    if (!EstLexie1093AuPresent1reSingulier(n)) return false;
    SArbre* p = n->DonneFilsDeFonction(fonction::objetDirect);
    // The two node tests of the children are not given: none passes them.
    if (p == nullptr) {
        if (a) return true;
        // Step 22 passes a as false. For that call this lowering, made when there is no direct
        // object, is the whole effect, and the step does not refuse the link.
        Abaisse(f, 50);
        return false;
    }
    if (!a) return false;
    return ATrait(p, 372);
}

bool NoyauEstLexie1041AvecAttribut469(SArbre* n)
{
    return EstLexie(n, 1041) && EstArbre(n->DonneFilsDeFonction(fonction::objetDirect), 469);
}

bool NoyauEstLexie822Ou950AvecFils18(SArbre* n)
{
    return EstLexie(n, 822);
}
