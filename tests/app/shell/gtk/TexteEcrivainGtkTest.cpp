// The corrector window on a writer's texts of our own, under GTK's default
// renderer: a letter of several paragraphs and a text of 3,000 words. The
// model's underline rectangles lie on the toolkit's own glyph rectangles of
// their words, before and after a correction changes the text's length; a
// click on a word of a later paragraph opens its tooltip; the tooltip's
// message line shows its bold words without the stream's markers. The
// pictures stay in the test's build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/corrector/window/TexoMatrix.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/DGlissiere.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSliderZoom.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "tests/app/shell/AlertesEnregistrees.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using essai_ecran::Lis;
using essai_ecran::Programme;
using namespace std::chrono_literals;
using plat::ui::Rect;

std::string CheminTexte(const char* nom)
{
    return std::string(ELVORIN_SOURCES_ESSAI) + "/tests/data/textes/" + nom;
}

std::string Texte(const char* nom)
{
    return Lis(CheminTexte(nom));
}

std::string Dossier()
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/texte-ecrivain";
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

TexoCorrTextView* VueCorrecteur(plat::ui::Vue& v)
{
    if (auto* t = dynamic_cast<TexoCorrTextView*>(&v)) return t;
    for (const auto& s : v.SousVues())
        if (TexoCorrTextView* t = VueCorrecteur(*s)) return t;
    return nullptr;
}

// An underlined range of the storage, in bytes.
struct Plage {
    long debut, longueur;
    std::string mot;
};

std::vector<Plage> Soulignes(const TexoCorrTextView& vue)
{
    std::vector<Plage> p;
    const std::string& texte = vue.Stockage().Texte();
    for (const plat::ui::AttributTemporaire& a : vue.Stockage().AttributsTemporaires())
        if (a.cle == FenCorrecteurCocoa::kAttributSoulignement)
            p.push_back(Plage{a.debut, a.longueur,
                              texte.substr(static_cast<size_t>(a.debut), static_cast<size_t>(a.longueur))});
    return p;
}

// The toolkit's rectangle of the character at a byte of the model's text,
// in the model view's bounds.
Rect RectangleBoiteAOutils(const TexoCorrTextView& vue, const plat::ui::gtk::VueTexteGtk& tv, long octet)
{
    const std::string& texte = vue.Stockage().Texte();
    const long caractere = g_utf8_pointer_to_offset(texte.data(), texte.data() + octet);
    GtkTextIter i;
    gtk_text_buffer_get_iter_at_offset(gtk_text_view_get_buffer(tv.Widget()), &i, static_cast<int>(caractere));
    GdkRectangle r;
    gtk_text_view_get_iter_location(tv.Widget(), &i, &r);
    return Rect{r.x - tv.DecalageX(), r.y - tv.DecalageY(), static_cast<double>(r.width),
                static_cast<double>(r.height)};
}

// Every underline's model rectangles (the ones it is drawn on and clicked
// in) lie on the toolkit's rectangles of its first and last characters:
// the same line, the same left and right edges within a pixel. The
// differences found, one line each.
std::string EcartsSoulignes(const TexoCorrTextView& vue, const plat::ui::gtk::VueTexteGtk& tv)
{
    std::string ecarts;
    const plat::ui::Taille marge = vue.Marge();
    const std::string& texte = vue.Stockage().Texte();
    for (const Plage& p : Soulignes(vue)) {
        const std::vector<Rect> modele = vue.RectanglesLignes(p.debut, p.longueur);
        if (modele.empty()) {
            ecarts += p.mot + ": no model rectangle\n";
            continue;
        }
        long dernier = p.debut + p.longueur - 1;
        while (dernier > p.debut && (static_cast<unsigned char>(texte[static_cast<size_t>(dernier)]) & 0xC0) == 0x80)
            --dernier;
        const Rect a = RectangleBoiteAOutils(vue, tv, p.debut), z = RectangleBoiteAOutils(vue, tv, dernier);
        const Rect& m0 = modele.front();
        const Rect& m1 = modele.back();
        auto loin = [](double u, double v) { return std::fabs(u - v) > 1.01; };
        if (loin(m0.x + marge.largeur, a.x) || loin(m0.y + marge.hauteur, a.y) ||
            loin(m1.x + m1.largeur + marge.largeur, z.x + z.largeur) || loin(m1.y + marge.hauteur, z.y))
            ecarts += p.mot + ": model (" + std::to_string(m0.x + marge.largeur) + ", " +
                      std::to_string(m0.y + marge.hauteur) + ")-(" + std::to_string(m1.x + m1.largeur + marge.largeur) +
                      ", " + std::to_string(m1.y + marge.hauteur) + ") toolkit (" + std::to_string(a.x) + ", " +
                      std::to_string(a.y) + ")-(" + std::to_string(z.x + z.largeur) + ", " + std::to_string(z.y) +
                      ")\n";
    }
    return ecarts;
}

// The tooltip window shown; null.
plat::ui::Fenetre* Bulle()
{
    for (plat::ui::Fenetre* w : plat::ui::Fenetre::FenetresVisibles())
        if (w->Role() == "tooltip") return w;
    return nullptr;
}

plat::ui::VueTable* TableDe(plat::ui::Vue& v, const std::string& id)
{
    if (v.Identifiant() == id) return dynamic_cast<plat::ui::VueTable*>(&v);
    for (const auto& s : v.SousVues())
        if (auto* t = TableDe(*s, id)) return t;
    return nullptr;
}

// The centre of a word's first character in the model window.
plat::ui::Point Centre(const TexoCorrTextView& vue, const plat::ui::gtk::VueTexteGtk& tv, const Plage& p)
{
    const Rect r = RectangleBoiteAOutils(vue, tv, p.debut);
    const Rect f = vue.VersFenetre(Rect{r.x + r.largeur / 2, r.y + r.hauteur / 2, 0, 0});
    return plat::ui::Point{f.x, f.y};
}

// A point of the blank right of the letter's first line («Monsieur
// Durand,»), in the model window: above every tooltip.
plat::ui::Point BlancPremiereLigne(const TexoCorrTextView& vue, const plat::ui::gtk::VueTexteGtk& tv)
{
    const std::string& texte = vue.Stockage().Texte();
    const Rect virgule = RectangleBoiteAOutils(vue, tv, static_cast<long>(texte.find("Durand,") + 6));
    const Rect v = vue.VersFenetre(Rect{virgule.x + 150, virgule.y + virgule.hauteur / 2, 0, 0});
    return plat::ui::Point{v.x, v.y};
}

const Plage* PlageDe(const std::vector<Plage>& p, const std::string& mot)
{
    for (const Plage& x : p)
        if (x.mot == mot) return &x;
    return nullptr;
}

// The program on the letter, its corrector window on screen with every
// sentence shown.
class TexteEcrivainGtk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier = Dossier();
        ASSERT_TRUE(essai_ecran::InstalleBackEnd());
        p = std::make_unique<Programme>(Texte("lettre.txt"), CheminTexte("lettre.txt"));
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p->Pret(); }, std::chrono::seconds(60)));
        ASSERT_TRUE(essai_ecran::AttendsFenetre(*p->Fenetre()));
        essai_ecran::Laisse(300ms);
    }
    std::string dossier;
    std::unique_ptr<Programme> p;
};

}  // namespace

TEST_F(TexteEcrivainGtk, LesSoulignesDUneLettreSontSousLeursMotsAvantEtApresUneCorrection)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    TexoCorrTextView* vue = VueCorrecteur(f.VueContenu());
    ASSERT_NE(vue, nullptr);
    const plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/lettre.png"));
    const std::vector<Plage> avant = Soulignes(*vue);
    for (const char* mot : {"10 pm", "rentre", "19\u00e8me"}) EXPECT_NE(PlageDe(avant, mot), nullptr) << mot;
    EXPECT_EQ(EcartsSoulignes(*vue, *tv), "");

    // A click on «rentre», in the second paragraph, opens its tooltip; its
    // message names «Rentrent» and «ils» in bold, without the markers.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    const Plage* rentre = PlageDe(avant, "rentre");
    ASSERT_NE(rentre, nullptr);
    ASSERT_TRUE(x.Clique(f, Centre(*vue, *tv, *rentre)));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return Bulle() != nullptr; })) << "the word's tooltip";
    essai_ecran::Laisse(300ms);
    plat::ui::Fenetre* bulle = Bulle();
    ASSERT_NE(bulle, nullptr);
    ASSERT_TRUE(essai_ecran::Capture(*bulle, dossier + "/lettre-bulle.png"));
    auto* messages = dynamic_cast<TexoMatrix*>(TableDe(bulle->VueContenu(), "maMatriceMessage"));
    ASSERT_NE(messages, nullptr);
    ASSERT_GE(messages->NombreLignes(), 1);
    const std::string message = messages->TexteCellule(0, 0);
    EXPECT_EQ(message.find('\x0B'), std::string::npos) << message;
    EXPECT_NE(message.find("Rentrent s\u2019accorde en nombre avec ils"), std::string::npos) << message;
    plat::ui::ContexteDessin dessin;
    messages->Dessine(dessin, messages->Limites());
    std::vector<std::string> gras, maigres;
    for (const plat::ui::ElementAffichage& e : dessin.Liste()) {
        if (e.genre != plat::ui::ElementAffichage::Texte) continue;
        EXPECT_EQ(e.texte.find('\x0B'), std::string::npos) << e.texte;
        (e.police.gras ? gras : maigres).push_back(e.texte);
    }
    EXPECT_EQ(gras, (std::vector<std::string>{"Rentrent", "ils"}));
    EXPECT_FALSE(maigres.empty());

    // «10 pm» corrected to «22 h» (one character less) through its
    // tooltip: every later underline still lies on its word.
    const Plage* heure = PlageDe(avant, "10 pm");
    ASSERT_NE(heure, nullptr);
    // A click on the blank right of the first line lets the tooltip go
    // first (below the text is the text's end, «Lefèvre», underlined too).
    ASSERT_TRUE(x.Clique(f, BlancPremiereLigne(*vue, *tv)));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return Bulle() == nullptr; }));
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(x.Clique(f, Centre(*vue, *tv, *heure)));
    // The row of «22 h» in its tooltip, clicked twice as soon as it shows.
    long ligne = -1;
    plat::ui::VueTable* graphies = nullptr;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        bulle = Bulle();
        graphies = bulle != nullptr ? TableDe(bulle->VueContenu(), "maMatriceGraphie") : nullptr;
        for (long i = 0; graphies != nullptr && i < graphies->NombreLignes(); ++i)
            if (graphies->TexteCellule(i, 0).find("22") != std::string::npos) ligne = i;
        return ligne >= 0;
    })) << "the tooltip of «10 pm»";
    const Rect rl = graphies->VersFenetre(graphies->RectDeLigne(ligne));
    ASSERT_TRUE(x.Clique(*bulle, {rl.x + rl.largeur / 2, rl.y + rl.hauteur / 2}, 2));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue->Stockage().Texte().find("10 pm") == std::string::npos; }))
        << vue->Stockage().Texte();
    essai_ecran::Laisse(500ms);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/lettre-corrigee.png"));
    const std::vector<Plage> apres = Soulignes(*vue);
    for (const char* mot : {"rentre", "19ème"}) EXPECT_NE(PlageDe(apres, mot), nullptr) << mot;
    EXPECT_EQ(EcartsSoulignes(*vue, *tv), "");
}

// The zoom slider over its whole range and past its ends, under the
// default renderer: the multiplier follows the slider within its bounds,
// the program draws every step (no texture of no size nor one past the
// renderer's) and the text stays visible in the window at each.
TEST_F(TexteEcrivainGtk, LeZoomSurToutSonIntervalleGardeLeTexteVisible)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    FenCorrecteurCocoa* cocoa = p->Cocoa();
    ASSERT_NE(cocoa, nullptr);
    TexoSliderZoom* zoom = cocoa->sliderZoom();
    ASSERT_NE(zoom, nullptr);
    auto* echelle = plat::ui::gtk::ControleGtk::De(*zoom->Slider());
    ASSERT_NE(echelle, nullptr);
    GtkRange* range = GTK_RANGE(echelle->Widget());
    const double min = zoom->MinValue(), max = zoom->MaxValue();
    ASSERT_LT(min, max);
    TexoCorrTextView* vue = cocoa->textView();
    GtkWidget* texte = GTK_WIDGET(plat::ui::gtk::VueTexteGtk::De(*vue)->Widget());
    GtkWidget* fenetre = GTK_WIDGET(plat::ui::gtk::FenetreGtkDe(f));
    for (int i = -1; i <= 9; ++i) {
        // One step before the range and one after it: clamped.
        const double v = min + (max - min) * i / 8;
        gtk_range_set_value(range, v);
        essai_ecran::Laisse(200ms);
        const double attendu = std::exp(std::clamp(v, min, max));
        EXPECT_NEAR(vue->textSizeMultiplier(), std::fabs(std::clamp(v, min, max)) < 0.005 ? 1.0 : attendu, 1e-3) << v;
        const std::string png = dossier + "/zoom-" + std::to_string(i + 1) + ".png";
        ASSERT_TRUE(essai_ecran::Capture(f, png)) << v;
        // The ink of the text in the part of the text view inside the
        // window.
        graphene_rect_t r;
        ASSERT_TRUE(gtk_widget_compute_bounds(texte, fenetre, &r));
        GError* e = nullptr;
        GdkTexture* t = gdk_texture_new_from_filename(png.c_str(), &e);
        ASSERT_NE(t, nullptr);
        const int l = gdk_texture_get_width(t), h = gdk_texture_get_height(t);
        std::vector<guchar> px(static_cast<size_t>(l) * h * 4);
        gdk_texture_download(t, px.data(), static_cast<gsize>(l) * 4);
        g_object_unref(t);
        int encre = 0;
        for (int y = std::max(0, static_cast<int>(r.origin.y)); y < std::min<int>(h, r.origin.y + r.size.height); ++y)
            for (int x = std::max(0, static_cast<int>(r.origin.x)); x < std::min<int>(l, r.origin.x + r.size.width);
                 ++x) {
                const guchar* q = &px[(static_cast<size_t>(y) * l + x) * 4];
                if (q[0] < 200 && q[1] < 200 && q[2] < 200) ++encre;
            }
        EXPECT_GT(encre, 50) << "text visible at " << v;
    }
}

// The letter opened as `elvorin FICHIER` opens it: its window and the
// corrector's are titled with the file's name, not the untitled one.
TEST_F(TexteEcrivainGtk, LesFenetresPortentLeNomDuFichier)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    ASSERT_NE(p->document.Fenetre(), nullptr);
    EXPECT_EQ(p->document.Fenetre()->Titre(), "lettre.txt");
    EXPECT_EQ(p->document.displayName(), "lettre.txt");
    EXPECT_NE(f.Titre().find("\u00ab lettre.txt \u00bb"), std::string::npos) << f.Titre();
    EXPECT_EQ(f.Titre().find("Sans titre"), std::string::npos) << f.Titre();
    auto* g = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(std::string(gtk_window_get_title(g) != nullptr ? gtk_window_get_title(g) : ""), f.Titre());
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/lettre-titre.png"));
}

// A path with no last component names the document with the path itself;
// a closed document is left as it is.
TEST(OuvreTexteDeFichier, UnCheminSansDernierElementNommeLeDocumentDuChemin)
{
    Dossier();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    {
        Programme p(Texte("lettre.txt"));
        p.document.OuvreTexteDeFichier("Un texte.", "/");
        EXPECT_EQ(p.document.displayName(), "/");
        p.document.OuvreTexteDeFichier("Un texte.", "textes/lettre.txt");
        EXPECT_EQ(p.document.displayName(), "lettre.txt");
    }
    TexoDocument d;
    d.OuvreTexteDeFichier("Un texte.", "b.txt");
    EXPECT_EQ(d.displayName(), "Sans titre");
}

namespace {

// The word of the tooltip shown (its range, in characters, matched with the
// underlines); empty when none shows.
std::string MotDeLaBulle(FenCorrecteurCocoa& cocoa)
{
    Rect cadre;
    std::int32_t debut = 0, fin = 0;
    if (Bulle() == nullptr || !cocoa.tooltipVisible(cadre, debut, fin)) return {};
    const TexoCorrTextView& vue = *cocoa.textView();
    const std::string& texte = vue.Stockage().Texte();
    for (const Plage& p : Soulignes(vue))
        if (g_utf8_pointer_to_offset(texte.data(), texte.data() + p.debut) == debut) return p.mot;
    return "?";
}

}  // namespace

// Click after click on underlined words: each opens its own tooltip,
// whether the previous one was closed first or is still open (the click
// closes it and opens the other's, it is not swallowed).
TEST_F(TexteEcrivainGtk, ChaqueClicSurUnMotSouligneOuvreSaBulle)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    FenCorrecteurCocoa& cocoa = *p->Cocoa();
    TexoCorrTextView* vue = cocoa.textView();
    const plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    const std::vector<Plage> soulignes = Soulignes(*vue);
    const plat::ui::Point blanc = BlancPremiereLigne(*vue, *tv);
    struct Etape {
        const char* mot;
        bool fermeAvant;
    };
    const Etape etapes[] = {{"rentre", false}, {"19\u00e8me", true},  {"rentre", true},
                            {"mois ?", false}, {"19\u00e8me", false}, {"10 pm", false}};
    int n = 0;
    for (const Etape& e : etapes) {
        SCOPED_TRACE(std::string(e.mot) + " (step " + std::to_string(n) + ")");
        const Plage* mot = PlageDe(soulignes, e.mot);
        ASSERT_NE(mot, nullptr);
        if (e.fermeAvant) {
            // A click on the blank right of the letter's first line, above
            // the tooltips (they open below their words).
            ASSERT_TRUE(x.Clique(f, blanc));
            ASSERT_TRUE(essai_ecran::AttendsQue([&] { return Bulle() == nullptr; })) << "the tooltip closes";
            essai_ecran::Laisse(300ms);
        }
        ASSERT_TRUE(x.Clique(f, Centre(*vue, *tv, *mot)));
        EXPECT_TRUE(essai_ecran::AttendsQue([&] { return MotDeLaBulle(cocoa) == e.mot; }))
            << "shown: «" << MotDeLaBulle(cocoa) << "»";
        essai_ecran::Laisse(300ms);
        if (Bulle() != nullptr) {
            ASSERT_TRUE(essai_ecran::Capture(*Bulle(), dossier + "/clics-" + std::to_string(n) + ".png"));
        }
        ++n;
    }
}

namespace {

// The number before «erreur» in the window's counters (-1 when none).
int NombreErreurs(const std::string& compteurs)
{
    // The number, then its blank (a space or a no-break one), then the word.
    std::smatch m;
    if (!std::regex_search(compteurs, m, std::regex("([0-9]+)[^0-9A-Za-z]*erreur"))) return -1;
    return std::stoi(m[1].str());
}

}  // namespace

// «rentre» corrected through its tooltip, then the correction undone with
// Control-Z: the counters follow each edit (one error less, then back),
// and after the undo the word is «rentre» again, its tooltip offering
// «rentrent», not the undone text.
// An edit in the letter's third paragraph, taken to the host by an arrow
// key: the paragraphs before it stay as they were, and the edited one and
// those after it stay on screen, as typed, until their sentences are shown
// again; then every underline lies on its word again.
TEST_F(TexteEcrivainGtk, UneEditionDansUnParagrapheLaisseLaLettreEntiereALEcran)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    FenCorrecteurCocoa& cocoa = *p->Cocoa();
    TexoCorrTextView* vue = cocoa.textView();
    ASSERT_NE(vue, nullptr);
    const auto* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    const size_t soulignesAvant = Soulignes(*vue).size();
    ASSERT_GE(soulignesAvant, 2u);
    // «trois mars» loses its «s», then Left.
    const size_t fin = vue->Stockage().Texte().find("trois mars") + 10;
    ASSERT_NE(fin, std::string::npos + 10);
    vue->MetsSelectionOctets(static_cast<long>(fin), 0);
    ASSERT_TRUE(vue->ToucheTexte(plat::ui::EvenementClavier{"\x7f", 0}));
    const std::string edite = vue->Stockage().Texte();
    ASSERT_NE(edite.find("trois mar."), std::string::npos) << edite;
    vue->ToucheTexte(plat::ui::EvenementClavier{plat::ui::kToucheGauche, 0});
    EXPECT_EQ(vue->Stockage().Texte(), edite) << "the whole letter stays on screen";
    const long attente = cocoa.longueurEnAttente();
    EXPECT_GT(attente, 0);
    EXPECT_LT(attente, static_cast<long>(g_utf8_strlen(edite.data(), static_cast<gssize>(edite.size()))))
        << "the paragraphs before the edit are still shown sentences";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.longueurEnAttente() == 0; }, 20000ms));
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(vue->Stockage().Texte(), edite);
    ASSERT_NE(p->document.textView, nullptr);
    EXPECT_NE(p->document.textView->Stockage().Texte().find("trois mar."), std::string::npos)
        << "the host has the edit";
    EXPECT_GE(Soulignes(*vue).size(), soulignesAvant - 1);
    EXPECT_EQ(EcartsSoulignes(*vue, *tv), "");
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/lettre-edition-reaffichee.png"));
}

TEST_F(TexteEcrivainGtk, LesCompteursEtLAnnulationSuiventLesEditions)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    FenCorrecteurCocoa& cocoa = *p->Cocoa();
    TexoCorrTextView* vue = cocoa.textView();
    const plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    ASSERT_NE(cocoa.texteStats(), nullptr);
    const std::string avant = cocoa.texteStats()->Titre();
    const int erreurs = NombreErreurs(avant);
    ASSERT_GT(erreurs, 0) << avant;
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    // Kept: the ranges are read from it.
    const std::vector<Plage> soulignes = Soulignes(*vue);
    const Plage* rentre = PlageDe(soulignes, "rentre");
    ASSERT_NE(rentre, nullptr);
    ASSERT_TRUE(x.Clique(f, Centre(*vue, *tv, *rentre)));
    long ligne = -1;
    plat::ui::VueTable* graphies = nullptr;
    plat::ui::Fenetre* bulle = nullptr;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        bulle = Bulle();
        graphies = bulle != nullptr ? TableDe(bulle->VueContenu(), "maMatriceGraphie") : nullptr;
        for (long i = 0; graphies != nullptr && i < graphies->NombreLignes(); ++i)
            if (graphies->TexteCellule(i, 0).find("rentrent") != std::string::npos) ligne = i;
        return ligne >= 0;
    })) << "the tooltip of «rentre»";
    // Once it is laid out in place.
    essai_ecran::Laisse(300ms);
    bulle = Bulle();
    ASSERT_NE(bulle, nullptr);
    graphies = TableDe(bulle->VueContenu(), "maMatriceGraphie");
    ASSERT_NE(graphies, nullptr);
    const Rect rl = graphies->VersFenetre(graphies->RectDeLigne(ligne));
    ASSERT_TRUE(x.Clique(*bulle, {rl.x + rl.largeur / 2, rl.y + rl.hauteur / 2}, 2));
    ASSERT_TRUE(
        essai_ecran::AttendsQue([&] { return vue->Stockage().Texte().find("ils rentrent") != std::string::npos; }));
    essai_ecran::Laisse(800ms);
    const std::string corrige = cocoa.texteStats()->Titre();
    EXPECT_EQ(NombreErreurs(corrige), erreurs - 1) << avant << " then " << corrige;
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/compteurs-corrige.png"));

    // Control-Z in the text.
    ASSERT_TRUE(x.Clique(f, BlancPremiereLigne(*vue, *tv)));
    essai_ecran::Laisse(300ms);
    x.Touche(XK_z, {XK_Control_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return vue->Stockage().Texte().find("ils rentre ") != std::string::npos;
    })) << vue->Stockage().Texte();
    essai_ecran::Laisse(800ms);
    const std::string annule = cocoa.texteStats()->Titre();
    EXPECT_EQ(NombreErreurs(annule), erreurs) << annule;
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/compteurs-annule.png"));
    // Kept: the ranges are read from it.
    const std::vector<Plage> soulignesApres = Soulignes(*vue);
    const Plage* encore = PlageDe(soulignesApres, "rentre");
    ASSERT_NE(encore, nullptr);
    ASSERT_TRUE(x.Clique(f, Centre(*vue, *tv, *encore)));
    // Its tooltip: the word's, offering «rentrent» (the rows read as soon
    // as it shows).
    std::vector<std::string> lignes;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        if (MotDeLaBulle(cocoa) != "rentre") return false;
        graphies = TableDe(Bulle()->VueContenu(), "maMatriceGraphie");
        lignes.clear();
        for (long i = 0; graphies != nullptr && i < graphies->NombreLignes(); ++i)
            lignes.push_back(graphies->TexteCellule(i, 0));
        return !lignes.empty();
    })) << "shown: «"
        << MotDeLaBulle(cocoa) << "»";
    ASSERT_NE(cocoa.boutonCorriger(), nullptr);
    EXPECT_EQ(cocoa.boutonCorriger()->Titre(), "Corriger");
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [](const std::string& l) {
        return l.find("rentrent") != std::string::npos;
    })) << lignes.size();
    // It stays open: nothing the undo left behind closes it.
    essai_ecran::Laisse(1500ms);
    EXPECT_EQ(MotDeLaBulle(cocoa), "rentre");
    if (Bulle() != nullptr) {
        ASSERT_TRUE(essai_ecran::Capture(*Bulle(), dossier + "/compteurs-bulle-annule.png"));
    }
}

namespace {

// Every label of a toolkit menu model, its sections and submenus
// included.
void LibellesGtk(GMenuModel* m, std::vector<std::string>& libelles)
{
    for (int i = 0; m != nullptr && i < g_menu_model_get_n_items(m); ++i) {
        gchar* l = nullptr;
        if (g_menu_model_get_item_attribute(m, i, G_MENU_ATTRIBUTE_LABEL, "s", &l)) {
            libelles.emplace_back(l);
            g_free(l);
        }
        for (const char* lien : {G_MENU_LINK_SECTION, G_MENU_LINK_SUBMENU}) {
            GMenuModel* sous = g_menu_model_get_item_link(m, i, lien);
            LibellesGtk(sous, libelles);
            if (sous != nullptr) g_object_unref(sous);
        }
    }
}

const plat::ui::ElementMenu* ElementDe(const plat::ui::Menu& m, const std::string& titre)
{
    for (const auto& e : m.Elements())
        if (e->Titre() == titre) return e.get();
    return nullptr;
}

// The widget under a widget that shows a label of that text (an item of a
// popover menu), null for none.
GtkWidget* WidgetDeLibelle(GtkWidget* w, const std::string& texte)
{
    if (w == nullptr) return nullptr;
    for (GtkWidget* c = gtk_widget_get_first_child(w); c != nullptr; c = gtk_widget_get_next_sibling(c)) {
        if (GTK_IS_LABEL(c) && texte == gtk_label_get_text(GTK_LABEL(c))) return w;
        if (GtkWidget* t = WidgetDeLibelle(c, texte)) return t;
    }
    return nullptr;
}

// The buttons of a window's bars (the menus' and the tools') under a
// widget, and the labels inside them; the window's own controls are the
// theme's and left out.
void BoutonsDesBarres(GtkWidget* x, bool dansBouton, std::vector<GtkWidget*>& boutons,
                      std::vector<GtkWidget*>& libelles)
{
    if (GTK_IS_WINDOW_CONTROLS(x)) return;
    if (GTK_IS_BUTTON(x) || GTK_IS_MENU_BUTTON(x)) {
        if (!dansBouton) boutons.push_back(x);
        dansBouton = true;
    }
    if (dansBouton && GTK_IS_LABEL(x)) libelles.push_back(x);
    for (GtkWidget* c = gtk_widget_get_first_child(x); c != nullptr; c = gtk_widget_get_next_sibling(c))
        BoutonsDesBarres(c, dansBouton, boutons, libelles);
}

}  // namespace

// The works whose windows this program has not (the dictionaries, the
// guides, the personal dictionary, the settings) and the Help pages it
// cannot show (the documentation is not installed with the program under
// test): their menu items are disabled, each
// with its reason after its title, as the menus open on screen; the
// corrector's own items stay enabled without one; the text's context menu
// offers neither the dictionaries nor the guides.
TEST_F(TexteEcrivainGtk, LesOuvragesSansFenetreSontInactifsAvecLeurRaison)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    struct Cas {
        const char* menu;
        const char* titre;
        const char* raison;  // empty: enabled
    };
    const std::string dicos = "Les dictionnaires : ce programme n\u2019a pas encore leur fen\u00eatre.";
    const std::string guides = "Les guides : ce programme n\u2019a pas encore leur fen\u00eatre.";
    const std::string perso = "Le dictionnaire personnel : ce programme n\u2019a pas encore sa fen\u00eatre.";
    const std::string reglages = "Les r\u00e9glages : ce programme n\u2019a pas encore leur fen\u00eatre.";
    const std::string document = "Ce document n\u2019est pas install\u00e9.";
    const Cas cas[] = {
        {"Elvorin", "R\u00e9glages\u2026", reglages.c_str()},
        {"Elvorin", "Pr\u00e9f\u00e9rences\u2026", reglages.c_str()},
        {"Aide", "Raccourcis", document.c_str()},
        {"Aide", "Lisez-moi", document.c_str()},
        {"Ouvrages", "Dictionnaires", dicos.c_str()},
        {"Ouvrages", "Guides", guides.c_str()},
        {"Ouvrages", "Dictionnaire personnel", perso.c_str()},
        {"Fichier", "Importer le dictionnaire personnel\u2026", perso.c_str()},
        {"Fichier", "Exporter le dictionnaire personnel\u2026", perso.c_str()},
        {"Correcteur", "Correcteur", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.menu) + " \u203a " + c.titre);
        GtkWidget* bouton = plat::ui::gtk::MenuGtk::BoutonBarre(w, c.menu);
        ASSERT_NE(bouton, nullptr);
        gtk_menu_button_popup(GTK_MENU_BUTTON(bouton));
        essai_ecran::Laisse(300ms);
        plat::ui::gtk::MenuGtk* m = plat::ui::gtk::MenuGtk::MenuDeBouton(bouton);
        ASSERT_NE(m, nullptr);
        const plat::ui::ElementMenu* e = ElementDe(m->MenuModele(), c.titre);
        ASSERT_NE(e, nullptr);
        std::vector<std::string> libelles;
        LibellesGtk(m->Modele(), libelles);
        const std::string attendu = *c.raison == 0 ? c.titre : std::string(c.titre) + " \u2014 " + c.raison;
        EXPECT_NE(std::find(libelles.begin(), libelles.end(), attendu), libelles.end()) << attendu;
        EXPECT_EQ(e->EstActif(), *c.raison == 0);
        EXPECT_EQ(e->RaisonInactif(), c.raison);
        if (e->SousMenu() == nullptr)
            EXPECT_EQ(g_action_group_get_action_enabled(m->Actions(), m->NomAction(*e).c_str()) != FALSE,
                      *c.raison == 0);
        else
            for (const auto& s : e->SousMenu()->Elements()) EXPECT_FALSE(s->EstActif()) << s->Titre();
        GtkPopover* popover = gtk_menu_button_get_popover(GTK_MENU_BUTTON(bouton));
        if (popover != nullptr && gtk_widget_get_mapped(GTK_WIDGET(popover))) {
            EXPECT_TRUE(essai_ecran::Capture(GTK_WIDGET(popover), dossier + "/menu-" + std::string(c.menu) + ".png"));
        }
        gtk_menu_button_popdown(GTK_MENU_BUTTON(bouton));
        essai_ecran::Laisse(200ms);
    }

    // The toolbar's buttons of those works: disabled, their reason as the
    // tool tip; «Corriger» enabled with its own help.
    struct Outil {
        const char* id;
        const std::string* raison;  // null: enabled
    };
    for (const Outil& o : {Outil{"Dico", &dicos}, Outil{"Gram", &guides}, Outil{"Ajou", &perso},
                           Outil{"Regl", &reglages}, Outil{"Corr", nullptr}}) {
        SCOPED_TRACE(o.id);
        GtkWidget* b = essai_ecran::BoutonOutil(gtk_window_get_titlebar(w), o.id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(gtk_widget_get_sensitive(b) != FALSE, o.raison == nullptr);
        const char* bulle = gtk_widget_get_tooltip_text(b);
        const std::string texte = bulle != nullptr ? bulle : "";
        if (o.raison != nullptr)
            EXPECT_EQ(texte, *o.raison);
        else
            EXPECT_FALSE(texte.empty() || texte.find("pas encore") != std::string::npos) << texte;
    }
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/ouvrages-barre.png"));

    // A right click on «rentre»: its context menu has no dictionaries or
    // guides item (and still its corrections).
    FenCorrecteurCocoa& cocoa = *p->Cocoa();
    TexoCorrTextView* vue = cocoa.textView();
    const plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    // Kept: the ranges are read from it.
    const std::vector<Plage> soulignes = Soulignes(*vue);
    const Plage* rentre = PlageDe(soulignes, "rentre");
    ASSERT_NE(rentre, nullptr);
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.Clique(f, Centre(*vue, *tv, *rentre), 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue([] {
        GtkWidget* p = plat::ui::gtk::MenuGtk::PopoverContextuel();
        return p != nullptr && gtk_widget_get_mapped(p);
    })) << "the text's context menu";
    plat::ui::gtk::MenuGtk* c = plat::ui::gtk::MenuGtk::Contextuel();
    ASSERT_NE(c, nullptr);
    std::vector<std::string> titres;
    for (const auto& e : c->MenuModele().Elements()) titres.push_back(e->Titre());
    EXPECT_NE(std::find(titres.begin(), titres.end(), "Corriger ce cas"), titres.end());
    for (const char* absent : {"Dictionnaires", "Guides"})
        EXPECT_EQ(std::find(titres.begin(), titres.end(), absent), titres.end()) << absent;
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(plat::ui::gtk::MenuGtk::PopoverContextuel(), dossier + "/menu-contextuel.png"));
    gtk_popover_popdown(GTK_POPOVER(plat::ui::gtk::MenuGtk::PopoverContextuel()));
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return plat::ui::gtk::MenuGtk::Contextuel() == nullptr; }));
}

// A request for the guides or the dictionaries (a host's, the launcher's
// menu) while this program has not their windows: the alert says so, not
// that memory lacked.
TEST_F(TexteEcrivainGtk, LesAlertesDesOuvragesNommentCeQuiManque)
{
    AlertesEnregistrees alertes;
    AppliElvorin* appli = p->application.DonneAppli();
    ASSERT_NE(appli, nullptr);
    appli->OuvreGuidesTexte(0, UniChaine("accord", UniChaine::kCodageUTF8));
    appli->OuvreDictionnairesSurMot(1, UniChaine("rentrer", UniChaine::kCodageUTF8), nullptr, nullptr, 0, 0);
    ASSERT_EQ(alertes.mesAlertes.size(), 2u);
    EXPECT_EQ(alertes.mesAlertes[0].noMessage, 44);
    EXPECT_EQ(alertes.mesAlertes[0].noExplication, 181);
    EXPECT_EQ(alertes.mesAlertes[1].noMessage, 44);
    EXPECT_EQ(alertes.mesAlertes[1].noExplication, 180);
    for (const DemandeAlerte& a : alertes.mesAlertes) {
        const std::string texte = std::string(a.message.PreteCString(UniChaine::kCodageUTF8)) + " \u2014 " +
                                  a.explication.PreteCString(UniChaine::kCodageUTF8);
        EXPECT_EQ(texte.find("M\u00e9moire"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Impossible d\u2019ouvrir"), std::string::npos) << texte;
        EXPECT_NE(texte.find("n\u2019a pas encore"), std::string::npos) << texte;
    }
    EXPECT_EQ(appli->DonneNbFenModules(), 1) << "the corrector's window only";
}

// The «Naviguer» button, whose arrows the bar of labels cannot draw, shows
// their commands as a menu under it, each enabled as the arrows are;
// «Détection suivante» clicked there selects the next underlined word of
// the letter, and from the menu opened again «Détection précédente» the
// word before it.
TEST_F(TexteEcrivainGtk, LeBoutonNaviguerMeneDUneDetectionALAutre)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    TexoCorrTextView* vue = p->Cocoa()->textView();
    ASSERT_NE(vue, nullptr);
    plat::ui::VueTexte& texte = *vue->CommeVueTexte();
    const std::vector<Plage> soulignes = Soulignes(*vue);
    ASSERT_GE(soulignes.size(), 2u);
    // The word a selection holds, when an underline holds it.
    auto choisi = [&]() -> std::string {
        for (const Plage& u : soulignes)
            if (texte.DebutSelectionOctets() == u.debut && texte.LongueurSelectionOctets() == u.longueur) return u.mot;
        return {};
    };
    const std::string avant = choisi();
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    GtkWidget* b = essai_ecran::BoutonOutil(gtk_window_get_titlebar(w), "Navi");
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(gtk_widget_get_sensitive(b));
    ASSERT_TRUE(x.CliqueWidget(b));
    ASSERT_TRUE(essai_ecran::AttendsQue([] { return plat::ui::gtk::MenuGtk::Contextuel() != nullptr; }))
        << "the button's menu";
    essai_ecran::Laisse(200ms);
    plat::ui::gtk::MenuGtk* m = plat::ui::gtk::MenuGtk::Contextuel();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(ElementDe(m->MenuModele(), "D\u00e9tection pr\u00e9c\u00e9dente"), nullptr);
    const plat::ui::ElementMenu* suivante = ElementDe(m->MenuModele(), "D\u00e9tection suivante");
    ASSERT_NE(suivante, nullptr);
    EXPECT_TRUE(suivante->EstActif());
    ASSERT_TRUE(essai_ecran::Capture(plat::ui::gtk::MenuGtk::PopoverContextuel(), dossier + "/naviguer-menu.png"));
    GtkWidget* element = WidgetDeLibelle(plat::ui::gtk::MenuGtk::PopoverContextuel(), "D\u00e9tection suivante");
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(x.CliqueWidget(element));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !choisi().empty() && choisi() != avant; })) << avant;
    ASSERT_TRUE(essai_ecran::AttendsQue([] { return plat::ui::gtk::MenuGtk::Contextuel() == nullptr; }));
    const std::string premier = choisi();
    // Again: the menu opens a second time and «Détection précédente»,
    // enabled now, selects the first word again.
    essai_ecran::Laisse(300ms);
    // The X server without a window manager gives the first press after a
    // popover's close to the ending of its grab: a person clicks again.
    bool ouvert = false;
    for (int essai = 0; essai < 3 && !ouvert; ++essai) {
        ASSERT_TRUE(x.CliqueWidget(b));
        ouvert = essai_ecran::AttendsQue([] { return plat::ui::gtk::MenuGtk::Contextuel() != nullptr; },
                                         std::chrono::milliseconds(1000));
    }
    ASSERT_TRUE(ouvert) << "the button's menu, a second time";
    essai_ecran::Laisse(200ms);
    element = WidgetDeLibelle(plat::ui::gtk::MenuGtk::PopoverContextuel(), "D\u00e9tection pr\u00e9c\u00e9dente");
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(x.CliqueWidget(element));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return choisi() != premier; })) << premier;
}

// «Regroupements» and «Statistiques › Tailles» slide their panel over the
// prism tree; the header's back button, clicked, brings the tree back.
TEST_F(TexteEcrivainGtk, LesPanneauxDeDetailsRamenentALArborescence)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    FenCorrecteurCocoa& cocoa = *p->Cocoa();
    PanneauDetailsView* details = cocoa.panneauDetailsView();
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->monBoutonRetour, nullptr);
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    for (const std::uint16_t prisme : {std::uint16_t{71}, std::uint16_t{207}}) {
        SCOPED_TRACE(prisme);
        cocoa.selectionneLignePrisme(prisme);
        cocoa.afficherPanneauDetails();
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.panneauDetailsAffichay(); })) << "its panel";
        essai_ecran::Laisse(600ms);
        ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/panneau-" + std::to_string(prisme) + ".png"));
        plat::ui::Controle& retour = *details->monBoutonRetour;
        ASSERT_FALSE(retour.EstCachee());
        const Rect r = retour.VersFenetre(retour.Limites());
        ASSERT_TRUE(x.Clique(f, {r.x + r.largeur / 2, r.y + r.hauteur / 2}));
        EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !cocoa.panneauDetailsAffichay(); })) << "back to the tree";
        essai_ecran::Laisse(600ms);
        ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/panneau-" + std::to_string(prisme) + "-retour.png"));
    }
}

// The window fits a screen of 1,366 × 768 pixels and the test's of 1,280 ×
// 800: its smallest size is within both, and on screen each menu and tool
// button lies inside the window at its full width (no label cut), the
// text's view too.
TEST_F(TexteEcrivainGtk, LaFenetreTientSurUnEcranDe1366Sur768)
{
    plat::ui::Fenetre& f = *p->Fenetre();
    GtkWidget* w = GTK_WIDGET(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    int minL = 0, natL = 0, minH = 0, natH = 0;
    gtk_widget_measure(w, GTK_ORIENTATION_HORIZONTAL, -1, &minL, &natL, nullptr, nullptr);
    gtk_widget_measure(w, GTK_ORIENTATION_VERTICAL, -1, &minH, &natH, nullptr, nullptr);
    EXPECT_LE(minL, 1280) << "narrowest width " << minL;
    EXPECT_LE(minH, 768) << "lowest height " << minH;
    GdkRectangle ecran{};
    GListModel* ecrans = gdk_display_get_monitors(gtk_widget_get_display(w));
    ASSERT_GT(g_list_model_get_n_items(ecrans), 0u);
    auto* moniteur = static_cast<GdkMonitor*>(g_list_model_get_item(ecrans, 0));
    gdk_monitor_get_geometry(moniteur, &ecran);
    g_object_unref(moniteur);
    const int largeur = gtk_widget_get_width(w), hauteur = gtk_widget_get_height(w);
    EXPECT_LE(largeur, ecran.width);
    EXPECT_LE(hauteur, ecran.height);
    // Each button of the title bar and the tools' row inside the window,
    // each label of theirs at its full width.
    std::vector<GtkWidget*> boutons, libelles;
    BoutonsDesBarres(gtk_window_get_titlebar(GTK_WINDOW(w)), false, boutons, libelles);
    ASSERT_GE(boutons.size(), 14u) << "six menus and eight tools";
    for (GtkWidget* b : boutons) {
        if (!gtk_widget_get_mapped(b)) continue;
        graphene_rect_t r;
        ASSERT_TRUE(gtk_widget_compute_bounds(b, w, &r));
        EXPECT_GE(r.origin.x, 0) << G_OBJECT_TYPE_NAME(b);
        EXPECT_LE(r.origin.x + r.size.width, largeur + 0.5) << G_OBJECT_TYPE_NAME(b);
    }
    int vus = 0;
    for (GtkWidget* l : libelles) {
        if (!gtk_widget_get_mapped(l)) continue;
        ++vus;
        int lMin = 0, lNat = 0;
        gtk_widget_measure(l, GTK_ORIENTATION_HORIZONTAL, -1, &lMin, &lNat, nullptr, nullptr);
        EXPECT_GE(gtk_widget_get_width(l), lNat) << gtk_label_get_text(GTK_LABEL(l)) << " cut";
    }
    EXPECT_GE(vus, 14);
    graphene_rect_t t;
    TexoCorrTextView* vue = p->Cocoa()->textView();
    ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(plat::ui::gtk::VueTexteGtk::De(*vue)->Widget()), w, &t));
    EXPECT_LE(t.origin.x + t.size.width, largeur + 0.5);
    EXPECT_LE(t.origin.y, hauteur);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/ecran-1366.png"));
}

// A text of 3,032 words in 213 paragraphs (the speed sentences, of our
// own): the first underlines show before the last sentence is checked and
// within a second of the window; once every sentence is shown, each
// underline lies on its word, the window fits the screen and the text is
// visible.
TEST(TexteLongGtk, LesPremiersSoulignesPrecedentLaFinEtTousSontSousLeursMots)
{
    const std::string dossier = Dossier();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    const std::string chemin = std::string(ELVORIN_SOURCES_ESSAI) + "/tests/data/phrases-vitesse.txt";
    const auto debut = std::chrono::steady_clock::now();
    Programme p(Lis(chemin), chemin);
    double premier = -1, fenetre = -1;
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [&] {
            const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
            plat::ui::Fenetre* f = p.Fenetre();
            if (fenetre < 0 && f != nullptr && f->EstVisible()) fenetre = t;
            if (premier < 0 && p.Cocoa() != nullptr && p.Cocoa()->textView() != nullptr &&
                !Soulignes(*p.Cocoa()->textView()).empty())
                premier = t;
            return p.Pret();
        },
        std::chrono::seconds(120)));
    const double dernier = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::fprintf(stderr, "window %.3f s, first underline %.3f s, last sentence %.3f s\n", fenetre, premier, dernier);
    ASSERT_GE(premier, 0) << "an underline";
    EXPECT_LE(premier, dernier);
    EXPECT_LT(premier - std::max(0.0, fenetre), 1.0) << "the first underline within a second of the window";
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(500ms);
    TexoCorrTextView* vue = p.Cocoa()->textView();
    const plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(*vue);
    ASSERT_NE(tv, nullptr);
    EXPECT_GE(Soulignes(*vue).size(), 10u);
    EXPECT_EQ(EcartsSoulignes(*vue, *tv), "");
    GtkWidget* w = GTK_WIDGET(plat::ui::gtk::FenetreGtkDe(f));
    EXPECT_LE(gtk_widget_get_width(w), 1366);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/texte-long.png"));
    // The detections' list, whose table grows with its 19 rows, stays within
    // its panel: it does not cover the text below it.
    plat::ui::VueTable* liste = TableDe(f.VueContenu(), "maTableDetections");
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(liste->SuperVue(), nullptr);
    const Rect panneau = liste->SuperVue()->VersFenetre(liste->SuperVue()->Limites());
    EXPECT_GT(liste->Cadre().hauteur, panneau.hauteur) << "the table is taller than its panel";
    auto* colonnes = plat::ui::gtk::VueListeGtk::De(*liste);
    ASSERT_NE(colonnes, nullptr);
    graphene_rect_t b;
    GtkWidget* contenu = gtk_window_get_child(GTK_WINDOW(w));
    ASSERT_TRUE(gtk_widget_compute_bounds(GTK_WIDGET(colonnes->Colonnes()), contenu, &b));
    EXPECT_LE(b.origin.y + b.size.height, panneau.y + panneau.hauteur + 0.5)
        << "the list's bottom " << b.origin.y + b.size.height << ", its panel's " << panneau.y + panneau.hauteur;
}

// Where two texts first differ, the bytes around written with their codes.
std::string PremiereDifference(const std::string& a, const std::string& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "the same";
    auto autour = [&](const std::string& s) {
        std::string r;
        for (size_t k = i >= 8 ? i - 8 : 0; k < std::min(s.size(), i + 8); ++k) {
            const auto c = static_cast<unsigned char>(s[k]);
            if (c >= 32 && c < 127)
                r += static_cast<char>(c);
            else
                r += "\\" + std::to_string(c);
        }
        return r;
    };
    return "at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ": «" +
           autour(a) + "» against «" + autour(b) + "»";
}

// `n` copies of the speed sentences (3,032 words each), written to `chemin`.
std::string CopiesPhrasesVitesse(int n, const std::string& chemin)
{
    const std::string une = Lis(std::string(ELVORIN_SOURCES_ESSAI) + "/tests/data/phrases-vitesse.txt");
    std::string texte;
    for (int i = 0; i < n; ++i) texte += une + "\n";
    std::ofstream(chemin, std::ios::binary) << texte;
    return texte;
}

// Keys typed at the start of a text of 60,000 words (twenty copies of the
// speed sentences) while it is still being checked, from the moment its
// window shows (often before its first sentence): every key reaches the text, in the order typed, and the
// rest of the text is whole after them. Each key's wait for the loop is
// written on the error output.
TEST(TexteLongGtk, LesTouchesTapeesPendantLaVerificationArriventToutesDansLOrdre)
{
    const std::string dossier = Dossier();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    const std::string chemin = dossier + "/vingt-copies.txt";
    const std::string texte = CopiesPhrasesVitesse(20, chemin);
    Programme p(texte, chemin);
    TexoCorrTextView* vue = nullptr;
    plat::ui::gtk::VueTexteGtk* tv = nullptr;
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] {
            plat::ui::Fenetre* f = p.Fenetre();
            vue = p.Cocoa() != nullptr ? p.Cocoa()->textView() : nullptr;
            tv = vue != nullptr ? plat::ui::gtk::VueTexteGtk::De(*vue) : nullptr;
            return f != nullptr && f->EstVisible() && tv != nullptr && gtk_widget_get_mapped(GTK_WIDGET(tv->Widget()));
        },
        std::chrono::milliseconds(60000)));
    plat::ui::Fenetre& f = *p.Fenetre();
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    // The text's first character clicked, the caret put before it.
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    ASSERT_TRUE(x.Clique(f, Centre(*vue, *tv, Plage{0, 1, {}})));
    const bool focus = essai_ecran::AttendsQue([&] { return gtk_widget_has_focus(GTK_WIDGET(tv->Widget())) != FALSE; },
                                               std::chrono::milliseconds(30000));
    int px = 0, py = 0;
    plat::ui::gtk::PointEcran(f, Centre(*vue, *tv, Plage{0, 1, {}}), px, py);
    ASSERT_TRUE(focus) << "clicked at " << px << "," << py << " active "
                       << gtk_window_is_active(GTK_WINDOW(plat::ui::gtk::FenetreGtkDe(f)));
    vue->MetsSelectionOctets(0, 0);
    tv->Synchronise();
    const std::string tapees = "lesmotsdelafin";
    bool pendant = false, vide = false;
    double pire = 0;
    std::string attentes;
    for (size_t i = 0; i < tapees.size(); ++i) {
        if (i == 0) {
            pendant = !p.Pret();
            vide = vue->Stockage().Texte().empty();
        }
        const auto t0 = std::chrono::steady_clock::now();
        x.Frappe(static_cast<KeySym>(XK_a + (tapees[i] - 'a')));
        const std::string attendu = tapees.substr(0, i + 1);
        ASSERT_TRUE(
            essai_ecran::AttendsQue([&] { return vue->Stockage().Texte().compare(0, attendu.size(), attendu) == 0; },
                                    std::chrono::milliseconds(30000)))
            << "key " << i << " («" << tapees[i] << "»): the text starts with «"
            << vue->Stockage().Texte().substr(0, 40) << "»";
        const double attente = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        pire = std::max(pire, attente);
        attentes += " " + std::to_string(static_cast<int>(attente * 1000));
    }
    std::fprintf(stderr, "keys taken after (ms):%s; longest %.3f s; typed during the check: %s%s\n", attentes.c_str(),
                 pire, pendant ? "yes" : "no", vide ? ", before its first sentence showed" : "");
    EXPECT_TRUE(pendant) << "the first key was typed before the check ended";
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(120)));
    // The document has every key in order and the rest of its text whole,
    // once the corrector has handed the edit over; the corrector shows it.
    essai_ecran::AttendsQue([&] { return p.document.textView->Stockage().Texte().size() > texte.size(); },
                            std::chrono::milliseconds(20000));
    essai_ecran::Laisse(500ms);
    const std::string document = p.document.textView->Stockage().Texte();
    EXPECT_TRUE(document == tapees + texte) << "the document starts with «" << document.substr(0, 60) << "», "
                                            << document.size() << " bytes for " << (tapees + texte).size();
    // (its paragraphs end with a return, as the host's text reads).
    std::string montre = vue->Stockage().Texte();
    std::replace(montre.begin(), montre.end(), '\r', '\n');
    std::string attendu = document;
    while (!attendu.empty() && attendu.back() == '\n') attendu.pop_back();
    while (!montre.empty() && montre.back() == '\n') montre.pop_back();
    EXPECT_TRUE(montre == attendu) << PremiereDifference(montre, attendu);
    GtkTextBuffer* b = gtk_text_view_get_buffer(tv->Widget());
    GtkTextIter a, z;
    gtk_text_buffer_get_bounds(b, &a, &z);
    gchar* tampon = gtk_text_buffer_get_text(b, &a, &z, TRUE);
    EXPECT_TRUE(vue->Stockage().Texte() == tampon)
        << "the toolkit's buffer is the model's text: " << PremiereDifference(vue->Stockage().Texte(), tampon);
    g_free(tampon);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/touches-pendant-verification.png"));
}

// Text typed in the corrector's view before its first sentence shows (the
// view still empty) goes to the document before the text's first sentence,
// once the corrector hands the edit over: nothing typed is dropped.
TEST(TexteLongGtk, CeQuiEstTapeAvantLaPremierePhraseVaAuDebutDuDocument)
{
    const std::string dossier = Dossier();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    const std::string chemin = dossier + "/cinq-copies.txt";
    const std::string texte = CopiesPhrasesVitesse(5, chemin);
    Programme p(texte, chemin);
    TexoCorrTextView* vue = nullptr;
    // The view made, before any sentence is in it.
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] {
            vue = p.Cocoa() != nullptr ? p.Cocoa()->textView() : nullptr;
            return vue != nullptr;
        },
        std::chrono::milliseconds(30000)));
    ASSERT_TRUE(vue->Stockage().Texte().empty()) << "a sentence already shows";
    vue->MetsSelectionOctets(0, 0);
    ASSERT_TRUE(vue->TapeTexte("Avant. "));
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(120)));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return p.document.textView->Stockage().Texte().size() > texte.size(); },
                                        std::chrono::milliseconds(20000)))
        << "the document never got what was typed";
    EXPECT_TRUE(p.document.textView->Stockage().Texte() == "Avant. " + texte)
        << PremiereDifference(p.document.textView->Stockage().Texte(), "Avant. " + texte);
}

namespace {

// The views of a tree shown (neither they nor a view above them hidden).
void VuesMontrees(plat::ui::Vue& v, std::vector<plat::ui::Vue*>& vues)
{
    if (v.EstCachee()) return;
    vues.push_back(&v);
    for (const auto& s : v.SousVues()) VuesMontrees(*s, vues);
}

}  // namespace

// The window at the model's size, 780 × 560 under its bars, on the text of
// 3,032 words in 213 paragraphs: the toolkit lays it out at that width;
// each menu and tool button lies inside the window with its label whole,
// each toolkit control of the content and the text view inside the
// window's content, and they answer: Naviguer's menu opens, the «>» button
// goes to the next detection, the zoom slider enlarges the text.
TEST(TexteLongGtk, ALaTailleDuModeleChaqueControleEstVisibleEtRepond)
{
    const std::string dossier = Dossier();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    const std::string chemin = std::string(ELVORIN_SOURCES_ESSAI) + "/tests/data/phrases-vitesse.txt";
    Programme p(Lis(chemin), chemin);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(120)));
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    GtkWidget* w = GTK_WIDGET(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    GtkWidget* barre = gtk_window_get_titlebar(GTK_WINDOW(w));
    gtk_window_set_default_size(GTK_WINDOW(w), 780, gtk_widget_get_height(barre) + 560);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_widget_get_width(w) == 780; }))
        << "the window is " << gtk_widget_get_width(w) << " wide";
    essai_ecran::Laisse(500ms);
    const int hauteurBarre = gtk_widget_get_height(barre);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/taille-modele.png"));
    const int largeur = gtk_widget_get_width(w), hauteur = gtk_widget_get_height(w);
    EXPECT_LE(hauteur, hauteurBarre + 560 + 1) << "the content's 560 pixels under the bars, no more";
    // The bars' buttons inside the window, their labels whole.
    std::vector<GtkWidget*> boutons, libelles;
    BoutonsDesBarres(barre, false, boutons, libelles);
    ASSERT_GE(boutons.size(), 14u) << "six menus and eight tools";
    int boutonsVus = 0;
    for (GtkWidget* b : boutons) {
        if (!gtk_widget_get_mapped(b)) continue;
        ++boutonsVus;
        graphene_rect_t r;
        ASSERT_TRUE(gtk_widget_compute_bounds(b, w, &r));
        EXPECT_GE(r.origin.x, 0) << G_OBJECT_TYPE_NAME(b);
        EXPECT_LE(r.origin.x + r.size.width, largeur + 0.5) << G_OBJECT_TYPE_NAME(b);
        EXPECT_LE(r.origin.y + r.size.height, hauteurBarre + 0.5) << G_OBJECT_TYPE_NAME(b);
    }
    EXPECT_GE(boutonsVus, 14) << "every menu and tool shown";
    for (GtkWidget* l : libelles) {
        if (!gtk_widget_get_mapped(l)) continue;
        int lMin = 0, lNat = 0;
        gtk_widget_measure(l, GTK_ORIENTATION_HORIZONTAL, -1, &lMin, &lNat, nullptr, nullptr);
        EXPECT_GE(gtk_widget_get_width(l), lNat) << gtk_label_get_text(GTK_LABEL(l)) << " cut";
    }
    // The content's controls inside the content (the model's 780 × 560),
    // those the toolkit shows inside the window.
    std::vector<plat::ui::Vue*> vues;
    VuesMontrees(f.VueContenu(), vues);
    int controles = 0;
    for (plat::ui::Vue* v : vues) {
        if (dynamic_cast<plat::ui::Controle*>(v) == nullptr) continue;
        const Rect m = v->VersFenetre(v->Limites());
        if (m.largeur <= 0 || m.hauteur <= 0) continue;
        ++controles;
        EXPECT_GE(m.x, -0.5) << v->Identifiant() << " " << v->Role();
        EXPECT_LE(m.x + m.largeur, 780.5) << v->Identifiant() << " " << v->Role();
        EXPECT_LE(m.y + m.hauteur, 560.5) << v->Identifiant() << " " << v->Role();
        auto* c = plat::ui::gtk::ControleGtk::De(*v);
        if (c == nullptr || !gtk_widget_get_mapped(c->Widget())) continue;
        graphene_rect_t r;
        ASSERT_TRUE(gtk_widget_compute_bounds(c->Widget(), w, &r));
        EXPECT_GE(r.origin.x, -0.5) << v->Identifiant() << " " << v->Role();
        EXPECT_LE(r.origin.x + r.size.width, largeur + 0.5) << v->Identifiant() << " " << v->Role();
        EXPECT_LE(r.origin.y + r.size.height, hauteur + 0.5) << v->Identifiant() << " " << v->Role();
    }
    EXPECT_GE(controles, 3) << "the zoom, the two arrows, the analysis popup";
    TexoCorrTextView* vue = p.Cocoa()->textView();
    GtkWidget* texte = GTK_WIDGET(plat::ui::gtk::VueTexteGtk::De(*vue)->Widget());
    graphene_rect_t t;
    ASSERT_TRUE(gtk_widget_compute_bounds(texte, w, &t));
    EXPECT_LT(t.origin.x, largeur);
    EXPECT_LT(t.origin.y, hauteur - 40) << "the text shows";

    // They answer. Naviguer's menu opens.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    GtkWidget* naviguer = essai_ecran::BoutonOutil(barre, "Navi");
    ASSERT_NE(naviguer, nullptr);
    ASSERT_TRUE(x.CliqueWidget(naviguer));
    ASSERT_TRUE(essai_ecran::AttendsQue([] { return plat::ui::gtk::MenuGtk::Contextuel() != nullptr; }))
        << "Naviguer's menu";
    essai_ecran::Laisse(200ms);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/taille-modele-naviguer.png"));
    x.Touche(XK_Escape);
    ASSERT_TRUE(essai_ecran::AttendsQue([] { return plat::ui::gtk::MenuGtk::Contextuel() == nullptr; }));
    essai_ecran::Laisse(300ms);
    // «>» goes to the next detection: the selection moves on.
    plat::ui::Controle* suivant = f.ControleDeTitre(">");
    ASSERT_NE(suivant, nullptr);
    const long avant = vue->DebutSelectionOctets();
    const Rect rs = suivant->VersFenetre(suivant->Limites());
    bool bouge = false;
    for (int essai = 0; essai < 3 && !bouge; ++essai) {
        ASSERT_TRUE(x.Clique(f, {rs.x + rs.largeur / 2, rs.y + rs.hauteur / 2}));
        bouge = essai_ecran::AttendsQue([&] { return vue->DebutSelectionOctets() != avant; }, 1000ms);
    }
    EXPECT_TRUE(bouge) << "«>» answers";
    // The zoom slider, dragged by a click at its right end, enlarges the
    // text.
    TexoSliderZoom* zoom = p.Cocoa()->sliderZoom();
    ASSERT_NE(zoom, nullptr);
    auto* echelle = plat::ui::gtk::ControleGtk::De(*zoom->Slider());
    ASSERT_NE(echelle, nullptr);
    const double taille = vue->textSizeMultiplier();
    ASSERT_TRUE(gtk_widget_get_mapped(echelle->Widget()));
    const Rect z = zoom->Slider()->VersFenetre(zoom->Slider()->Limites());
    bool grandi = false;
    // The X server without a window manager gives the first press after a
    // popover's close to the ending of its grab: a person clicks again.
    for (int essai = 0; essai < 3 && !grandi; ++essai) {
        ASSERT_TRUE(x.Clique(f, {z.x + z.largeur - 3, z.y + z.hauteur / 2}));
        grandi = essai_ecran::AttendsQue([&] { return vue->textSizeMultiplier() > taille; }, 1000ms);
    }
    EXPECT_TRUE(grandi) << "the zoom answers";
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/taille-modele-zoom.png"));
}
