// The conjugation work on the compiled lexicon: the auxiliaries and the
// voice of «prendre», «venir», «sortir» and «évanouir», the forms of its
// panels beside the query interface's own tables, and a noun.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlConjugaison.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;
using V = std::vector<std::string>;

// Conjugates real verbs with the conjugation work and compares its lists with expected forms or
// with the query interface's own tables. Consulte finds a conjugable reading, hands it to the work
// and computes. Lists are then asked for by panel, mode and tense, and Textes flattens them into
// strings that can be compared. The fixture keeps the consulted record for as long as the test
// uses it. Choosing an agreement option calls for a new computation before the lists are read.
class OuvrageConjugaisonReel : public lexique_reel::EssaiInterface {
protected:
    // The first conjugable reading of a form, else the first reading.
    std::unique_ptr<MotResultat> Lecture(const char* texte)
    {
        int sautes = 0, conjugable = 0;
        InterfaceAnalex::ListeMotsResultat l =
            monInterface.DonneListeFormes(U(texte), &sautes, &conjugable, true, false);
        std::unique_ptr<MotResultat> r;
        // The records of the list belong to the caller: the first one for which EstConjugable
        // answers 0 is kept and the others are deleted. Once r is set, the test on it spares the
        // later records the query.
        for (MotResultat* f : l)
            if (!r && monInterface.EstConjugable(*f) == 0)
                r.reset(f);
            else
                delete f;
        // The result is never null, so callers can dereference it without a test.
        if (!r) r = std::make_unique<MotResultat>();
        return r;
    }
    // «pronoun form» texts of a list.
    static V Textes(const ListeConjugaison* lignes)
    {
        V v;
        if (lignes == nullptr) return v;
        for (const auto& l : *lignes) {
            const std::string forme = l->maForme ? Utf8(*l->maForme) : "";
            const std::string pronom = l->monPronom ? Utf8(*l->monPronom) : "";
            // The curly apostrophe takes three bytes in UTF-8, hence the comparison of the last
            // three. «j’» joins «ai pris» directly, while «tu» takes a space before «prends».
            const bool colle = pronom.empty() || (pronom.size() >= 3 && pronom.compare(pronom.size() - 3, 3, "’") == 0);
            // A line without a form gives an empty text, pronoun dropped, so that the other lines
            // keep their positions.
            v.push_back(forme.empty() ? "" : pronom + (colle ? "" : " ") + forme);
        }
        return v;
    }
    V Table(MotResultat& r, int aux, int mode, int temps, bool pronominal)
    {
        ListeConjugaison lignes;
        monInterface.ConjugueVerbe(r, aux, mode, temps, 0, lignes, nullptr, pronominal, false, 0);
        return Textes(&lignes);
    }
    // The work consults the verb and computes.
    void Consulte(const char* verbe)
    {
        monVerbe = Lecture(verbe);
        // A record without an engine word is never handed to the work.
        ASSERT_NE(monVerbe->leMot, nullptr) << verbe;
        ctrl.ChangeMot(monVerbe.get(), UniChaine());
        ASSERT_TRUE(ctrl.CalculeResultats());
    }
    std::int32_t Auxiliaires(std::uint8_t& s1, std::uint8_t& s2)
    {
        // Starting at 9 shows that the call really writes 0 here. The tests preset s1 and s2 in
        // the same way.
        std::uint8_t s0 = 9;
        const std::int32_t n = ctrl.DonneAuxiliaires(s0, s1, s2);
        EXPECT_EQ(s0, 0);
        return n;
    }

    CtrlConjugaison ctrl{nullptr};
    std::unique_ptr<MotResultat> monVerbe;
};

TEST_F(OuvrageConjugaisonReel, PrendreWithAvoir)
{
    Consulte("prendre");
    EXPECT_TRUE(ctrl.EstVerbe());
    EXPECT_FALSE(ctrl.EstPronominal());
    EXPECT_EQ(ctrl.DonnePanneau(), CtrlConjugaison::kPanneauSimple);
    EXPECT_EQ(ctrl.DonneNbResultats(), monInterface.CompteFormes(*monVerbe));
    EXPECT_GT(ctrl.DonneNbResultats(), 30);
    std::uint8_t s1 = 9, s2 = 9;
    // The count includes the first slot, s0: 2 means one auxiliary, as here, and 3 means both, as
    // for «sortir».
    EXPECT_EQ(Auxiliaires(s1, s2), 2);
    EXPECT_EQ(s1, CtrlConjugaison::kAvoir);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(Textes(ctrl.DonneConjugaison(0, 0, 1)),
              (V{"je prends", "tu prends", "il prend", "ns prenons", "vs prenez", "ils prennent"}));
    // The first argument picks the list: 0 simple, 1 with «avoir», 2 with «être». On an empty list
    // at(0) throws, which fails the test instead of reading past the end.
    EXPECT_EQ(Textes(ctrl.DonneConjugaison(1, 0, 6)).at(0), "j’ai pris");
    EXPECT_EQ(Utf8(ctrl.DonneTexteLigneResultat(true)), "<b>prendre</b>");
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(UniChaine(), false)), "Conjugaison de prendre");
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(false, 1)), "prendre - Conjugaison - Temps composés avec « avoir »");
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(true, 1)), "prendre - Conjugaison - Temps composés avec « avoir » - Pronominal");
    // «Prendre» has no «être» panel: its compound «être» lists stay empty
    // unless conjugated pronominally.
    EXPECT_TRUE(ctrl.DonneConjugaison(2, 0, 6)->empty());
    // The periphrastic tenses are filled where the tab reads them.
    EXPECT_FALSE(ctrl.DonneConjugaison(1, 0, 12)->empty());
}

TEST_F(OuvrageConjugaisonReel, TheSimplePanelEqualsTheInterfacesTables)
{
    for (const char* verbe : {"prendre", "venir", "sortir", "évanouir"}) {
        Consulte(verbe);
        const bool p = ctrl.EstPronominal();
        // Each pair is a mode and a tense, compared in the verb's own voice.
        const int blocs[][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
        for (const auto& b : blocs)
            EXPECT_EQ(Textes(ctrl.DonneConjugaison(0, b[0], b[1])), Table(*monVerbe, 0, b[0], b[1], p))
                << verbe << " " << b[0] << " " << b[1];
        // This tense is compared with the table that is not pronominal, even for «évanouir».
        EXPECT_EQ(Textes(ctrl.DonneConjugaison(0, 4, 5)), Table(*monVerbe, 0, 4, 5, false)) << verbe;
        // Two empty lists would pass the comparisons above, so one tense must have lines.
        EXPECT_FALSE(ctrl.DonneConjugaison(0, 0, 1)->empty()) << verbe;
    }
}

TEST_F(OuvrageConjugaisonReel, VenirAndSortirTakeEtre)
{
    Consulte("venir");
    std::uint8_t s1 = 9, s2 = 9;
    EXPECT_EQ(Auxiliaires(s1, s2), 2);
    EXPECT_EQ(s1, CtrlConjugaison::kEtre);
    EXPECT_EQ(Textes(ctrl.DonneConjugaison(2, 0, 6)).at(0), "je suis venu");
    // The «être» panel of a verb that agrees with its subject.
    ctrl.MetsPanneau(CtrlConjugaison::kPanneauEtre);
    ASSERT_FALSE(ctrl.DonneOptionsAccord(CtrlConjugaison::kEtre).empty());
    EXPECT_EQ(Utf8(ctrl.DonneOptionCourante(CtrlConjugaison::kEtre).monNom), "Sujet masculin");
    ctrl.ChoisisOptionAccord(CtrlConjugaison::kEtre, ctrl.DonneOptionsAccord(CtrlConjugaison::kEtre).back());
    // The lists follow the chosen option only after a new computation, which turns «venu» into
    // «venue».
    ASSERT_TRUE(ctrl.CalculeResultats());
    EXPECT_EQ(Textes(ctrl.DonneConjugaison(2, 0, 6)).at(0), "je suis venue");

    Consulte("sortir");
    EXPECT_EQ(Auxiliaires(s1, s2), 3);
    // The sum accepts the two auxiliaries in either order.
    EXPECT_EQ(s1 + s2, CtrlConjugaison::kAvoir + CtrlConjugaison::kEtre);
    EXPECT_FALSE(ctrl.DonneConjugaison(1, 0, 6)->empty());
    EXPECT_FALSE(ctrl.DonneConjugaison(2, 0, 6)->empty());
}

TEST_F(OuvrageConjugaisonReel, EvanouirIsConjugatedPronominally)
{
    Consulte("évanouir");
    EXPECT_TRUE(ctrl.EstPronominal());
    std::uint8_t s1 = 9, s2 = 9;
    EXPECT_EQ(Auxiliaires(s1, s2), 2);
    EXPECT_EQ(s1, CtrlConjugaison::kEtre);
    EXPECT_TRUE(ctrl.DonneOptionsAccord(CtrlConjugaison::kAvoir).empty());
    EXPECT_FALSE(ctrl.DonneConjugaison(2, 0, 6)->empty());
    // Only the verb form is sought, since the line also carries the pronouns of the pronominal
    // voice.
    EXPECT_NE(Textes(ctrl.DonneConjugaison(0, 0, 1)).at(0).find("évanouis"), std::string::npos);

    // On the «être» panel, a change of word shows the simple panel again.
    ctrl.MetsPanneau(CtrlConjugaison::kPanneauEtre);
    Consulte("prendre");
    EXPECT_FALSE(ctrl.EstPronominal());
    EXPECT_EQ(ctrl.DonnePanneau(), CtrlConjugaison::kPanneauSimple);
}

TEST_F(OuvrageConjugaisonReel, AFlaggedRecordKeepsTheCountAndTheVoice)
{
    Consulte("évanouir");
    const std::int32_t nb = ctrl.DonneNbResultats();
    auto prendre = Lecture("prendre");
    prendre->masqueFormat |= CtrlConjugaison::kMasqueSansCompletion;
    // Consulte is bypassed because the flag must be set before the work receives the record.
    // «prendre» alone is not pronominal, so a voice that is still pronominal below shows that the
    // state of «évanouir» was kept.
    ctrl.ChangeMot(prendre.get(), UniChaine());
    EXPECT_EQ(ctrl.DonneNbResultats(), nb);
    EXPECT_TRUE(ctrl.EstPronominal());
}

TEST_F(OuvrageConjugaisonReel, ANounHasNoConjugation)
{
    auto maison = Lecture("maison");
    ctrl.ChangeMot(maison.get(), UniChaine());
    EXPECT_FALSE(ctrl.EstVerbe());
    EXPECT_EQ(ctrl.DonneNbResultats(), 0);
    // Computing succeeds even with nothing to conjugate: the lists are simply empty.
    ASSERT_TRUE(ctrl.CalculeResultats());
    EXPECT_TRUE(ctrl.DonneConjugaison(0, 0, 1)->empty());
    std::uint8_t s1 = 9, s2 = 9;
    EXPECT_EQ(Auxiliaires(s1, s2), 0);
    // Searching backwards from position 0 tests only the start of the text, so whatever follows
    // these words is left free.
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(UniChaine(), false)).rfind("Aucune conjugaison", 0), 0u);
}

}  // namespace
