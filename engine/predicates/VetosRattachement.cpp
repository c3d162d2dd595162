#include "engine/predicates/VetosRattachement.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/FaitsMotsVetos.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/RecherchesMotsEnLigne.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableLexiesConnues.h"

// The queries under their names here: Mot::AMarque2 and AMarque4 are
// Mot::AEtatBit2 and AEtatBit4, Mot::SorteLectureEntre1Et4 Mot::ANiveau1A4;
// SArbre::SansFils is SArbre::SansFilsSignificatif,
// Coordonnant::MarquesDernierCoordonne is read through Coordonnant::AMarque
// (the marks of the last conjunct). The vetoes run for every candidate
// pair: the word categories other than 68 are read bare (the same answer as
// Mot::EstCategorie), and the reading searches are reached only when the
// steps that need them can apply.

using namespace outils_noeud;

namespace {

// A reading ending where the node starts passes the test; `saute` leaves out
// the readings of kind 1 to 5.
template <bool (*Predicat)(const Mot*)>
bool LectureAvant(SArbre* noeud, bool saute)
{
    SArbre* premier = noeud->DonnePremierNoeud();
    const Mot* mot = Noyau(premier != nullptr ? premier : noeud);
    return mot != nullptr && ChercheLecturePrecedenteEnLigne<Predicat>(mot, saute) != nullptr;
}

// MotEstPrepositionHorsLocution, its categories (4 to 6) read bare first: the
// readings ending before a node are mostly of other categories (about 16 a
// token after a repeated short word), and the test is asked for most pairs.
bool MotEstPrepositionHorsLocutionParCategorie(const Mot* mot)
{
    const uint16_t c = mot->DonneCategorie();
    return c >= 4 && c <= 6 && MotEstPrepositionHorsLocution(mot);
}

// Steps 12 to 15 of the dependant's veto, `faits` those of its word.
bool FinPourDependant(SArbre* d, SArbre* h, uint16_t f, uint32_t faits)
{
    using namespace faits_vetos;
    const Mot* md = d->DonneNoyau();
    const uint16_t c = md->DonneCategorie();
    if (c == 51 && (faits & kTrait974) != 0 && EstCategorie(d->DonneFilsDroitDeFonction(23), 30)) return true;
    if (c == 129 && lectures_noeud::AutreEtendue<&MotEstLexie1110>(d)) return f != 271;
    // The lexeme first, the word's state only for «y».
    if ((faits & kLexieY) != 0 && md->AEtatBit2()) return f != 9;
    // The dependant, whose word is at hand, is asked before the head; its
    // lexeme first (Mot::EstLexie(469) || Mot::EstLexie(467) from the
    // lexeme number: every code of the known-lexeme table but 0 holds a
    // lexeme's number or a value no lexeme takes, and a word without a
    // lexeme, number 0, is neither; without a table the full test decides).
    if (f != 9 && (faits & kLexie469Ou467) != 0 && NoyauEstLexie469Ou467SingulierAvecDeterminant1066(d) &&
        NoyauEstLexie189Ou1027(h))
        return true;
    if (d->DonneCategorie() == 5 && md->ANiveau1A4()) return (d->DonneMarques() & 0x400000000ULL) != 0;
    return false;
}

// The full vetoes, every step in order.

[[gnu::noinline]] bool PourDependantComplet(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    using namespace faits_vetos;
    const Mot* md = Noyau(d);
    if (md == nullptr || Noyau(h) == nullptr) return false;
    const uint64_t m = d->DonneMarques();
    const uint64_t s = d->DonneMarquesEtat();
    // 1-6: the marks and codes, passed at once by a dependant of none of
    // the marks they look at (most of them).
    if ((s & (0x2 | 0xC000000 | 0x100 | 0x200)) != 0 || (m & (0x80000000000ULL | 0x4000000000ULL)) != 0) {
        if ((s & 0x2) != 0 && f != 9 && f != 47) return true;
        if ((s & 0xC000000) != 0 && (f == 12 || f == 51 || f == 130 || f == 211 || f == 212)) return true;
        if ((m & 0x80000000000ULL) != 0) return f != 222;
        if ((s & 0x100) != 0)
            return !(f == 143 && (EstCategorieDeClasse(d->DonneCategorie(), 614) || d->DonneCategorie() == 272));
        if ((m & 0x4000000000ULL) != 0) return true;
        if ((s & 0x200) != 0) return f != 211 && f != 212 && f != 51;
    }
    // The lexical facts of the word, asked once an analysis.
    const uint32_t faits = FaitsDuMot(md);
    // 7. EstNomTrait1197 of a word of category 45 is its trait.
    if ((faits & kNom1197) != 0 && f != 13) return true;
    // 8-9. With the head on the left, trait 1417 refuses only 45 and 51.
    const uint16_t cd = d->DonneCategorie();
    if ((faits & kTrait1417) != 0 && (!l || cd == 45 || cd == 51)) {
        if (!l) return true;
        if (cd == 45 && f != 36 && !EstFonctionDeLaListe51_274(f)) return true;
        if (cd == 51 && f != 137) return true;
    }
    if (l) {
        // 10. Head on the left.
        SArbre* e = d;
        if (Coordonnant* c = CommeCoordination(d))
            if (SArbre* premier = c->DonnePremierCoordonne()) e = premier;
        const Mot* me = Noyau(e);
        // r, the head's rightmost descendant, is asked only of a word of mark 4.
        if (me != nullptr && me->AEtatBit4()) {
            SArbre* r = h->DonneDernierNoeud();
            if (r != nullptr && EstNomTrait1205Ou1192(r) &&
                (NoyauEstNom45ATrait372SansSemantique1641Ni1460(e) ||
                 lectures_noeud::AutreEtendue<&MotEstNomATrait372HorsSemantique1641Et1460>(e)))
                return f != 36;
        }
        // The introducer 166 right before e is asked first: the head's last
        // conjunct and the reading search come only then.
        SArbre* i = me != nullptr ? d->DonneIntroducteur() : nullptr;
        if (me != nullptr && EstLexie(i, lexie::enPreposition) && i->EstImmediatementAvant(e)) {
            SArbre* y = h;
            if (Coordonnant* c = CommeCoordination(h)) y = c->DonneDernierCoordonne();
            if (y != nullptr && lectures_noeud::AutreEtendue<&MotEstParticipePresentSeulHorsSorte1a4>(e)) {
                uint16_t fonction = 0;
                SArbre* bord = y->DonneDernierNoeudEtFonction(&fonction);
                if (bord != nullptr && EstCategorieArbre63SansFilsMasculinSingulier(bord, fonction)) return true;
            }
        }
    } else if (f != 166) {
        // 11. Head on the right.
        if ((m & 0x20000000) != 0) return true;
        if (CommeCoordination(d) != nullptr && d->AMarque(0x20000000)) return true;
    }
    return FinPourDependant(d, h, f, faits);
}

[[gnu::noinline]] bool ApresPrepositionComplet(SArbre* x, SArbre* y, uint16_t f, bool b)
{
    const Mot* mx = Noyau(x);
    if (mx == nullptr || Noyau(y) == nullptr) return false;
    // 1.
    if (f == 23 || f == 182 || f == 2 || f == 3) return false;
    // 2-5. After a preposition, for the nodes that those steps may refuse.
    const uint16_t c = x->DonneCategorie();
    // Pure reads: the inline bit tests first, the word's lexeme and trait
    // last (facts of the word).
    using namespace faits_vetos;
    const bool aVoir = c == 109 || c == 112 || (EstCategorieDeClasse(c, 633) && f != 178) ||
                       mx->DonneCategorie() == 68 || (FaitsDuMot(mx) & (kLexieLa | kTrait1212)) != 0;
    if (aVoir && LectureAvant<&MotEstPrepositionHorsLocutionParCategorie>(x, false)) {
        if (c == 109 || c == 112) return true;
        const uint32_t faits = FaitsDuMot(mx);
        if ((faits & kLexieLa) != 0 && !mx->ANiveau1A4() && x->SansFilsSignificatif(false)) return true;
        if (EstCategorieDeClasse(c, 633) && f != 178) {
            if (LectureAvant<&MotEstPreposition5>(x, false)) {
                if (NoyauATrait1066MasculinEnMinuscule(x->DonneFilsGaucheDeFonction(fonction::determinant)))
                    return false;
                if (c == 129) return false;
            }
            if (!((c == 69 || c == 71 || c == 94 || c == 467) &&
                  (f == 110 || f == 189 || f == 184 || f == 186 || f == 14 || f == 179)))
                return true;
        }
        if (mx->EstCategorie(68, false) && LectureAvant<&MotEstNomPropreATrait1212>(x, false)) return true;
        if ((faits & kTrait1212) != 0 && LectureAvant<&MotEstNomProprePeutAvoirSemantique1645>(x, false)) return true;
    }
    // 6-8.
    SArbre* z = b ? x : y;
    if (z->DonneCategorie() != 71 || f == 41 || f == 50 || !z->SansFilsGauche(false) ||
        !LectureAvant<&MotATrait1182Ou1120>(z, true))
        return false;
    if (b && f == 110) return !y->DonneNoyau()->ATraitSemantique(1703);
    if (f != 197) return true;
    return !LectureAvant<&MotEstDeterminant1072Valeur8Pluriel>(z, true);
}

// A hyphen written between two words, no blank on either side: the words
// before it and after it are joined («Dois-je»).
bool EstTraitDUnionColle(Mot* m, void* /*argument*/)
{
    return m->EstForme("-") && m->DonneNombreEspaces() == 0 &&
           m->ChercheMotPrecedent(
               [](Mot* avant, void*) { return !avant->EstForme("-") && avant->DonneNombreEspaces() == 0; }, nullptr) !=
               nullptr;
}

}  // namespace

namespace {

// The short tests both the vetoes and their pair test (VetosPermettantPaire)
// ask, written once.
// The dependant's marks, categories and word category its steps look at.
[[gnu::always_inline]] inline bool PourDependantNoeudAEtapes(const SArbre* d, const Mot* md)
{
    const uint64_t m = d->DonneMarques();
    const uint64_t s = d->DonneMarquesEtat();
    const uint16_t c = md->DonneCategorie();
    return (s & (0x2 | 0xC000000 | 0x100 | 0x200)) != 0 || (m & (0x80000000000ULL | 0x4000000000ULL)) != 0 || c == 51 ||
           c == 129 || d->DonneCategorie() == 5;
}
// The facts of the dependant's word its steps look at.
constexpr uint32_t kFaitsPourDependantAEtapes =
    faits_vetos::kNom1197 | faits_vetos::kTrait1417 | faits_vetos::kLexieY | faits_vetos::kLexie469Ou467;
// Step 10 with the head on the left: the word state and introducer 166.
[[gnu::always_inline]] inline bool PourDependantEtape10(SArbre* d, const Mot* md)
{
    return md->AEtatBit4() || EstLexie(d->DonneIntroducteur(), lexie::enPreposition);
}
// Step 16's personal pronoun starting its node (the head on the right).
[[gnu::always_inline]] inline bool PourDependantEtape16(const SArbre* d, const Mot* md)
{
    return md->DonneCategorie() == 113 && d->DonneDebut() == md->DonneDebut();
}
// The categories of the after-preposition veto's steps 2 to 5.
[[gnu::always_inline]] inline bool ApresPrepositionCategorieAEtapes(const SArbre* x, const Mot* mx)
{
    const uint16_t c = x->DonneCategorie();
    return c == 109 || c == 112 || EstCategorieDeClasse(c, 633) || mx->DonneCategorie() == 68;
}
// The facts of its steps 2 to 5, and the node z of its step 6.
constexpr uint32_t kFaitsApresPrepositionAEtapes = faits_vetos::kLexieLa | faits_vetos::kTrait1212;
[[gnu::always_inline]] inline bool ApresPrepositionEtape6(const SArbre* x, const SArbre* y, bool b)
{
    return (b ? x : y)->DonneCategorie() == 71;
}

// The dependant's short tests after those that read only the nodes: the
// coordination, the look-up of the word's facts and step 10's word state and
// introducer. A function of its own, reached last: the tests before it call
// nothing but it and the full veto, in their last place, and so keep no
// register saved.
[[gnu::noinline]] bool PourDependantSelonFaits(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    using namespace faits_vetos;
    const Mot* md = d->DonneNoyau();
    uint32_t faits = 0;
    if (CommeCoordination(d) != nullptr || !FaitsGardes(md, &faits) || (faits & kFaitsPourDependantAEtapes) != 0)
        return PourDependantComplet(d, h, f, l);
    if (l) {
        if (PourDependantEtape10(d, md)) return PourDependantComplet(d, h, f, l);
        return false;
    }
    return f != 166 && (d->DonneMarques() & 0x20000000) != 0;
}

// The short tests after step 16, on a dependant and head with their words.
[[gnu::always_inline]] inline bool PourDependantApresTraitDUnion(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    if (PourDependantNoeudAEtapes(d, d->DonneNoyau())) return PourDependantComplet(d, h, f, l);
    return PourDependantSelonFaits(d, h, f, l);
}

// Step 16's search, for a personal pronoun starting its node with the head
// on the right.
[[gnu::noinline]] bool PourDependantTraitDUnion(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    if (d->DonneNoyau()->ChercheMotPrecedent(&EstTraitDUnionColle, nullptr) != nullptr) return true;
    return PourDependantApresTraitDUnion(d, h, f, l);
}

}  // namespace

bool RattachementInterditPourDependant(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    // The dependants of none of the marks, facts and categories the steps
    // look at (most of them) are passed here, with the word-state tests of
    // step 10; the others, any coordination and a word whose facts are not
    // kept yet go through every step.
    const Mot* md = Noyau(d);
    if (md == nullptr || Noyau(h) == nullptr) return false;
    // 16. A personal pronoun written after a hyphen («Aimé-je», «Dois-je»)
    // is the inverted subject of the verb before it, never a dependant of a
    // head on its right.
    if (!l && PourDependantEtape16(d, md)) return PourDependantTraitDUnion(d, h, f, l);
    return PourDependantApresTraitDUnion(d, h, f, l);
}

namespace {

// The short tests' look-up of the word's facts, and step 6's category, apart
// from the tests before them: those read only the nodes and call nothing but
// this and the full veto, in their last place, and so keep no register saved
// (most checks end in them or here).
[[gnu::noinline]] bool ApresPrepositionSelonFaits(SArbre* x, SArbre* y, uint16_t f, bool b)
{
    using namespace faits_vetos;
    uint32_t faits = 0;
    if (!FaitsGardes(x->DonneNoyau(), &faits) || (faits & kFaitsApresPrepositionAEtapes) != 0)
        return ApresPrepositionComplet(x, y, f, b);
    return ApresPrepositionEtape6(x, y, b) && ApresPrepositionComplet(x, y, f, b);
}

// The after-preposition veto's short tests, written once for its two entry
// points: the analyser asks the inverse one (head first) for every rule
// check, which runs them without passing through the other.
[[gnu::always_inline]] inline bool ApresPreposition(SArbre* x, SArbre* y, uint16_t f, bool b)
{
    // Step 1, then the nodes of none of the categories and facts of steps 2
    // to 5 whose node z is not of category 71 (most of them) are passed
    // here; the others, and a word whose facts are not kept yet, go through
    // every step.
    const Mot* mx = Noyau(x);
    if (mx == nullptr || Noyau(y) == nullptr) return false;
    if (f == 23 || f == 182 || f == 2 || f == 3) return false;
    if (ApresPrepositionCategorieAEtapes(x, mx)) return ApresPrepositionComplet(x, y, f, b);
    return ApresPrepositionSelonFaits(x, y, f, b);
}

}  // namespace

bool RattachementInterditApresPreposition(SArbre* x, SArbre* y, uint16_t f, bool b)
{
    return ApresPreposition(x, y, f, b);
}

bool RattachementInterditApresPrepositionInverse(SArbre* tete, SArbre* dependant, uint16_t fonction,
                                                 bool dependantAGauche)
{
    return ApresPreposition(dependant, tete, fonction, dependantAGauche);
}

namespace {

// The dependant's veto lets a dependant that is no coordination through
// under every function by its short tests (`faits`: its word's facts kept
// for the analysis), as far as they read the node and the facts: none of
// the marks, categories and facts of its steps, with the head on the right
// not step 11's mark nor step 16's pronoun. With the head on the left, step
// 10's word state and introducer 166 are left to PourDependantPermisSelonMot.
[[gnu::always_inline]] inline bool PourDependantPermisParNoeud(SArbre* d, const Mot* md, bool l, uint32_t faits)
{
    if (PourDependantNoeudAEtapes(d, md) || (faits & kFaitsPourDependantAEtapes) != 0) return false;
    return l || ((d->DonneMarques() & 0x20000000) == 0 && !PourDependantEtape16(d, md));
}

// The head on the left: `permis` with the dependant's veto's bit when step
// 10's word state and introducer 166 let it through too. A function of its
// own, called last: the tests before it call nothing and so keep no
// register saved.
[[gnu::noinline]] uint8_t PourDependantPermisSelonMot(SArbre* d, const Mot* md, uint8_t permis)
{
    if (PourDependantEtape10(d, md)) return permis;
    return permis | kPermisPourDependant;
}

// The after-preposition veto (dependant x on the left when `b`) lets the
// pair through under every function by its short tests: x of none of the
// categories and facts of steps 2 to 5, and the node z of step 6 not of
// category 71.
[[gnu::always_inline]] inline bool ApresPrepositionPermis(SArbre* x, const Mot* mx, SArbre* y, bool b, uint32_t faits)
{
    return !ApresPrepositionCategorieAEtapes(x, mx) && (faits & kFaitsApresPrepositionAEtapes) == 0 &&
           !ApresPrepositionEtape6(x, y, b);
}

}  // namespace

namespace {

// The answer's kPermisGardable as far as the head's facts go, once the
// first bit is asked: that bit reads the head word's facts last, and is set
// only when they are held (or without a head word or a dependant); not set,
// the facts may have been read: the answer read them held when the head has
// no word or its word's facts are held.
uint8_t GardableSelonTete(SArbre* tete, uint8_t permis)
{
    if ((permis & kPermisInterdit) != 0) return kPermisGardable;
    const Mot* mt = Noyau(tete);
    uint32_t faits = 0;
    return mt == nullptr || faits_vetos::FaitsGardes(mt, &faits) ? kPermisGardable : 0;
}

}  // namespace

uint8_t VetosPermettantPaire(SArbre* tete, SArbre* dependant, bool teteAGauche)
{
    using namespace faits_vetos;
    uint8_t permis = RattachementPermisSousToutesFonctions(tete, dependant, teteAGauche) ? kPermisInterdit : 0;
    if (RattachementPermisPronomIndefini(tete, dependant, teteAGauche)) permis |= kPermisPronomIndefini;
    // Both vetoes answer false without the head's word or the dependant's,
    // and read the head's for nothing else: only the dependant's is asked
    // (a coordination head's follows the conjunct it shows).
    const Mot* md = Noyau(dependant);
    if (md == nullptr) return permis | kPermisPourDependant | kPermisApresPreposition | GardableSelonTete(tete, permis);
    // The dependant's word's facts, for both vetoes (none kept yet: the
    // vetoes are asked, and keep them).
    uint32_t faits = 0;
    if (!FaitsGardes(md, &faits)) return permis;
    permis |= GardableSelonTete(tete, permis);
    if (ApresPrepositionPermis(dependant, md, tete, !teteAGauche, faits)) permis |= kPermisApresPreposition;
    if (!PourDependantPermisParNoeud(dependant, md, teteAGauche, faits)) return permis;
    if (!teteAGauche) return permis | kPermisPourDependant;
    return PourDependantPermisSelonMot(dependant, md, permis);
}

bool RattachementInterditPourDependantPasAPas(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    const Mot* md = Noyau(d);
    if (md == nullptr || Noyau(h) == nullptr) return false;
    if (!l && md->DonneCategorie() == 113 && d->DonneDebut() == md->DonneDebut() &&
        md->ChercheMotPrecedent(&EstTraitDUnionColle, nullptr) != nullptr)
        return true;
    return PourDependantComplet(d, h, f, l);
}

bool RattachementInterditApresPrepositionPasAPas(SArbre* x, SArbre* y, uint16_t f, bool b)
{
    return ApresPrepositionComplet(x, y, f, b);
}
