// The peers as programs of their own: the fake browser and mail peers,
// their late answers on real time.

#include <gtest/gtest.h>

#include "connectors/peers/ImplTexteurGoogleChrome.h"
#include "connectors/peers/ImplTexteurThunderbird.h"
#include "tests/connectors/peers/PairsEssai.h"

using namespace essaipairs;
using plat::ValeurIPC;

namespace {

// Runs the browser and mail texteurs against fake peers launched as separate programs, so that
// requests and late answers really cross process boundaries. A test launches a peer, sets its text
// or delay with the essai messages, works through the texteur, then asks the peer for its text and
// journal to see what arrived. Names given with --nom keep a test's peer apart from the default
// ones.
class PairsProcessusTest : public EssaiPairs {
protected:
    void SetUp() override
    {
        EssaiPairs::SetUp();
        // Another process answers on real time, which the fake clock would outrun, so the driver
        // installed by the base is taken out again.
        SansHorloge();
    }
    static std::u16string Texte(const std::string& nom)
    {
        ValeurIPC r;
        EXPECT_TRUE(AnnuairePairs::Envoie(nom, "essaiTexte", {}, &r));
        return r.EnUtf16();
    }
    static std::string Journal(const std::string& nom)
    {
        ValeurIPC r;
        EXPECT_TRUE(AnnuairePairs::Envoie(nom, "essaiJournal", {}, &r));
        return r.EnUtf8();
    }
};

TEST_F(PairsProcessusTest, LeNavigateurRepondPlusTardEtPrendLaCorrection)
{
    const std::string nom = "essai-navigateur-1";
    essai::HoteLance hote(ELVORIN_PAIR_NAVIGATEUR, {"--nom", nom, "--titre", "Mon carnet"});
    ASSERT_TRUE(AnnuairePairs::Envoie(nom, "essaiMetsTexte:", {ValeurIPC::Utf16(u"Il lit son 19ème carnet.")}));
    ASSERT_TRUE(AnnuairePairs::Envoie(nom, "essaiMetsDelai:", {ValeurIPC::Entier32(300)}));
    ImplTexteurGoogleChrome impl("", nom);
    EXPECT_TRUE(impl.InitialiseTexteur());
    EXPECT_EQ(S(impl.DonneTitreDoc()), u"Mon carnet");
    impl.InitPour(InterfaceAgentTexteur::kModeCorrecteur);
    impl.SynchronisePositions();
    EXPECT_TRUE(impl.EstValide());
    // An answer due after 300 ms misses the first slice of the wait and is taken in the second.
    EXPECT_EQ(ReponsePair::Donne().DonneTranchesDerniereAttente(), 2);
    EXPECT_EQ(impl.DonneFinDoc(), 24);
    // The expected text is compared with what stands at 11 to 16, here "19ème".
    EXPECT_TRUE(impl.PeutCorriger(11, 16, U(u"19ème")));
    impl.CorrigeDansTexteur(11, 16, U(u"19e"), false);
    EXPECT_EQ(Texte(nom), u"Il lit son 19e carnet.");
    // The delta is -2: "19e" has 3 characters where the range had 5. The closing line break makes
    // the match cover the end of the entry.
    EXPECT_NE(Journal(nom).find("corrigeDansTexteur:to:delta:with: 11 16 -2 19e\n"), std::string::npos);
    // The same range now reads "19e c", so a correction prepared for the old text is turned down.
    EXPECT_FALSE(impl.PeutCorriger(11, 16, U(u"19ème")));
    AnnuairePairs::Oublie(nom);
}

TEST_F(PairsProcessusTest, LeCourrielleurEstLuUneFois)
{
    const std::string nom = "essai-courrielleur-1";
    essai::HoteLance hote(ELVORIN_PAIR_COURRIELLEUR, {"--nom", nom});
    ASSERT_TRUE(AnnuairePairs::Envoie(nom, "essaiMetsTexte:", {ValeurIPC::Utf16(u"Salut Eve, merci.")}));
    ImplTexteurThunderbird impl("id-42", nom);
    EXPECT_TRUE(impl.InitialiseTexteur());
    impl.SynchronisePositions();
    impl.SynchronisePositions();
    EXPECT_EQ(S(impl.DonneTexteDuCourriel()), u"Salut Eve, merci.");
    const std::string journal = Journal(nom);
    // Equal first and last positions mean the selector occurs no more than once, although two
    // synchronisations were asked for.
    EXPECT_EQ(journal.find("synchronisePositions"), journal.rfind("synchronisePositions"));
    EXPECT_NE(journal.find("donneBloc:to: 0 17\n"), std::string::npos);
    // The replacement has the same length as the range, so later positions do not move; the copy
    // and the peer's text must then agree.
    impl.CorrigeDansTexteur(6, 9, U(u"Ève"), false);
    EXPECT_EQ(S(impl.DonneTexteDuCourriel()), u"Salut Ève, merci.");
    EXPECT_EQ(Texte(nom), u"Salut Ève, merci.");
    AnnuairePairs::Oublie(nom);
}

TEST_F(PairsProcessusTest, LesNomsDesServeursDesPairs)
{
    EXPECT_STREQ(ImplTexteurGoogleChrome::kNomPairChrome, "ElvorinGoogleChrome");
    EXPECT_STREQ(ImplTexteurGoogleChrome::kNomPairFirefox, "ElvorinFirefox");
    EXPECT_STREQ(ImplTexteurThunderbird::kNomPair, "ElvorinThunderbird");
    // The answers' server has the two halves of its name in the opposite order to the browser
    // peer's, so the two are easy to confuse.
    EXPECT_STREQ(ReponsePair::kNomServeur, "GoogleChromeElvorin");
    // The fakes register under those names by default.
    essai::HoteLance navigateur(ELVORIN_PAIR_NAVIGATEUR);
    essai::HoteLance courrielleur(ELVORIN_PAIR_COURRIELLEUR);
    ImplTexteurGoogleChrome chrome("", ImplTexteurGoogleChrome::kNomPairChrome);
    ImplTexteurThunderbird courriel("m1");
    EXPECT_EQ(S(chrome.DonneTitreDoc()), u"Sans titre");
    EXPECT_EQ(S(courriel.DonneTitreDoc()), u"Sans titre");
    AnnuairePairs::Oublie(ImplTexteurGoogleChrome::kNomPairChrome);
    AnnuairePairs::Oublie(ImplTexteurThunderbird::kNomPair);
}

}  // namespace
