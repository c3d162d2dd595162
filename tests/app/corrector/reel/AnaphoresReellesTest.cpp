// The anaphora pass through the window-less controller on the compiled
// lexicon: correct sentences whose pronouns stand for a name of the sentence
// before get no gender or number detection, what a pronoun of the next
// sentence finds, and the descriptions each analysed cell keeps for the
// sentences after it on 200 sentences of the French Debian Reference
// analysed by eight workers. Skipped without the compiled lexicon (or the
// reference text for the test that reads it).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/anaphore/CheminDeCadre.h"
#include "engine/predicates/anaphore/PasseAnaphore.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "platform/sys/Processeurs.h"

namespace {

std::string DonneesAnaphores()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

// A pronoun the pass resolved: its written form, the distance and the text
// of its antecedent.
struct Resolution {
    std::string forme;
    int distance;
    std::string texte;
    // The antecedent's span and score, and the pronoun's
    // gender and number after the pass.
    std::string detail;
};

// The installed pass, and after it a note of every resolved pronoun.
std::mutex gVerrouResolutions;
std::vector<Resolution>* gResolutions = nullptr;

// The resolution on the whole path of every frame, as the entry made it
// before it copied the path only for the nodes the first steps keep.
void ResoutSurLeCheminEntier(SArbre* noeud, const typCadreNoeud* cadre, bool confiance,
                             EnregistrementAntecedents* contexte)
{
    if (noeud == nullptr || cadre == nullptr) return;
    const CheminDeCadre chemin(cadre);
    TraiteNoeudAnaphorique(noeud, chemin.DonneMaillon(), confiance, contexte);
}

// The resolution the notes follow (the installed entry, or the one above).
std::atomic<bool> gCheminEntier{false};

void ResoutEtNote(SArbre* noeud, const typCadreNoeud* cadre, bool confiance, EnregistrementAntecedents* contexte)
{
    if (gCheminEntier.load())
        ResoutSurLeCheminEntier(noeud, cadre, confiance, contexte);
    else
        ResoutAntecedentsCadre(noeud, cadre, confiance, contexte);
    Mot* w = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    Anaphore* a = w != nullptr ? w->DonneAnaphore() : nullptr;
    if (a == nullptr || w->DonneForme() == nullptr) return;
    const std::lock_guard<std::mutex> garde(gVerrouResolutions);
    if (gResolutions == nullptr) return;
    const char* texte = a->antecedent != nullptr ? a->antecedent->DonneTexte() : nullptr;
    std::string detail;
    if (a->antecedent != nullptr)
        detail = std::to_string(a->antecedent->debut) + "-" + std::to_string(a->antecedent->fin) + " score " +
                 std::to_string(a->score);
    detail += " genre " + std::to_string(noeud->DonneGenre()) + " nombre " + std::to_string(noeud->DonneNombre());
    gResolutions->push_back(Resolution{w->DonneForme(), a->distance, texte != nullptr ? texte : "", detail});
}

class AnaphoresReelles : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::ifstream(DonneesAnaphores() + "/Zaduzodu.psi").good()) GTEST_FAIL() << "lexique compilé absent";
        ASSERT_TRUE(DemarreMoteur(DonneesAnaphores()));
    }
    void TearDown() override
    {
        if (installees != nullptr) InstallePassesPhrase(installees);
        const std::lock_guard<std::mutex> garde(gVerrouResolutions);
        gResolutions = nullptr;
        gCheminEntier.store(false);
    }
    // The installed passes with the notes of the resolved pronouns.
    void NoteResolutions()
    {
        installees = &DonnePassesPhrase();
        notees = *installees;
        notees.resoutAntecedents = ResoutEtNote;
        InstallePassesPhrase(&notees);
        const std::lock_guard<std::mutex> garde(gVerrouResolutions);
        gResolutions = &resolutions;
    }
    // The message numbers shown on the words of the controller's sentences.
    static std::vector<int> Numeros(CtrlCorrSimple& ctrl)
    {
        std::vector<int> numeros;
        for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant) {
            Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(p->donnee));
            if (a == nullptr || !a->EstAffichable()) continue;
            for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
                const sChoixMot* choix = a->mesChoixMots[t];
                if (choix == nullptr || choix->monSouligne == nullptr) continue;
                for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d; d = d->suivant)
                    numeros.push_back(static_cast<const typMessageDetection*>(d->donnee)->monNoMessage);
            }
        }
        return numeros;
    }

    int CompareAvecAncien(const std::function<void(bool)>& ancien);

    const PassesPhrase* installees = nullptr;
    PassesPhrase notees;
    std::vector<Resolution> resolutions;
};

}  // namespace

// The pass is the one the start-up installs.
TEST_F(AnaphoresReelles, LaPasseEstInstalleeAuDemarrage)
{
    EXPECT_EQ(DonnePassesPhrase().resoutAntecedents, &ResoutAntecedentsCadre);
    EXPECT_EQ(DonnePassesPhrase().recenseAntecedent, &RecenseAntecedentCadre);
}

// Correct French: a pronoun standing for the subject of the sentence before
// raises neither a gender (22) nor a number (30) detection.
TEST_F(AnaphoresReelles, PronomsDeLaPhrasePrecedenteSansDetection)
{
    for (const char* texte : {"Pierre est arriv\x8E hier. Il est fatigu\x8E.", "Les enfants jouent. Ils sont contents.",
                              "Marie est partie. Elle reviendra demain."}) {
        CtrlCorrSimple ctrl;
        ASSERT_EQ(ctrl.CorrigeTexte(texte), 2) << texte;
        for (int n : Numeros(ctrl)) {
            EXPECT_NE(n, 22) << texte;
            EXPECT_NE(n, 30) << texte;
        }
    }
}

// A sentence without pronouns keeps its descriptions with its cell for the
// sentences after it. The pronoun of the next sentence is left alone on
// this lexicon: its parse joins the pieces of the sentence under the
// pronoun (function 1), so the pronoun has no parent and no resolver is
// tried; nothing is attached to it and nothing is raised.
TEST_F(AnaphoresReelles, SansPronomLaPhraseGardeSaListe)
{
    NoteResolutions();
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le chat dort. Il mange une pomme."), 2);
    const auto* premiere = static_cast<CellulePhrase*>(ctrl.DonneListePhrases()->Debut->donnee);
    EXPECT_GT(premiere->DonneNbAntecedents(), 0);
    for (const Resolution& r : resolutions) {
        if (r.forme == "il") {
            EXPECT_EQ(r.distance, 1);
        }
    }
}

// The pronouns of real sentences, singular and plural (whose search also
// weighs the pairs of coordinated candidates), and the slowest sentence of
// the corpus: each resolution, in the order the pass made them, as the
// search made them before it skipped the pairs of a singular pronoun and
// asked the verb's agreement only where it is read.
TEST_F(AnaphoresReelles, LesResolutionsDesPronomsSurDesPhrasesReelles)
{
    const std::string attendu =
        "1 Ils 1 0-3 score 13 genre 1 nombre 2\n--\n"
        "--\n"
        "1 Ils 1 0-5 score 15 genre 1 nombre 2\n--\n"
        "1 Ils 1 0-2 score 18 genre 1 nombre 2\n"
        "1 les 1 6-9 score 11 genre 1 nombre 2\n--\n"
        "1 elle 0 7-8 score 8 genre 2 nombre 1\n--\n"
        "50 ils 0 18-23 score 16 genre 1 nombre 2\n"
        "50 ils 0 18-34 score 16 genre 1 nombre 2\n"
        "16 ils 0 34-78 score 11 genre 1 nombre 2\n"
        "106 ils 0 64-71 score 20 genre 1 nombre 2\n"
        "8 la 0 18-23 score 16 genre 2 nombre 1\n"
        "8 la 0 18-34 score 16 genre 2 nombre 1\n--\n";
    // The work budget of the check program, so that the number of analyses
    // does not hang on the clock.
    const uint64_t budget = Analyseur::DonneBudgetTravail();
    Analyseur::MetsBudgetTravail(2000000);
    NoteResolutions();
    std::string obtenu;
    for (const char* texte :
         {"Pierre et Paul sont arrivés hier. Ils sont fatigués."_mr, "Pierre est arrivé hier. Il est fatigué."_mr,
          "Le chat et le chien dorment. Ils rêvent."_mr,
          "Les enfants jouent dans le jardin avec leurs amis. Ils les invitent."_mr,
          "Marie a lu le livre que Paul lui a prêté, et elle le lui a rendu."_mr,
          "Le document « Référence Debian (version 2) » a été traduit par Jean-Luc Coulon "
          "(f5ibh) (jean-luc.coulon chez wanadoo.fr) à partir de la version 1, et est maintenu avec l'aide de "
          "David Prévot (david chez tilapin point org) et la liste de contributeurs (debian-l10n-french chez "
          "lists point debian point org)."_mr}) {
        {
            const std::lock_guard<std::mutex> garde(gVerrouResolutions);
            resolutions.clear();
        }
        CtrlCorrSimple ctrl;
        EXPECT_GT(ctrl.CorrigeTexte(texte), 0);
        // Each resolution with the number of analyses that made it.
        std::map<std::string, int> faites;
        const std::lock_guard<std::mutex> garde(gVerrouResolutions);
        for (const Resolution& r : resolutions)
            ++faites[r.forme + " " + std::to_string(r.distance) + " " + r.texte + r.detail];
        for (const auto& [ligne, fois] : faites) obtenu += std::to_string(fois) + " " + ligne + "\n";
        obtenu += "--\n";
    }
    Analyseur::MetsBudgetTravail(budget);
    EXPECT_EQ(obtenu, attendu);
}

// Eight workers on 200 reference sentences: every sentence analysed, each
// analysed cell keeps descriptions of its analyses, and the pronouns the
// pass resolved are counted.
TEST_F(AnaphoresReelles, HuitTravailleursSurDeuxCentsPhrases)
{
    std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    if (phrases.size() > 200) phrases.resize(200);
    std::string texte;
    for (const std::string& p : phrases) texte += p + "\n";
    NoteResolutions();
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    int cellules = 0;
    int avecDescriptions = 0;
    int descriptions = 0;
    {
        CtrlCorrSimple ctrl;
        EXPECT_GT(ctrl.CorrigeTexte(texte.c_str()), 150);
        for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant) {
            auto* c = static_cast<CellulePhrase*>(p->donnee);
            EXPECT_TRUE(c->EstAnalysee());
            ++cellules;
            const int n = c->DonneNbAntecedents();
            descriptions += n;
            if (n > 0) ++avecDescriptions;
        }
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    EXPECT_GT(avecDescriptions, cellules / 2);
    RecordProperty("cellules", cellules);
    RecordProperty("cellules_avec_descriptions", avecDescriptions);
    RecordProperty("descriptions", descriptions);
    int resolus = 0;
    {
        const std::lock_guard<std::mutex> garde(gVerrouResolutions);
        resolus = static_cast<int>(resolutions.size());
    }
    RecordProperty("pronoms_resolus", resolus);
    std::printf("%d cells, %d with descriptions, %d descriptions, %d pronouns resolved\n", cellules, avecDescriptions,
                descriptions, resolus);
}

namespace {

// The real sentences with pronouns of the tests above, and the first 200
// reference sentences as one text (analysed by the workers) where the
// Debian package is installed.
std::vector<std::string> TextesAvecPronoms()
{
    std::vector<std::string> textes = {
        "Pierre et Paul sont arrivés hier. Ils sont fatigués."_mr,
        "Le chat et le chien dorment. Ils rêvent."_mr,
        "Les enfants jouent dans le jardin avec leurs amis. Ils les invitent."_mr,
        "Marie a lu le livre que Paul lui a prêté, et elle le lui a rendu."_mr,
        "Tu viens, Marie ? Elle le dit et tu le sais."_mr,
        "Le document « Référence Debian (version 2) » a été traduit par Jean-Luc Coulon "
        "(f5ibh) (jean-luc.coulon chez wanadoo.fr) à partir de la version 1, et est maintenu avec l'aide de "
        "David Prévot (david chez tilapin point org) et la liste de contributeurs (debian-l10n-french chez "
        "lists point debian point org)."_mr};
    std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.size() > 200) phrases.resize(200);
    if (!phrases.empty()) {
        std::string reference;
        for (const std::string& p : phrases) reference += p + "\n";
        textes.push_back(reference);
    }
    return textes;
}

}  // namespace

// Each text of TextesAvecPronoms checked the old way (`ancien(true)`) then
// the new one (`ancien(false)`): every resolution (pronoun, distance,
// antecedent, span, score, the pronoun's gender and number), the number of
// analyses that made it, every detection and every cell's descriptions must
// be the same. Answers the resolutions made.
int AnaphoresReelles::CompareAvecAncien(const std::function<void(bool)>& ancien)
{
    const uint64_t budget = Analyseur::DonneBudgetTravail();
    Analyseur::MetsBudgetTravail(2000000);
    NoteResolutions();
    int resolues = 0;
    for (const std::string& texte : TextesAvecPronoms()) {
        std::string obtenus[2];
        for (int vieux = 0; vieux < 2; ++vieux) {
            ancien(vieux == 0);
            {
                const std::lock_guard<std::mutex> garde(gVerrouResolutions);
                resolutions.clear();
            }
            CtrlCorrSimple ctrl;
            const int nb = ctrl.CorrigeTexte(texte.c_str());
            std::string& obtenu = obtenus[vieux];
            obtenu = std::to_string(nb) + " phrases\n";
            for (int n : Numeros(ctrl)) obtenu += "detection " + std::to_string(n) + "\n";
            for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant)
                obtenu += "descriptions " +
                          std::to_string(static_cast<CellulePhrase*>(p->donnee)->DonneNbAntecedents()) + "\n";
            std::map<std::string, int> faites;
            const std::lock_guard<std::mutex> garde(gVerrouResolutions);
            for (const Resolution& r : resolutions)
                ++faites[r.forme + " " + std::to_string(r.distance) + " " + r.texte + " " + r.detail];
            for (const auto& [ligne, fois] : faites) obtenu += std::to_string(fois) + " " + ligne + "\n";
            if (vieux == 0) resolues += static_cast<int>(resolutions.size());
        }
        EXPECT_EQ(obtenus[0], obtenus[1]) << texte.substr(0, 60);
    }
    ancien(false);
    Analyseur::MetsBudgetTravail(budget);
    return resolues;
}

// The entry of the pass copies the frame's path only for the nodes that the
// first steps keep: the real sentences resolve as with the resolution on the
// whole path of every frame.
TEST_F(AnaphoresReelles, LesCadresDonnentLesResolutionsDuCheminEntier)
{
    const int resolues = CompareAvecAncien([](bool ancien) { gCheminEntier.store(ancien); });
    // Pronouns were resolved: the comparison is not one of empty notes.
    EXPECT_GT(resolues, 20);
    RecordProperty("resolutions", resolues);
}

// The scored search's lists take their cells from the thread's arena: the
// real sentences resolve as with the cells from the heap.
TEST_F(AnaphoresReelles, LesCellulesEnTasDonnentLesMemesResolutions)
{
    const int resolues = CompareAvecAncien([](bool ancien) { MetsCellulesEnTas(!ancien); });
    EXPECT_GT(resolues, 20);
    RecordProperty("resolutions", resolues);
}
