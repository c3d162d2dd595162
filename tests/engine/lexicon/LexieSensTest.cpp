// Trait and sense queries of the lexeme records, their iterators and the
// sense-degree table.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "base/io/Fichier.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/IterSememes.h"
#include "engine/lexicon/IterTraits.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/TableDegresSens.h"
#include "engine/lexicon/TablesCooc.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

// A record whose arrays the test sets directly.
class LexieFixe : public Lexie {
public:
    // The ending entry, code 0, is counted: {T(73)} gives monNbTraits 2. The sememe array gets its
    // ending entry only when the test passes sememes, so without them mesSememes and its count
    // stay as the base class set them.
    explicit LexieFixe(std::vector<TraitLexie> traits, std::vector<SememeLexie> sememes = {}, uint16_t categorie = 45)
        : mesT(std::move(traits)), mesS(std::move(sememes))
    {
        // The ending entry goes in before data() is taken, since push_back may move the buffer.
        // For the same reason the test must not grow mesT or mesS afterwards.
        mesT.push_back(TraitLexie{0, 0, 0, 0});
        mesTraits = mesT.data();
        monNbTraits = static_cast<int32_t>(mesT.size());
        if (!mesS.empty()) {
            mesS.push_back(SememeLexie{});
            mesSememes = mesS.data();
            monNbSememes = static_cast<int32_t>(mesS.size());
        }
        maCategorie = categorie;
    }
    void MetsReference(Lexie* l) { maLexieReference = l; }
    // Clears the pointer alone; monNbTraits keeps its count, so a walk has to look at the pointer,
    // not the number, to see there is no list.
    void OteListe() { mesTraits = nullptr; }
    // Hands the same array over through MetsTraits. The constructor writes the fields directly and
    // so leaves the record without the list's print; this call adds it.
    void DonneEmpreinte() { MetsTraits(mesT.data(), static_cast<int32_t>(mesT.size())); }
    // Both stored numbers are above 0, because a stored 0 means absent. Each call makes one code
    // present outside the trait list.
    void MetsValeurs(int code255, int code2389)
    {
        MetsValeur255(code255, 3);
        MetsValeur2389(code2389, 4);
    }
    void MetsSensRepertorie(bool v) { aSensRepertorie = v ? 1 : 0; }

    std::vector<TraitLexie> mesT;
    std::vector<SememeLexie> mesS;
};

// The cooccurrence tables are installed empty for each test (every condition
// list absent), so that no test reads the data folder's file.
class LexieSens : public ::testing::Test {
protected:
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    // Also takes away the tables that a test installed itself in place of the empty ones.
    void TearDown() override { InstalleTablesCooc(nullptr); }
};

// The sense defaults to 255, the same value the ending entry of a list read by Initialise carries.
TraitLexie T(uint16_t code, int32_t valeur = 0, uint8_t sens = 255)
{
    return TraitLexie{0, code, valeur, sens};
}

// The parameters do not follow the order of the fields: valeur2 comes last here, but sits before
// the mark in SememeLexie. A new field has to be placed in the braces below, not just added at the
// end.
SememeLexie S(int16_t classe, uint16_t trait, int32_t valeur, uint8_t sens = 255, bool marque = false,
              int32_t valeur2 = 0)
{
    return SememeLexie{classe, trait, valeur, sens, valeur2, static_cast<uint8_t>(marque ? 1 : 0)};
}

// One code kept elsewhere is enough to refuse a whole range: 2700 to 2703 has three list codes and
// is still refused because of 2703. A range whose end precedes its start holds no code and is
// accepted.
TEST_F(LexieSens, RangeCodesAskedOfTheListAlone)
{
    EXPECT_TRUE(Lexie::CodesEnListe(73, 104));
    EXPECT_TRUE(Lexie::CodesEnListe(957, 972));
    EXPECT_TRUE(Lexie::CodesEnListe(0, 254));
    EXPECT_TRUE(Lexie::CodesEnListe(2940, 2940));
    EXPECT_TRUE(Lexie::CodesEnListe(20, 10));     // empty
    EXPECT_FALSE(Lexie::CodesEnListe(250, 260));  // values 255 to 274
    EXPECT_FALSE(Lexie::CodesEnListe(274, 280));
    EXPECT_FALSE(Lexie::CodesEnListe(1450, 1460));  // semantic traits
    EXPECT_FALSE(Lexie::CodesEnListe(2000, 2010));
    EXPECT_FALSE(Lexie::CodesEnListe(2380, 2390));  // values 2389 to 2413
    EXPECT_FALSE(Lexie::CodesEnListe(2700, 2703));  // never present
    EXPECT_FALSE(Lexie::CodesEnListe(2939, 2941));
    EXPECT_FALSE(Lexie::CodesEnListe(-1, 5));
}

// Whether ATrait looks for the code in the trait list alone, as its table
// keeps the codes: not the semantic traits (1454 to 2008), the codes above
// 2702 but 2940, the values 255 to 274 and 2389 to 2413.
bool CodeEnListe(int code)
{
    if (code < 0 || code > 2940) return false;
    if (code >= 1454 && code <= 2008) return false;
    if (code > 2702 && code != 2940) return false;
    return !(code >= 255 && code <= 274) && !(code >= 2389 && code <= 2413);
}

// The range test answers, for every range of codes from -3 to 2945, as the
// test of each of its codes: no code below 0 nor past 2940, an empty range
// kept, else every code in the list.
TEST_F(LexieSens, RangeCodesAnswerAsEachCodeForEveryRange)
{
    long gardees = 0;
    long refusees = 0;
    // Both bounds take 2949 values, which makes about 8.7 million ranges. The work for each must
    // stay constant.
    for (int premier = -3; premier <= 2945; ++premier) {
        bool tous = true;
        for (int dernier = -3; dernier <= 2945; ++dernier) {
            // tous is carried from one end to the next: it starts true for each start and turns
            // false for good at the first code that is not in the list. This avoids walking the
            // range again for each pair.
            if (dernier >= premier) tous = tous && CodeEnListe(dernier);
            // The outer limits apply to empty ranges too: 20 to 10 is accepted, while -1 to -2 is
            // refused for its negative start and 2945 to 2941 for its end past 2940.
            const bool attendu = premier >= 0 && dernier <= 2940 && (dernier < premier || tous);
            const bool obtenu = Lexie::CodesEnListe(premier, dernier);
            if (obtenu != attendu) {
                ADD_FAILURE() << premier << " to " << dernier << ": " << obtenu;
                // Stops at the first wrong range, as one mistake in a boundary could otherwise
                // print a failure for very many pairs.
                return;
            }
            // The conditional gives the counter itself, not a copy, so the increment lands in one
            // of the two variables.
            ++(obtenu ? gardees : refusees);
        }
    }
    // Both answers are met many times over.
    EXPECT_GT(gardees, 1000000);
    EXPECT_GT(refusees, 1000000);
}

// The walk of the list for a range answers as ATrait asked for each code,
// with and without the list's print, on ranges across every boundary of
// the codes' keeping.
TEST_F(LexieSens, RangeWalkAnswersAsEachCodeAsked)
{
    // Holds both sides of each change of keeping, such as 254 and 255 or 2413 and 2414, with some
    // codes inside. All pairs are tried, so reversed bounds are covered as well.
    const std::vector<int> bornes = {-3,   -1,   0,    1,    72,   73,   90,   104,  105,  254,  255,
                                     260,  274,  275,  956,  957,  972,  973,  1453, 1454, 1500, 2008,
                                     2009, 2388, 2389, 2400, 2413, 2414, 2702, 2703, 2939, 2940, 2941};
    // Besides plain codes, the lists hold a repeated code, codes out of order, and codes that
    // ATrait must not report even when listed, such as 1500, 2703 and 65535.
    const std::vector<std::vector<TraitLexie>> listes = {
        {},
        {T(73)},
        {T(104)},
        {T(90), T(90)},
        {T(12), T(2940), T(2703), T(1500)},
        {T(65535), T(72), T(105), T(255), T(260), T(2389), T(2400), T(2702)},
        {T(1), T(254), T(275), T(956), T(973), T(1453), T(2009), T(2414), T(2941)},
        {T(957), T(972), T(2008), T(1454), T(274), T(2413)},
    };
    int vus = 0;
    // Form 0 has no print, form 1 has one, and form 2 adds stored values at 260 and 2400. In form
    // 2 the range 255 to 260 is present even over an empty list.
    for (int forme = 0; forme < 3; ++forme) {
        for (const auto& traits : listes) {
            LexieFixe l(traits);
            if (forme >= 1) l.DonneEmpreinte();
            if (forme == 2) l.MetsValeurs(260, 2400);
            for (int premier : bornes) {
                for (int dernier : bornes) {
                    EXPECT_EQ(l.ATraitEntre(premier, dernier), l.ATraitEntreUnParUn(premier, dernier))
                        << "form " << forme << ", " << traits.size() << " traits, " << premier << " to " << dernier;
                    vus += l.ATraitEntreUnParUn(premier, dernier) ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(vus, 100);  // the ranges found present are many, not none
    LexieFixe vide({});
    // The count is still 1 for the ending entry, so both walks must stop on the null pointer.
    vide.OteListe();
    EXPECT_FALSE(vide.ATraitEntre(73, 104));
    EXPECT_FALSE(vide.ATraitEntreUnParUn(73, 104));
}

TEST_F(LexieSens, PresenceOfPlainAndSemanticTraits)
{
    LexieFixe l({T(12), T(2940), T(2703), T(1500)}, {S(0, 1500, 7), S(583, 1500, 9)});
    // 1500 is both in the trait list and among the sememes, yet ATrait does not answer for
    // semantic traits; ATraitSemantique does.
    EXPECT_FALSE(l.ATrait(1500));
    int32_t v = -1;
    EXPECT_TRUE(l.ATraitSemantique(1500, &v));
    EXPECT_EQ(v, 7);
    // A qualified code packs class and trait as 10000 + (class - 581) * 555 + (trait - 1454), 555
    // being the number of traits from 1454 to 2008. Here 11156 leaves 1156, which is 2 * 555 + 46:
    // class 583, trait 1500.
    EXPECT_TRUE(l.ATraitSemantique(10000 + 2 * 555 + 46, &v));
    EXPECT_EQ(v, 9);
    EXPECT_FALSE(l.ATraitSemantique(10000 + 3 * 555 + 46));  // class 584
    EXPECT_FALSE(l.ATraitSemantique(14441));
    EXPECT_FALSE(l.ATraitSemantique(2009));
    EXPECT_TRUE(l.ATrait(2940));
    EXPECT_FALSE(l.ATrait(2703));
    EXPECT_TRUE(l.ATraitEntre(10, 12));
    EXPECT_FALSE(l.ATraitEntre(13, 20));
    // Reversed bounds find nothing, though 12 is in the list.
    EXPECT_FALSE(l.ATraitEntre(12, 10));

    // 14440 is still a qualified code: class 589, trait 1454.
    LexieFixe m({}, {S(589, 1454, 3)});
    EXPECT_TRUE(m.ATraitSemantique(14440));

    // A record with a reference never reports 1645.
    LexieFixe r({}, {S(0, 1645, 1)});
    EXPECT_TRUE(r.ATraitSemantique(1645));
    r.MetsReference(&m);
    EXPECT_FALSE(r.ATraitSemantique(1645));
}

TEST_F(LexieSens, ValuedTraits)
{
    // The same stored number is read differently according to its trait code. For 442 it gives a
    // bit, 2706 - 2704 = 2 and so 4; for 2683 and 500 it loses 3000, giving 5 and 42; for 2678 it
    // comes back unchanged.
    LexieFixe l({T(442, 2706), T(2682, 0), T(2683, 3005), T(2536, 2280), T(2538, 3001), T(2678, 17), T(500, 3042),
                 T(442 + 1, 3004), T(700, 0)});
    EXPECT_EQ(l.DonneValeurTrait(442), 4);
    EXPECT_EQ(l.DonneValeurTrait(2682), 2930);
    EXPECT_EQ(l.DonneValeurTrait(2683), 5);
    EXPECT_EQ(l.DonneValeurTrait(2536), 2280);
    EXPECT_EQ(l.DonneValeurTrait(2538), 2930);
    EXPECT_EQ(l.DonneValeurTrait(2678), 17);
    EXPECT_EQ(l.DonneValeurTrait(500), 42);
    EXPECT_EQ(l.DonneValeurTrait(501), 0);  // absent
    // Without the guides installed, no article.
    EXPECT_EQ(l.DonneValeurTrait(443), 0);
    // Shift outside 0 to 15: no bit.
    for (int32_t stocke : {2703, 2720, 0, 100000}) {
        LexieFixe d({T(442, stocke)});
        // The shift is the stored value less 2704: 2703 gives -1 and 2720 gives 16, one step
        // outside each limit.
        EXPECT_EQ(d.DonneValeurTrait(442), 0) << stocke;
    }
    // Weight tells presence where the value cannot: a trait stored with 0 weighs 128, an absent
    // one 0.
    EXPECT_EQ(l.DonnePoidsTrait(700), 128);  // present, value 0
    EXPECT_EQ(l.DonnePoidsTrait(701), 0);    // absent
}

TEST_F(LexieSens, GuideArticleOfARule)
{
    // Doubling the rule number lets the test recognise it in the answer: 3021 is rule 21, which
    // comes back as 42.
    struct Guides : ServicesGuides {
        int DonneIndexGuidePourRegle(int regle) override { return regle * 2; }
        bool AArticlePourRegle(int regle) override { return regle % 2 == 0; }
    } guides;
    InstalleServicesGuides(&guides);
    LexieFixe l({T(443, 3021)});
    // guides lives on this test's stack, so it has to be uninstalled before the function returns.
    EXPECT_EQ(l.DonneValeurTrait(443), 42);
    InstalleServicesGuides(nullptr);
}

TEST_F(LexieSens, StoredValues)
{
    LexieFixe l({});
    // Storing 0 leaves the code absent and does not raise mark 0; storing 5 does both.
    l.MetsValeur255(260, 0);
    EXPECT_FALSE(l.ATrait(260));
    EXPECT_EQ(l.DonneMarque(0), 0);
    l.MetsValeur255(260, 5);
    EXPECT_TRUE(l.ATrait(260));
    EXPECT_EQ(l.DonneValeur255(260), 5);
    EXPECT_EQ(l.DonneMarque(0), 1);
}

TEST_F(LexieSens, SensesOfFlaggedSememesAndFunctions)
{
    LexieFixe l({T(705, 0, 4), T(12, 0, 9), T(956, 0, 6)},
                {S(0, 1500, 0, 1, true), S(0, 1501, 0, 3, true), S(0, 1502, 0, 8, false), S(0, 1503, 0, 2, true)});
    std::vector<uint8_t> v{99};
    l.DonneSensMarques(v);
    // The vector is emptied first, so 99 is gone, and the senses come out from the last sememe to
    // the first. Sense 8 is left out because its sememe is not flagged.
    EXPECT_EQ(v, (std::vector<uint8_t>{2, 3, 1}));
    l.DonneSensFonctions(v);
    // The same backward order over the trait list: 956 gives 6, then 705 gives 4. Trait 12
    // contributes no sense.
    EXPECT_EQ(v, (std::vector<uint8_t>{6, 4}));
    l.DonneSens(v);
    // DonneSens chooses by category: 45 gives the flagged sememes, 51 the function traits.
    EXPECT_EQ(v, (std::vector<uint8_t>{2, 3, 1}));
    l.MetsCategorie(51);
    l.DonneSens(v);
    EXPECT_EQ(v, (std::vector<uint8_t>{6, 4}));
    l.MetsCategorie(68);
    v = {1};
    l.DonneSens(v);
    EXPECT_EQ(v, (std::vector<uint8_t>{1}));  // other categories: untouched
    LexieFixe vide({});
    vide.DonneSensMarques(v);
    // Unlike DonneSens on an unhandled category, DonneSensMarques empties the vector even when the
    // record has no sememes.
    EXPECT_TRUE(v.empty());
}

TEST_F(LexieSens, IteratorsWalkTheArrays)
{
    const TraitLexie traits[] = {T(12), T(3000), T(705), T(0), T(40)};
    IterTraits it(traits);
    uint16_t premier = 0;
    uint16_t code = 0;
    const TraitLexie* entree = nullptr;
    std::vector<uint16_t> vus;
    while (it.Suivant(premier, code, &entree)) vus.push_back(code);
    // 3000 is stepped over, and the walk ends at code 0, so the 40 behind it is not reached.
    EXPECT_EQ(vus, (std::vector<uint16_t>{12, 705}));
    // The call that met the end left the pointer on the last entry reported.
    EXPECT_EQ(entree, &traits[2]);
    EXPECT_FALSE(it.Suivant(premier, code));
    IterTraits nul(nullptr);
    EXPECT_FALSE(nul.Suivant(premier, code));

    const SememeLexie sememes[] = {S(0, 1500, 0), S(0, 12, 0), S(0, 0, 0)};
    IterSememes is(sememes);
    int16_t classe = 0;
    uint16_t trait = 0;
    EXPECT_TRUE(is.Suivant(classe, trait));
    EXPECT_EQ(trait, 1500);
    // A false answer does not always mean the end: here the outputs have been written with the
    // trait that was met. A caller that needs the difference must look at them.
    EXPECT_FALSE(is.Suivant(classe, trait));  // reported, not semantic
    EXPECT_EQ(trait, 12);
    trait = 77;
    EXPECT_FALSE(is.Suivant(classe, trait));  // the end: nothing reported
    EXPECT_EQ(trait, 77);
}

TEST_F(LexieSens, RelatedLexemesAndGlossesGoThroughTheArticles)
{
    // Each answer spells out the arguments received, so the strings compared below show which
    // entry was chosen and which of its values was passed.
    struct Articles : ServicesArticles {
        void CollecteLexiesLiees(uint32_t decalage, std::set<uint16_t>& e) override
        {
            e.insert(static_cast<uint16_t>(decalage));
        }
        std::string DonneGloseSememe(int classe, int trait, int32_t v2, int32_t v, int a, int b) override
        {
            return "S" + std::to_string(classe) + "/" + std::to_string(trait) + "/" + std::to_string(v2) + "/" +
                   std::to_string(v) + "/" + std::to_string(a + b);
        }
        std::string DonneGloseFonction(int code, int32_t v, int, int) override
        {
            return "F" + std::to_string(code) + "/" + std::to_string(v);
        }
        std::string DonneGloseTexte(const Lexie&, int32_t t, int32_t v, int, int) override
        {
            return "T" + std::to_string(t) + "/" + std::to_string(v);
        }
    } articles;
    LexieFixe l({T(705, 31, 2), T(706, 32, 3)}, {S(0, 1500, 11, 2), S(600, 1501, 12, 2, false, 13), S(0, 1502, 14, 3)});
    std::set<uint16_t> e;
    l.AjouteLexiesLiees(2, e);
    EXPECT_TRUE(e.empty());  // nothing installed
    EXPECT_EQ(Lexie::DonneGlose(l, 2, 0, 0), "");

    InstalleServicesArticles(&articles);
    l.AjouteLexiesLiees(2, e);
    // The first sememe, of class 0, gives its value 11; the one of class 600 gives its second
    // value 13, not 12. The trait 705 also has sense 2, but its 31 is not collected here.
    EXPECT_EQ(e, (std::set<uint16_t>{11, 13}));
    e.clear();
    l.AjouteLexiesSecondes(2, e);
    EXPECT_EQ(e, (std::set<uint16_t>{13}));
    e.clear();
    l.AjouteLexiesFonctions(3, e);
    EXPECT_EQ(e, (std::set<uint16_t>{32}));
    // Two sememes have sense 2 and the first in the array is used. The fields are class, trait,
    // second value, value and the sum 1 + 2.
    EXPECT_EQ(Lexie::DonneGlose(l, 2, 1, 2), "S0/1500/0/11/3");
    EXPECT_EQ(Lexie::DonneGlose(l, 9, 1, 2), "");
    l.MetsCategorie(51);
    // Category 51 looks for the sense among the function traits, so the sememe of sense 3 is
    // ignored.
    EXPECT_EQ(Lexie::DonneGlose(l, 3, 0, 0), "F706/32");
    l.MetsCategorie(151);
    EXPECT_EQ(Lexie::DonneGlose(l, 3, 0, 0), "T14/0");
    l.MetsCategorie(1);
    EXPECT_EQ(Lexie::DonneGlose(l, 2, 0, 0), "");
    InstalleServicesArticles(nullptr);
}

// Points the lexicon's folder at a temporary one for the life of the object
// and forgets the loaded sense-degree table on both ends. The folder is then
// removed (not asked first: asking would fix the installed data folder of the
// process for later tests).
class DossierDegres {
public:
    DossierDegres() : monDossier(essai_lexique::DossierTemporaire())
    {
        MetsDossierLexique(monDossier);
        // The folder is set first, so the next query loads the table from it rather than from a
        // table already in memory.
        LibereTableDegresSens();
    }
    ~DossierDegres()
    {
        // The file has to go first, as rmdir refuses a folder that is not empty. When the test
        // wrote no file, this call simply fails and its result is ignored.
        std::remove(Chemin().c_str());
        ::rmdir(monDossier.c_str());
        MetsDossierLexique("");
        LibereTableDegresSens();
    }
    std::string Chemin() const { return monDossier + "/Zaduzodu.01.psi"; }

private:
    std::string monDossier;
};

TEST_F(LexieSens, SenseDegreesFromTheTableFile)
{
    DossierDegres dossier;
    {
        // The enclosing block ends the life of the file object before the first query below reads
        // the table.
        TableAssociations table(113, 0.8f);
        Associations a;
        a.Mets(0, 3);
        a.Mets(1, 255);
        a.Mets(2, 1);
        table.Mets(77, a);
        bdx::Fichier f(UniChemin(dossier.Chemin().c_str()), 1);
        table.Ecris(f);
    }
    LexieFixe l({}, {S(0, 1500, 0, 0, true), S(0, 1501, 0, 2, true), S(0, 1502, 0, 1, false)});
    l.MetsNoLexie(77);
    EXPECT_TRUE(l.ASensRepertorie(0));
    // Sense 1 is stored with degree 255, which counts as not listed.
    EXPECT_FALSE(l.ASensRepertorie(1));
    EXPECT_EQ(l.DonneDegreSens(0), 3);
    EXPECT_EQ(l.DonneDegreSens(2), 1);
    // A sense missing from a known lexeme gives 255, whereas a lexeme missing from the table gives
    // 0, as the last lines show for 78.
    EXPECT_EQ(l.DonneDegreSens(9), 255);
    // With listed senses, a flagged sememe counts only with a degree above 1.
    l.MetsSensRepertorie(true);
    EXPECT_TRUE(l.ATraitSemantique(1500));
    // Its sense 2 has degree 1. The sememe of 1500 passes with degree 3, and all three pass again
    // once the indicator is cleared.
    EXPECT_FALSE(l.ATraitSemantique(1501));
    EXPECT_TRUE(l.ATraitSemantique(1502));  // not flagged
    l.MetsSensRepertorie(false);
    EXPECT_TRUE(l.ATraitSemantique(1501));
    l.MetsNoLexie(78);
    EXPECT_FALSE(l.ASensRepertorie(0));
    EXPECT_EQ(l.DonneDegreSens(0), 0);
}

TEST_F(LexieSens, NoTableFileMeansNoDegree)
{
    DossierDegres dossier;
    // The folder object above must exist first, otherwise this could answer from a table loaded
    // earlier.
    EXPECT_EQ(DonneTableDegresSens(), nullptr);
    LexieFixe l({});
    l.MetsNoLexie(77);
    for (int sens : {0, 1, 254}) {
        EXPECT_FALSE(l.ASensRepertorie(sens));
        EXPECT_EQ(l.DonneDegreSens(sens), 0);
    }
}

}  // namespace

namespace {

TEST_F(LexieSens, WeightsAndGroupsFromConditionLists)
{
    EcrivainTablesCooc e;
    const uint32_t faible = e.ListeSorte5({{2312, 60}});
    const uint32_t fort = e.ListeSorte5({{1388, 0}, {2245, 0}, {2312, 200}});
    const uint32_t cible = e.ListeSorte5({{2340, 0}});
    // A condition may point to another list, so cible has to be written before the list that holds
    // its position.
    const uint32_t groupe = e.ListeSorte5({{2373, cible}});
    InstalleTablesCooc(e.Tables());

    EXPECT_EQ(Lexie::PremierCodeCondition(cible), 2340);
    EXPECT_EQ(Lexie::PremierCodeCondition(0), 0);
    EXPECT_EQ(Lexie::ChercheCodeCondition(fort, 2903), 1388u);
    EXPECT_EQ(Lexie::ChercheCodeCondition(fort, 2311), 2245u);
    EXPECT_EQ(Lexie::ChercheCodeCondition(fort, 2312), 200u);
    // The value found under 2373 is itself a list, and the answer is that list's first code, 2340.
    EXPECT_EQ(Lexie::ChercheCodeCondition(groupe, 2373), 2340u);
    // A missing 2312 counts as 128, a missing code of the other groups as 0.
    EXPECT_EQ(Lexie::ChercheCodeCondition(cible, 2312), 128u);
    EXPECT_EQ(Lexie::ChercheCodeCondition(cible, 2903), 0u);

    // A sememe whose condition weight is 64 or less does not count.
    LexieFixe l({T(2481, static_cast<int32_t>(groupe)), T(2482, static_cast<int32_t>(fort)),
                 T(2488, static_cast<int32_t>(faible)), T(900, 2706), T(1069, 5), T(1190, 2705)},
                {S(0, 1500, static_cast<int32_t>(faible)), S(0, 1501, static_cast<int32_t>(fort)),
                 S(585, 1502, 0, 255, false, static_cast<int32_t>(fort))});
    EXPECT_FALSE(l.ATraitSemantique(1500));
    EXPECT_TRUE(l.ATraitSemantique(1501));
    // Class 585 takes its condition from the second value; the first is 0 here. The code is (585 -
    // 581) * 555 + (1502 - 1454) above 10000.
    EXPECT_TRUE(l.ATraitSemantique(10000 + 4 * 555 + 48));
    EXPECT_EQ(l.DonneCodeConditionSemantique(1501, 2903), 1388u);
    // The list does hold 2312 with 200, but this query does not report that group.
    EXPECT_EQ(l.DonneCodeConditionSemantique(1501, 2312), 0u);  // other groups: 0
    EXPECT_EQ(l.DonneCodeConditionSemantique(1500, 2903), 0u);

    EXPECT_EQ(l.DonneValeurTrait(2481), 0);  // first code 2373: outside 2334 to 2352
    LexieFixe m({T(2481, static_cast<int32_t>(cible))});
    EXPECT_EQ(m.DonneValeurTrait(2481), 2340);
    EXPECT_EQ(l.DonnePoidsTrait(2482), 200);
    EXPECT_EQ(l.DonnePoidsTrait(2488), 60);
    // Without a condition list the weight comes from the default table, at the stored value less
    // 2704: 2706 gives index 2.
    EXPECT_EQ(l.DonnePoidsTrait(900), kPoidsCoocParDefaut[2]);
    // The 5 stored for 1069 is not used; 1190 holds 2705, hence index 1.
    EXPECT_EQ(l.DonnePoidsTrait(1069), kPoidsCoocParDefaut[1]);  // through 1190
}

}  // namespace
