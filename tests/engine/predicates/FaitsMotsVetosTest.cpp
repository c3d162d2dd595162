// The vetoes that read their words' lexical facts from the analysis's memo
// against their code before the memo (kept here as the reference): every
// combination of word category, traits, lexeme, node category, marks,
// function and side, with the memo and without it, answers the same and
// leaves the candidate the same; and the memo of word facts itself (its
// key, its generations).

#include "engine/predicates/FaitsMotsVetos.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/MemoFaitsMots.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/VetosRattachement.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/TetesEssai.h"

// The vetoes as they were written before the memo of word facts.
namespace ancien {
using namespace outils_noeud;

constexpr uint64_t Bit(int n)
{
    return uint64_t{1} << n;
}

namespace {

// A reading ending where the node starts passes the test; `saute` leaves out
// the readings of kind 1 to 5.
template <bool (*Predicat)(const Mot*)>
bool LectureAvant(SArbre* noeud, bool saute)
{
    SArbre* premier = noeud->DonnePremierNoeud();
    const Mot* mot = Noyau(premier != nullptr ? premier : noeud);
    return mot != nullptr && ChercheLecturePrecedente(mot, &Rappel<Predicat>, saute) != nullptr;
}

// MotEstPrepositionHorsLocution, its categories (4 to 6) read bare first: the
// readings ending before a node are mostly of other categories (about 16 a
// token after a repeated short word), and the test is asked for most pairs.
bool MotEstPrepositionHorsLocutionParCategorie(const Mot* mot)
{
    const uint16_t c = mot->DonneCategorie();
    return c >= 4 && c <= 6 && MotEstPrepositionHorsLocution(mot);
}

// Mot::EstLexie(469) || Mot::EstLexie(467) from one read of the word's
// lexeme number: every code of the known-lexeme table but 0 holds a
// lexeme's number or a value no lexeme takes, and a word without a lexeme
// (number 0) is neither. Without a table, true: the full test decides.
bool PeutEtreLexie469Ou467(const Mot* mot)
{
    const int32_t* connues = DonneTableLexiesConnues();
    if (connues == nullptr) return true;
    const int32_t n = mot->DonneNoLexie();
    return n == connues[469] || n == connues[467];
}

// Steps 12 to 15 of the dependant's veto.
bool FinPourDependant(SArbre* d, SArbre* h, uint16_t f)
{
    const Mot* md = d->DonneNoyau();
    const uint16_t c = md->DonneCategorie();
    if (c == 51 && md->ATrait(974) && EstCategorie(d->DonneFilsDroitDeFonction(23), 30)) return true;
    if (c == 129 && lectures_noeud::AutreEtendue<&MotEstLexie1110>(d)) return f != 271;
    if (md->AEtatBit2() && (md->EstLexie(lexie::yPronom) || md->EstLexie(lexie::ySujet))) return f != 9;
    // The dependant, whose word is at hand, is asked before the head; its
    // lexeme first, read once (the test asked for most pairs).
    if (f != 9 && PeutEtreLexie469Ou467(md) && NoyauEstLexie469Ou467SingulierAvecDeterminant1066(d) &&
        NoyauEstLexie189Ou1027(h))
        return true;
    if (d->DonneCategorie() == 5 && md->ANiveau1A4()) return (d->DonneMarques() & 0x400000000ULL) != 0;
    return false;
}

}  // namespace

bool PourDependant(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    const Mot* md = Noyau(d);
    if (md == nullptr || Noyau(h) == nullptr) return false;
    const uint64_t m = d->DonneMarques();
    const uint64_t s = d->DonneMarquesEtat();
    // 1-7: the marks and codes.
    if (f != 9 && f != 47 && (s & 0x2) != 0) return true;
    if ((f == 12 || f == 51 || f == 130 || f == 211 || f == 212) && (s & 0xC000000) != 0) return true;
    if ((m & 0x80000000000ULL) != 0) return f != 222;
    if ((s & 0x100) != 0)
        return !(f == 143 && (EstCategorieDeClasse(d->DonneCategorie(), 614) || d->DonneCategorie() == 272));
    if ((m & 0x4000000000ULL) != 0) return true;
    if ((s & 0x200) != 0) return f != 211 && f != 212 && f != 51;
    // EstNomTrait1197 of a word of category 45 is its trait.
    if (f != 13 && md->DonneCategorie() == 45 && md->ATrait(1197)) return true;
    // 8-9. With the head on the left, trait 1417 refuses only 45 and 51:
    // the trait is looked up only when its answer counts.
    const uint16_t cd = d->DonneCategorie();
    if ((!l || cd == 45 || cd == 51) && md->ATrait(1417)) {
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
        if (d->EstCoordination() && d->AMarque(0x20000000)) return true;
    }
    return FinPourDependant(d, h, f);
}

bool ApresPreposition(SArbre* x, SArbre* y, uint16_t f, bool b)
{
    const Mot* mx = Noyau(x);
    if (mx == nullptr || Noyau(y) == nullptr) return false;
    // 1.
    if (f == 23 || f == 182 || f == 2 || f == 3) return false;
    // 2-5. After a preposition, for the nodes that those steps may refuse.
    const uint16_t c = x->DonneCategorie();
    // Pure reads: the inline bit tests first, the word's lexeme and trait
    // look-ups last.
    const bool aVoir = c == 109 || c == 112 || (EstCategorieDeClasse(c, 633) && f != 178) ||
                       mx->DonneCategorie() == 68 || mx->EstLexie(lexie::la) || mx->ATrait(1212);
    if (aVoir && LectureAvant<&MotEstPrepositionHorsLocutionParCategorie>(x, false)) {
        if (c == 109 || c == 112) return true;
        if (mx->EstLexie(lexie::la) && !mx->ANiveau1A4() && x->SansFilsSignificatif(false)) return true;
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
        if (mx->ATrait(1212) && LectureAvant<&MotEstNomProprePeutAvoirSemantique1645>(x, false)) return true;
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

bool Interdit(SArbre* h, SArbre* d, uint16_t f, bool teteAGauche)
{
    const Mot* mh = Noyau(h);
    if (mh == nullptr || d == nullptr) return false;
    // 1-2.
    // The vetoes run for every candidate pair: the word categories other
    // than 68 are read bare (the same answer as Mot::EstCategorie), and the
    // noun of 1197 is asked only of a noun, as its word's trait.
    const uint16_t ch = mh->DonneCategorie();
    if (ch == 45 && mh->ATrait(1197) && !EstFonctionDeLaListe51_274(f)) return true;
    if (ch == 129 && lectures_noeud::AutreEtendue<&MotEstLexie1110>(h)) return true;
    // 3. Pending mark 45. The step does nothing to a dependant of neither
    // mark 44 nor 45: the head word's traits are looked up only for the others.
    const uint64_t m = d->DonneMarques();
    if ((m & (Bit(44) | Bit(45))) != 0 && f != 51 && f != 2 && !(f == 9 && (mh->ATrait(2165) || mh->ATrait(2658)))) {
        if ((m & Bit(44)) != 0) return false;
        if ((m & Bit(45)) != 0) {
            if (f == 85) {
                AjouteMarqueSiCompatible(Bit(45), h);
            } else {
                PondereCandidat(85, true);
                AjouteMarquesARetirer(Bit(45));
            }
        }
    }
    const uint64_t s = h->DonneMarquesEtat();
    // 4-5.
    if ((s & 0x400000) != 0 && (!teteAGauche || !Parmi(f, {248, 206, 85, 87}))) return true;
    if ((h->DonneMarques() & Bit(43)) != 0) return true;
    // 6. The function flags are read through their bounded accessor.
    if ((s & Bit(33)) != 0 && h->DonneDebut() < d->DonneDebut()) {
        const bool sansFilsDroit = h->SansFilsDroit(true);
        if (sansFilsDroit && d->EstEnFinDePhrase()) return true;
        if (!sansFilsDroit && (DonneDrapeauxFonction(f) & 2) != 0) return true;
    }
    // 7.
    if ((d->DonneMarquesEtat() & Bit(32)) != 0 && (h->EstVerbe() || ch == 205)) return true;
    // 8.
    if (mh->ATrait(1417)) {
        if (!teteAGauche && !EstCategorie(d, 179) && !EstCategorie(d, 177) && !EstCategorie(d, 178)) return true;
        if (!EstFonctionDeLaListe51_274(f) && f != 203 && f != 202) return true;
    }
    // 9. Head on the left.
    if (teteAGauche) {
        if (d->DonneCategorie() != 407) return false;
        SArbre* p = d->DonneFilsGaucheDeFonction(fonction::determinant);
        if (p == nullptr) p = d->DonneFilsGaucheDeFonction(fonction::montant);
        if (p == nullptr) p = d->DonneFilsGaucheDeFonction(186);
        if (p == nullptr || !EstCategorieDeClasse(p->DonneCategorie(), 583)) return false;
        if (p->DonneFilsGaucheDeFonction(232) != nullptr) return false;
        return h->DernierNoeudSatisfait(&NoyauEstLexie597SansMarque100000) ||
               h->DernierNoeudSatisfait(&EstCategorieArbre250Lexie277AvecFils227);
    }
    // 10. Head on the right.
    if (f != 110 && (s & 0x10000) != 0) return true;
    if ((s & 0x200) != 0 && !Parmi(f, {69, 97, 264, 203, 282})) return true;
    if ((s & 0x2) == 0 || f == 96) return false;
    return h->DonneFilsDeFonction(fonction::sujet) != nullptr;
}

bool PronomIndefini(SArbre* h, SArbre* d, bool teteAGauche, uint16_t f)
{
    if (h == nullptr || d == nullptr) return false;
    if (teteAGauche && h->DonneCategorie() == 151 && (h->DonneMarques() & 0x20000000) != 0 && f != 219) return true;
    return EstPronomIndefiniATrait1431_1433_1445(d);
}

}  // namespace ancien

namespace {

constexpr uint64_t Bit(int n)
{
    return uint64_t{1} << n;
}

class FaitsMotsVetos : public TetesEssai {
protected:
    FaitsMotsVetos() : candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    // The words and nodes of the combinations: word categories, traits and
    // lexemes the vetoes look at, and node categories of their steps.
    std::vector<SArbre*> Noeuds()
    {
        const uint16_t categories[] = {45, 51, 129, 5, 68, 151, 71, 109, 35};
        const std::vector<std::vector<TraitLexie>> traits = {{},        {T(1197)},         {T(1417)}, {T(974)},
                                                             {T(1212)}, {T(2165)},         {T(2658)}, {T(1431)},
                                                             {T(1445)}, {T(1197), T(1417)}};
        const int lexies[] = {0, lexie::yPronom, lexie::ySujet, lexie::la, 469, 467, 189};
        std::vector<SArbre*> noeuds;
        int i = 0;
        for (uint16_t c : categories)
            for (const auto& t : traits)
                for (int l : lexies) {
                    // The node's category is the word's, or another one of
                    // the steps for some of them.
                    const uint16_t arbres[] = {0, 5, 129, 407, 45};
                    const uint16_t a = arbres[i++ % 5];
                    noeuds.push_back(N({.categorie = c, .lexie = l, .traits = t, .debut = 1, .categorieArbre = a}));
                }
        return noeuds;
    }

    // The state of the candidate the refusal may write.
    struct Etat {
        uint8_t facteurPoids;
        uint64_t marquesARetirer;
        bool operator==(const Etat&) const = default;
    };
    Etat EtatCandidat() const { return {candidat->facteurPoids, candidat->marquesARetirer}; }

    CandidatArbre* candidat;
};

constexpr uint16_t kFonctions[] = {2,  3,   9,   12,  13,  23,  36,  41,  47,  51,  85,
                                   96, 110, 137, 143, 166, 178, 197, 203, 222, 271, 274};

TEST_F(FaitsMotsVetos, TheFactsAreTheWordsAnswers)
{
    using namespace faits_vetos;
    for (SArbre* n : Noeuds()) {
        const Mot* m = n->DonneNoyau();
        const int32_t* connues = DonneTableLexiesConnues();
        uint32_t attendus = 0;
        if (m->DonneCategorie() == 45 && m->ATrait(1197)) attendus |= kNom1197;
        if (m->ATrait(1417)) attendus |= kTrait1417;
        if (m->ATrait(974)) attendus |= kTrait974;
        if (m->EstLexie(lexie::yPronom) || m->EstLexie(lexie::ySujet)) attendus |= kLexieY;
        if (connues == nullptr || m->EstLexie(469) || m->EstLexie(467)) attendus |= kLexie469Ou467;
        if (m->EstLexie(lexie::la)) attendus |= kLexieLa;
        if (m->ATrait(1212)) attendus |= kTrait1212;
        if (m->ATrait(2165) || m->ATrait(2658)) attendus |= kTrait2165Ou2658;
        EXPECT_EQ(CalculeFaits(m), attendus);
        EXPECT_EQ(FaitsDuMot(m), attendus);
    }
}

TEST_F(FaitsMotsVetos, TheMemoAnswersForItsWordAndCategoryInItsGeneration)
{
    MemoFaitsMots memo;
    SArbre* a = N({.categorie = 45, .traits = {T(1197)}});
    SArbre* b = N({.categorie = 51});
    Mot* ma = a->DonneNoyau();
    uint32_t faits = 0;
    EXPECT_FALSE(memo.Cherche(ma, 45, &faits));
    memo.Garde(ma, 45, 7);
    ASSERT_TRUE(memo.Cherche(ma, 45, &faits));
    EXPECT_EQ(faits, 7u);
    EXPECT_FALSE(memo.Cherche(ma, 51, &faits));
    EXPECT_FALSE(memo.Cherche(b->DonneNoyau(), 45, &faits));
    memo.Vide();
    EXPECT_FALSE(memo.Cherche(ma, 45, &faits));
    // Through the current memo: a word whose category changes gets the facts
    // of its new category.
    const MemoFaitsMotsCourant courant(&memo);
    EXPECT_EQ(DonneMemoFaitsMotsCourant(), &memo);
    EXPECT_NE(faits_vetos::FaitsDuMot(ma) & faits_vetos::kNom1197, 0u);
    ma->MetsCategorie(51);
    EXPECT_EQ(faits_vetos::FaitsDuMot(ma) & faits_vetos::kNom1197, 0u);
    ma->MetsCategorie(45);
    EXPECT_NE(faits_vetos::FaitsDuMot(ma) & faits_vetos::kNom1197, 0u);
}

TEST_F(FaitsMotsVetos, TheCurrentMemoIsRestoredAfterItsScope)
{
    MemoFaitsMots premier;
    MemoFaitsMots second;
    EXPECT_EQ(DonneMemoFaitsMotsCourant(), nullptr);
    {
        const MemoFaitsMotsCourant a(&premier);
        {
            const MemoFaitsMotsCourant b(&second);
            EXPECT_EQ(DonneMemoFaitsMotsCourant(), &second);
        }
        EXPECT_EQ(DonneMemoFaitsMotsCourant(), &premier);
    }
    EXPECT_EQ(DonneMemoFaitsMotsCourant(), nullptr);
    // An exception leaving the scope puts the previous memo back; another
    // thread has none of this one's.
    {
        const MemoFaitsMotsCourant a(&premier);
        try {
            const MemoFaitsMotsCourant b(&second);
            MemoFaitsMots* ailleurs = &premier;
            std::thread([&ailleurs] { ailleurs = DonneMemoFaitsMotsCourant(); }).join();
            EXPECT_EQ(ailleurs, nullptr);
            throw 1;
        } catch (int) {
            EXPECT_EQ(DonneMemoFaitsMotsCourant(), &premier);
        }
    }
    EXPECT_EQ(DonneMemoFaitsMotsCourant(), nullptr);
}

TEST_F(FaitsMotsVetos, TheVetoesAnswerAsBeforeWithAndWithoutTheMemo)
{
    const std::vector<SArbre*> noeuds = Noeuds();
    // Heads and dependants: the fixture nodes and their marks.
    const uint64_t marques[] = {0, Bit(43), Bit(44), Bit(45), 0x20000000, 0x80000000000ULL, 0x4000000000ULL};
    const uint64_t etats[] = {0, 0x2, 0x200, 0x100, 0x400000, 0x10000, 0x8000000, Bit(32), Bit(33)};
    MemoFaitsMots memo;
    int compares = 0;
    // The refusals of each veto among them: the combinations reach their
    // refusing steps.
    int refus[4] = {0, 0, 0, 0};
    for (int avecMemo = 0; avecMemo < 2; ++avecMemo) {
        const MemoFaitsMotsCourant courant(avecMemo != 0 ? &memo : nullptr);
        for (std::size_t i = 0; i < noeuds.size(); i += 3) {
            SArbre* h = noeuds[i];
            SArbre* d = noeuds[(i * 7 + 5) % noeuds.size()];
            for (std::size_t k = 0; k < std::size(marques); ++k) {
                h->MetsMarques(marques[(k + i) % std::size(marques)]);
                h->MetsMarquesEtat(etats[(k + i) % std::size(etats)]);
                d->MetsMarques(marques[k]);
                d->MetsMarquesEtat(etats[(k * 3 + i) % std::size(etats)]);
                for (uint16_t f : kFonctions)
                    for (bool gauche : {true, false}) {
                        SCOPED_TRACE(testing::Message() << "i " << i << " k " << k << " f " << f << " gauche " << gauche
                                                        << " memo " << avecMemo);
                        const bool pourDependant = ancien::PourDependant(d, h, f, gauche);
                        const bool apresPreposition = ancien::ApresPreposition(d, h, f, gauche);
                        const bool pronom = ancien::PronomIndefini(h, d, gauche, f);
                        EXPECT_EQ(RattachementInterditPourDependant(d, h, f, gauche), pourDependant);
                        EXPECT_EQ(RattachementInterditApresPreposition(d, h, f, gauche), apresPreposition);
                        EXPECT_EQ(RattachementInterditPronomIndefini(h, d, gauche, f), pronom);
                        refus[0] += pourDependant;
                        refus[1] += apresPreposition;
                        refus[2] += pronom;
                        candidat->Reinitialise();
                        const bool nouveau = RattachementInterdit(h, d, f, gauche);
                        const Etat apres = EtatCandidat();
                        candidat->Reinitialise();
                        const bool interdit = ancien::Interdit(h, d, f, gauche);
                        EXPECT_EQ(nouveau, interdit);
                        refus[3] += interdit;
                        EXPECT_TRUE(apres == EtatCandidat());
                        candidat->Reinitialise();
                        ++compares;
                    }
            }
            h->MetsMarques(0);
            h->MetsMarquesEtat(0);
            d->MetsMarques(0);
            d->MetsMarquesEtat(0);
        }
    }
    EXPECT_GT(compares, 10000);
    // (The after-preposition veto refuses only after a search of the
    // readings before the node, which these words, out of any sentence, do
    // not have: its refusals are those of lectures/VetosLecturesTest.cpp.)
    EXPECT_GT(refus[0], 100);
    EXPECT_GT(refus[2], 100);
    EXPECT_GT(refus[3], 100);
}

// The vetoes a pair of plain nodes passes under every function by their
// short tests (VetosPermettantPaire, which the rule check asks first and
// whose vetoes it then leaves out): on every combination of the fixture's
// words and node categories with the marks the vetoes read, on both sides,
// each veto it lets through refuses under no function (0 to 299) by every
// step in order, the reference before the memo, writing nothing; it reads
// the word facts kept, and lets most pairs through once they are kept.
TEST_F(FaitsMotsVetos, TheVetoesLetThroughByAPairRefuseUnderNoFunction)
{
    const std::vector<SArbre*> noeuds = Noeuds();
    const uint64_t marques[] = {0, Bit(43), Bit(44), Bit(45), 0x20000000, 0x80000000000ULL, 0x4000000000ULL};
    const uint64_t etats[] = {0, 0x2, 0x200, 0x100, 0x400000, 0x10000, 0x8000000, Bit(32), Bit(33)};
    MemoFaitsMots memo;
    int paires = 0;
    int permis[4] = {0, 0, 0, 0};
    int differences = 0;
    for (int gardes = 0; gardes < 2; ++gardes) {
        const MemoFaitsMotsCourant courant(&memo);
        memo.Vide();
        // The second round with every word's facts kept.
        if (gardes != 0)
            for (SArbre* n : noeuds) (void)faits_vetos::FaitsDuMot(n->DonneNoyau());
        for (std::size_t i = 0; i < noeuds.size(); i += 2) {
            SArbre* h = noeuds[i];
            SArbre* d = noeuds[(i * 7 + 5) % noeuds.size()];
            for (std::size_t k = 0; k < std::size(marques); ++k) {
                const uint64_t mh = marques[(k + i) % std::size(marques)];
                const uint64_t sh = etats[(k + i) % std::size(etats)];
                const uint64_t md = marques[k];
                const uint64_t sd = etats[(k * 3 + i) % std::size(etats)];
                h->MetsMarques(mh);
                h->MetsMarquesEtat(sh);
                d->MetsMarques(md);
                d->MetsMarquesEtat(sd);
                for (bool gauche : {true, false}) {
                    candidat->Reinitialise();
                    const Etat avant = EtatCandidat();
                    const uint8_t p = VetosPermettantPaire(h, d, gauche);
                    // It writes nothing.
                    EXPECT_TRUE(EtatCandidat() == avant);
                    EXPECT_EQ(h->DonneMarques(), mh);
                    EXPECT_EQ(h->DonneMarquesEtat(), sh);
                    EXPECT_EQ(d->DonneMarques(), md);
                    EXPECT_EQ(d->DonneMarquesEtat(), sd);
                    ++paires;
                    permis[0] += (p & kPermisInterdit) != 0;
                    permis[1] += (p & kPermisPourDependant) != 0;
                    permis[2] += (p & kPermisApresPreposition) != 0;
                    permis[3] += (p & kPermisPronomIndefini) != 0;
                    for (uint16_t f = 0; f < 300; ++f) {
                        bool refus = false;
                        if ((p & kPermisInterdit) != 0) {
                            refus = refus || ancien::Interdit(h, d, f, gauche) || RattachementInterdit(h, d, f, gauche);
                            refus = refus || !(EtatCandidat() == avant);
                        }
                        if ((p & kPermisPourDependant) != 0)
                            refus = refus || ancien::PourDependant(d, h, f, gauche) ||
                                    RattachementInterditPourDependantPasAPas(d, h, f, gauche) ||
                                    RattachementInterditPourDependant(d, h, f, gauche);
                        if ((p & kPermisApresPreposition) != 0)
                            refus = refus || ancien::ApresPreposition(d, h, f, !gauche) ||
                                    RattachementInterditApresPrepositionPasAPas(d, h, f, !gauche) ||
                                    RattachementInterditApresPrepositionInverse(h, d, f, !gauche);
                        if ((p & kPermisPronomIndefini) != 0)
                            refus = refus || ancien::PronomIndefini(h, d, gauche, f) ||
                                    RattachementInterditPronomIndefini(h, d, gauche, f);
                        if (refus && ++differences <= 5)
                            ADD_FAILURE() << "pair " << i << " marks " << k << " gauche " << gauche << " f " << f
                                          << " kept " << gardes << ": bits " << int(p) << " but a veto refuses";
                    }
                }
            }
            h->MetsMarques(0);
            h->MetsMarquesEtat(0);
            d->MetsMarques(0);
            d->MetsMarquesEtat(0);
        }
    }
    candidat->Reinitialise();
    EXPECT_EQ(differences, 0);
    EXPECT_GT(paires, 1000);
    // The first and the third are let through on some pairs and asked on
    // others. (Without the known-lexeme table every word may be lexeme 469
    // or 467, which the dependant's veto must see: it is always asked here;
    // the real sentences' pairs let it through, VetosReelTest.cpp.)
    for (int v : {0, 2, 3}) {
        EXPECT_GT(permis[v], 100) << v;
        EXPECT_LT(permis[v], paires) << v;
    }
    EXPECT_EQ(permis[1], 0);
}

// Of a coordination head, the second and third vetoes' bits hold whatever
// head word the walks over its conjuncts leave it (each conjunct's, or none):
// under every function, with each of them, neither veto refuses where its
// bit is set (the bits asked with its first head word and with none); the
// first one's bit is that of the head word it has when asked.
TEST_F(FaitsMotsVetos, TheBitsOfACoordinationHeadHoldForEveryHeadWordItsWalksLeave)
{
    const std::vector<SArbre*> noeuds = Noeuds();
    MemoFaitsMots memo;
    const MemoFaitsMotsCourant courant(&memo);
    for (SArbre* n : noeuds) (void)faits_vetos::FaitsDuMot(n->DonneNoyau());
    SArbre* et = N({.categorie = 157, .debut = 2});
    int verifies = 0;
    int differences = 0;
    int permis[3] = {0, 0, 0};
    for (std::size_t i = 0; i + 1 < noeuds.size(); i += 11) {
        SArbre* a = noeuds[i];
        SArbre* b = noeuds[(i * 5 + 3) % noeuds.size()];
        Coordonnant* h = noeuds_essai::Coordination(tas, a, et, b);
        Mot* const mots[] = {a->DonneNoyau(), b->DonneNoyau(), nullptr};
        Mot* const initial = h->DonneNoyau();
        for (std::size_t k = 0; k < noeuds.size(); k += 5) {
            SArbre* d = noeuds[k];
            for (bool gauche : {true, false})
                for (Mot* avant : {initial, static_cast<Mot*>(nullptr)}) {
                    h->MetsNoyau(avant);
                    const uint8_t p = VetosPermettantPaire(h, d, gauche);
                    for (int v = 0; v < 3; ++v) permis[v] += (p & (1 << v)) != 0;
                    if ((p & kPermisInterdit) != 0)
                        for (uint16_t f = 0; f < 300; ++f) differences += RattachementInterdit(h, d, f, gauche);
                    for (Mot* m : mots) {
                        h->MetsNoyau(m);
                        for (uint16_t f = 0; f < 300; ++f) {
                            if ((p & kPermisPourDependant) != 0) {
                                ++verifies;
                                differences += RattachementInterditPourDependantPasAPas(d, h, f, gauche) ||
                                               RattachementInterditPourDependant(d, h, f, gauche);
                            }
                            if ((p & kPermisApresPreposition) != 0) {
                                ++verifies;
                                differences += RattachementInterditApresPrepositionPasAPas(d, h, f, !gauche) ||
                                               RattachementInterditApresPrepositionInverse(h, d, f, !gauche);
                            }
                        }
                    }
                    h->MetsNoyau(initial);
                }
        }
    }
    candidat->Reinitialise();
    EXPECT_EQ(differences, 0);
    EXPECT_GT(verifies, 10000);
    EXPECT_GT(permis[0], 10);
    EXPECT_GT(permis[2], 10);
}

// A plain node, a coordination, and a plain node copied from a coordination
// (it holds the coordination flag by copy): the node is taken for a
// coordination exactly when it is one, and the dependant's veto answers as
// every step in order did, for each of them as the dependant and the head.
TEST_F(FaitsMotsVetos, ACoordinationIsToldApartWithoutTheVirtualCallForPlainNodes)
{
    SArbre* a = N({.categorie = 45, .debut = 0});
    SArbre* et = N({.categorie = 157, .debut = 1});
    SArbre* b = N({.categorie = 45, .debut = 2});
    Coordonnant* coordination = noeuds_essai::Coordination(tas, a, et, b);
    SArbre* copie = new (&tas) SArbre(*coordination, &tas);
    SArbre* seul = N({.categorie = 45, .debut = 3});
    EXPECT_EQ(outils_noeud::CommeCoordination(coordination), coordination);
    EXPECT_EQ(outils_noeud::CommeCoordination(seul), nullptr);
    EXPECT_EQ(outils_noeud::CommeCoordination(copie), nullptr);
    EXPECT_EQ(outils_noeud::CommeCoordination(nullptr), nullptr);
    EXPECT_TRUE(coordination->PeutEtreCoordination());
    EXPECT_FALSE(seul->PeutEtreCoordination());
    EXPECT_EQ(copie->PeutEtreCoordination() && copie->EstCoordination(), false);
    SArbre* tete = N({.categorie = 151, .debut = 4});
    for (SArbre* d : {static_cast<SArbre*>(coordination), seul, copie})
        for (uint64_t marques : {uint64_t{0}, uint64_t{0x20000000}})
            for (uint16_t f : kFonctions)
                for (bool gauche : {true, false}) {
                    SCOPED_TRACE(testing::Message() << d << " " << marques << " " << f << " " << gauche);
                    d->MetsMarques(marques);
                    EXPECT_EQ(RattachementInterditPourDependant(d, tete, f, gauche),
                              ancien::PourDependant(d, tete, f, gauche));
                    EXPECT_EQ(RattachementInterditPourDependant(tete, d, f, gauche),
                              ancien::PourDependant(tete, d, f, gauche));
                }
}

// Steps 1 to 6 of the dependant's veto, taken on the short path before the
// routing to every step: each combination of the marks they read (and of
// 0x20000000, read by step 11) on plain nodes of every category, fact and
// lexeme of the fixture and on a coordination, under every function and on
// both sides, with the memo kept and without it, answers as every step in
// order did; the coordination's head word, cooccurrences and current
// conjunct are those it had before the call.
TEST_F(FaitsMotsVetos, TheMarkStepsAnswerOnTheShortPathAsEveryStepDid)
{
    std::vector<SArbre*> dependants;
    const std::vector<SArbre*> noeuds = Noeuds();
    for (std::size_t i = 0; i < noeuds.size(); i += 5) dependants.push_back(noeuds[i]);
    SArbre* a = N({.categorie = 45, .debut = 0});
    SArbre* et = N({.categorie = 157, .debut = 1});
    SArbre* b = N({.categorie = 45, .debut = 2});
    Coordonnant* coordination = noeuds_essai::Coordination(tas, a, et, b);
    dependants.push_back(coordination);
    // A dependant of category 272 and one of class 614, which step 4
    // allows under 143.
    dependants.push_back(N({.categorie = 272, .debut = 3}));
    for (uint16_t c = 0; c < kNbCategoriesClassees; ++c)
        if (EstCategorieDeClasse(c, 614)) {
            dependants.push_back(N({.categorie = c, .debut = 3}));
            break;
        }
    SArbre* tete = N({.categorie = 151, .debut = 4});
    const uint64_t etats[] = {0x2, 0x4000000, 0x8000000, 0x100, 0x200};
    const uint64_t marques[] = {0x80000000000ULL, 0x4000000000ULL, 0x20000000};
    const uint16_t fonctions[] = {9, 12, 47, 51, 130, 143, 211, 212, 222, 2, 13, 36, 85, 110, 166, 271};
    MemoFaitsMots memo;
    int compares = 0;
    int differences = 0;
    int refus = 0;
    for (int avecMemo = 0; avecMemo < 2; ++avecMemo) {
        const MemoFaitsMotsCourant courant(avecMemo != 0 ? &memo : nullptr);
        for (SArbre* d : dependants)
            for (unsigned combinaison = 0; combinaison < 1u << 8; ++combinaison) {
                uint64_t s = 0;
                uint64_t m = 0;
                for (std::size_t k = 0; k < std::size(etats); ++k)
                    if ((combinaison & 1u << k) != 0) s |= etats[k];
                for (std::size_t k = 0; k < std::size(marques); ++k)
                    if ((combinaison & 1u << (k + std::size(etats))) != 0) m |= marques[k];
                d->MetsMarques(m);
                d->MetsMarquesEtat(s);
                for (uint16_t f : fonctions)
                    for (bool gauche : {true, false}) {
                        const Mot* noyau = coordination->DonneNoyau();
                        SCoocs* coocs = coordination->DonneCoocs();
                        SArbre* courantAvant = coordination->DonneCoordonneCourant();
                        const bool nouveau = RattachementInterditPourDependant(d, tete, f, gauche);
                        const bool ancienne = ancien::PourDependant(d, tete, f, gauche);
                        EXPECT_EQ(coordination->DonneNoyau(), noyau);
                        EXPECT_EQ(coordination->DonneCoocs(), coocs);
                        EXPECT_EQ(coordination->DonneCoordonneCourant(), courantAvant);
                        if (nouveau != ancienne && ++differences <= 5)
                            ADD_FAILURE() << "dependant of category " << d->DonneCategorie() << " marks " << std::hex
                                          << m << " " << s << std::dec << " f " << f << " gauche " << gauche << " memo "
                                          << avecMemo << ": " << nouveau << " against " << ancienne;
                        refus += ancienne;
                        ++compares;
                    }
            }
        for (SArbre* d : dependants) {
            d->MetsMarques(0);
            d->MetsMarquesEtat(0);
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(compares, 100000);
    // Both answers occur: the marks refuse under most functions and allow
    // under the ones their steps name.
    EXPECT_GT(refus, compares / 2);
    EXPECT_LT(refus, compares);
}
// The generic refusal's short path with the head on the left passes a head
// whose only marks among those it reads are step 10's (0x10000, 0x200, 0x2),
// read only with the head on the right: each combination of those marks
// with the others the short path reads (head 0x400000, 33 and first-mark 43,
// dependant 44, 45 and second-mark 32), on heads of every category, fact and
// lexeme of the fixture, dependants of categories 407 and 45, under every
// function and on both sides, with the memo kept and without it, answers as
// every step in order did and leaves the candidate and the head's marks as
// they did. (Mark 33 refuses only for a head with right children or a
// dependant that ends the sentence, which these nodes out of any sentence are
// not: here it only sends the pairs to every step.)
TEST_F(FaitsMotsVetos, TheStep10MarksOfAHeadOnTheLeftAnswerAsEveryStepDid)
{
    std::vector<SArbre*> tetes;
    const std::vector<SArbre*> noeuds = Noeuds();
    for (std::size_t i = 0; i < noeuds.size(); i += 7) tetes.push_back(noeuds[i]);
    SArbre* d407 = N({.categorie = 407, .debut = 5});
    SArbre* d45 = N({.categorie = 45, .debut = 5});
    const uint64_t etatsTete[] = {0x10000, 0x200, 0x2, 0x400000, Bit(33)};
    MemoFaitsMots memo;
    int compares = 0;
    int differences = 0;
    int refus[2] = {0, 0};
    for (int avecMemo = 0; avecMemo < 2; ++avecMemo) {
        const MemoFaitsMotsCourant courant(avecMemo != 0 ? &memo : nullptr);
        for (SArbre* h : tetes)
            for (SArbre* d : {d407, d45})
                for (unsigned combinaison = 0; combinaison < 1u << 9; ++combinaison) {
                    uint64_t s = 0;
                    for (std::size_t k = 0; k < std::size(etatsTete); ++k)
                        if ((combinaison & 1u << k) != 0) s |= etatsTete[k];
                    const uint64_t mh = (combinaison & 1u << 5) != 0 ? Bit(43) : 0;
                    const uint64_t md =
                        ((combinaison & 1u << 6) != 0 ? Bit(44) : 0) | ((combinaison & 1u << 7) != 0 ? Bit(45) : 0);
                    const uint64_t sd = (combinaison & 1u << 8) != 0 ? Bit(32) : 0;
                    for (uint16_t f : kFonctions)
                        for (bool gauche : {true, false}) {
                            h->MetsMarques(mh);
                            h->MetsMarquesEtat(s);
                            d->MetsMarques(md);
                            d->MetsMarquesEtat(sd);
                            candidat->Reinitialise();
                            const bool nouveau = RattachementInterdit(h, d, f, gauche);
                            const Etat apres = EtatCandidat();
                            const uint64_t marquesApres = h->DonneMarques();
                            h->MetsMarques(mh);
                            candidat->Reinitialise();
                            const bool ancienne = ancien::Interdit(h, d, f, gauche);
                            const bool memeEtat = apres == EtatCandidat() && marquesApres == h->DonneMarques();
                            if ((nouveau != ancienne || !memeEtat) && ++differences <= 5)
                                ADD_FAILURE() << "head of category " << h->DonneCategorie() << " marks " << std::hex
                                              << mh << " " << s << ", dependant " << md << " " << sd << std::dec
                                              << " of category " << d->DonneCategorie() << " f " << f << " gauche "
                                              << gauche << " memo " << avecMemo << ": " << nouveau << " against "
                                              << ancienne << (memeEtat ? "" : ", another state");
                            refus[gauche ? 0 : 1] += ancienne;
                            ++compares;
                        }
                }
        for (SArbre* n : tetes) {
            n->MetsMarques(0);
            n->MetsMarquesEtat(0);
        }
    }
    candidat->Reinitialise();
    EXPECT_EQ(differences, 0);
    EXPECT_GT(compares, 100000);
    // Both sides refuse some pairs and allow others.
    EXPECT_GT(refus[0], 1000);
    EXPECT_GT(refus[1], 1000);
    EXPECT_LT(refus[0] + refus[1], compares);
}

// The memo counts the facts it ceases to hold: another word's put in a
// word's place, or every entry forgotten; keeping a word's facts again, or
// facts in a free place, loses none.
TEST_F(FaitsMotsVetos, TheMemoCountsTheFactsItCeasesToHold)
{
    MemoFaitsMots memo;
    // Two words a table's length of places apart share their place (the
    // memo only compares their addresses).
    alignas(64) static char zone[2 * 32 * MemoFaitsMots::kTaille];
    const Mot* a = reinterpret_cast<const Mot*>(&zone[0]);
    const Mot* b = reinterpret_cast<const Mot*>(&zone[32 * MemoFaitsMots::kTaille]);
    const Mot* c = reinterpret_cast<const Mot*>(&zone[64]);
    uint32_t faits = 0;
    const uint32_t depart = memo.DonnePertes();
    memo.Garde(a, 45, 1);
    memo.Garde(c, 51, 2);
    memo.Garde(a, 45, 1);
    EXPECT_EQ(memo.DonnePertes(), depart);
    // The same word under another category is another entry.
    memo.Garde(a, 51, 3);
    EXPECT_EQ(memo.DonnePertes(), depart + 1);
    memo.Garde(b, 51, 4);
    EXPECT_EQ(memo.DonnePertes(), depart + 2);
    EXPECT_FALSE(memo.Cherche(a, 51, &faits));
    ASSERT_TRUE(memo.Cherche(c, 51, &faits));
    EXPECT_EQ(faits, 2u);
    memo.Vide();
    EXPECT_EQ(memo.DonnePertes(), depart + 3);
    // The entries of a forgotten generation are lost already.
    memo.Garde(a, 45, 1);
    EXPECT_EQ(memo.DonnePertes(), depart + 3);
}

// The pair test says its answer may be kept exactly when it read only facts
// the memo holds: with no facts held, or only one of the two words', never
// (the fixture's nodes all have their words); with both words' facts held
// (each word's facts are kept in turn, and may push the other's out),
// always; and the answer kept is the one the test gives again while the
// memo loses no fact, whatever other words' facts it then holds.
TEST_F(FaitsMotsVetos, ThePairTestsAnswerIsKeptOnlyWhenItReadHeldFacts)
{
    const std::vector<SArbre*> noeuds = Noeuds();
    MemoFaitsMots memo;
    const MemoFaitsMotsCourant courant(&memo);
    const auto tient = [&memo](SArbre* n) {
        uint32_t faits = 0;
        return memo.Cherche(n->DonneNoyau(), n->DonneNoyau()->DonneCategorie(), &faits);
    };
    int gardables = 0;
    int premiers = 0;
    int redemandes = 0;
    int paires = 0;
    for (std::size_t i = 0; i < noeuds.size(); ++i) {
        SArbre* h = noeuds[i];
        SArbre* d = noeuds[(i * 7 + 5) % noeuds.size()];
        for (bool gauche : {true, false}) {
            SCOPED_TRACE(testing::Message() << "i " << i << " gauche " << gauche);
            memo.Vide();
            EXPECT_EQ(VetosPermettantPaire(h, d, gauche) & kPermisGardable, 0);
            (void)faits_vetos::FaitsDuMot(h->DonneNoyau());
            EXPECT_EQ(VetosPermettantPaire(h, d, gauche) & kPermisGardable, 0);
            memo.Vide();
            (void)faits_vetos::FaitsDuMot(d->DonneNoyau());
            EXPECT_EQ(VetosPermettantPaire(h, d, gauche) & kPermisGardable, 0);
            (void)faits_vetos::FaitsDuMot(h->DonneNoyau());
            const uint8_t p = VetosPermettantPaire(h, d, gauche);
            EXPECT_EQ((p & kPermisGardable) != 0, tient(h) && tient(d));
            ++paires;
            if ((p & kPermisGardable) == 0) continue;
            ++gardables;
            premiers += (p & kPermisInterdit) != 0;
            // Other words' facts kept after it: while none is lost, the same
            // answer.
            const uint32_t pertes = memo.DonnePertes();
            for (std::size_t k = 1; k <= 4; ++k)
                (void)faits_vetos::FaitsDuMot(noeuds[(i + k * 11) % noeuds.size()]->DonneNoyau());
            if (memo.DonnePertes() == pertes) {
                EXPECT_EQ(VetosPermettantPaire(h, d, gauche), p);
                ++redemandes;
            }
        }
    }
    EXPECT_GT(paires, 10);
    EXPECT_GT(gardables, paires / 2);
    EXPECT_GT(redemandes, gardables / 2);
    // Both kinds of first bit are among the answers kept.
    EXPECT_GT(premiers, 0);
    EXPECT_LT(premiers, gardables);
}

}  // namespace
