// The framework controller's copy of a sentence's detections into its
// caller's records, on a displayed sentence whose choices records and
// messages the test makes by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/Souligne.h"
#include "app/framework/DetectionLib.h"
#include "app/framework/ExplicationLib.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/PropositionLib.h"
#include "app/framework/TableCodesExplication.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/words/CellulePhrase.h"
#include "tests/app/corrector/ChoixEssai.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace {

std::string Interface(const std::string& moteur)
{
    std::string r(moteur.size() + 1, '\0');
    ConvertisMacVersWindows(moteur.data(), static_cast<std::int32_t>(moteur.size()), r.data());
    r.resize(moteur.size());
    return r;
}

std::string Texte(const char* t)
{
    return t != nullptr ? t : "<null>";
}

// Codes 300 and 301 of kind 10 (1 in the records), 302 of kind 6 (2), 303
// of kind 9 (3); category 397 stored as 12.
const std::vector<EntreeCodeExplication> kLignes = [] {
    std::vector<EntreeCodeExplication> l(304);
    l[300] = {40, 0, 10, {}};
    l[301] = {41, 1, 10, {}};
    l[302] = {42, 0, 6, {}};
    l[303] = {43, 1, 9, {}};
    return l;
}();
const char* const kLibelles[] = {"Accord", "Style"};
const std::int16_t kCategories[] = {397, 12};

class CollecteDetections : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(a, nullptr);
        TableCodesExplication::Installe(kLignes, kLibelles, kCategories);
    }
    void TearDown() override
    {
        TableCodesExplication::Installe({}, {}, {});
        LibCorr::LibereDetections(&phrase);
        if (a != nullptr && marquesRemplacees) a->mesSoulignesPhrase = sesMarques;
    }
    const DetectionLib& Detection(int i) const { return *phrase.detections[i]; }
    const PropositionLib& Proposition(int i, int k) const { return *Detection(i).propositions[k]; }

    // Tokens: Il(0) vient(1) a(2) la(3) gare(4) .(5)
    AffichageAChoix banc{"Il vient a la gare."};
    ControleurEssai& ctrl = banc.ctrl;
    Affichage*& a = banc.a;
    std::vector<sChoixMot*>& choix = banc.choix;
    Liste* sesMarques = nullptr;
    bool marquesRemplacees = false;
    PhraseLib phrase;
};

TEST_F(CollecteDetections, DeuxPropositionsDeSorte1GagnentUneExplicationCorrecte)
{
    MessageEssai erreur("Accord fautif.\r", 300, 2, 0, 397);
    MessageEssai alerte("Style lourd.\r", 301, 0);
    ChoixEssai c(a, 2, 5, {{&erreur}, {&alerte}}, {1, 0});
    choix[2] = &c.choix;
    LibCorr::CollecteDetections(a, &phrase);
    EXPECT_EQ(phrase.erreur, 1);
    EXPECT_EQ(phrase.nbDetections, 1);
    ASSERT_EQ(phrase.nbEnregistrementsDetections, 1);
    const DetectionLib& d = Detection(0);
    EXPECT_EQ(d.jeton, 9);
    EXPECT_EQ(d.fin, 10);
    EXPECT_EQ(d.sorte, 4);
    EXPECT_EQ(d.marqueFranchie, 0);
    ASSERT_EQ(d.nbPropositions, 2);
    const std::string correcte = Interface(
        "Le mot original est peut-être correct, mais une autre écriture est "
        "possible selon le sens voulu."_mr);
    // Type 5: kind 0. Without a correction the proposal is the word as
    // written, kept since there are several.
    for (int k = 0; k < 2; ++k) {
        const PropositionLib& p = Proposition(0, k);
        EXPECT_EQ(p.sorte, 0);
        EXPECT_EQ(Texte(p.texte), "a");
        EXPECT_EQ(p.identiqueOriginal, 1);
        EXPECT_EQ(p.ecartLongueur, 0);
        ASSERT_EQ(p.nbExplications, 2) << k;
        const ExplicationLib& extra = *p.explications[1];
        EXPECT_EQ(Texte(extra.libelle), "(correct)");
        EXPECT_EQ(Texte(extra.texte), correcte);
        EXPECT_EQ(extra.code, 0);
        EXPECT_EQ(extra.sorte, 0);
    }
    const ExplicationLib& e0 = *Proposition(0, 0).explications[0];
    EXPECT_EQ(Texte(e0.libelle), "Accord fautif.");
    EXPECT_EQ(Texte(e0.texte), "\vSAccord\vs");
    EXPECT_EQ(e0.code, 40);
    EXPECT_EQ(e0.categorie, 12);
    EXPECT_EQ(e0.sorte, 1);
    // An alert beyond the proposal's own errors: a negative code and "?".
    const ExplicationLib& e1 = *Proposition(0, 1).explications[0];
    EXPECT_EQ(Texte(e1.libelle), "Style lourd.?");
    EXPECT_EQ(Texte(e1.texte), "\vSStyle\vs");
    EXPECT_EQ(e1.code, -41);
    EXPECT_EQ(e1.categorie, 0);
}

TEST_F(CollecteDetections, TroisPropositionsEtExplicationsDAutresSortes)
{
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    MessageEssai autre("Accord autre.\r", 302, 2);
    ChoixEssai c(a, 1, 4, {{&erreur}, {&autre}, {}}, {1, 1, 0});
    choix[1] = &c.choix;
    LibCorr::CollecteDetections(a, &phrase);
    ASSERT_EQ(phrase.nbEnregistrementsDetections, 1);
    ASSERT_EQ(Detection(0).nbPropositions, 3);
    const std::string correcte = Interface(
        "Le mot original est peut-être correct, mais d’autres écritures sont "
        "possibles selon le sens voulu."_mr);
    // Kind 1 of type 4.
    EXPECT_EQ(Proposition(0, 0).sorte, 1);
    ASSERT_EQ(Proposition(0, 0).nbExplications, 2);
    EXPECT_EQ(Texte(Proposition(0, 0).explications[1]->texte), correcte);
    // An explanation of kind 2: no extra one.
    ASSERT_EQ(Proposition(0, 1).nbExplications, 1);
    EXPECT_EQ(Proposition(0, 1).explications[0]->sorte, 2);
    // No explanation at all: the extra one alone.
    ASSERT_EQ(Proposition(0, 2).nbExplications, 1);
    EXPECT_EQ(Texte(Proposition(0, 2).explications[0]->libelle), "(correct)");
}

TEST_F(CollecteDetections, UnePropositionSeule)
{
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    MessageEssai inconnue("Sans code.\r", 900, 1);
    struct Cas {
        int type;
        int sorte;
        const char* texte;
        int identique;
    };
    // A single proposal of type 4 whose analysis gives no reading of the
    // word (the record has none), of type 3 or 2: no text compared; of type
    // 7: compared, equal to the original, so not stored.
    const std::vector<Cas> cas = {{4, 1, nullptr, 0}, {3, 2, nullptr, 0}, {2, 2, nullptr, 0}, {7, 0, nullptr, 1}};
    for (const Cas& k : cas) {
        ChoixEssai c(a, 4, k.type, {{&erreur, &inconnue}}, {2});
        choix[4] = &c.choix;
        LibCorr::CollecteDetections(a, &phrase);
        ASSERT_EQ(phrase.nbEnregistrementsDetections, 1) << k.type;
        const PropositionLib& p = Proposition(0, 0);
        EXPECT_EQ(p.sorte, k.sorte) << k.type;
        EXPECT_EQ(p.texte, nullptr) << k.type;
        EXPECT_EQ(p.identiqueOriginal, k.identique) << k.type;
        EXPECT_EQ(p.soutenue, 1);
        // One proposal: no extra explanation; a code out of the table is
        // the detection's number, negative for a minor error.
        ASSERT_EQ(p.nbExplications, 2) << k.type;
        EXPECT_EQ(p.explications[1]->code, -900);
        EXPECT_EQ(p.explications[1]->sorte, 0);
        choix[4] = nullptr;
    }
}

TEST_F(CollecteDetections, TexteHTMLDesExplicationsDeMemeCode)
{
    MessageEssai a1("Premier.\r", 300, 2);
    MessageEssai a2("Second.\r", 300, 2);
    MessageEssai a3("Premier.\r", 300, 2);
    MessageEssai b1("Autre.\r", 303, 2);
    MessageEssai a4("Dernier.\r", 300, 2);
    ChoixEssai c(a, 2, 5, {{&a1, &a2, &a3, &b1, &a4}}, {5});
    choix[2] = &c.choix;
    LibCorr::CollecteDetections(a, &phrase);
    const PropositionLib& p = Proposition(0, 0);
    ASSERT_EQ(p.nbExplications, 5);
    // The following items of the same code, each distinct text once; the
    // run stops at another code.
    EXPECT_EQ(Texte(p.explications[0]->texte), "\vSAccord\vs\rSecond.");
    EXPECT_EQ(Texte(p.explications[1]->texte), "\vSAccord\vs\rPremier.");
    EXPECT_EQ(Texte(p.explications[2]->texte), "\vSAccord\vs");
    EXPECT_EQ(Texte(p.explications[3]->texte), "\vSStyle\vs");
    EXPECT_EQ(p.explications[3]->sorte, 3);
    EXPECT_EQ(Texte(p.explications[4]->texte), "\vSAccord\vs");
}

TEST_F(CollecteDetections, ComptesSortesDeJetonsEtDetectionsSansProposition)
{
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    ChoixEssai sansType(a, 0, 0, {{&erreur}}, {1});
    ChoixEssai alternative(a, 1, 7, {{&erreur}, {}}, {1, 0});
    ChoixEssai autre(a, 3, 4, {{&erreur}}, {1});
    choix[0] = &sansType.choix;
    choix[1] = &alternative.choix;
    choix[3] = &autre.choix;
    JetonPhrase* jetons = ctrl.mesCellules[0]->mesJetons;
    const std::uint8_t sauve0 = jetons[0].espacement;
    const std::uint8_t sauve1 = jetons[1].espacement;
    jetons[0].espacement = static_cast<std::uint8_t>(jetons[0].espacement & ~0x07);
    jetons[1].espacement = static_cast<std::uint8_t>((jetons[1].espacement & ~0x07) | 1);
    LibCorr::CollecteDetections(a, &phrase);
    jetons[0].espacement = sauve0;
    jetons[1].espacement = sauve1;
    EXPECT_EQ(phrase.nbDetections, 3);
    EXPECT_EQ(phrase.nbDetectionsSorte0, 1);
    EXPECT_EQ(phrase.nbDetectionsSorte1, 1);
    // Type 0: counted, but no proposal and no record.
    EXPECT_EQ(phrase.erreur, 2);
    ASSERT_EQ(phrase.nbEnregistrementsDetections, 2);
    EXPECT_EQ(Detection(0).sorte, 1);
    EXPECT_EQ(Detection(1).sorte, 4);
    EXPECT_EQ(LibCorr::CompteDetectionsAlternatives(a), 2);
    // A second collection replaces the records.
    LibCorr::CollecteDetections(a, &phrase);
    EXPECT_EQ(phrase.nbEnregistrementsDetections, 2);
    EXPECT_EQ(phrase.nbAnalysesMots, 0);
}

TEST_F(CollecteDetections, MarquesFranchiesDUneAnalysePartielle)
{
    MessageEssai douteuse("Accord fautif.\r", 300, 2, 0x02);
    ChoixEssai avant(a, 1, 0, {{&douteuse}}, {1});
    ChoixEssai apres(a, 3, 0, {{&douteuse}}, {1});
    ChoixEssai suivante(a, 4, 5, {{&douteuse}}, {1});
    choix[1] = &avant.choix;
    choix[3] = &apres.choix;
    choix[4] = &suivante.choix;
    SouligneLib marque(1, a, 2);
    Liste marques;
    marques.AjouteFin(&marque);
    sesMarques = a->mesSoulignesPhrase;
    marquesRemplacees = true;
    a->mesSoulignesPhrase = &marques;
    a->mesEtats |= Affichage::kAnalysePartielle;
    LibCorr::CollecteDetections(a, &phrase);
    // The detection at token 3 is the first after the mark at 2: a record
    // without proposals; the one at 4 has its proposal, not the flag.
    ASSERT_EQ(phrase.nbEnregistrementsDetections, 2);
    EXPECT_EQ(Detection(0).marqueFranchie, 1);
    EXPECT_EQ(Detection(0).nbPropositions, 0);
    EXPECT_EQ(Detection(0).propositions, nullptr);
    EXPECT_EQ(Detection(1).marqueFranchie, 0);
    ASSERT_EQ(Detection(1).nbPropositions, 1);
    // An error not sure in a partial analysis.
    EXPECT_EQ(Proposition(1, 0).explicationVerifiee, 1);
    EXPECT_EQ(phrase.erreur, 1);
    // Without the partial analysis the marks are not walked.
    a->mesEtats &= static_cast<std::uint16_t>(~Affichage::kAnalysePartielle);
    LibCorr::CollecteDetections(a, &phrase);
    ASSERT_EQ(phrase.nbEnregistrementsDetections, 1);
    EXPECT_EQ(Proposition(0, 0).explicationVerifiee, 0);
}

TEST_F(CollecteDetections, EtatInutilisable)
{
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    ChoixEssai c(a, 2, 5, {{&erreur}}, {1});
    choix[2] = &c.choix;
    a->mesEtats |= Affichage::kSansAnalyse;
    phrase.erreur = 1;
    LibCorr::CollecteDetections(a, &phrase);
    EXPECT_EQ(phrase.erreur, 0);
    EXPECT_EQ(phrase.detections, nullptr);
    EXPECT_EQ(LibCorr::CompteDetectionsAlternatives(a), 0);
}

}  // namespace
