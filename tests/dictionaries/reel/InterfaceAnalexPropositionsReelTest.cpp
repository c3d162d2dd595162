// The proposals while typing on the compiled lexicon: the two searches
// report, the list reaches the receiver on this thread's run loop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "base/threads/DFil.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"
#include "platform/runloop/Boucle.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;

using namespace std::chrono_literals;

// Receiver that keeps the last delivery and counts them all. Tests wait on the count, since a text
// or a list could look the same from one delivery to the next.
class Collecteur : public bdx::ReceveurDonnePropositions {
public:
    void RecoisPropositions(const UniChaine& texte, bdx::ListePropositions propositions) override
    {
        monTexte = texte;
        mesPropositions = std::move(propositions);
        ++monNbLivraisons;
    }
    UniChaine monTexte;
    bdx::ListePropositions mesPropositions;
    int monNbLivraisons = 0;
};

// Fixture whose interface delivers to the collector. Deliveries arrive on the test thread's run
// loop, so a test sees nothing until it turns that loop.
class PropositionsReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bdx::DFil::InitialiseFilCourant();
        // No personal dictionary of whoever runs the tests.
        const auto support = std::filesystem::temp_directory_path() / "elvorin-propositions-reel";
        std::filesystem::create_directories(support);
        // Set before the user dictionary is installed below, so that a data directory looked up
        // from then on is the temporary one.
        setenv("XDG_DATA_HOME", support.c_str(), 1);
        lexique_reel::InstalleLexique();
        DicoUsagerDisque::Installe();
    }
    void SetUp() override
    {
        // Without a lexicon the test stops here instead of waiting out the time limit of a
        // request.
        ASSERT_NE(monInterface.DonneAnalex(), nullptr);
        monInterface.DonneMessagerPropositions(&monCollecteur);
    }

    // Asks and runs the loop until the list comes.
    const bdx::ListePropositions& Propose(const char* texte, bool sousLoc = false, std::uint16_t categorie = 0)
    {
        // Read before the request, so that a delivery counts however early it comes.
        const int avant = monCollecteur.monNbLivraisons;
        monInterface.DemandePropositions(U(texte), sousLoc, categorie);
        // A time-out is recorded but does not stop the test, and the list returned is then the one
        // of the previous delivery.
        EXPECT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return monCollecteur.monNbLivraisons > avant; }, 20s))
            << texte;
        // This refers to the collector's own list: the next delivery replaces its content, so
        // check one result before asking for another.
        return monCollecteur.mesPropositions;
    }

    InterfaceAnalex monInterface;
    Collecteur monCollecteur;
};

TEST_F(PropositionsReel, MaiComesFirstAmongTwelveAtMost)
{
    const bdx::ListePropositions& l = Propose("mai");
    ASSERT_FALSE(l.empty());
    EXPECT_LE(l.size(), 12u);
    EXPECT_EQ(Utf8(l[0]->maForme), "mai");
    bool mais = false;
    std::set<int> lexies;
    int texteSeul = 0;
    for (const auto& p : l) {
        mais |= Utf8(p->maForme) == "mais";
        // Entries numbered 0 have no lexeme and may repeat; a lexeme number may come once, insert
        // giving false for a second one.
        if (p->monNoMot != 0) {
            EXPECT_TRUE(lexies.insert(p->monNoMot).second) << Utf8(p->maForme);
        }
        // Category 0 marks an entry that is only the typed text, as for an unknown word; a known
        // form such as this one must give none.
        if (p->monNoCateg == 0) ++texteSeul;
    }
    EXPECT_TRUE(mais);
    EXPECT_EQ(texteSeul, 0);
    EXPECT_EQ(Utf8(monCollecteur.monTexte), "mai");
}

TEST_F(PropositionsReel, AnUnknownWordProposesItself)
{
    const bdx::ListePropositions& l = Propose("zibroulette");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(Utf8(l[0]->maForme), "zibroulette");
    EXPECT_EQ(l[0]->monNoCateg, 0);
    EXPECT_EQ(l[0]->monNoMot, 0);
    EXPECT_TRUE(l[0]->maCategorie.EstVide());
}

TEST_F(PropositionsReel, APatternIsProposedFirst)
{
    const bdx::ListePropositions& l = Propose("ch?t");
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(Utf8(l[0]->maForme), "ch?t");
    EXPECT_EQ(Utf8(l[0]->maCategorie), "variables");
    EXPECT_EQ(l[0]->monNoCateg, 202);
    // One more than the usual twelve, because the pattern's own entry comes on top of the forms
    // found.
    EXPECT_LE(l.size(), 13u);
    // Not a pattern the search takes: no such entry.
    const bdx::ListePropositions& m = Propose("a*");
    for (const auto& p : m) EXPECT_NE(p->monNoCateg, 202);
}

TEST_F(PropositionsReel, SeveralUnknownWordsProposeAMultiWordSearch)
{
    // Although chat is known by itself, the two words together give a single entry, of category
    // 203, holding the whole text.
    const bdx::ListePropositions& l = Propose("chat zibroulette");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->monNoCateg, 203);
    EXPECT_EQ(Utf8(l[0]->maCategorie), "multimot");
    EXPECT_EQ(Utf8(l[0]->maForme), "chat zibroulette");
}

TEST_F(PropositionsReel, AnExclamationMarkFavoursInterjections)
{
    // The three requests ask for category 45. Only a mark that follows some text changes it to 1;
    // the mark alone and the word alone keep 45, so the change does not carry over to later
    // requests.
    Propose("ah!", false, 45);
    EXPECT_EQ(monInterface.DonneCategorieFavorisee(), 1u);
    Propose("!", false, 45);
    EXPECT_EQ(monInterface.DonneCategorieFavorisee(), 45u);
    Propose("ah", false, 45);
    EXPECT_EQ(monInterface.DonneCategorieFavorisee(), 45u);
}

TEST_F(PropositionsReel, ASupersededRequestIsNeverDelivered)
{
    const int avant = monCollecteur.monNbLivraisons;
    monInterface.DemandePropositions(U("mai"), false, 0);
    // Asked before the loop has turned, so the first request cannot have been delivered yet.
    monInterface.DemandePropositions(U("chat"), false, 0);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return monCollecteur.monNbLivraisons > avant; }, 20s));
    // Whatever the first search still reports, nothing more comes.
    plat::Boucle::Courante().TourneJusqua([] { return false; }, 500ms);
    EXPECT_EQ(monCollecteur.monNbLivraisons, avant + 1);
    EXPECT_EQ(Utf8(monCollecteur.monTexte), "chat");
    ASSERT_FALSE(monCollecteur.mesPropositions.empty());
    EXPECT_EQ(Utf8(monCollecteur.mesPropositions[0]->maForme), "chat");
}

TEST_F(PropositionsReel, AReportOfOneSearchAloneProducesNothing)
{
    Propose("maison");
    // Counted after the real delivery, so that anything more must come from the report made below.
    const int avant = monCollecteur.monNbLivraisons;
    // A report with the pattern under way but from no search of this
    // interface, then from nobody: nothing is posted.
    bdx::ListeInfoPourFormeDico l(16);
    monInterface.RecoisResultatsRecherche(nullptr, U("maison"), l);
    plat::Boucle::Courante().TourneJusqua([] { return false; }, 200ms);
    EXPECT_EQ(monCollecteur.monNbLivraisons, avant);
}

TEST_F(PropositionsReel, TheInterfaceGoesWhileASearchRuns)
{
    // Declared outside the block so that it outlives the interface, and a late delivery would be
    // counted rather than reach a dead receiver.
    Collecteur c;
    {
        InterfaceAnalex autre;
        autre.DonneMessagerPropositions(&c);
        autre.DemandePropositions(U("mai"), false, 0);
    }
    plat::Boucle::Courante().TourneJusqua([] { return false; }, 300ms);
    EXPECT_EQ(c.monNbLivraisons, 0);
}

// A form found by a search as a proposal: its labels and flags.
TEST(PropositionDeForme, LabelsAndFlags)
{
    // One form and what its proposal must carry. A null label stands for the noun's label followed
    // by " m. pl.", which is put together in the loop.
    struct Cas {
        uint32_t categorie, booleens;
        int flexion;  // -1: none
        const char* etiquette;
        int masque;
    };
    // Kept in named strings because the table below holds pointers into them.
    const std::string nom = ::DonneEtiquetteCategorie(45, 0);
    const std::string verbe = ::DonneEtiquetteCategorie(151, 0);
    // In the flags, 0x080 alone replaces the label by "introd.", and 0x180, which adds 0x100, by
    // "n. comm.". In the mask, 0x004 gives 0x10 and 0x800 adds 0x08, hence 0x18 for 0x804. The
    // inflection packs two values: (1 << 2) | 2 is 6 and adds a suffix to the label, while 5 and 9
    // add none.
    const Cas cas[] = {
        {45, 0, -1, nom.c_str(), 0},
        {45, 0, (1 << 2) | 2, nullptr, 0},  // masculine plural
        {45, 0x080, -1, "introd.", 0},
        {45, 0x180, (1 << 2) | 1, "n. comm.", 0},
        {151, 0x004, (2 << 2) | 1, verbe.c_str(), 0x10},
        {45, 0x804, -1, nom.c_str(), 0x18},
    };
    for (const Cas& c : cas) {
        bdx::InfoPourFormeDico f;
        f.maForme = U("chat");
        f.maTerminaison = U("s");
        f.maCateg = c.categorie;
        f.booleens = c.booleens;
        f.monNoMot = 7;
        f.maFreq = 40;
        // For -1 the list stays empty, which is the case of a form without inflection.
        if (c.flexion >= 0) f.mesNosFlexions.AjouteFin(static_cast<uint8_t>(c.flexion));
        const auto p = InterfaceAnalex::PropositionDeForme(f);
        const std::string attendu = c.etiquette != nullptr ? c.etiquette : nom + " m. pl.";
        EXPECT_EQ(p->maCategorie.PreteCString(UniChaine::kCodageMacRoman), attendu) << c.booleens;
        // The sort label stays that of the plain category, even where the flags or the inflection
        // change the label shown.
        EXPECT_EQ(p->maCategorieTri.PreteCString(UniChaine::kCodageMacRoman),
                  std::string(::DonneEtiquetteCategorie(static_cast<int>(c.categorie), 0)));
        EXPECT_EQ(p->monMasque, c.masque) << c.booleens;
        EXPECT_EQ(Utf8(p->monComplement), "s");
        EXPECT_EQ(p->monNoMot, 7);
        EXPECT_EQ(p->maFreq, 40);
    }
}

TEST(PropositionVersMotResultat, AffixesAndSearchEntries)
{
    bdx::Proposition p;
    p.maForme = U("archi-chat");
    // The first 6 characters, "archi-", become the prefix and the remaining 4, "chat", the word;
    // the suffix length is left unset and gives an empty suffix.
    p.maLgPrefixe = 6;
    p.monNoMot = 3;
    p.monNoCateg = 45;
    p.maFreq = 12;
    std::unique_ptr<InterfaceAnalex::MotResultat> r(InterfaceAnalex::PropositionVersMotResultat(p));
    EXPECT_STREQ(r->prefixe, "archi-");
    EXPECT_STREQ(r->mot, "chat");
    EXPECT_STREQ(r->suffixe, "");
    EXPECT_EQ(r->noMot, 3);
    EXPECT_EQ(r->freq, 12);
    // The record carries the lexeme number but no reading: no place in a list of readings and no
    // word object.
    EXPECT_EQ(r->noInsertion, -1);
    EXPECT_EQ(r->leMot, nullptr);
    // Lengths past the form are not trusted.
    p.maLgPrefixe = 40;
    p.maLgSuffixe = 40;
    // The form has 10 characters, so neither length of 40 can be cut from it, and the whole form
    // becomes the word.
    r.reset(InterfaceAnalex::PropositionVersMotResultat(p));
    EXPECT_STREQ(r->mot, "archi-chat");
    // A fresh proposal, so that the lengths and the lexeme number set above do not leak into the
    // next cases.
    p = bdx::Proposition();
    p.maForme = U("chat zibroulette");
    p.monNoCateg = 203;
    r.reset(InterfaceAnalex::PropositionVersMotResultat(p));
    EXPECT_EQ(r->masqueFormat, 0x300u);
    // The form stays the same, so the category alone turns the mask from 0x300 into 0x4.
    p.monNoCateg = 202;
    r.reset(InterfaceAnalex::PropositionVersMotResultat(p));
    EXPECT_EQ(r->masqueFormat, 0x4u);
}

}  // namespace
