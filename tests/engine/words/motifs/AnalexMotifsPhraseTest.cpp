// The readings that the special-form patterns make at the first token of a
// sentence: their span, category, flags and typography detections.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotifsFormes.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/constats/AnalexConstats.h"

namespace {

using constats::Prototype;

// SetUp calls this before each test, but the lexicon is written and the builder registered only on
// the first call. It must run before Analex::Initialise, which needs both the lexicon folder and
// the fixed readings.
void InstalleLexiqueEtMotsFixes()
{
    static std::once_flag fait;
    // Static because later calls skip the lambda yet still need the folder it found.
    static std::string dossier;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        for (const char* forme : {"chat", "le", "objet"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        dossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            // Each placeholder gets its own lexeme number, 2000 plus its place in the table (23
            // gives 2023, 94 gives 2094), so no two share one.
            for (int n : {23, 24, 25, 26, 27, 78, 94}) table.Mets(n, Prototype(table, "0", 71, 2000 + n));
            table.Mets(251, Prototype(table, "objet", 45, 251));
        });
    });
    // Outside the call_once on purpose: the folder is set again on each call, even when the
    // lexicon already exists.
    MetsDossierLexique(dossier);
}

// A reading with the table row that made it. The row is noted before the call, since EssaieMotif
// moves its index on.
struct Lu {
    int index;
    Mot* mot;
};

// Each test gets a fresh analyser and settings block. A test changes reglages before calling
// Essaie, and ends the sentence with TerminePhrase before trying another text.
class AnalexMotifsPhrase : public testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexiqueEtMotsFixes();
        ASSERT_TRUE(analex.Initialise());
        // With 1, ordinary spaces in "14 h 30" are accepted and non-breaking ones reported; with
        // 2, the ordinary ones are reported.
        reglages.espacements.espaceAvantUnitesDeMesure = 1;
        reglages.typographie.exigerTiret = 1;
        reglages.typographie.tirets = 2;
        analex.MetsReglages(&reglages);
    }
    void TearDown() override { analex.TerminePhrase(); }

    // The sentence's patterns at its first token, in table order.
    std::vector<Lu> Essaie(const std::string& texte)
    {
        // Held by the fixture, so the cell is still there when a test examines the readings after
        // this call. Assigning a new one destroys the previous sentence's cell.
        cellule = std::make_unique<CellulePhrase>(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        EXPECT_TRUE(analex.PreparePhrase(cellule.get(), cellule->monNbJetons));
        analex.PrepareTables();
        // The analyser's own copies of the token text: folded and as written.
        const int32_t n = static_cast<int32_t>(std::strlen(analex.DonneInfo().maChaineDebutOrig));
        // The length measured on the written text also serves for the folded one: folding has to
        // keep one byte for each byte.
        plie.assign(analex.DonneInfo().maChaineDebut, n);
        ecrit.assign(analex.DonneInfo().maChaineDebutOrig, n);
        EXPECT_EQ(analex.DonneInfo().maPosJeton, 0);
        std::vector<Lu> lus;
        // Declared outside the loop so that it lasts for the whole run: a number pattern can turn
        // off the number patterns after it.
        bool nombres = true;
        // The loop has no increment of its own. EssaieMotif moves index forward, by one or
        // straight to kNbMotifsFormes to stop the run, and the check below requires progress at
        // each call.
        for (int index = 0; index < kNbMotifsFormes;) {
            const int essaye = index;
            const char* t = analex.DonneInfo().maChaineDebut;
            Mot* m = analex.EssaieMotif(index, t, t + plie.size(), analex.DonneInfo().maChaineDebutOrig, nombres);
            EXPECT_GT(index, essaye);
            if (m != nullptr) lus.push_back({essaye, m});
        }
        return lus;
    }

    // Returns the first match in table order, or null. The vector holds plain pointers, so callers
    // may pass the temporary result of Essaie and keep the Mot.
    static Mot* DeCategorie(const std::vector<Lu>& lus, uint16_t categorie)
    {
        for (const Lu& l : lus)
            if (l.mot->DonneCategorie() == categorie) return l.mot;
        return nullptr;
    }

    // Looks only at list 0 and returns its last detection; a missing list and an empty one both
    // give null.
    static const typDetection* Detection(Mot* m)
    {
        Liste* liste = m->DonneListe(0);
        return liste != nullptr && liste->Grandeur > 0 ? static_cast<typDetection*>(liste->DonneDernier()) : nullptr;
    }

    // Declared before analex, hence destroyed after it: the analyser is given this block's
    // address.
    _Reglages reglages{};
    Analex analex;
    std::unique_ptr<CellulePhrase> cellule;
    std::string ecrit, plie;
};

TEST_F(AnalexMotifsPhrase, TenPmIsATimeWrittenWrong)
{
    const auto lus = Essaie("10 pm ici");
    Mot* h = DeCategorie(lus, 90);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->DonneDebut(), 0);
    // The end is exclusive and spaces are not tokens of their own: "10" is token 0, "pm" token 1,
    // so the reading ends at 2. In the same way "14 h 30" ends at 3.
    EXPECT_EQ(h->DonneFin(), 2);
    EXPECT_TRUE(h->ADrapeauAnalyse2());
    EXPECT_TRUE(h->ADrapeauEtat1());
    const typDetection* d = Detection(h);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 376);
    EXPECT_EQ(d->monType, 27);
    EXPECT_EQ(d->maCategorie, 716);
    EXPECT_STREQ(d->monMessage, "L’heure n’est pas correctement écrite."_mr);
}

TEST_F(AnalexMotifsPhrase, SpacesOfATimeAgainstTheSetting)
{
    reglages.espacements.espaceAvantUnitesDeMesure = 2;
    Mot* h = DeCategorie(Essaie("14 h 30 ici"), 90);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->DonneFin(), 3);
    const typDetection* d = Detection(h);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 428);
    EXPECT_NE(std::strstr(d->monMessage, "\vGinsécable\vg"_mr), nullptr);
    // Written as asked: no detection, no check flag.
    reglages.espacements.espaceAvantUnitesDeMesure = 1;
    // The changed setting is tried on a new sentence, so the current one is ended first.
    analex.TerminePhrase();
    h = DeCategorie(Essaie("14 h 30 ici"), 90);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Detection(h), nullptr);
    EXPECT_FALSE(h->ADrapeauAnalyse2());
}

TEST_F(AnalexMotifsPhrase, NonBreakingSpacesWhereOrdinaryOnesAreAsked)
{
    reglages.espacements.espaceAvantUnitesDeMesure = 1;
    // The literal is cut after \xCA because a hexadecimal escape takes in every hex digit that
    // follows, here the 3 and 0 of "30". \xCA is the Mac Roman non-breaking space.
    Mot* h = DeCategorie(Essaie("14\xCAh\xCA"
                                "30 ici"),
                         90);
    ASSERT_NE(h, nullptr);
    const typDetection* d = Detection(h);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 427);
    EXPECT_NE(std::strstr(d->monMessage, "\vGsécable\vg"_mr), nullptr);
}

TEST_F(AnalexMotifsPhrase, OtherFormsWrittenWrong)
{
    // A position spaced otherwise than asked.
    reglages.espacements.espaceAvantUnitesDeMesure = 2;
    Mot* p = DeCategorie(Essaie("45\xA1 30' nord"), 92);
    ASSERT_NE(p, nullptr);
    const typDetection* d = Detection(p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 319);
    EXPECT_EQ(d->monType, 58);
    EXPECT_EQ(d->maCategorie, 136);
    EXPECT_STREQ(d->monMessage, "Cette expression semble mal écrite."_mr);
    EXPECT_TRUE(p->ADrapeauAnalyse1());
}

TEST_F(AnalexMotifsPhrase, BadOrdinalAbbreviations)
{
    // The tolerance covers "19ème" only: it is reported as 321 without the tolerance and passes
    // with it, while "19ieme" is still reported, as 319. A numero of 0 means no detection is
    // expected. The literals are cut because the c of "cle" is a hex digit.
    const struct {
        const char* texte;
        uint8_t tolere;
        int numero;
    } cas[] = {{"19\x8Fme si\x8F"
                "cle",
                0, 321},
               {"19ieme si\x8F"
                "cle",
                1, 319},
               {"19\x8Fme si\x8F"
                "cle",
                1, 0}};
    for (const auto& c : cas) {
        reglages.tolerances.tolere2emePour2e = c.tolere;
        Mot* o = DeCategorie(Essaie(c.texte), 75);
        ASSERT_NE(o, nullptr) << c.texte;
        const typDetection* d = Detection(o);
        if (c.numero == 0) {
            EXPECT_EQ(d, nullptr) << c.texte;
        } else {
            ASSERT_NE(d, nullptr) << c.texte;
            EXPECT_EQ(d->monNoDetection, c.numero) << c.texte;
            EXPECT_EQ(d->monType, 12);
            EXPECT_EQ(d->mesIndicateurs, 2);
            EXPECT_STREQ(d->monMessage, "Ce numéral est mal abrégé."_mr);
        }
        analex.TerminePhrase();
    }
}

TEST_F(AnalexMotifsPhrase, AHyphenInAnEnumeratorAsksForADash)
{
    Mot* e = DeCategorie(Essaie("3- pommes"), 85);
    ASSERT_NE(e, nullptr);
    const typDetection* d = Detection(e);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 478);
    EXPECT_EQ(d->monType, 63);
    EXPECT_EQ(d->mesIndicateurs, 4);
}

TEST_F(AnalexMotifsPhrase, NumbersStopOrDisableTheRun)
{
    // 1 000 stops the run: one number reading, nothing after it.
    auto lus = Essaie("1 000 euros");
    ASSERT_FALSE(lus.empty());
    // Row 87 reads "1 000" as one number over two tokens, and being the last entry shows that no
    // later row was tried with success.
    EXPECT_EQ(lus.back().index, 87);
    EXPECT_EQ(lus.back().mot->DonneFin(), 2);
    analex.TerminePhrase();
    // 1.000 disables the later number patterns.
    lus = Essaie("1.000 euros");
    for (const Lu& l : lus) {
        if (l.index > 87) {
            // The test is on the category of the table row, so later rows of other categories may
            // still give readings.
            EXPECT_NE(TableMotifsFormes[l.index].categorie, 71) << l.index;
        }
    }
}

TEST_F(AnalexMotifsPhrase, AnIndexOutOfTheTableEndsTheRun)
{
    // Run only to fill plie and ecrit, which the direct call below uses as its text.
    Essaie("12");
    bool nombres = true;
    int index = 200;
    EXPECT_EQ(analex.EssaieMotif(index, plie.data(), plie.data() + plie.size(), ecrit.data(), nombres), nullptr);
    // An index beyond the table is brought back to its size, which ends a loop such as the one in
    // Essaie.
    EXPECT_EQ(index, kNbMotifsFormes);
    index = 0;
    EXPECT_EQ(analex.EssaieMotif(index, nullptr, nullptr, nullptr, nombres), nullptr);
    // Without text there is no reading, but the index still moves from 0 to 1, so a run cannot
    // stall on that row.
    EXPECT_EQ(index, 1);
}

TEST_F(AnalexMotifsPhrase, IdentifiersStartingLikeAWord)
{
    // No sentence is prepared here: the check needs only the initialised analyser and the two
    // bounds of a text. Null bounds give false.
    const std::string deuxPoints = "note:12";
    EXPECT_TRUE(analex.CommenceParMotConnu(deuxPoints.data(), deuxPoints.data() + deuxPoints.size(), false));
    const std::string url = "http://a.b";
    EXPECT_FALSE(analex.CommenceParMotConnu(url.data(), url.data() + url.size(), false));
    const std::string capital = "3Com";
    EXPECT_TRUE(analex.CommenceParMotConnu(capital.data(), capital.data() + capital.size(), true));
    const std::string rien = "3xqz";
    EXPECT_FALSE(analex.CommenceParMotConnu(rien.data(), rien.data() + rien.size(), true));
    EXPECT_FALSE(analex.CommenceParMotConnu(nullptr, nullptr, true));
}

}  // namespace
