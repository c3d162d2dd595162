// From the corrector to the guides window on this display, as a person
// goes: the example text in the corrector, a click on «10 pm», a click on
// the tooltip's message, then on the guide button of its explanation; the
// guides window comes up on «Nombres_Heure» with entry 716 selected. The
// same from «19ème» shows «Abrev_Ordinaux» under «Rédaction > Abréviation».
// The corrector toolbar's guides menu: its item «Grammaire» opens the
// window on that guide's first article, 317. At each step the window's
// tree dump equals that of the same calls without a display.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/platform/ui/gtk/EssaiEcran.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/window/TexoTooltipBulle.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/FenModule.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/FenGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Rect;

// Depth-first search that tests a view before its children, so it returns the outermost text view
// on the first branch that has one, or null if the tree holds none.
plat::ui::Vue* VueTexteDe(plat::ui::Vue& v)
{
    if (v.CommeVueTexte() != nullptr) return &v;
    for (const auto& s : v.SousVues())
        if (plat::ui::Vue* t = VueTexteDe(*s)) return t;
    return nullptr;
}

// A view of a window by a test of its own; null.
plat::ui::Vue* VueOu(plat::ui::Vue& v, const std::function<bool(plat::ui::Vue&)>& test)
{
    // The view passed in is itself a candidate, and a parent wins over its descendants when both
    // satisfy the predicate.
    if (test(v)) return &v;
    for (const auto& s : v.SousVues())
        if (plat::ui::Vue* t = VueOu(*s, test)) return t;
    return nullptr;
}

// The centre of a word of the text view, in the window's content.
bool CentreMot(plat::ui::Vue& vue, const std::string& mot, plat::ui::Point& p)
{
    // The view must be a text view, as VueTexteDe returns: the pointer is dereferenced without a
    // check.
    plat::ui::VueTexte& t = *vue.CommeVueTexte();
    const std::string& texte = t.StockageVue().Texte();
    // Offsets and lengths are in bytes, not characters: «19ème» counts 6 because «è» takes two
    // bytes in UTF-8. Only the first occurrence in the text is used.
    const size_t debut = texte.find(mot);
    if (debut == std::string::npos) return false;
    auto r = plat::ui::GeometrieTexte::Installee().RectanglesGlyphes(
        texte, t.PoliceTexte(), t.LargeurConteneur(vue.Limites()), static_cast<long>(debut),
        static_cast<long>(mot.size()));
    if (r.empty()) return false;
    // Glyph rectangles are relative to the text container. The margin brings them into the view,
    // VersFenetre into the window, and the toolkit view's own offset is added last. With a margin
    // of 5, a rectangle at x 40 is passed on at x 45, and half its width is added after the
    // conversion.
    Rect x = r[0];
    x.x += t.MargeTexte().largeur;
    x.y += t.MargeTexte().hauteur;
    x = vue.VersFenetre(x);
    const auto* tv = plat::ui::gtk::VueTexteGtk::De(vue);
    p = plat::ui::Point{x.x + x.largeur / 2 + tv->DecalageX(), x.y + x.hauteur / 2 + tv->DecalageY()};
    return true;
}

// The same window without a display, opened by the application's calls at
// the same articles in the same order (each time shown, then closed): the
// dumps once shown at 716, at the first entry of «Abrev_Ordinaux», at 317.
std::vector<std::string> DumpsSansEcran()
{
    std::vector<std::string> dumps;
    // With no peer factory installed the window is built without a display. The previous factory
    // is kept and put back once the window is gone, so the caller's set-up is unchanged.
    const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
    {
        // Declared before the window, which receives its address, so it is destroyed after it.
        PrefsEnMemoire prefs;
        MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
        LibereGuides();
        std::unique_ptr<FenGuides> fen = FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
        // A window that cannot be created leaves the list empty, which the caller detects by its
        // size.
        if (fen != nullptr) {
            // The order fixes the index of each dump: 0 for article 716, 1 for «Abrev_Ordinaux», 2
            // for 317. One window serves all three, so whatever state an article leaves behind
            // carries over to the next, as it does in the run on the display.
            for (int regle : {716, fen->ctrl().DonneRegleDeFichier("Abrev_Ordinaux"), 317}) {
                fen->MontreArticle(regle, UniChaine());
                fen->Montre();
                dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
                fen->Ferme();
            }
        }
        fen.reset();
        LibereGuides();
    }
    plat::ui::FabriquePairs::Installe(ecran);
    return dumps;
}

TEST(CorrecteurVersGuidesGtk, LeBoutonDuGuideDeLaBulleOuvreLesGuidesSurLHeure)
{
    // Taken before the display back end is installed. The size is asserted next because the dumps
    // are later read by index, up to 2.
    const std::vector<std::string> sansEcran = DumpsSansEcran();
    ASSERT_EQ(sansEcran.size(), 3u);
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/guides/depuis-correcteur";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    // The environment is set before the back end and the program start: GLib remembers the XDG
    // folders from its first reading, so a later change would go unnoticed. The final 1 replaces
    // any value inherited from the shell.
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    FenGuides::Installe();
    {
        essai_ecran::Programme p(essai_ecran::Exemple());
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
        plat::ui::Fenetre& f = *p.Fenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        essai_ecran::Laisse(300ms);
        plat::ui::Vue* vue = VueTexteDe(f.VueContenu());
        ASSERT_NE(vue, nullptr);
        essai_ecran::ServeurX x;
        ASSERT_TRUE(x.Ouvert());
        // One pass of the loop: the word to click, the expected end of the page's URL, the entry,
        // the expected start of the header path, and the base name shared by the dump and the
        // picture.
        struct Cas {
            const char* mot;
            std::string fichier;
            int regle;  // 0: any entry of the file
            std::string chemin;
            std::string image;
            size_t etape;  // its dump without a display
        };
        const Cas tous[] = {
            {"10 pm", "/Nombres_Heure.html", 716, "Rédaction > ", "guides-depuis-correcteur", 0},
            {"19\u00e8me", "/Abrev_Ordinaux.html", 0, "Rédaction > Abréviation > ", "guides-depuis-correcteur-19eme",
             1},
        };
        // Declared outside the loop because the menu step at the end goes on using the window
        // found by the last case.
        FenGuides* guides = nullptr;
        for (const Cas& cas : tous) {
            SCOPED_TRACE(cas.mot);
            plat::ui::Point centre{};
            ASSERT_TRUE(CentreMot(*vue, cas.mot, centre));
            ASSERT_TRUE(x.Clique(f, centre));
            plat::ui::Fenetre* bulle = nullptr;
            // Being listed as visible is not enough: PointEcran must also succeed for the tooltip,
            // since the clicks that follow need its position on the screen.
            ASSERT_TRUE(essai_ecran::AttendsQue([&] {
                for (plat::ui::Fenetre* w : plat::ui::Fenetre::FenetresVisibles())
                    if (w->Role() == "tooltip") bulle = w;
                int bx = 0, by = 0;
                return bulle != nullptr && plat::ui::gtk::PointEcran(*bulle, {0, 0}, bx, by);
            })) << "the tooltip shown";
            essai_ecran::Laisse(200ms);
            // The cast of a null view gives null, so the assertion below covers both a missing
            // view and one that is not a table.
            auto* messages = dynamic_cast<plat::ui::VueTable*>(
                VueOu(bulle->VueContenu(), [](plat::ui::Vue& v) { return v.Identifiant() == "maMatriceMessage"; }));
            ASSERT_NE(messages, nullptr);
            const Rect rm = messages->VersFenetre(messages->RectDeLigne(0));
            ASSERT_TRUE(x.Clique(*bulle, {rm.x + 4, rm.y + rm.hauteur / 2}));
            TexoTooltipBulle* vueBulle = nullptr;
            // The explanation appears inside the same tooltip window. Its zones are awaited along
            // with its width, because the guide button is looked for among them.
            ASSERT_TRUE(essai_ecran::AttendsQue([&] {
                vueBulle = dynamic_cast<TexoTooltipBulle*>(
                    VueOu(bulle->VueContenu(), [](plat::ui::Vue& v) { return v.Role() == "bulle"; }));
                return vueBulle != nullptr && vueBulle->Cadre().largeur > 0 && !vueBulle->zones().empty();
            })) << "the explanation opened";
            essai_ecran::Laisse(300ms);
            // The first zone carrying a number is taken as the guide button. The pointer refers to
            // an element of the view's own list, so it is used straight away.
            const TexoTooltipBulle::Zone* guide = nullptr;
            for (const TexoTooltipBulle::Zone& z : vueBulle->zones())
                if (z.numero.has_value() && guide == nullptr) guide = &z;
            ASSERT_NE(guide, nullptr) << "the explanation has the guide button";
            // A rectangle of zero size stands for the centre point, as VersFenetre converts
            // rectangles: a zone at x 10 and 20 wide gives x 20 before conversion.
            const Rect rg = vueBulle->VersFenetre(
                Rect{guide->rect.x + guide->rect.largeur / 2, guide->rect.y + guide->rect.hauteur / 2, 0, 0});
            ASSERT_TRUE(x.Clique(*bulle, {rg.x, rg.y}));

            guides = nullptr;
            ASSERT_TRUE(essai_ecran::AttendsQue(
                [&] {
                    AppliElvorin* a = p.application.DonneAppli();
                    guides = a != nullptr ? dynamic_cast<FenGuides*>(a->DonneFenModule(FenModule::kGuides)) : nullptr;
                    return guides != nullptr && guides->DonneFenetre()->EstVisible();
                },
                20000ms))
                << "the guides window comes up";
            auto& o = guides->articleOutlineView();
            // Null when no row is selected, which the wait below relies on while the outline is
            // still being filled.
            auto choisi = [&]() -> const ItemGrammaire* {
                return o.LigneChoisie() < 0 ? nullptr
                                            : static_cast<const ItemGrammaire*>(o.ItemDeLigne(o.LigneChoisie()));
            };
            ASSERT_TRUE(essai_ecran::AttendsQue(
                [&] {
                    // Compares the end of the URL. «/Nombres_Heure.html» has 19 characters, so a
                    // URL of 60 is compared from position 41. The length test comes first because
                    // the unsigned subtraction would wrap on a shorter URL. The page's title must
                    // then match the selected entry, which ties the loaded page to the outline.
                    const std::string& url = guides->webView().URLCourante();
                    return url.size() > cas.fichier.size() &&
                           url.compare(url.size() - cas.fichier.size(), cas.fichier.size(), cas.fichier) == 0 &&
                           choisi() != nullptr &&
                           guides->webView().EvalueScript("document.title") ==
                               guides->ctrl().DonneTitreArticle(choisi()->noRegle());
                },
                20000ms))
                << guides->webView().URLCourante();
            if (cas.regle != 0) {
                EXPECT_EQ(choisi()->noRegle(), cas.regle);
            }
            // Searching backwards from position 0 can only match at the start, so this tests a
            // prefix; the rest of the path is left free.
            EXPECT_EQ(guides->cheminEnTete().rfind(cas.chemin, 0), 0u) << guides->cheminEnTete();
            essai_ecran::Laisse(500ms);
            // Written before the comparison, so the dump is there to read when the two differ.
            std::ofstream(dossier + "/" + cas.image + ".arbre.txt") << plat::ui::DumpArbre(*guides->DonneFenetre());
            EXPECT_EQ(plat::ui::DumpArbre(*guides->DonneFenetre()), sansEcran[cas.etape]);
            EXPECT_TRUE(essai_ecran::Capture(*guides->DonneFenetre(), dossier + "/" + cas.image + ".png"));
            // The close box hides it: the corrector is under the pointer again.
            guides->Ferme();
            // The next case takes visibility as the sign that its click opened the window, so it
            // must be hidden first.
            ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !guides->DonneFenetre()->EstVisible(); }));
            essai_ecran::Laisse(300ms);
        }

        // The guides menu of the corrector's toolbar, «Grammaire».
        plat::ui::BarreOutils* barre = f.BarreOutilsFenetre();
        ASSERT_NE(barre, nullptr);
        plat::ui::ElementBarreOutils* gram = barre->ElementDIdentifiant("Gram");
        ASSERT_NE(gram, nullptr);
        auto* bouton = dynamic_cast<DMenuBouton*>(gram->VueElement());
        ASSERT_NE(bouton, nullptr);
        ASSERT_NE(bouton->MenuBouton(), nullptr);
        plat::ui::ElementMenu* grammaire = nullptr;
        for (const auto& e : bouton->MenuBouton()->Elements())
            if (e->Titre() == "Grammaire") grammaire = e.get();
        ASSERT_NE(grammaire, nullptr);
        EXPECT_TRUE(grammaire->EstActif());
        // Chosen through the menu item itself, without the pointer or an opened menu.
        grammaire->Choisis();
        ASSERT_NE(guides, nullptr);
        // An empty title is refused, since a page without a title would match it and end the wait
        // too early.
        const std::string titre317 = guides->ctrl().DonneTitreArticle(317);
        ASSERT_FALSE(titre317.empty());
        // The window already exists, hidden by the last case, and still holds its article.
        // Visibility alone would therefore prove little: the selection and the page's title must
        // both have moved to 317.
        ASSERT_TRUE(essai_ecran::AttendsQue(
            [&] {
                auto& o = guides->articleOutlineView();
                const auto* choisi =
                    o.LigneChoisie() < 0 ? nullptr : static_cast<const ItemGrammaire*>(o.ItemDeLigne(o.LigneChoisie()));
                return guides->DonneFenetre()->EstVisible() && choisi != nullptr && choisi->noRegle() == 317 &&
                       guides->webView().EvalueScript("document.title") == titre317;
            },
            20000ms))
            << guides->webView().URLCourante();
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-grammaire.arbre.txt") << plat::ui::DumpArbre(*guides->DonneFenetre());
        EXPECT_EQ(plat::ui::DumpArbre(*guides->DonneFenetre()), sansEcran[2]);
        EXPECT_TRUE(essai_ecran::Capture(*guides->DonneFenetre(), dossier + "/guides-grammaire.png"));
    }
    // Done after the block, when the program and its web views have been destroyed.
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
