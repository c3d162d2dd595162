// The synonyms tab as a person sees it, in WebKit on the lexicon and the
// thesaurus the build compiled: «maison» in the synonyms lists the
// thesaurus' words in the article, and a click on «cabane» through the X
// test extension fills the side pane with the definitions' heading of that
// word; the arrow keys walk the synonyms' links. The picture and the tree dump are kept in the test's folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/shell/CtrlApp.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TabSynonymes.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

// The rectangle of the first link of the page whose text is the word, in
// the window's coordinates (empty: none).
plat::ui::Rect LienDe(plat::web::VueWeb& vue, const std::string& mot)
{
    const std::string r = vue.EvalueScript(
        "(() => { for (const e of document.querySelectorAll('a')) { if (e.textContent.trim() !== '" + mot +
        "') continue; const r = e.getBoundingClientRect(); if (r.width <= 0) continue; "
        "return r.left + ' ' + r.top + ' ' + r.width + ' ' + r.height; } return ''; })()");
    plat::ui::Rect rect{};
    if (r.empty()) return rect;
    std::sscanf(r.c_str(), "%lf %lf %lf %lf", &rect.x, &rect.y, &rect.largeur, &rect.hauteur);
    const plat::ui::Rect cadre = vue.VersFenetre(vue.Limites());
    return plat::ui::Rect{cadre.x + rect.x, cadre.y + rect.y, rect.largeur, rect.hauteur};
}

TEST(SynonymesGtk, MaisonPuisCabaneDansLePanneau)
{
    const std::string dossier = ecran_dictionnaires::Prepare("synonymes");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    const std::string sansEcran = ecran_dictionnaires::DumpSansEcran(dossier, TexoDefs::kSynonymes, "maison");
    ASSERT_FALSE(sansEcran.empty());
    std::ofstream(dossier + "/sans-ecran-synonymes-maison.arbre.txt") << sansEcran;
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    CtrlApp application;
    application.Lance();
    FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kSynonymes, "maison");
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* tab = dynamic_cast<TabSynonymes*>(cocoa.pileArticles()->pile().tabSyns());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.pileArticles()->pile().selectedTabViewItem() == tab; }));
    plat::web::VueWeb& vue = *tab->monWebView;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return LienDe(vue, "cabane").largeur > 0; }, 10000ms))
        << vue.EvalueScript("document.body ? document.body.innerHTML : ''");
    EXPECT_GT(LienDe(vue, "chaumière").largeur + LienDe(vue, "demeure").largeur + LienDe(vue, "logis").largeur, 0)
        << "the thesaurus' other words";
    EXPECT_NE(tab->titreOuvrageView->Titre().Texte().find("maison"), std::string::npos)
        << tab->titreOuvrageView->Titre().Texte();
    // The window's tree on «maison» is the one of the run without a display.
    {
        const std::string arbre = plat::ui::DumpArbre(f);
        std::ofstream(dossier + "/synonymes-maison-ouvert.arbre.txt") << arbre;
        EXPECT_EQ(arbre, sansEcran);
    }

    essai_ecran::Laisse(300ms);
    const plat::ui::Rect cabane = LienDe(vue, "cabane");
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.Clique(f, {cabane.x + cabane.largeur / 2, cabane.y + cabane.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return tab->titreDefView->Titre().Texte().find("cabane") != std::string::npos; }, 10000ms))
        << tab->titreDefView->Titre().Texte();
    EXPECT_FALSE(tab->monWVDef->Moteur().Texte().empty());
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/synonymes-maison.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/synonymes-maison.png"));

    // The arrow keys' walk in the page itself: from «cabane» to the right
    // «masure», back to the left «cabane»; from the last visible link to the
    // right, the first one again.
    const std::string kSelection = "String(window.getSelection())";
    auto Selectionne = [&](const std::string& mot) {
        return vue.EvalueScript(
            "(() => { for (const e of document.querySelectorAll('span.liensyn')) if "
            "(e.textContent === '" +
            mot +
            "') { const r = document.createRange(); r.selectNodeContents(e.firstChild); "
            "const s = window.getSelection(); s.removeAllRanges(); s.addRange(r); return 'oui'; } "
            "return 'non'; })()");
    };
    ASSERT_EQ(Selectionne("cabane"), "oui");
    EXPECT_TRUE(tab->webViewDoCommandBySelector(vue, "moveRight:"));
    EXPECT_EQ(vue.EvalueScript(kSelection), "masure");
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return tab->titreDefView->Titre().Texte().find("masure") != std::string::npos; }, 10000ms))
        << tab->titreDefView->Titre().Texte();
    EXPECT_TRUE(tab->webViewDoCommandBySelector(vue, "moveLeft:"));
    EXPECT_EQ(vue.EvalueScript(kSelection), "cabane");
    const std::string dernier = vue.EvalueScript(
        "(() => { let d = ''; for (const e of document.querySelectorAll('span.liensyn')) "
        "if (elem_id_est_visible(e.id)) d = e.textContent; return d; })()");
    const std::string premier = vue.EvalueScript(
        "(() => { for (const e of document.querySelectorAll('span.liensyn')) "
        "if (elem_id_est_visible(e.id)) return e.textContent; return ''; })()");
    ASSERT_FALSE(dernier.empty());
    ASSERT_EQ(Selectionne(dernier), "oui");
    EXPECT_TRUE(tab->webViewDoCommandBySelector(vue, "moveRight:"));
    EXPECT_EQ(vue.EvalueScript(kSelection), premier);
    // A selection outside the synonyms' spans: nothing.
    vue.EvalueScript("window.getSelection().removeAllRanges()");
    EXPECT_FALSE(tab->webViewDoCommandBySelector(vue, "moveRight:"));
    f.Ferme();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
