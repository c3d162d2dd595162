// Word queries: traits and semantic traits, known lexemes, categories, fixed
// code combinations, letters of the forms and state-word comparisons.

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableCategoriesGenrees.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// Checks what a word reading answers about its traits, category, letters and state, and what it
// finds through an analyser. Readings are made in a heap and refer to their fixture lexeme, so a
// lexeme changed after the reading was made changes the answers too. One fixture installs the
// program-wide tables that the trait and lexeme queries use; the other gives its lexemes trait
// texts and an analyser that answers from maps filled by the test. Those tables and services
// outlive a test object, so whatever is installed must be withdrawn before the next test. Many
// cases depend on order: a state is set, frozen as the initial one, then changed and compared.
class MotRequetes : public ::testing::Test {
protected:
    // The tables are reached through a free function and not through the reading, so they must be
    // in place before the first query.
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT ends a test early, so neither the tables nor the
        // lexeme numbers loaded by KnownLexemes leak into the next test.
        InstalleTablesCooc(nullptr);
        OublieTableLexiesConnues();
    }

    Tas tas{65536, 65536};
};

TEST_F(MotRequetes, TraitRanges)
{
    // Code 1700 is put both among the traits and among the sememes, and 2941 among the traits, to
    // show that the code's range decides the answer and not just its presence in a list.
    LexieEssaiMot lexie(&tas, 45, {T(12), T(2940), T(2941), T(1700), T(300)}, {S(0, 1700)});
    Mot* mot = NouveauMot(tas, lexie);
    EXPECT_FALSE(mot->ATrait(1700));
    EXPECT_TRUE(mot->ATraitSemantique(1700));
    EXPECT_TRUE(mot->ATrait(2940));
    // 2941 is in the list like 2940, yet it is refused: 2940 is the last code that ATrait answers
    // for.
    EXPECT_FALSE(mot->ATrait(2941));
    EXPECT_TRUE(mot->ATrait(12));
    // Both bounds belong to the range: 12 is found by 10 to 12, and nothing is left for 13 to 20.
    EXPECT_TRUE(mot->AUnTraitEntre(10, 12));
    EXPECT_FALSE(mot->AUnTraitEntre(13, 20));
    // Traits 255 to 274 are present when their value is stored.
    EXPECT_FALSE(mot->ATrait(260));
    // The value is stored on the lexeme after the reading was made, and the reading sees it at
    // once.
    lexie.MetsValeurEntierA(260, 4);
    EXPECT_TRUE(mot->ATrait(260));
    EXPECT_EQ(mot->DonneValeurTraitEntierA(260), 4);
    // Trait 300 is present but lies outside 255 to 274, so it has no stored value and answers 0.
    EXPECT_EQ(mot->DonneValeurTraitEntierA(300), 0);
}

TEST_F(MotRequetes, SemanticTraits)
{
    LexieEssaiMot lexie(&tas, 68, {}, {S(583, 1464), S(0, 1645), S(0, 1500)});
    Mot* mot = NouveauMot(tas, lexie);
    // The two codes are 11120 and 11675. Codes above 10000 ask for a pair of values: the sememe
    // entry (583, 1464) satisfies the first and not the second.
    EXPECT_TRUE(mot->ATraitSemantique(10000 + 555 * 2 + 10));
    EXPECT_FALSE(mot->ATraitSemantique(10000 + 555 * 3 + 10));
    // 1464 is stored under 583, so the plain code does not find it; 1645 and 1500 are stored under
    // 0 and answer to their plain codes.
    EXPECT_FALSE(mot->ATraitSemantique(1464));
    EXPECT_TRUE(mot->ATraitSemantique(1645));
    EXPECT_TRUE(mot->ATraitSemantique(1500));
    // Indicators 33 to 36 hide nine traits, not the others.
    mot->MetsIndicateurs(uint64_t{1} << 34, true);
    EXPECT_FALSE(mot->ATraitSemantique(1645));
    EXPECT_TRUE(mot->ATraitSemantique(1500));
    mot->MetsIndicateurs(uint64_t{1} << 34, false);
    EXPECT_TRUE(mot->ATraitSemantique(1645));
    // 1641 or trait 321, without 1668.
    EXPECT_FALSE(mot->ASemantique1641Ou321Sans1668());
    LexieEssaiMot gentile(&tas, 45, {T(321)}, {});
    EXPECT_TRUE(NouveauMot(tas, gentile)->ASemantique1641Ou321Sans1668());
    // Trait 321 is enough by itself, but sememe 1668 overrides it.
    LexieEssaiMot exclu(&tas, 45, {T(321)}, {S(0, 1668)});
    EXPECT_FALSE(NouveauMot(tas, exclu)->ASemantique1641Ou321Sans1668());
}

// A reading answers its trait and semantic queries as its lexeme does when
// it answers them without the lexeme's call: a lexeme whose list came with
// its print (every code, the values 255 to 274 included), and one without
// sememes.
TEST_F(MotRequetes, ShortAnswersAgreeWithTheLexeme)
{
    class LexieImprimee : public LexieEssaiMot {
    public:
        explicit LexieImprimee(Tas* tas) : LexieEssaiMot(tas, 45, {T(12), T(58), T(300), T(1280), T(2940)})
        {
            MetsTraits(mesT.data(), static_cast<int32_t>(mesT.size()));
            // The pointer and the count are cleared together, so that the lexeme has no sememes at
            // all rather than a null list with a length.
            mesSememes = nullptr;
            monNbSememes = 0;
        }
    };
    LexieImprimee lexie(&tas);
    lexie.MetsValeurEntierA(260, 4);
    Mot* mot = NouveauMot(tas, lexie);
    int presents = 0;
    // The sweep runs past 2940, the last listed trait, so the two ways of answering are also
    // compared on codes that are absent or out of range.
    for (int code = 0; code <= 3000; ++code) {
        const bool attendu = lexie.ATrait(code);
        EXPECT_EQ(mot->ATrait(static_cast<uint16_t>(code)), attendu) << code;
        presents += attendu ? 1 : 0;
    }
    // Five listed traits plus the stored value of 260 make six. Without this count the loop would
    // also pass if both sides answered false to everything.
    EXPECT_EQ(presents, 6);
    for (int code : {1464, 1500, 1645, 10000 + 555 * 2 + 10}) {
        EXPECT_FALSE(lexie.ATraitSemantique(code)) << code;
        EXPECT_FALSE(mot->ATraitSemantique(static_cast<uint16_t>(code))) << code;
    }
}

TEST_F(MotRequetes, KnownLexemes)
{
    // The table is indexed by the known-lexeme code and holds the lexeme's number: EstLexie(185)
    // compares the reading's number with 42. An entry left at 0 is unassigned.
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    numeros[185] = 42;
    numeros[249] = 50;
    numeros[1250] = 60;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));

    LexieEssaiMot etre(&tas, 151, {}, {}, 42);
    Mot* mot = NouveauMot(tas, etre);
    EXPECT_TRUE(mot->EstLexie(185));
    EXPECT_FALSE(mot->EstLexie(186));
    EXPECT_FALSE(mot->EstLexie(0));
    // Codes outside the table never match.
    EXPECT_FALSE(mot->EstLexie(1251));
    EXPECT_FALSE(mot->EstLexie(65535));
    EXPECT_TRUE(mot->ANoLexie(42));

    LexieEssaiMot zero(&tas, 45, {}, {}, 0);
    // Code 0 matches a lexeme numbered 0, but code 1 does not, although its entry holds 0 as well:
    // an unassigned entry must not match each word that has no number.
    EXPECT_TRUE(NouveauMot(tas, zero)->EstLexie(0));
    EXPECT_FALSE(NouveauMot(tas, zero)->EstLexie(1));  // unassigned
    LexieEssaiMot sansNumero(&tas, 45, {}, {}, -1);
    EXPECT_FALSE(NouveauMot(tas, sansNumero)->EstLexie(2));

    LexieEssaiMot liste(&tas, 45, {}, {}, 50);
    // Number 50 is stored under 249 alone, so one match among the three codes is enough.
    EXPECT_TRUE(NouveauMot(tas, liste)->EstLexie249_882_250());
    LexieEssaiMot dernier(&tas, 45, {}, {}, 60);
    EXPECT_TRUE(NouveauMot(tas, dernier)->EstLexie(1250));

    // The same lexeme, or the same entry.
    Mot* autre = NouveauMot(tas, etre);
    // Two separate readings of one lexeme compare as the same; numbers 42 and 50 do not.
    EXPECT_TRUE(mot->EstMemeLexieQue(autre, 0));
    EXPECT_FALSE(mot->EstMemeLexieQue(NouveauMot(tas, liste), 0));
}

TEST_F(MotRequetes, Categories)
{
    // Some categories are shown under another one, 46 as 45 and 38 as 35, while the rest are shown
    // as they are.
    const struct {
        uint16_t lexique;
        uint16_t affichage;
    } cas[] = {{46, 45}, {38, 35}, {45, 45}, {151, 151}};
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, c.lexique);
        EXPECT_EQ(NouveauMot(tas, lexie)->DonneCategorieAffichage(), c.affichage) << c.lexique;
    }
    LexieEssaiMot gentile(&tas, 67);
    Mot* mot = NouveauMot(tas, gentile);
    mot->MetsCategorie(45);
    EXPECT_EQ(mot->DonneCategorieAffichage(), 45);
    // The new category belongs to the reading alone; the lexeme, which other readings may share,
    // keeps 67.
    EXPECT_EQ(mot->DonneCategorieLexie(), 67);

    // Changing the category keeps only bit 1 of the state properties.
    mot->MetsProprieteEtat(0xFF);
    // Only the low 16 bits of the argument are kept: 0x10000 + 151 gives category 151. The state
    // went in as 0xFF and comes out as 2, the value of bit 1.
    mot->MetsCategorie16(0x10000 + 151);
    EXPECT_EQ(mot->DonneCategorie(), 151);
    EXPECT_EQ(mot->DonneProprietesEtat(), 2u);
    EXPECT_TRUE(mot->EstFormeVerbale());
    EXPECT_TRUE(mot->EstVerbe());

    for (uint16_t c : {2, 3}) {
        LexieEssaiMot affixe(&tas, c);
        EXPECT_TRUE(NouveauMot(tas, affixe)->EstAffixe());
    }
    LexieEssaiMot pronom(&tas, 148);
    EXPECT_TRUE(NouveauMot(tas, pronom)->EstCategorie108Ou146A150());

    // The gender label table.
    EXPECT_EQ(TableCategoriesGenrees[45], 1);
    EXPECT_EQ(TableCategoriesGenrees[54], 0);
    EXPECT_EQ(TableCategoriesGenrees[184], 0);
    EXPECT_EQ(TableCategoriesGenrees[185], 1);
    EXPECT_EQ(TableCategoriesGenrees[208], 1);
    // The result comes back through the pointer, and the second call writes over the first: 2241
    // for category 148, then 2242 for category 16.
    uint16_t genre = 0;
    NouveauMot(tas, pronom)->DonneEtiquetteEtGenre(&genre);
    EXPECT_EQ(genre, 2241);
    LexieEssaiMot adverbe(&tas, 16);
    NouveauMot(tas, adverbe)->DonneEtiquetteEtGenre(&genre);
    EXPECT_EQ(genre, 2242);
}

TEST_F(MotRequetes, NominalAndVerbalWithTraits)
{
    // Traits 56 and 58 take the ordinary nominal status away from a category 45 word, and trait
    // 1280 does the same to a verbal form of category 205.
    const struct {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool nominal;
        bool verbeSans1280;
    } cas[] = {
        {45, {}, true, false},       {150, {}, true, false},         {44, {}, false, false},
        {45, {T(58)}, false, false}, {45, {T(56)}, false, false},    {45, {T(346)}, true, false},
        {151, {}, false, true},      {205, {T(1280)}, false, false},
    };
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, c.categorie, c.traits);
        // The three-letter text matters for the row with trait 346, which counts as ordinary only
        // when the lexeme's text is longer than one letter.
        lexie.MetsForme("mot", 3);
        Mot* mot = NouveauMot(tas, lexie);
        EXPECT_EQ(mot->EstNominalOrdinaire(), c.nominal) << c.categorie;
        EXPECT_EQ(mot->EstVerbeSansTrait1280(), c.verbeSans1280) << c.categorie;
    }
    // Trait 346 with a one-letter text is not an ordinary nominal.
    LexieEssaiMot lettre(&tas, 45, {T(346)});
    lettre.MetsForme("a", 1);
    Mot* mot = NouveauMot(tas, lettre);
    EXPECT_FALSE(mot->EstNominalOrdinaire());
    EXPECT_TRUE(mot->EstLettreSeule());
}

TEST_F(MotRequetes, PrefixExponent)
{
    const struct {
        const char* forme;
        bool trait;
        uint8_t exposant;
    } cas[] = {{"km", true, 1}, {"Gs", true, 3}, {"ms", true, 0}, {"Mo", true, 2}, {"Yo", true, 8}, {"km", false, 0}};
    for (const auto& c : cas) {
        // Both arms name the vector type because a braced list cannot be an operand of the
        // conditional operator.
        LexieEssaiMot lexie(&tas, 45, c.trait ? std::vector<TraitLexie>{T(1198)} : std::vector<TraitLexie>{});
        EXPECT_EQ(NouveauMot(tas, lexie, c.forme)->DonneExposantPrefixe(), c.exposant) << c.forme;
    }
}

TEST_F(MotRequetes, LettersOfTheForms)
{
    LexieEssaiMot lexie(&tas, 45);
    // The simple-vowel answer leaves out accented letters: "àla" and "école" start with a vowel
    // but not with a simple one, though they still count as starting with a and e. An initial y
    // counts as a vowel, and "œuvre" starts with a simple vowel without starting with e.
    const struct {
        std::string forme;
        bool voyelle, voyelleSimple, a, e, finitVoyelle, finitE, majuscule, minuscule;
    } cas[] = {
        {"arbre", true, true, true, false, true, true, false, true},
        {"àla"_mr, true, false, true, false, true, false, false, true},
        {"école"_mr, true, false, false, true, true, true, false, true},
        {"yeux", true, true, false, false, false, false, false, true},
        {"Chat", false, false, false, false, false, false, true, false},
        {"œuvre"_mr, true, true, false, false, true, true, false, true},
        {"cri", false, false, false, false, true, false, false, true},
    };
    for (const auto& c : cas) {
        Mot* mot = NouveauMot(tas, lexie, c.forme.c_str());
        EXPECT_EQ(mot->CommenceParVoyelle(nullptr), c.voyelle) << c.forme;
        EXPECT_EQ(mot->CommenceParVoyelleSimple(), c.voyelleSimple) << c.forme;
        EXPECT_EQ(mot->CommenceParA(), c.a) << c.forme;
        EXPECT_EQ(mot->CommenceParE(), c.e) << c.forme;
        EXPECT_EQ(mot->FinitParVoyelle(), c.finitVoyelle) << c.forme;
        EXPECT_EQ(mot->FinitParE(), c.finitE) << c.forme;
        EXPECT_EQ(mot->FormeCouranteCommenceParMajuscule(), c.majuscule) << c.forme;
        EXPECT_EQ(mot->FormeCouranteCommenceParMinuscule(), c.minuscule) << c.forme;
        // Taking the first and last byte works as a letter test because the accented rows are
        // converted to Mac Roman, where a letter is one byte. In UTF-8 the first byte of "école"
        // would be half a letter.
        EXPECT_EQ(mot->CommencePar(c.forme[0]), true) << c.forme;
        EXPECT_EQ(mot->FinitPar(c.forme.back()), true) << c.forme;
    }
    // "y" ends no simple vowel.
    EXPECT_FALSE(NouveauMot(tas, lexie, "pays")->FinitParVoyelleSimple());
    EXPECT_TRUE(NouveauMot(tas, lexie, "cru")->FinitParVoyelleSimple());

    // An apostrophe, a hyphen, a slash and a blank are each enough to make a form count as having
    // a separator.
    const struct {
        const char* forme;
        bool separateur;
    } separateurs[] = {{"aujourd'hui", true}, {"porte-clef", true}, {"a/b", true}, {"chat", false}, {"pomme de", true}};
    for (const auto& s : separateurs)
        EXPECT_EQ(NouveauMot(tas, lexie, s.forme)->FormeCouranteContientSeparateur(), s.separateur) << s.forme;
}

TEST_F(MotRequetes, LettersThenDigits)
{
    // Letters must come first and digits last, with a hyphen allowed between them as in "a-12".
    // "123" has no letter, and "B2B" goes back to a letter after its digit.
    const struct {
        const char* texte;
        bool attendu;
    } cas[] = {{"A380", true}, {"380A", false}, {"abc", false}, {"a-12", true},
               {"123", false}, {"B2B", false},  {"", false}};
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, 71);
        // The text is set on the lexeme because the query reads the lexeme's form; the reading
        // gets no form of its own here.
        lexie.MetsForme(c.texte, static_cast<int>(std::strlen(c.texte)));
        EXPECT_EQ(NouveauMot(tas, lexie)->FormeLexieEstLettresPuisChiffres(), c.attendu) << c.texte;
    }
}

TEST_F(MotRequetes, ElisionAndEpithets)
{
    // An initial h elides unless trait 1229 forbids it, so "homme" passes and "hache" does not. A
    // vowel is not always enough either: trait 1230 stops "onze", and categories 84 and 70 stop
    // "arbre".
    const struct {
        const char* forme;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool permet;
    } cas[] = {
        {"arbre", 45, {}, true},         {"homme", 45, {}, true},  {"chat", 45, {}, false},
        {"onze", 45, {T(1230)}, false},  {"arbre", 84, {}, false}, {"arbre", 70, {}, false},
        {"hache", 45, {T(1229)}, false},
    };
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, c.categorie, c.traits);
        Mot* mot = NouveauMot(tas, lexie, c.forme);
        EXPECT_EQ(mot->PermetElision(), c.permet) << c.forme;
    }
    LexieEssaiMot simple(&tas, 51);
    EXPECT_TRUE(NouveauMot(tas, simple)->PeutEtreAdjectifEpithete(true));
    // Trait 1390 refuses the epithet only when the flag is true. Traits 1396 and 110 refuse it
    // even with the flag false, and trait 1394 lifts the refusal of 1396.
    LexieEssaiMot strict(&tas, 51, {T(1390)});
    EXPECT_FALSE(NouveauMot(tas, strict)->PeutEtreAdjectifEpithete(true));
    EXPECT_TRUE(NouveauMot(tas, strict)->PeutEtreAdjectifEpithete(false));
    LexieEssaiMot restreint(&tas, 51, {T(1396)});
    EXPECT_FALSE(NouveauMot(tas, restreint)->PeutEtreAdjectifEpithete(false));
    LexieEssaiMot permis(&tas, 51, {T(1396), T(1394)});
    EXPECT_TRUE(NouveauMot(tas, permis)->PeutEtreAdjectifEpithete(false));
    LexieEssaiMot exclu(&tas, 51, {T(110)});
    EXPECT_FALSE(NouveauMot(tas, exclu)->PeutEtreAdjectifEpithete(false));

    EXPECT_TRUE(NouveauMot(tas, simple)->PeutEtrePrecede(true));
    LexieEssaiMot jamais(&tas, 51, {T(61)});
    EXPECT_FALSE(NouveauMot(tas, jamais)->PeutEtrePrecede(false));
}

TEST_F(MotRequetes, AssociatedWordAndVariant)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie);
    // A word with no associated word answers false instead of failing.
    EXPECT_FALSE(mot->MotAssocieATrait105A112Ou58());
    LexieEssaiMot marque(&tas, 45, {T(58)});
    mot->MetsMotAssocie(NouveauMot(tas, marque));
    EXPECT_TRUE(mot->MotAssocieATrait105A112Ou58());
    // Trait 58 counts only for the wider of the two queries, so the same associated word gives
    // true above and false here.
    EXPECT_FALSE(mot->MotAssocieATrait105A112());

    // Variant 64 asked: forced, or computed from the traits and the state.
    LexieEssaiMot variable(&tas, 45, {T(2678), T(1357)});
    Mot* v = NouveauMot(tas, variable);
    // With these two traits the current number decides: 2 refuses the variant, 1 allows it, and
    // the true argument forces it whatever the number.
    v->MetsNombreCourant(2);
    EXPECT_FALSE(v->CalculeVariante64(false));
    EXPECT_FALSE(v->AVariante64());
    EXPECT_TRUE(v->CalculeVariante64(true));
    v->MetsNombreCourant(1);
    EXPECT_TRUE(v->CalculeVariante64(false));
    LexieEssaiMot adverbe(&tas, 16, {T(2678), T(1357)});
    // The same traits on category 16 give false, while a category 45 word without them gives true.
    EXPECT_FALSE(NouveauMot(tas, adverbe)->CalculeVariante64(false));
    EXPECT_TRUE(NouveauMot(tas, lexie)->CalculeVariante64(false));

    // The variant asked for, from the current and the initial state.
    Mot* d = NouveauMot(tas, lexie);
    // Fige records the present state as the initial one. A variant counts as asked for when the
    // current state departs from that record, hence 0 just after it.
    d->Fige();
    EXPECT_EQ(d->DonneVarianteDemandee(), 0);
    d->ChoisisVariante64();
    EXPECT_EQ(d->DonneVarianteDemandee(), 64);
    // The initial mark is cleared and the current one set, which makes a difference for 4096. That
    // difference is answered even though variant 64 was chosen just before.
    d->MetsVariante4096Initiale(false);
    d->MetsVariante4096(true);
    EXPECT_EQ(d->DonneVarianteDemandee(), 4096);
}

TEST_F(MotRequetes, StateComparisons)
{
    LexieEssaiMot lexie(&tas, 151);
    Mot* mot = NouveauMot(tas, lexie);
    // The persons must be set before Fige, because the later checks rely on the initial state
    // holding 4.
    mot->MetsPersonnesCourantes(4);
    mot->Fige();
    EXPECT_FALSE(mot->TesteChangementA());
    // The first test wants bit 2 changed and the persons unchanged: it holds here and fails once
    // the persons become 2.
    mot->MetsEtatBit2(true);
    EXPECT_TRUE(mot->TesteChangementA());
    mot->MetsPersonnesCourantes(2);
    EXPECT_FALSE(mot->TesteChangementA());
    EXPECT_FALSE(mot->TesteChangementB());  // bit 2 differs
    // The second test wants the opposite: bit 2 as it was at first, and persons that moved from 4
    // to 2. Changing the modes as well makes it fail.
    mot->MetsEtatBit2(false);
    EXPECT_TRUE(mot->TesteChangementB());  // initial persons have 4
    mot->MetsModesCourants(8);
    EXPECT_FALSE(mot->TesteChangementB());
}

}  // namespace

namespace {

// A record with a lemma, trait texts and a case.
class LexieTextes : public LexieEssaiMot {
public:
    LexieTextes(Tas* tas, uint16_t categorie, const char* lemme, std::vector<TraitLexie> traits = {},
                int32_t noLexie = 7)
        : LexieEssaiMot(tas, categorie, std::move(traits), {}, noLexie), monLemme(lemme)
    {
        // The base's form pointer leads into this object's own string, so moving or copying the
        // object would leave it pointing at the old one.
        maForme = monLemme.data();
        maLongueurForme = static_cast<int>(monLemme.size());
    }
    int DonneTexteTraitNiveaux(int code, int, char* dest, int capacite, bool* marque) override
    {
        // The mark is optional: a caller that does not want it passes null.
        if (marque != nullptr) *marque = false;
        const auto it = textes.find(code);
        // The size must be strictly below the capacity to leave room for the final zero: "confer"
        // has 6 bytes and needs a capacity of 7. A missing text and one that does not fit both
        // answer 0 and leave the buffer untouched.
        if (it == textes.end() || static_cast<int>(it->second.size()) >= capacite) return 0;
        std::memcpy(dest, it->second.c_str(), it->second.size() + 1);
        return static_cast<int>(it->second.size());
    }
    std::string monLemme;
    std::map<int, std::string> textes;
};

// An analyser whose lookup by category answers from a table of forms.
class AnalexFormes : public AnalexEssaiMot {
public:
    // Criterion 5 looks in the table by category and criterion 1 in the table by lexeme number,
    // where the third argument carries that number. With another criterion the answer is null even
    // if the key exists.
    Mot* DonneMot(const char* forme, int longueur, int32_t categorie, int critere) override
    {
        // The length is used instead of a final zero, so a caller may pass a piece of a longer
        // text.
        const std::string f(forme, static_cast<size_t>(longueur));
        demandes.push_back(f + "/" + std::to_string(categorie));
        // Both arms are maps of the same type, so the conditional gives the map itself and not a
        // copy. The iterator can then be compared with the end of that same map.
        const auto it = (critere == 1 ? parNumero : lectures).find(f + "/" + std::to_string(categorie));
        return (critere == 5 || critere == 1) && it != (critere == 1 ? parNumero : lectures).end() ? it->second
                                                                                                   : nullptr;
    }
    // By "form/category" (criterion 5) and by "form/lexeme number"
    // (criterion 1).
    std::map<std::string, Mot*> lectures;
    std::map<std::string, Mot*> parNumero;
    std::vector<std::string> demandes;
};

// Readings for the questions that need a lemma, trait texts or a lookup. Each call of Lecture adds
// one lexeme that lives until the end of the test, so a test may hold several readings at once.
class MotQuestions : public ::testing::Test {
protected:
    // The lemma serves as the written form when no form is given. All lexemes share number 7
    // unless told otherwise, so a test that needs two different lexemes must pass a number.
    Mot* Lecture(const char* lemme, uint16_t categorie = 45, std::vector<TraitLexie> traits = {},
                 const char* forme = nullptr, int32_t noLexie = 7)
    {
        lexies.emplace_back(&tas, categorie, lemme, std::move(traits), noLexie);
        lexies.back().MetsAnalex(&analex);
        return NouveauMot(tas, lexies.back(), forme != nullptr ? forme : lemme);
    }
    // This is the lexeme of the latest Lecture call, so trait texts must be added before another
    // reading is made.
    LexieTextes& DerniereLexie() { return lexies.back(); }

    // The heap is declared first and so destroyed last, after the lexemes that were given its
    // address.
    Tas tas{65536, 65536};
    AnalexFormes analex;
    // A list: records are never moved.
    std::list<LexieTextes> lexies;
};

TEST_F(MotQuestions, EndingsAndContentsOfTheLemma)
{
    EXPECT_TRUE(Lecture("normal", 51)->EstAdjectifEnL());
    EXPECT_TRUE(Lecture("normal", 51)->EstAdjectifFinaleConsonne());
    // The ending is not enough: the same lemma as category 45 is refused.
    EXPECT_FALSE(Lecture("normal", 45)->EstAdjectifEnL());
    EXPECT_TRUE(Lecture("public", 51)->EstAdjectifEnC());
    EXPECT_FALSE(Lecture("joli", 51)->EstAdjectifFinaleConsonne());
    EXPECT_TRUE(Lecture("il faut", 151)->CommenceParIl());
    // The plural "ils" counts too, but the bare pronoun and a word that merely begins with these
    // letters, like "ilot", do not.
    EXPECT_TRUE(Lecture("ils ont", 151)->CommenceParIl());
    EXPECT_FALSE(Lecture("il", 108)->CommenceParIl());
    EXPECT_FALSE(Lecture("ilot", 45)->CommenceParIl());
    Mot* arcEnCiel = Lecture("arc-en-ciel");
    EXPECT_TRUE(arcEnCiel->FormeLexieContient('-'));
    EXPECT_TRUE(arcEnCiel->FormeLexieContientChaine("en-ci"));
    EXPECT_TRUE(arcEnCiel->FormeLexieContientTrait());
    EXPECT_EQ(arcEnCiel->CompteCaractereLexie('-'), 2);
    // A hyphen standing alone is not a hyphenated word.
    EXPECT_FALSE(Lecture("-")->FormeLexieContientTrait());
    EXPECT_TRUE(arcEnCiel->AFormeLexie("arc-en-ciel"));
    EXPECT_FALSE(arcEnCiel->AFormeLexie("arc"));
    EXPECT_TRUE(Lecture("vert", 51, {}, "vert")->FinitParTOuD());
    EXPECT_TRUE(Lecture("grand", 51, {}, "grand")->FinitParTOuD());
    EXPECT_FALSE(Lecture("joli", 51, {}, "jolie")->FinitParTOuD());
    // The comparison is with the written form "chats", not with the lemma "chat".
    EXPECT_TRUE(Lecture("chat", 45, {}, "chats")->EstForme("chats"));
    EXPECT_FALSE(Lecture("chat", 45, {}, "chats")->EstForme("chat"));
    // The same first letter, another word; another first letter, the same end.
    EXPECT_FALSE(Lecture("chat", 45, {}, "chats")->EstForme("chaud"));
    EXPECT_FALSE(Lecture("chat", 45, {}, "chats")->EstForme("rats"));
    EXPECT_FALSE(Lecture("chat", 45, {}, "chats")->EstForme(""));
    EXPECT_FALSE(Lecture("chat", 45, {}, "chats")->EstForme(nullptr));
    EXPECT_TRUE(Lecture("de", 2, {}, "de")->EstForme("de"));
}

TEST_F(MotQuestions, ThousandsAndInitialisms)
{
    struct Cas {
        const char* lemme;
        bool attendu;
    };
    // Each group after the first needs exactly three digits, and one separator must serve
    // throughout: "1,000.000" mixes two of them, and "12,000," ends on a separator with no group
    // after it.
    const Cas milliers[] = {{"1,000", true},   {"1,000,000", true}, {"2.000", true},      {"1,00", false},
                            {"1,0000", false}, {"1000", false},     {"1,000.000", false}, {"12,000,", false}};
    // The result is a number rather than a yes or no, so only its being non-zero is checked.
    for (const Cas& c : milliers) EXPECT_EQ(Lecture(c.lemme, 71)->LemmeEnMilliers() != 0, c.attendu) << c.lemme;

    // Exactly two letters are wanted, with or without points, and the last point may be missing.
    // "ONU" has three letters, and "U.." has a point where the second letter should be.
    const Cas sigles[] = {{"UE", true}, {"U.E.", true}, {"U.E", true}, {"ONU", false}, {"U..", false}};
    for (const Cas& c : sigles) {
        Mot* m = Lecture(c.lemme, 47);
        // The case class is set by hand on the reading, and the query relies on it: class 2 is
        // accepted and class 1, below, is not.
        m->MetsCasse(2);
        EXPECT_EQ(m->EstSigleMajuscules(), c.attendu) << c.lemme;
    }
    Mot* minuscules = Lecture("ue", 47);
    minuscules->MetsCasse(1);
    EXPECT_FALSE(minuscules->EstSigleMajuscules());
}

TEST_F(MotQuestions, FormsInABufferOrThePool)
{
    Mot* mot = Lecture("laver", 151, {T(2671)}, "Lave");
    mot->Fige();
    char tampon[32];
    EXPECT_STREQ(mot->DonneFormeTexte(tampon, sizeof tampon), "Lave");
    // With no buffer the text comes from the pool instead, so the caller need not supply any room.
    EXPECT_STREQ(mot->DonneFormeInitiale(nullptr, 0), "Lave");
    mot->MetsComplementForme("se ");
    mot->MetsInsertion("bien", 1);
    // The complement brings its own blank, while the insertion is joined with one added: "se " +
    // "Lave" + " " + "bien".
    EXPECT_STREQ(mot->DonneFormeComplete(tampon, sizeof tampon), "se Lave bien");
    EXPECT_STREQ(mot->DonneFormeComplete(nullptr, 0), "se Lave bien");
    // The full text has 12 characters and needs 13 bytes. In 4 bytes the answer is an empty text,
    // not a cut one.
    char petit[4];
    EXPECT_STREQ(mot->DonneFormeComplete(petit, sizeof petit), "");
    // The complement only for pronominal verbs.
    Mot* nom = Lecture("lave", 45);
    nom->Fige();
    nom->MetsComplementForme("se ");
    EXPECT_STREQ(nom->DonneFormeComplete(tampon, sizeof tampon), "lave");
    // A reading without inflection lists its lemma.
    EXPECT_STREQ(Lecture("hier", 29)->DonneFormesFlechies(tampon, sizeof tampon), "hier");
    // The canonical form as written form, its lower-case copy as fixed form.
    Mot* paris = Lecture("Paris", 47, {}, "PARIS");
    paris->PrendFormeCanonique(0);
    EXPECT_STREQ(paris->DonneForme(), "Paris");
    EXPECT_STREQ(paris->DonneFormeFigee(), "paris");
}

TEST_F(MotQuestions, VariantAskedByTheSettings)
{
    // The byte 0x8E is é in Mac Roman, so the lemma is "clé" in the single-byte text that the
    // readings hold.
    Mot* mot = Lecture("cl\x8E", 45, {T(31)});
    mot->MetsVariante64(true);
    mot->MetsVariante4096(false);
    // With the settings untouched the answer is 4096, although the word itself is marked for 64
    // only.
    EXPECT_EQ(mot->DonneVariante(), 4096);
    analex.reglages.rectification.choixRectificationOrthographe = 1;
    EXPECT_EQ(mot->DonneVariante(), 64);
    // Trait 31 with the flag asks for 4096 whatever the settings.
    EXPECT_EQ(mot->DonneVariante(true), 4096);
    // Choice 2 follows the word's own marks. With 64 alone the answer is 64; with both marks on it
    // is 4096, unless choixAmbiguiteRectification is 1, which turns it to 64.
    analex.reglages.rectification.choixRectificationOrthographe = 2;
    EXPECT_EQ(mot->DonneVariante(), 64);
    mot->MetsVariante4096(true);
    EXPECT_EQ(mot->DonneVariante(), 4096);
    analex.reglages.rectification.choixAmbiguiteRectification = 1;
    EXPECT_EQ(mot->DonneVariante(), 64);
}

TEST_F(MotQuestions, ReadingsLookedUpFromAForm)
{
    Mot* participe = Lecture("aimer", 205, {}, "aim\x8E");
    Mot* verbe = Lecture("aimer", 151, {}, "aim\x8E");
    Mot* mot = Lecture("aim\x8E", 51, {}, "aim\x8E");
    EXPECT_EQ(mot->ChercheParticipeOuVerbe(), nullptr);
    // The verb is entered first and accepted while it is alone. Once the participle (205) is
    // entered too, it wins, so the participle is preferred to the verb.
    analex.lectures["aim\x8E/151"] = verbe;
    EXPECT_EQ(mot->ChercheParticipeOuVerbe(), verbe);
    analex.lectures["aim\x8E/205"] = participe;
    EXPECT_EQ(mot->ChercheParticipeOuVerbe(), participe);

    // The lemma as a dictionary form of the same category.
    Mot* rare = Lecture("rarissime", 51);
    EXPECT_FALSE(rare->ExisteSousFormeLexie(nullptr));
    analex.lectures["rarissime/51"] = rare;
    EXPECT_TRUE(rare->ExisteSousFormeLexie(nullptr));

    // Listed variants: "clé" lists "clef".
    Mot* cle = Lecture("cl\x8E", 45, {T(337)}, "cl\x8E");
    // The byte 11 separates the listed forms, so the text names "clef" and "clefs".
    DerniereLexie().textes[337] = "clef\vclefs";
    Mot* clef = Lecture("clef", 45);
    EXPECT_TRUE(cle->ListeLaFormeDe(clef));
    EXPECT_FALSE(cle->ListeLaFormeDe(Lecture("cles")));
    // The form is listed but the dictionary has no reading of it yet, so the word answers with
    // itself and not with null.
    EXPECT_EQ(cle->ChercheVarianteListee(), cle);
    analex.lectures["clef/45"] = clef;
    EXPECT_EQ(cle->ChercheVarianteListee(), clef);
    // No table entry leads from "clef" to "clé", so this answer rests on a link made by the calls
    // on cle above and must stay after them.
    EXPECT_EQ(clef->DonneMotPrincipal(), cle);
}

TEST_F(MotQuestions, FormsAfterAUnitPrefix)
{
    Mot* km = Lecture("km", 45, {T(1198)}, "km");
    Mot* metre = Lecture("m", 45, {T(1198)}, "m");
    Mot* mm = Lecture("mm", 45, {T(1198)}, "mm");
    // The k is dropped and the asked initial put in its place: 0 puts nothing and looks up "m", 2
    // looks up "Mm", 3 looks up "Gm".
    analex.lectures["m/45"] = metre;
    EXPECT_EQ(km->ChercheFormeAvecInitiale(0), metre);
    analex.lectures["Mm/45"] = mm;
    EXPECT_EQ(km->ChercheFormeAvecInitiale(2), mm);
    analex.lectures["Gm/45"] = Lecture("Gm", 45, {}, "Gm");
    EXPECT_EQ(km->ChercheFormeAvecInitiale(3), nullptr) << "a reading without trait 1198";
    EXPECT_EQ(km->ChercheFormeAvecInitiale(9), nullptr);
    uint8_t exposant = 0;
    // "km" without its k is "m", the other word's form, so the two are the same and the exponent
    // is that of k, 1.
    EXPECT_TRUE(km->EstMemeApresPrefixe(metre, &exposant));
    EXPECT_EQ(exposant, 1);
    EXPECT_FALSE(km->EstMemeApresPrefixe(Lecture("litre", 45, {}, "l", 9), &exposant));
    // Without a prefix: nothing.
    Mot* chat = Lecture("chat");
    EXPECT_EQ(chat->ChercheFormeAvecInitiale(0), nullptr);
    EXPECT_FALSE(chat->EstMemeApresPrefixe(metre, &exposant));
    // A refusal resets the exponent; it does not keep the 1 written earlier.
    EXPECT_EQ(exposant, 0);
}

TEST_F(MotQuestions, ComparisonsOfCanonicalForms)
{
    // Despite the name, equal forms give 0, and one letter more gives 1.
    EXPECT_EQ(Lecture("chat")->DonneSimilariteAvec(Lecture("chats")), 1);
    EXPECT_EQ(Lecture("chat")->DonneSimilariteAvec(Lecture("chat")), 0);
    EXPECT_TRUE(Lecture("chat")->MemeFormeCanonique2Que(Lecture("chat")));
    EXPECT_FALSE(Lecture("chat")->MemeFormeCanonique2Que(Lecture("chas")));
    EXPECT_FALSE(Lecture("chat")->MemeFormeCanonique2Que(Lecture("chats")));
}

class GuidesEssai : public ServicesGuides {
public:
    // Rule 5 stands for a rule with no guide, answered by 0xFFFF, which the next method refuses.
    // Other rules get 1000 plus their number, so an entry that came through this double is easy to
    // recognise.
    int DonneIndexGuidePourRegle(int regle) override { return regle == 5 ? 0xFFFF : 1000 + regle; }
    bool AArticlePourRegle(int regle) override { return regle != 0xFFFF; }
};

TEST_F(MotQuestions, GuideEntriesOfTheLexeme)
{
    // This fixture does not install the tables itself, so the test does it and withdraws them at
    // its end.
    InstalleTablesCooc(std::make_unique<TablesCooc>());
    GuidesEssai guides;
    InstalleServicesGuides(&guides);
    Mot* nom = Lecture("chat", 45, {T(60), T(1180), T(443, 3042)});
    uint16_t entrees[8];
    // The array is not initialised, so the count must be right before its entries are read; hence
    // ASSERT and not EXPECT.
    ASSERT_EQ(nom->DonneEntreesGuide(entrees, 8), 3);
    EXPECT_EQ(entrees[0], 183);
    EXPECT_EQ(entrees[1], 273);
    // 1042 is what the double above answers for rule 42.
    EXPECT_EQ(entrees[2], 1042);
    // Too small an array gives -1 and not a partial count, so a caller must test the sign before
    // using the result.
    EXPECT_EQ(nom->DonneEntreesGuide(entrees, 2), -1);
    EXPECT_EQ(nom->DonneEntreesGuideDeBase(entrees, 8), 2);
    // The installed service is a local object, so the pointer to it must be withdrawn before the
    // test returns.
    InstalleServicesGuides(nullptr);
    InstalleTablesCooc(nullptr);
}

}  // namespace

namespace {

TEST(MotCategories, ProperNounTestAndComputedProperties)
{
    Tas tas(65536, 65536);
    LexieEssaiMot nomPropre(&tas, 68);
    Mot* paris = NouveauMot(tas, nomPropre, "Paris");
    EXPECT_TRUE(paris->EstCategorie(68));
    EXPECT_FALSE(paris->EstCategorie(45));
    // Marked as a capitalised common word: with the flag it stays a name;
    // without it, only a verb reading at its place would make it one.
    paris->MetsIndicateurs(uint64_t{1} << 34, true);
    EXPECT_TRUE(paris->EstCategorie(68, true));
    EXPECT_FALSE(paris->EstCategorie(68));
    // This is bit 37. It makes the reading a name again while bit 34 is still set.
    paris->MetsIndicateurs(uint64_t{0x2000000000}, true);
    EXPECT_TRUE(paris->EstCategorie(68));

    LexieEssaiMot impersonnel(&tas, 151, {T(2670), T(2671)});
    Mot* faut = NouveauMot(tas, impersonnel, "faut");
    faut->MetsCategorie(151);
    EXPECT_TRUE(faut->AProprieteLexicale(1));
    EXPECT_TRUE(faut->AProprieteLexicale(0x10));
    EXPECT_TRUE(faut->AProprieteLexicale(4));
    // The property depends on the reading's present category and not only on the lexeme's traits:
    // with 208 in place of 151, property 4 is gone.
    faut->MetsCategorie(208);
    EXPECT_FALSE(faut->AProprieteLexicale(4));
    LexieEssaiMot exclamation(&tas, 19);
    Mot* que = NouveauMot(tas, exclamation, "que");
    que->MetsCategorie(19);
    EXPECT_TRUE(que->AProprieteLexicale(0x10000));
    EXPECT_FALSE(que->AProprieteLexicale(0x800));
}

TEST(MotCategories, FiniteVerbs)
{
    Tas tas(65536, 65536);
    LexieEssaiMot verbe(&tas, 151);
    Mot* mot = NouveauMot(tas, verbe, "aime");
    mot->MetsModesCourants(1);
    EXPECT_TRUE(mot->EstVerbeFini());
    // Each of these modes by itself makes the form non-finite, whatever its verbal category.
    for (uint16_t modes : {16, 32, 64}) {
        mot->MetsModesCourants(modes);
        EXPECT_FALSE(mot->EstVerbeFini()) << modes;
    }
    // A form that may be in either of two modes is still finite.
    mot->MetsModesCourants(1 | 2);
    EXPECT_TRUE(mot->EstVerbeFini());
    // "aimé" before "-je": without an analyser, no following subject.
    mot->MetsModesCourants(1);
    mot->MetsTempsCourants(1);
    mot->MetsPersonnesCourantes(1);
    mot->MetsNombreCourant(1);
    mot->MetsEtatBit2(true);
    EXPECT_FALSE(mot->EstVerbeFini());
    LexieEssaiMot nom(&tas, 45);
    EXPECT_FALSE(NouveauMot(tas, nom, "aime")->EstVerbeFini());
}

}  // namespace

namespace {

TEST_F(MotQuestions, ReadingNamedByTrait49)
{
    Mot* sans = Lecture("cf.", 29);
    // The word itself is the fallback, both when the trait is missing and when its text leads to
    // no reading.
    EXPECT_EQ(sans->DonneMotDeTrait49(), sans);
    Mot* abrege = Lecture("cf.", 29, {T(49)});
    DerniereLexie().textes[49] = "confer";
    EXPECT_EQ(abrege->DonneMotDeTrait49(), abrege) << "nothing found: the word itself";
    Mot* confer = Lecture("confer", 29);
    analex.lectures["confer/29"] = confer;
    EXPECT_EQ(abrege->DonneMotDeTrait49(), confer);
    // With trait 2634: by the word's own lexeme number.
    Mot* propre = Lecture("cf.", 29, {T(49), T(2634)}, nullptr, 321);
    DerniereLexie().textes[49] = "confer";
    // "confer/29" is already in the table and yet is not used: with trait 2634 the lookup goes by
    // number 321 and ignores the category.
    EXPECT_EQ(propre->DonneMotDeTrait49(), propre);
    analex.parNumero["confer/321"] = confer;
    EXPECT_EQ(propre->DonneMotDeTrait49(), confer);
}

TEST_F(MotQuestions, SignificantInitialCapital)
{
    // Two case classes are involved, one on the lexeme, which varies, and one on the reading,
    // fixed at 3. The lexeme's is set right after Lecture, while DerniereLexie still names that
    // word's lexeme.
    auto Nom = [this](const char* forme, uint16_t categorie, std::vector<TraitLexie> traits, int32_t debut,
                      uint8_t casseLexie) {
        Mot* m = Lecture(forme, categorie, std::move(traits), forme);
        DerniereLexie().MetsCasse(casseLexie);
        m->MetsDebut(debut);
        m->MetsCasse(3);
        return m;
    };
    EXPECT_TRUE(Nom("Lyon", 45, {}, 2, 3)->AMajusculeSignificative());
    EXPECT_FALSE(Nom("lyon", 45, {}, 2, 3)->AMajusculeSignificative()) << "no capital";
    // At the start of a sentence after an ordinary end.
    EXPECT_FALSE(Nom("Lyon", 45, {}, 0, 3)->AMajusculeSignificative());
    EXPECT_FALSE(Nom("Lyon", 45, {T(1318)}, 2, 3)->AMajusculeSignificative());
    EXPECT_FALSE(Nom("Lyon", 45, {}, 2, 6)->AMajusculeSignificative()) << "a lexeme of case class 6";
    EXPECT_FALSE(Nom("Lyon", 68, {}, 2, 3)->AMajusculeSignificative());
    // Category 68 is refused by default, and trait 1297 lets it through.
    EXPECT_TRUE(Nom("Lyon", 68, {T(1297)}, 2, 3)->AMajusculeSignificative());
    EXPECT_FALSE(Nom("A", 45, {}, 2, 3)->AMajusculeSignificative()) << "a single letter without its traits";
    EXPECT_TRUE(Nom("A", 45, {T(1417)}, 2, 3)->AMajusculeSignificative());
    EXPECT_FALSE(Nom("H2X", 93, {}, 2, 3)->AMajusculeSignificative());
    // In a text in capitals, only a marked single letter.
    Mot* majuscules = Nom("LYON", 45, {}, 2, 3);
    majuscules->MetsCasse(2);
    EXPECT_FALSE(majuscules->AMajusculeSignificative());
}

}  // namespace

namespace {

TEST_F(MotQuestions, SpecialFormVariants)
{
    Mot* cle = Lecture("cl\x8E", 45, {T(31)});
    // The text of trait 31 supplies the variant 64 form, while variant 4096 gives back the word's
    // own "clé".
    DerniereLexie().textes[31] = "clef";
    // The methods receive the buffer without its size, so it must have the size that the class
    // declares.
    char tampon[Mot::kTailleTamponTexte];
    EXPECT_STREQ(cle->DonneFormeVariante64(tampon), "clef");
    EXPECT_STREQ(cle->DonneFormeVariante4096(tampon), "cl\x8E");
    // Without a buffer: a copy in the pool.
    EXPECT_STREQ(cle->DonneFormeVariante64(nullptr), "clef");
}

TEST(Mot_VerbeParticipes, FinalConsonantOfTheParticiple)
{
    Tas tas(65536, 65536);
    VerbeEssai prendre(&tas, {{42, "prendre"}, {44, "pris"}});
    Mot_Verbe* pris = NouveauVerbe(tas, prendre, "pris");
    // The category is set by hand because the test depends on it as much as on the final letter:
    // "pris" ends in a consonant, "aimé" below does not.
    pris->MetsCategorie(205);
    EXPECT_TRUE(pris->EstParticipeFinaleConsonne());
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* aime = NouveauVerbe(tas, aimer, "aim\x8E");
    aime->MetsCategorie(205);
    EXPECT_FALSE(aime->EstParticipeFinaleConsonne());
    // Category 208 only with the flag; finite verbs never.
    pris->MetsCategorie(208);
    EXPECT_FALSE(pris->EstParticipeFinaleConsonne());
    EXPECT_TRUE(pris->EstParticipeFinaleConsonne(true));
    pris->MetsCategorie(151);
    EXPECT_FALSE(pris->EstParticipeFinaleConsonne(true));
}

}  // namespace

// Two mentions of one word share an identifier: the lexeme number, or for
// a reading without one a hash of its form that no lexeme number can equal.
TEST_F(MotRequetes, IdentifiantDesMentions)
{
    LexieEssaiMot chat(&tas, 45, {}, {}, 120);
    LexieEssaiMot chien(&tas, 45, {}, {}, 121);
    LexieEssaiMot inconnu(&tas, 45, {}, {}, 0);
    Mot* premier = NouveauMot(tas, chat, "chat", 0, 1, 2);
    // The form and the position differ from the first mention; only the lexeme number is shared,
    // and it alone makes the identifier.
    Mot* second = NouveauMot(tas, chat, "chats", 0, 6, 7);
    EXPECT_EQ(premier->DonneIdentifiant(), 120u);
    EXPECT_EQ(second->DonneIdentifiant(), premier->DonneIdentifiant());
    EXPECT_NE(NouveauMot(tas, chien, "chien")->DonneIdentifiant(), premier->DonneIdentifiant());

    Mot* pierre = NouveauMot(tas, inconnu, "Pierre", 0, 0, 1);
    Mot* encore = NouveauMot(tas, inconnu, "Pierre", 0, 4, 5);
    Mot* paul = NouveauMot(tas, inconnu, "Paul", 0, 0, 1);
    EXPECT_EQ(pierre->DonneIdentifiant(), encore->DonneIdentifiant());
    EXPECT_NE(pierre->DonneIdentifiant(), paul->DonneIdentifiant());
    // The top bit marks a hash. Lexeme numbers are signed 32-bit values, so a valid one never has
    // that bit, and the two kinds cannot collide.
    EXPECT_NE(pierre->DonneIdentifiant() & 0x80000000u, 0u);
    // With neither a number nor a form there is nothing to identify, and the answer is 0.
    EXPECT_EQ(NouveauMot(tas, inconnu, "")->DonneIdentifiant(), 0u);
}

// The raw writers put back the masks saved before a trial agreement as
// they were, without narrowing or choosing a variant.
TEST_F(MotRequetes, MasquesEcritsTelsQuels)
{
    LexieEssaiMot lexie(&tas, 45, {T(1356)});
    Mot* mot = NouveauMot(tas, lexie, "fils");
    // Both bits of each mask are set, the undecided state that must survive the write as it
    // stands.
    mot->MetsGenreCourant(3);
    mot->MetsNombreBrut(3);
    EXPECT_EQ(mot->DonneGenreCourant(), 3);
    EXPECT_EQ(mot->DonneNombreCourant(), 3);
    mot->MetsNombreBrut(2);
    mot->MetsGenreCourant(1);
    EXPECT_EQ(mot->DonneNombreCourant(), 2);
    EXPECT_EQ(mot->DonneGenreCourant(), 1);
    // The mask goes from 2 back to 3: a raw write can widen a value that was narrowed, which
    // restoring a saved state requires.
    mot->MetsNombreBrut(3);
    EXPECT_EQ(mot->DonneNombreCourant(), 3);
}
