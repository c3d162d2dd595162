// The corrector window's origins panel on a sentence of the compiled
// lexicon, with a written etymology file in the data folder: the words'
// languages and origins counted by the corrector come from the file, the
// pie and the languages' table show them; a picture and a tree dump are
// kept.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "app/corrector/window/StatistiquesEtymologieView.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "controls/QCTarte.h"
#include "dictionaries/DicoDiacro.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The lexemes of every reading of a form.
std::vector<std::int32_t> Lexies(Analex& analex, const char* forme)
{
    // The readings are requested with this local heap, so only plain lexeme numbers leave the
    // function, not pointers to words.
    Tas tas(4096, 4096);
    std::vector<std::int32_t> v;
    Liste* l = analex.DonneLecturesForme(forme, static_cast<int>(std::strlen(forme)), &tas);
    // A null list gives an empty vector, which the test refuses for its three forms; a cell
    // without a word is skipped.
    for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
        if (auto* m = static_cast<Mot*>(c->donnee); m != nullptr) v.push_back(m->DonneNoLexie());
    return v;
}

}  // namespace

// The lexeme numbers must be known before the etymology file can be written, so the engine starts
// first on the compiled data, the file is written under those numbers, and only then is the
// corrector opened on the sentence.
TEST(OriginesGtk, LePanneauDesOriginesMontreLesLanguesDuFichier)
{
    const fs::path dossier = fs::path(ELVORIN_DOSSIER_ESSAI) / "origines";
    // Links left by an earlier run would make create_symlink throw, so the folder is emptied
    // first.
    fs::remove_all(dossier);
    const fs::path donnees = dossier / "donnees";
    fs::create_directories(donnees);
    fs::create_directories(dossier / "config");
    setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier / "config").c_str(), 1);
    // The targets are made absolute because a relative link is resolved from its own folder, not
    // from the working directory.
    for (const auto& f : fs::directory_iterator(ELVORIN_DONNEES_COMPILEES_TEST))
        fs::create_symlink(fs::absolute(f.path()), donnees / f.path().filename());
    ASSERT_TRUE(DemarreMoteur(ELVORIN_DONNEES_COMPILEES_TEST));
    // «chat» inherited from Latin, «mange» borrowed from Greek, «pomme»
    // created in French.
    EcrivainDicoDiacro e;
    // The first number of each pair below is an index into this list: «pomme» with {3, 4} takes
    // entry 3, "le français".
    e.textes[5] = {"", "le latin", "un grec", "le français"};
    {
        Analex analex;
        ASSERT_TRUE(analex.Initialise());
        const std::map<const char*, std::pair<std::uint8_t, std::uint8_t>> origines = {
            {"chat", {1, 1}}, {"mange", {2, 2}}, {"pomme", {3, 4}}};
        for (const auto& [forme, origine] : origines) {
            const std::vector<std::int32_t> lexies = Lexies(analex, forme);
            ASSERT_FALSE(lexies.empty()) << forme;
            // Each reading of a form gets the same origin, so the count does not depend on which
            // reading the corrector keeps. A lexeme met twice just rewrites its entry.
            for (std::int32_t l : lexies) e.languesMots[l] = {origine};
        }
    }
    e.Ecris(donnees / DicoDiacro::kNomFichier);
    setenv("ELVORIN_DATA", donnees.c_str(), 1);
    // Released once the variable names the new folder, so that a dictionary loaded earlier from
    // the compiled data is not kept in use.
    DicoDiacro::Libere();

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    {
        // Five words, but «Le» and «une» are given no origin, hence the three counted below.
        essai_ecran::Programme p("Le chat mange une pomme.");
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
        plat::ui::Fenetre& f = *p.Fenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        CtrlCorrecteur& ctrl = *p.Ctrl();
        FenCorrecteurCocoa& cocoa = *p.Cocoa();
        cocoa.selectionneLignePrisme(210);
        PanneauDetailsView* volet = cocoa.panneauDetailsView();
        ASSERT_NE(volet, nullptr);
        ASSERT_NE(volet->panneauxDetails(), nullptr);
        // The same number 210 selects the row and fetches its panel; a panel of another type gives
        // null and stops the test.
        auto* origines =
            dynamic_cast<StatistiquesEtymologieView*>(volet->panneauxDetails()->pretePanneauDetailsAvecNoPrisme(210));
        ASSERT_NE(origines, nullptr);
        origines->rafraichirAffichage();
        // One word of each origin, counted from the file.
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return origines->frequences().size() == 3; }))
            << origines->frequences().size();
        EXPECT_EQ(ctrl.mesStats.freqEtymo.DonneNbElements(), 3u);
        ASSERT_EQ(origines->tarte()->pointes().size(), 3u);
        // Three words with three different origins give three slices of value 1.
        for (const auto& pointe : origines->tarte()->pointes()) EXPECT_EQ(pointe->valeur(), 1) << pointe->chaine();
        std::map<std::string, unsigned> parLangue;
        // Keyed by the shown name, where "un grec" has become "grec" while "le latin" keeps its
        // article. A missing language would read as 0 through the map and fail the comparison.
        for (const auto& l : origines->frequences()) parLangue[l.langue] = l.frequence;
        EXPECT_EQ(parLangue["le latin"], 1u);
        EXPECT_EQ(parLangue["grec"], 1u);
        EXPECT_EQ(parLangue["le français"], 1u);
        essai_ecran::Laisse(300ms);
        std::ofstream(dossier / "origines.arbre.txt") << plat::ui::DumpArbre(f);
        // The capture is tried again until it succeeds or the wait runs out.
        EXPECT_TRUE(essai_ecran::AttendsQue(
            [&] { return plat::ui::gtk::CaptureFenetrePNG(f, (dossier / "origines.png").string()); }));
    }
    // Cleared after the block, once the program and its views are destroyed.
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
    DicoDiacro::Libere();
    // The environment belongs to the whole process, so the compiled data folder is named again for
    // whatever runs next.
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
}
