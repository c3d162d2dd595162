/*
 * These tests check how the controller finds each sentence's paired marks through the text block
 * it lies in, how a stop releases threads waiting on cells, and how new sentences are matched to
 * old ones by likeness. A last test checks a sentence result on its own, then through the cell
 * that owns it. Marks are prepared per block before the cells are split into tokens, because the
 * tokens' pairing is read from those records. The stop flag is global, so the test that raises it
 * also has to restart the workers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "base/containers/Liste.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "tests/app/corrector/ResultatPhraseEssai.h"

TEST(CtrlCorr, MarquesDuBlocDeLaCellule)
{
    CtrlCorr ctrl;
    const std::string bloc1 = "Il (vient. Oui) part.";
    const std::string bloc2 = "Puis (rien.";
    ctrl.PrepareMarquesBloc(bloc1.data(), static_cast<std::int32_t>(bloc1.size()), 0);
    ctrl.PrepareMarquesBloc(bloc2.data(), static_cast<std::int32_t>(bloc2.size()), 100);
    CellulePhrase premiere("Il (vient.", 0, nullptr, 1, 0, false, &ctrl);
    CellulePhrase seconde("Oui) part.", 11, &premiere, 0, 1, false, &ctrl);
    CellulePhrase autre("Puis (rien.", 100, nullptr, 0, 0, true, &ctrl);
    // Offset 500 lies in neither prepared block (0 to 20 and 100 to 110), so the lookup for this
    // cell gives null.
    CellulePhrase dehors("Seule (ici.", 500, nullptr, 0, 0, true, &ctrl);
    EXPECT_EQ(ctrl.DonneListeDelimiteurs(premiere), ctrl.DonneListeDelimiteurs(seconde));
    EXPECT_NE(ctrl.DonneListeDelimiteurs(premiere), ctrl.DonneListeDelimiteurs(autre));
    EXPECT_EQ(ctrl.DonneListeDelimiteurs(dehors), nullptr);
    premiere.DecoupeEnJetons();
    seconde.DecoupeEnJetons();
    autre.DecoupeEnJetons();
    dehors.DecoupeEnJetons();
    // Token 1 is the parenthesis in each sentence. The "(" at offset 3 is closed by the ")" at 11
    // + 3 = 14, so the pair spans two cells of one block.
    EXPECT_EQ(premiere.mesJetons[1].DonneEtatPaire(), JetonPhrase::kPartenaireApres);
    EXPECT_EQ(seconde.mesJetons[1].DonneEtatPaire(), JetonPhrase::kPartenaireAvant);
    EXPECT_EQ(autre.mesJetons[1].DonneEtatPaire(), JetonPhrase::kNonApparie);
    // An opening mark without a partner still counts as one level of nesting.
    EXPECT_EQ(autre.mesJetons[1].DonneImbrication(), 1);
    EXPECT_EQ(dehors.mesJetons[1].DonneImbrication(), 0);  // no records: not a mark
    EXPECT_LT(ctrl.ComparePositions(1, 2), 0);
    EXPECT_EQ(ctrl.ComparePositions(2, 2), 0);
    EXPECT_GT(ctrl.ComparePositions(3, 2), 0);

    // A block prepared again replaces the old records.
    const std::string bloc2b = "Puis (rien).";
    ctrl.PrepareMarquesBloc(bloc2b.data(), static_cast<std::int32_t>(bloc2b.size()), 100);
    ASSERT_NE(ctrl.DonneListeDelimiteurs(autre), nullptr);
    // The old block held one mark and the new one holds two: records added to the old ones would
    // give 3.
    EXPECT_EQ(ctrl.DonneListeDelimiteurs(autre)->Grandeur, 2);
    ctrl.OublieMarques();
    EXPECT_EQ(ctrl.DonneListeDelimiteurs(premiere), nullptr);
}

TEST(CtrlCorr, ArretReveilleLesCellules)
{
    CtrlCorr ctrl;
    CellulePhrase a("Un.", 0, nullptr, 1, 0, false, &ctrl);
    CellulePhrase b("Deux.", 4, &a, 0, 0, true, &ctrl);
    ctrl.AjouteCellule(&a);
    ctrl.AjouteCellule(&b);
    // A repeated registration, matched by a single removal below. A leftover entry would point to
    // a destroyed cell, since ctrl is declared first and destroyed last.
    ctrl.AjouteCellule(&b);
    // Neither cell is ever marked as analysed, so only the stop can end these waits. The async
    // policy forces real threads; a deferred call would never run under wait_for.
    auto attenteA = std::async(std::launch::async, [&] { a.AttendsAnalyse(); });
    auto attenteB = std::async(std::launch::async, [&] { b.AttendsAnalyse(); });
    // Gives both threads time to block, so that the stop has to wake them rather than be seen on
    // entry.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ctrl.ArreteTravailleurs();
    EXPECT_EQ(attenteA.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(attenteB.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    ctrl.RelanceTravailleurs();
    EXPECT_FALSE(gArretAnalyse.load());
    ctrl.EnleveCellule(&a);
    ctrl.EnleveCellule(&b);
}

TEST(CtrlCorr, ChercheSemblable)
{
    const std::vector<std::string> anciennes = {"Il pleut sur la ville.", "Le chat dort au soleil.",
                                                "Nous partirons demain matin.", "La mer est calme."};
    struct Cas {
        const char* nouveau;
        int depart;
        int min;
        int max;
        bool tolerant;
        int attendu;
    };
    // The second case starts at 3 and finds 2, so the search also goes backwards; the third has
    // the same text but a range ending at 1, which excludes it. "Le chat" matches only when
    // tolerant, and "Il pleut" from 3 does not reach sentence 0 even then. In the last case the
    // start and both bounds fall outside the four entries, and index 3 is still found.
    const Cas cas[] = {
        {"Le chat dort au soleil !", 0, 0, 3, false, 1},
        {"Nous partirons demain soir.", 3, 0, 3, false, 2},
        {"Nous partirons demain soir.", 0, 0, 1, false, -1},
        {"Tout autre chose ici.", 1, 0, 3, false, -1},
        {"Le chat", 1, 0, 3, false, -1},
        {"Le chat", 1, 0, 3, true, 1},
        {"Il pleut", 3, 0, 3, true, -1},
        {"La mer est calme.", 9, -4, 9, false, 3},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(CtrlCorr::ChercheSemblable(k.nouveau, anciennes, k.depart, k.min, k.max, k.tolerant), k.attendu)
            << k.nouveau;
    EXPECT_EQ(CtrlCorr::ChercheSemblable(nullptr, anciennes, 0, 0, 3, false), -1);
    EXPECT_EQ(CtrlCorr::ChercheSemblable("x", {}, 0, 0, 3, false), -1);
}

TEST(CtrlCorr, ApparieListesPhrases)
{
    const std::vector<std::string> anciennes = {"Un.", "Deux.", "Trois.", "Quatre."};
    // One entry per new sentence: the index of its old counterpart, or -1. "Deux." is gone, so
    // "Trois." gives 2, and the unknown "Cinq." does not keep "Quatre." from giving 3.
    EXPECT_EQ(CtrlCorr::ApparieListesPhrases(anciennes, {"Un.", "Trois.", "Cinq.", "Quatre."}),
              (std::vector<std::int32_t>{0, 2, -1, 3}));
    // Every sentence edited: fewer than 30 % found, so each is searched alone.
    EXPECT_EQ(CtrlCorr::ApparieListesPhrases({"Il pleut sur la ville.", "Le chat dort au soleil."},
                                             {"Il pleut sur la ville !", "Le chat dort au soleil !"}),
              (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(CtrlCorr::ApparieListesPhrases(anciennes, {}).empty());
    EXPECT_EQ(CtrlCorr::ApparieListesPhrases({}, {"Un."}), (std::vector<std::int32_t>{-1}));
}

TEST(ResultatPhrase, DetectionsEtEspaces)
{
    ResultatPhrase r("Il vient.", {12, 40});
    const std::int32_t codes[] = {3, 40};
    EXPECT_TRUE(r.ContientDetection(codes, 2));
    // With a count of 1 only the 3 is looked at; the matching 40 lies beyond it.
    EXPECT_FALSE(r.ContientDetection(codes, 1));
    EXPECT_FALSE(r.ContientDetection(nullptr, 2));
    r.AjusteEspacesFin(2, 1);
    // 0xCA is the no-break space in Mac OS Roman. The negative count below removes the trailing
    // spaces, as zero would.
    EXPECT_EQ(r.DonneTexte(), "Il vient.\xca\xca");
    r.AjusteEspacesFin(-5, 0);
    EXPECT_EQ(r.DonneTexte(), "Il vient.");

    // Through a cell: the cell owns and tells its result.
    CellulePhrase c("Il vient.", 0, nullptr, 0, 0, false, nullptr);
    c.DecoupeEnJetons();
    // The cell takes ownership, so the test keeps only a pointer for reading and must not delete
    // it.
    auto* resultat = new ResultatPhrase("Il vient.", {7});
    c.MetsResultat(resultat);
    bool change = false;
    c.MetsAJourFin(1, 0, false, &change);
    // The cell passed its new ending on to the result, here as one ordinary space.
    EXPECT_EQ(resultat->DonneTexte(), "Il vient. ");
    EXPECT_TRUE(c.ContientExclusion({7}, {}));
}
