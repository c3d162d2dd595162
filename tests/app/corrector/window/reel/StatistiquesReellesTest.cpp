// The statistics panels of the corrector window on the example text,
// opened as the program opens it, headless, on the lexicon the build
// compiled: the sizes, the error rates, the errors by class, and the slice
// of the common nouns that chooses their prism and highlights them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesContenuView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/corrector/window/StatistiquesPerformancesView.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "controls/QCHistogramme.h"
#include "controls/QCTarte.h"
#include "engine/parse/TableInfoPrismes.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Controle.h"
#include "platform/ui/StockageTexte.h"

namespace {

// Reads in binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error, which is why the test asserts that the text is not empty before it goes
// on.
std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The program's start on a text: the application launched, the text in a
// document of the process, its corrector opened.
struct Programme {
    // Order matters here: the application is launched first, the document's text view is used only
    // after windowControllerDidLoadNib, and the corrector is opened last, on a document that
    // already holds its text.
    explicit Programme(const std::string& texte)
    {
        application.Lance();
        document.windowControllerDidLoadNib();
        const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
        // The empty range at 0 inserts the text without replacing anything. The UTF-8 bytes were
        // turned into 16-bit units by u, and Longueur gives their number, so accented letters do
        // not upset the length.
        document.textView->replaceCharactersInRange(
            0, 0,
            std::u16string(reinterpret_cast<const char16_t*>(u.PreteUniCString()), static_cast<size_t>(u.Longueur())));
        document.textView->MetsSelection(0, 0);
        document.doCmdCorrecteur();
    }
    // The corrector is closed before its document, and both before the members are destroyed,
    // since a destructor's body runs first. The members then go in reverse order: document,
    // application, installations.
    ~Programme()
    {
        if (CtrlCorrecteur* c = Ctrl()) c->FermeCorrecteur(false);
        document.close();
    }
    // Looks the corrector up again at each call instead of keeping a pointer, so it gives null
    // when there is no application or no corrector, and the destructor can call it even if the
    // opening failed.
    CtrlCorrecteur* Ctrl() const
    {
        AppliElvorin* a = application.DonneAppli();
        return a != nullptr ? a->DonneDernierCorrecteur() : nullptr;
    }
    // Null as soon as one link is absent: no corrector, a window of another class, or no
    // controller behind the window. The test dereferences the result only after Pret has been
    // true.
    FenCorrecteurCocoa* Cocoa() const
    {
        CtrlCorrecteur* c = Ctrl();
        auto* f = c != nullptr ? dynamic_cast<FenCorrecteur*>(c->DonneFenetre()) : nullptr;
        return f != nullptr ? f->DonneControleurCocoa() : nullptr;
    }
    // The condition the run loop polls. An open window is not enough: the statistics exist only
    // once an analysis has ended, hence the count of ended analyses.
    bool Pret() const
    {
        CtrlCorrecteur* c = Ctrl();
        return c != nullptr && Cocoa() != nullptr && c->DonneNbFinsAnalyse() > 0;
    }
    // This member is declared before application and document, and members are built in the order
    // of their declaration. The environment and the installed tables are therefore in place when
    // CtrlApp is constructed; moving it lower would let the application start on the user's own
    // folders.
    struct Installations {
        Installations()
        {
            const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/statistiques";
            // Clears what an earlier run left, so that settings saved then cannot change the
            // panels now.
            std::filesystem::remove_all(dossier);
            std::filesystem::create_directories(dossier + "/config");
            // The last argument, 1, replaces a value already set in the environment of whoever
            // runs the test.
            setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
            setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
            DDialogue::InstalleTableAlertes();
            FenCorrecteur::Installe();
        }
    } installations;
    CtrlApp application;
    TexoDocument document;
};

// The row is selected before the panel is asked for, as a click in the list would do. The result
// is null when the details pane is absent or when the prism's panel is not a T, so each caller
// asserts it before use.
template <class T>
T* Panneau(FenCorrecteurCocoa& cocoa, std::uint16_t prisme)
{
    cocoa.selectionneLignePrisme(prisme);
    PanneauDetailsView* volet = cocoa.panneauDetailsView();
    if (volet == nullptr || volet->panneauxDetails() == nullptr) return nullptr;
    return dynamic_cast<T*>(volet->panneauxDetails()->pretePanneauDetailsAvecNoPrisme(prisme));
}

}  // namespace

TEST(StatistiquesReelles, TheExampleTextsPanels)
{
    const std::string texte = Lis(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
    ASSERT_FALSE(texte.empty());
    Programme p(texte);
    plat::Boucle& boucle = plat::Boucle::Courante();
    // The analysis moves forward only while the loop turns, so the test turns it until Pret holds,
    // and fails after 60 seconds rather than hanging.
    ASSERT_TRUE(boucle.TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    FenCorrecteurCocoa& cocoa = *p.Cocoa();
    CtrlCorrecteur& ctrl = *p.Ctrl();

    auto* contenu = Panneau<StatistiquesContenuView>(cocoa, 207);
    ASSERT_NE(contenu, nullptr);
    contenu->rafraichirAffichage();
    // The figures agree with one another: 17 words in 1 sentence give 17,0, and 70 characters
    // without spaces over 17 words give 4.12, shown as 4,1. The average therefore leaves the
    // spaces out; with them, 86 / 17 would show 5,1. The decimal sign is a comma.
    const std::pair<const char*, const char*> tailles[] = {{"monNbParagraphes", "1"},
                                                           {"monNbPhrases", "1"},
                                                           {"monNbMots", "17"},
                                                           {"monNbCarSansEspaces", "70"},
                                                           {"monNbCar", "86"},
                                                           {"monTexteMots", "mots"},
                                                           {"monNbPhrasesParParagraphe", "1,0"},
                                                           {"monNbMotsParPhrase", "17,0"},
                                                           {"monNbCarParMot", "4,1"}};
    for (const auto& [id, attendu] : tailles) EXPECT_EQ(contenu->champ(id)->Titre(), attendu) << id;

    auto* performances = Panneau<StatistiquesPerformancesView>(cocoa, 208);
    ASSERT_NE(performances, nullptr);
    performances->rafraichirAffichage();
    // 4 errors in 17 words make 23.5 per 100, and the expected text is 23: the fraction is
    // dropped, not rounded up. The rate per sentence keeps one decimal.
    const char* textes[] = {"4 erreurs/17 mots :", "23 erreurs par 100 mots",
                            "4 erreurs/1 phrase :", "4,0 erreurs par phrase"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(performances->texte(i)->Titre(), textes[i]) << i;
    EXPECT_TRUE(performances->niveauEnBleu(4)) << "level 1, the bottom row";

    auto* erreurs = Panneau<StatistiquesErreursView>(cocoa, 71);
    ASSERT_NE(erreurs, nullptr);
    erreurs->rafraichirAffichage();
    EXPECT_TRUE(erreurs->webViewsPrets());
    EXPECT_EQ(erreurs->boutonTypeDetect()->Valeur(), 0) << "the errors segment";
    // One bar per class the text counts, each counting something.
    // One bar per class the text counts, each counting something. (Which
    // classes the sample counts depends on the rules' prisms the program
    // installs: none are at the moment, and the histogram is then hidden.)
    std::size_t classes = 0;
    // Counts by hand the bars the view should have. The arrays start 72 below the prism numbers,
    // so prism 73 reads slot 1 and prism 126 slot 54. Only prisms of level 3 count, and one minor,
    // major or corrected error is enough. Inside the loop p is a prism number and hides the
    // Programme.
    for (int p = 73; p <= 126; ++p) {
        const int i = p - 72;
        if (DonneInfoPrisme(p)->niveau == 3 && ctrl.mesStats.tabErreursMineures[i] +
                                                       ctrl.mesStats.tabErreursMajeures[i] +
                                                       ctrl.mesStats.tabErreursCorrigees[i] >
                                                   0)
            ++classes;
    }
    EXPECT_EQ(erreurs->repartitionPrincipale().size(), classes);
    for (const auto& barre : erreurs->repartitionPrincipale())
        EXPECT_GT(barre.mineures + barre.majeures + barre.corrigees, 0) << barre.prisme;
    // The histogram holds four values for each class, so 3 classes would give 12. With no class
    // both lists are empty and the histogram must be hidden.
    EXPECT_EQ(erreurs->histogrammePrincipal()->donnees().size(), 4 * erreurs->repartitionPrincipale().size());
    EXPECT_EQ(erreurs->histogrammePrincipal()->EstCachee(), classes == 0);

    auto* categories = Panneau<StatistiquesCategoriesView>(cocoa, 215);
    ASSERT_NE(categories, nullptr);
    EXPECT_TRUE(categories->webViewPret());
    // The pie shows what the controller counts (the categories of the
    // words come with the analyses' prism ranges).
    sStatsTarte attendue;
    // The expected values come from the controller at run time, so a change in the lexicon does
    // not break the test as long as the pie and the controller agree.
    ctrl.DonneStatsCategories(attendue, false);
    ASSERT_EQ(categories->tarte()->pointes().size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(categories->tarte()->pointes()[k]->valeur(), attendue.pointes[k].valeur) << k;
    // The label follows the count: plural from 2 on, singular for 0 and 1.
    EXPECT_EQ(categories->tarte()->pointes()[1]->chaine(),
              attendue.pointes[1].valeur > 1 ? "noms communs" : "nom commun");
    // The common nouns' slice chooses their prism, whose words the text
    // highlights.
    categories->activerPointeDeTarte(1);
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 219);
    // Lets the loop run for a moment before the highlights are read, so that work put off by the
    // change of prism can be done.
    boucle.TournePendant(std::chrono::milliseconds(100));
    const plat::ui::StockageTexte& s = cocoa.textView()->Stockage();
    long surlignes = 0;
    // Counts only the temporary attributes with the background key, since the text may carry
    // others. The test expects one such attribute per occurrence.
    for (const plat::ui::AttributTemporaire& a : s.AttributsTemporaires())
        if (a.cle == FenCorrecteurCocoa::kAttributFond) ++surlignes;
    // Without this check the equality below would also hold for a prism with no word and a text
    // with no highlight, 0 against 0.
    EXPECT_GT(ctrl.DonneOccurrencesPrisme(219), 0u);
    EXPECT_EQ(surlignes, static_cast<long>(ctrl.DonneOccurrencesPrisme(219)));
}
