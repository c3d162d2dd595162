// The framework controller's detection records and word-analysis records on
// the compiled lexicon: a subclass of the controller collects them just
// before each sentence's display record is freed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/sChoixAffiche.h"
#include "app/framework/AnalyseMotLib.h"
#include "app/framework/DetectionLib.h"
#include "app/framework/ExplicationLib.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/PropositionLib.h"
#include "app/framework/TableCodesExplication.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/bytes/LitteralMacRoman.h"
#include "bench/PhrasesReference.h"
#include "dictionaries/FormesMotDicoUsager.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/CellulePhrase.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/TravailleursEssai.h"
#include "tests/app/framework/PhrasesEssai.h"

namespace {

// The controller with the records asked for: each sentence's detections,
// then a word-analysis record for each unknown word.
class LibCorrCollecte : public LibCorr {
public:
    void TermineAnalysePhrase(CellulePhrase* cellule) override
    {
        if (cellule == nullptr) return;
        CtrlCorr::TermineAnalysePhrase(cellule);
        CtrlCorr::ApresAnalysePhrase(cellule);
        auto* phrase = static_cast<PhraseLib*>(cellule->monEnregistrement);
        const Affichage* affichage = DonneAffichage(cellule);
        if (phrase != nullptr && affichage != nullptr) {
            CollecteDetections(affichage, phrase);
            alternatives += CompteDetectionsAlternatives(affichage);
            for (std::int16_t jeton = 0; jeton < affichage->monNbJetons; ++jeton) {
                if (!affichage->DebuteMot(jeton)) continue;
                std::int16_t premier = jeton;
                std::int16_t dernier = jeton;
                affichage->DonnePlageMot(jeton, premier, dernier);
                AjouteAnalyseMot(affichage, premier, static_cast<std::int16_t>(dernier - premier + 1), phrase, false,
                                 mode, 7, DonneAnalex());
            }
        }
        cellule->OublieResultat();
    }
    std::int32_t alternatives = 0;
    int mode = 0;
};

constexpr std::uint64_t kBudgetTravail = 2000000;

class CollecteDetectionsReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
        ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
        Analyseur::MetsBudgetTravail(kBudgetTravail);
        // One worker: the controller's analyser answers the word lookups.
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(1);
    }
    void TearDown() override
    {
        MetsGenerateurFormesMot({});
        TableCodesExplication::Installe({}, {}, {});
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(0);
    }
};

// An engine text as the records hold it.
std::string Interface(const std::string& moteur)
{
    std::string r(moteur.size() + 1, '\0');
    ConvertisMacVersWindows(moteur.data(), static_cast<std::int32_t>(moteur.size()), r.data());
    r.resize(moteur.size());
    return r;
}

std::vector<const DetectionLib*> Detections(const PhraseLib& p)
{
    return {p.detections, p.detections + p.nbEnregistrementsDetections};
}

TEST_F(CollecteDetectionsReel, UnePropositionAvecSonTexteEtSesExplications)
{
    LibCorrCollecte ctrl;
    PhrasesEssai p;
    ctrl.DecoupeEtCorrige("Le chat dorment. Il pleut.", p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_EQ(p.nombre, 2);
    const PhraseLib& erreur = *p[0];
    // The error field counts the detections with proposals.
    EXPECT_EQ(erreur.erreur, 1);
    EXPECT_GE(erreur.nbDetections, 1);
    ASSERT_EQ(erreur.nbEnregistrementsDetections, 1);
    const DetectionLib& d = *erreur.detections[0];
    // «dorment»: bytes 8 to 15 of the sentence.
    EXPECT_EQ(d.jeton, 8);
    EXPECT_EQ(d.fin, 15);
    EXPECT_EQ(d.marqueFranchie, 0);
    // The cell's tokens are of kind 4.
    EXPECT_EQ(d.sorte, 4);
    ASSERT_EQ(d.nbPropositions, 1);
    const PropositionLib& prop = *d.propositions[0];
    EXPECT_EQ(prop.soutenue, 1);
    ASSERT_NE(prop.texte, nullptr);
    EXPECT_STREQ(prop.texte, "dort");
    EXPECT_EQ(prop.identiqueOriginal, 0);
    EXPECT_EQ(prop.ecartLongueur, 3);
    ASSERT_GE(prop.nbExplications, 1);
    const ExplicationLib& e = *prop.explications[0];
    ASSERT_NE(e.libelle, nullptr);
    EXPECT_NE(std::string(e.libelle).find("accorde en nombre"), std::string::npos) << e.libelle;
    ASSERT_NE(e.texte, nullptr);
    EXPECT_EQ(std::string(e.texte).rfind("\vS", 0), 0u) << e.texte;
    // An error of the proposal's own: a positive code; no table rows, so
    // kind 0 and category 0.
    EXPECT_GT(e.code, 0);
    EXPECT_EQ(e.sorte, 0);
    EXPECT_EQ(e.categorie, 0);
    // A correct sentence: no record, nothing counted.
    EXPECT_EQ(p[1]->erreur, 0);
    EXPECT_EQ(p[1]->nbEnregistrementsDetections, 0);
    EXPECT_EQ(p[1]->detections, nullptr);
}

// Over reference sentences: every detection record with several proposals
// gets the "(correct)" explanation when the table makes all explanation
// codes of kind 1, and the texts follow the display's own labels.
TEST_F(CollecteDetectionsReel, ExplicationCorrecteDesDetectionsAPlusieursPropositions)
{
    static std::vector<EntreeCodeExplication> lignes(2000, EntreeCodeExplication{1, 0, 10, {}});
    static const char* const libelles[] = {"Code"};
    TableCodesExplication::Installe(lignes, libelles, {});
    std::string texte;
    const std::vector<std::string> reference = phrases_reference::Phrases();
    for (std::size_t i = 0; i < reference.size() && i < 200; ++i) texte += reference[i] + " ";
    LibCorrCollecte ctrl;
    PhrasesEssai p;
    ctrl.DecoupeEtCorrige(texte.c_str(), p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_GT(p.nombre, 0);
    int plusieurs = 0;
    int avecPropositions = 0;
    for (std::int32_t i = 0; i < p.nombre; ++i) {
        int comptees = 0;
        for (const DetectionLib* d : Detections(*p[i])) {
            if (d->nbPropositions > 0) ++comptees;
            EXPECT_TRUE(d->nbPropositions > 0 || d->marqueFranchie != 0);
            for (std::int16_t k = 0; k < d->nbPropositions; ++k) {
                const PropositionLib& prop = *d->propositions[k];
                if (prop.identiqueOriginal != 0 && d->nbPropositions == 1) {
                    EXPECT_EQ(prop.texte, nullptr);
                }
                if (d->nbPropositions < 2) continue;
                ++plusieurs;
                ASSERT_GE(prop.nbExplications, 1);
                const ExplicationLib& dernier = *prop.explications[prop.nbExplications - 1];
                EXPECT_STREQ(dernier.libelle, "(correct)");
                EXPECT_EQ(dernier.code, 0);
                const std::string attendu = Interface(std::string("Le mot original est peut-être correct, mais "_mr) +
                                                      (d->nbPropositions < 3 ? "une autre écriture est possible"_mr
                                                                             : "d’autres écritures sont possibles"_mr) +
                                                      " selon le sens voulu."_mr);
                EXPECT_EQ(std::string(dernier.texte), attendu);
            }
        }
        avecPropositions += comptees;
        EXPECT_EQ(p[i]->erreur, comptees) << p[i]->texte;
    }
    EXPECT_GT(avecPropositions, 0);
    std::printf("%d propositions de détections à plusieurs propositions\n", plusieurs);
}

TEST_F(CollecteDetectionsReel, UnMotInconnuRecoitUneAnalyse)
{
    MetsGenerateurFormesMot([](MotDicoUsager& mot, int, int, int, int, std::int16_t&) {
        mot.MetsSorte(MotDicoUsager::kNom);
        const std::string forme = mot.maGraphie;
        const std::string pluriel = forme + "s";
        for (int i = 0; i < 4; ++i)
            std::strncpy(mot.DonneForme(i), (i % 2 == 0 ? forme : pluriel).c_str(), MotDicoUsager::kTailleForme - 1);
        mot.mesAttributs = 0x20;
        return true;
    });
    LibCorrCollecte ctrl;
    PhrasesEssai p;
    ctrl.DecoupeEtCorrige("Il voit un zibroulette pr\x8Fs du chat. Le chat dort.", p.tableau, p.nombre, nullptr, true,
                          nullptr);
    ASSERT_EQ(p.nombre, 2);
    ASSERT_EQ(p[0]->nbAnalysesMots, 1);
    const AnalyseMotLib& a = *p[0]->analysesMots[0];
    EXPECT_STREQ(a.formes[0], "zibroulette");
    EXPECT_STREQ(a.formes[1], "zibroulettes");
    EXPECT_EQ(a.sorte, 3);
    EXPECT_EQ(a.traits, 0x1000u | 0x8000000u);
    EXPECT_EQ(a.valeurUsager, 7);
    // «chat», «le», «dort»: known words.
    EXPECT_EQ(p[1]->nbAnalysesMots, 0);
    EXPECT_EQ(p[1]->analysesMots, nullptr);
}

// What the generator makes of the word decides whether it is proposed.
TEST_F(CollecteDetectionsReel, FormesGenereesEtProposition)
{
    struct Cas {
        const char* phrase;
        std::uint8_t sorte;
        // The four forms made (null: copied from the written form), or
        // empty for none.
        std::vector<const char*> formes;
        int mode;
        int attendues;
        const char* forme1;
    };
    const std::vector<Cas> cas = {
        // Two bytes: never proposed.
        {"Il voit un zq.", MotDicoUsager::kNom, {"zq", "zqs", "zq", "zqs"}, 0, 0, nullptr},
        // A noun form that the lexicon knows: not proposed.
        {"Il voit un zibroul.", MotDicoUsager::kNom, {"chat", "chats", "chatte", "chattes"}, 0, 0, nullptr},
        // A form of one or two bytes: not proposed.
        {"Il voit un zibroul.", MotDicoUsager::kNom, {"zi", "zibrouls", "zibroule", "zibroules"}, 0, 0, nullptr},
        // An adverb: its four forms are the written form.
        {"Il marche zibroulement.", MotDicoUsager::kAdverbe, {}, 0, 1, "zibroulement"},
        // A verb: proposed in mode 0 only, its written form alone.
        {"Il zibroule.", MotDicoUsager::kVerbe, {"zibrouler", "", "", ""}, 0, 1, "zibroule"},
        {"Il zibroule.", MotDicoUsager::kVerbe, {"zibrouler", "", "", ""}, 1, 0, nullptr},
    };
    for (const Cas& c : cas) {
        MetsGenerateurFormesMot([&c](MotDicoUsager& mot, int, int, int, int, std::int16_t&) {
            mot.maSorte = c.sorte;
            mot.maCategorie = DonneCategorieSorteMot(c.sorte);
            for (std::size_t i = 0; i < c.formes.size(); ++i)
                std::strncpy(mot.DonneForme(static_cast<int>(i)), c.formes[i], MotDicoUsager::kTailleForme - 1);
            return true;
        });
        LibCorrCollecte ctrl;
        ctrl.mode = c.mode;
        PhrasesEssai p;
        ctrl.DecoupeEtCorrige(c.phrase, p.tableau, p.nombre, nullptr, true, nullptr);
        ASSERT_EQ(p.nombre, 1) << c.phrase;
        EXPECT_EQ(p[0]->nbAnalysesMots, c.attendues) << c.phrase << " " << c.mode;
        if (c.attendues == 1 && p[0]->nbAnalysesMots == 1) {
            const AnalyseMotLib& a = *p[0]->analysesMots[0];
            EXPECT_STREQ(a.formes[0], c.forme1) << c.phrase;
            EXPECT_EQ(a.sorte, c.sorte - 1) << c.phrase;
        }
    }
}

// The generator the programs install: an unknown noun gets its guessed
// forms and the noun's kind, an unknown verb form its infinitive (mode 0
// only); a known word gets nothing.
TEST_F(CollecteDetectionsReel, LeGenerateurInstalleProposeLesFormesDevinees)
{
    InstalleGenerateurFormesMot();
    InstalleModeleVerbeUsager();
    {
        LibCorrCollecte ctrl;
        PhrasesEssai p;
        ctrl.DecoupeEtCorrige("Il voit une zibroulette. Le chat dort.", p.tableau, p.nombre, nullptr, true, nullptr);
        ASSERT_EQ(p.nombre, 2);
        ASSERT_EQ(p[0]->nbAnalysesMots, 1);
        const AnalyseMotLib& a = *p[0]->analysesMots[0];
        EXPECT_STREQ(a.formes[0], "zibroulette");
        EXPECT_STREQ(a.formes[1], "zibroulettes");
        EXPECT_EQ(a.sorte, MotDicoUsager::kNom - 1);
        EXPECT_EQ(a.valeurUsager, 7);
        EXPECT_EQ(p[1]->nbAnalysesMots, 0);
    }
    for (int mode : {0, 1}) {
        LibCorrCollecte ctrl;
        ctrl.mode = mode;
        PhrasesEssai p;
        ctrl.DecoupeEtCorrige("Nous zibroulons.", p.tableau, p.nombre, nullptr, true, nullptr);
        ASSERT_EQ(p.nombre, 1);
        ASSERT_EQ(p[0]->nbAnalysesMots, mode == 0 ? 1 : 0) << mode;
        if (mode == 0) {
            const AnalyseMotLib& a = *p[0]->analysesMots[0];
            EXPECT_STREQ(a.formes[0], "zibrouler");
            EXPECT_EQ(a.sorte, MotDicoUsager::kVerbe - 1);
        }
    }
}

// The generator on written forms alone: the kind guessed, or no proposal.
TEST(GenerateurFormesMot, DevineOuRefuse)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
    MotDicoUsager nom;
    std::strcpy(nom.maGraphie, "zibroulette");
    std::int16_t poids = 0;
    ASSERT_TRUE(GenereFormesMotDevinees(nom, 0, 0, 0, 0, poids));
    EXPECT_EQ(nom.maSorte, MotDicoUsager::kNom);
    EXPECT_STREQ(nom.maFormeMP, "zibroulettes");
    EXPECT_EQ(nom.DonneBitsAttributs(), 0x0044);
    EXPECT_EQ(poids, CalculePoids("zibroulette"));
    MotDicoUsager sigle;
    std::strcpy(sigle.maGraphie, "ANSSI");
    ASSERT_TRUE(GenereFormesMotDevinees(sigle, 0, 0, 0, 0, poids));
    EXPECT_EQ(sigle.maSorte, MotDicoUsager::kAcronyme);
    MotDicoUsager vide;
    EXPECT_FALSE(GenereFormesMotDevinees(vide, 0, 0, 0, 0, poids));
    EXPECT_STREQ(vide.maFormeMS, "");
}

TEST_F(CollecteDetectionsReel, SansGenerateurAucuneAnalyse)
{
    LibCorrCollecte ctrl;
    PhrasesEssai p;
    ctrl.DecoupeEtCorrige("Il voit un zibroulette.", p.tableau, p.nombre, nullptr, true, nullptr);
    ASSERT_EQ(p.nombre, 1);
    EXPECT_EQ(p[0]->nbAnalysesMots, 0);
}

}  // namespace
