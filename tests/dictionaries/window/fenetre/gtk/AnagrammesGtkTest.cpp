// The word-list tab as a person sees it, on the lexicon the build compiled:
// «chien» in the anagrams lists «niche» and «chine» with their lengths, and
// «ma?son» in the joker patterns the list with its four columns. The
// picture and the tree dump are kept in the test's folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "app/shell/CtrlApp.h"
#include "app/shell/TexoTableView.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/TabAnagrammes.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

// The row of the table whose first cell is the word; -1 when none.
long RangeeDe(const TexoTableView& t, const std::string& mot)
{
    for (long i = 0; i < t.NombreLignes(); ++i)
        if (t.TexteCellule(i, 0) == mot) return i;
    return -1;
}

TEST(AnagrammesGtk, ChienPuisLesJokersDeMaSon)
{
    const std::string dossier = ecran_dictionnaires::Prepare("anagrammes");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    FenBibliotheque::Installe();
    CtrlApp application;
    application.Lance();
    FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kAnagrammes, "chien");
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* tab = dynamic_cast<TabAnagrammes*>(cocoa.pileArticles()->pile().tabAnag());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.pileArticles()->pile().selectedTabViewItem() == tab; }));
    const TexoTableView& liste = *tab->maListeView;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(liste, "niche") >= 0; }, 10000ms))
        << liste.NombreLignes();
    ASSERT_EQ(liste.colonnes().size(), 3U);
    for (const char* mot : {"niche", "chine"}) {
        const long r = RangeeDe(liste, mot);
        ASSERT_GE(r, 0) << mot;
        EXPECT_EQ(liste.TexteCellule(r, 2), "5") << mot;
    }
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/anagrammes-chien.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/anagrammes-chien.png"));

    fen->Consulte(UniChaine("ma?son", UniChaine::kCodageUTF8), nullptr, TexoDefs::kJokers, false);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(liste, "maison") >= 0; }, 10000ms))
        << liste.NombreLignes();
    EXPECT_EQ(liste.colonnes().size(), 4U);
    EXPECT_EQ(liste.TexteCellule(RangeeDe(liste, "maison"), 2), "6");
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/jokers-maison.png"));
    f.Ferme();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
