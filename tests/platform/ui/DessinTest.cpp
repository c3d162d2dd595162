// Tests of the recording graphics context, its SVG and the images by name.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Images.h"
#include "platform/ui/NombreSVG.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace plat::ui;

// Drawing calls on a ContexteDessin are recorded as a list that EcrisSVG turns into text, and the
// drawing tests compare that list and pieces of the text without rendering a pixel. Images is a
// registry shared by the whole process that supplies image sizes, so tests that fill it empty it
// again with Oublie. The last tests move a pointer over a window and follow its cursor and the
// calls its views receive. SVGDUneFenetre builds a new window and context at each call, so two
// results can be compared byte for byte.
std::string SVGDUneFenetre()
{
    Fenetre f(Rect{0, 0, 200, 100});
    auto& b = f.VueContenu().AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{10, 10, 80, 24});
    b.MetsTitre("Valider & <fermer>");
    auto& c = f.VueContenu().AjouteNouvelle<Controle>(GenreControle::Case, Rect{10, 40, 120, 18});
    c.MetsTitre("Case");
    c.MetsEtat(EtatControle::Allume);
    ContexteDessin ctx;
    f.Dessine(ctx);
    // The shadow and the clip are set between Sauve and Restaure, which gives the test below
    // nested SVG groups that must all be closed.
    ctx.Sauve();
    ctx.MetsOmbre(Ombre{0, -2, 3, Couleur::Noir()});
    ctx.DegradeAxial(Chemin::Rectangle(Rect{0, 0, 10, 10}), Point{0, 0}, Couleur::Blanc(), Point{0, 10},
                     Couleur{0.5, 0.5, 0.5, 0.5});
    ctx.Decoupe(Chemin::Ovale(Rect{0, 0, 20, 20}));
    ctx.Remplis(Chemin::RectangleArrondi(Rect{0, 0, 40, 40}, 20), Couleur::Noir(0.15));
    ctx.Restaure();
    return ctx.EcrisSVG(Taille{200, 100});
}

TEST(ContexteDessin, DeuxEcrituresIdentiques)
{
    std::string a = SVGDUneFenetre(), b = SVGDUneFenetre();
    EXPECT_EQ(a, b);
    // rfind from position 0 can match only at the very start, so this checks a prefix without
    // searching the rest.
    EXPECT_EQ(a.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">\n", 0), 0u);
    EXPECT_NE(a.find(">Valider &amp; &lt;fermer&gt;</text>"), std::string::npos) << a;
    // The ids carry running numbers, 2 for this gradient and 3 for the clip that follows it, so a
    // change in what is drawn earlier can change them.
    EXPECT_NE(a.find("<linearGradient id=\"g2\""), std::string::npos) << a;
    // The blur of 3 is written as a deviation of half that, 1.5, while the offsets are written as
    // given.
    EXPECT_NE(a.find("feDropShadow dx=\"0\" dy=\"-2\" stdDeviation=\"1.5\""), std::string::npos) << a;
    EXPECT_NE(a.find("clip-path=\"url(#d3)\""), std::string::npos) << a;
    EXPECT_NE(a.find("fill-opacity=\"0.15\""), std::string::npos) << a;
    // Every group opened is closed.
    size_t ouverts = 0, fermes = 0;
    // The space after the g means that only groups with an attribute are counted; a bare group tag
    // would upset the balance.
    for (size_t p = a.find("<g "); p != std::string::npos; p = a.find("<g ", p + 1)) ++ouverts;
    for (size_t p = a.find("</g>"); p != std::string::npos; p = a.find("</g>", p + 1)) ++fermes;
    EXPECT_EQ(ouverts, fermes);
    EXPECT_GT(ouverts, 0u);
}

TEST(ContexteDessin, ListeDAffichageComplete)
{
    ContexteDessin c;
    Chemin ch;
    // The arc has its centre at (10, 10) and a radius of 10. With y downwards, 270 degrees is (10,
    // 0) and 360 is (20, 10). The path is first joined to the arc's start by a line, here of no
    // length, hence the second L10 0 in the SVG.
    ch.DeplaceVers({0, 0}).LigneVers({10, 0}).Arc({10, 10}, 10, 270, 360).Ferme();
    c.Trace(ch, Couleur{1, 0, 0, 1}, 2);
    c.Translate(5, 5);
    c.Echelle(2, 2);
    Police p;
    p.nom = "Lucida Grande";
    p.taille = 20;
    p.gras = true;
    c.DessineTexte("Titre", Rect{12, 36, 232, 24}, p, Couleur::Blanc());
    // Translate and Echelle are elements of the list too: the stroke, the two transforms and the
    // text make four, with the text at index 3.
    ASSERT_EQ(c.Liste().size(), 4u);
    EXPECT_EQ(c.Liste()[3].police.taille, 20);
    std::string svg = c.EcrisSVG(Taille{10, 10});
    EXPECT_NE(svg.find("d=\"M0 0 L10 0 L10 0 A10 10 0 0 1 20 10 Z\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("font-weight=\"bold\""), std::string::npos);
    EXPECT_NE(svg.find("transform=\"scale(2 2)\""), std::string::npos);
}

TEST(ContexteDessin, CercleEntierEtCompositionsDesImages)
{
    // A whole turn goes through the opposite point: an SVG arc whose ends
    // meet draws nothing.
    ContexteDessin c;
    Chemin disque;
    disque.DeplaceVers({50, 50}).Arc({50, 50}, 10, 0, 360).Ferme();
    c.Remplis(disque, Couleur::Noir());
    Chemin moitie;
    moitie.DeplaceVers({50, 50}).Arc({50, 50}, 10, 0, 180).Ferme();
    c.Remplis(moitie, Couleur::Noir());
    // The size alone is enough for DessineImage to record the image; an unknown name would add
    // nothing to the list.
    Images::Enregistre("forme", Taille{14, 14});
    c.DessineImage("forme", Rect{2, 2, 14, 14}, OperationComposition::DestinationDedans);
    c.DessineImage("forme", Rect{2, 2, 14, 14}, OperationComposition::PlusFonce, 0.4);
    const std::string svg = c.EcrisSVG(Taille{100, 100});
    // The full turn is two half arcs, from (60, 50) to (40, 50) and back. The half turn below
    // needs only the first of them.
    EXPECT_NE(svg.find("M50 50 L60 50 A10 10 0 0 1 40 50 A10 10 0 0 1 60 50 Z"), std::string::npos) << svg;
    EXPECT_NE(svg.find("M50 50 L60 50 A10 10 0 0 1 40 50 Z"), std::string::npos) << svg;
    EXPECT_NE(svg.find("data-composition=\"destination-in\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("opacity=\"0.4\" data-composition=\"plus-darker\""), std::string::npos) << svg;
    ASSERT_EQ(c.Liste().size(), 4u);
    EXPECT_EQ(c.Liste()[2].operation, OperationComposition::DestinationDedans);
    EXPECT_EQ(c.Liste()[3].operation, OperationComposition::PlusFonce);
    // This test has no fixture to clean up after it, so it removes the name it registered itself.
    Images::Oublie();
}

TEST(NombreSVG, SansLocaleNiZerosInutiles)
{
    // Values are rounded to three decimals. -0.0001 would round to a negative zero and must lose
    // its sign, and infinity, which SVG cannot express, becomes 0.
    EXPECT_EQ(NombreSVG(0), "0");
    EXPECT_EQ(NombreSVG(-0.0001), "0");
    EXPECT_EQ(NombreSVG(12.5), "12.5");
    EXPECT_EQ(NombreSVG(-3.14159), "-3.142");
    EXPECT_EQ(NombreSVG(1.0 / 0.0), "0");
}

class ImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable array, not a pointer to a
        // literal.
        char modele[] = "/tmp/imagesXXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier_ = modele;
        Images::Oublie();
    }
    void TearDown() override
    {
        Images::Oublie();
        std::filesystem::remove_all(dossier_);
    }
    void Ecris(const std::string& nom, const std::string& octets)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before a lookup reads them. Binary mode keeps the PNG's line-ending bytes as they are.
        std::ofstream(dossier_ + "/" + nom, std::ios::binary) << octets;
    }
    std::string dossier_;
};

TEST_F(ImagesTest, TailleLueDansLEnteteSeulement)
{
    // Signature, IHDR length and type, width 72, height 48; no pixel data.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x48\0\0\0\x30", 24);
    Ecris("icone.png", png);
    // The extension says PNG but the content does not, so the lookup below must go by the
    // signature.
    Ecris("faux.png", "GIF89a not a png at all");
    Images::AjouteDossier(dossier_);
    EXPECT_EQ(Images::Taille("icone"), (Taille{72, 48}));
    EXPECT_EQ(Images::Taille("faux"), (Taille{}));
    EXPECT_EQ(Images::Taille("absente"), (Taille{}));
    EXPECT_EQ(Images::Taille("../icone"), (Taille{}));
    ContexteDessin c;
    c.DessineImage("absente", Rect{0, 0, 10, 10});
    EXPECT_TRUE(c.Liste().empty()) << "a missing image draws nothing";
    c.DessineImage("icone", Rect{0, 0, 72, 48}, OperationComposition::SourceDessus, 0.5);
    // One element, not two: the missing image above left no trace in the list.
    ASSERT_EQ(c.Liste().size(), 1u);
    EXPECT_NE(c.EcrisSVG(Taille{72, 48})
                  .find("<image href=\"icone\" x=\"0\" y=\"0\" width=\"72\" height=\"48\" "
                        "opacity=\"0.5\"/>"),
              std::string::npos);
    // The Porter-Duff operations are written for a back end that composes.
    c.DessineImage("icone", Rect{0, 0, 72, 48}, OperationComposition::SourceHors);
    c.DessineImage("icone", Rect{0, 0, 72, 48}, OperationComposition::SourceSurDestination);
    const std::string svg = c.EcrisSVG(Taille{72, 48});
    EXPECT_NE(svg.find("data-composition=\"source-out\""), std::string::npos);
    EXPECT_NE(svg.find("data-composition=\"source-atop\""), std::string::npos);
}

TEST_F(ImagesTest, UneImageSVGEstTrouveeParSonNomAvecSonFichier)
{
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x48\0\0\0\x30", 24);
    // The two files named icone have different sizes, 72 x 48 here and 16 x 12 in the SVG, so the
    // size found tells which one was used.
    Ecris("icone.png", png);
    Ecris("icone.svg",
          "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"12\"/>");
    Ecris("!Marque.svg", "<svg viewBox=\"0 0 18 18\" width=\"12\" height=\"12\"></svg>");
    Ecris("fleche.svg", "<svg width=\"12px\" height=\"10\"></svg>");
    Ecris("vide.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
    Images::AjouteDossier(dossier_);
    // The SVG file first; a name that carries its type finds that file, or
    // the same name with the other type.
    EXPECT_EQ(Images::Taille("icone"), (Taille{16, 12}));
    EXPECT_EQ(Images::Fichier("icone"), dossier_ + "/icone.svg");
    EXPECT_EQ(Images::Taille("icone.png"), (Taille{72, 48}));
    EXPECT_EQ(Images::Fichier("icone.png"), dossier_ + "/icone.png");
    // There is no fleche.png in the folder, so the name falls back on the SVG, whose width of 12px
    // is read as 12.
    EXPECT_EQ(Images::Fichier("fleche.png"), dossier_ + "/fleche.svg");
    EXPECT_EQ(Images::Taille("fleche.png"), (Taille{12, 10}));
    // The width and height of 12 win over the 18 x 18 viewBox.
    EXPECT_EQ(Images::Taille("!Marque"), (Taille{12, 12}));
    // A document without a size is no image; a path is no name.
    EXPECT_EQ(Images::Taille("vide"), (Taille{}));
    EXPECT_EQ(Images::Fichier("vide"), "");
    // This path does lead to an existing icone file, so the empty answer comes from refusing a
    // path, not from a file that is absent.
    EXPECT_EQ(Images::Fichier("../" + std::filesystem::path(dossier_).filename().string() + "/icone"), "");
    // A name registered by its size alone has no file for a back end; one
    // registered with a file has it, and a bad file registers nothing.
    Images::Enregistre("dessinee", Taille{8, 8});
    EXPECT_EQ(Images::Taille("dessinee"), (Taille{8, 8}));
    EXPECT_EQ(Images::Fichier("dessinee"), "");
    EXPECT_TRUE(Images::EnregistreFichier("autre", dossier_ + "/fleche.svg"));
    EXPECT_EQ(Images::Fichier("autre"), dossier_ + "/fleche.svg");
    EXPECT_EQ(Images::Taille("autre"), (Taille{12, 10}));
    EXPECT_FALSE(Images::EnregistreFichier("rien", dossier_ + "/vide.svg"));
    EXPECT_EQ(Images::Taille("rien"), (Taille{}));
    // Registering the size it has again keeps the file.
    Images::Enregistre("autre", Taille{12, 10});
    // The size passed equals the 12 x 10 read from the file; a different size is not covered here.
    EXPECT_EQ(Images::Fichier("autre"), dossier_ + "/fleche.svg");
}

TEST(ImagesSVG, LaTailleVientDeLaRacine)
{
    // An empty taille means that the text gives no usable size.
    struct Cas {
        const char* texte;
        Taille taille;
    };
    // With a viewBox and one side, the other follows its proportions: 40 x 30 with width 20 gives
    // 20 * 30 / 40 = 15, and with height 60 gives 60 * 40 / 30 = 80. Percentages count as no size,
    // so the viewBox alone decides. A tag inside a comment is skipped, and strokewidth is not
    // taken for width. Negative, huge or non-numeric sides, units such as em, an unclosed quote or
    // a root tag without its end give an empty size.
    const Cas cas[] = {
        {"<svg width=\"32\" height=\"24\">", {32, 24}},
        {"<svg\n  height='10'\n  width='20.5px' >", {20.5, 10}},
        {"<svg viewBox=\"0 0 40 30\">", {40, 30}},
        {"<svg viewBox=\"0,0,40,30\" width=\"20\">", {20, 15}},
        {"<svg viewBox=\"0 0 40 30\" height=\"60\">", {80, 60}},
        {"<svg width=\"50%\" height=\"50%\" viewBox=\"0 0 8 4\">", {8, 4}},
        {"<!-- <svgx width=\"1\" height=\"1\"> --><svg width=\"3\" height=\"4\">", {3, 4}},
        {"<svg strokewidth=\"3\" width=\"7\" height=\"7\">", {7, 7}},
        {"<svg width=\"2em\" height=\"3em\">", {}},
        {"<svg width=\"-4\" height=\"4\">", {}},
        {"<svg width=\"1e9\" height=\"4\">", {}},
        {"<svg width=\"nan\" height=\"4\">", {}},
        {"<svg width=\"4\" height=\"4\"", {}},
        {"<svg width=\"4 height=\"4\">", {}},
        {"<svg viewBox=\"0 0 0 4\">", {}},
        {"<svgwidth=\"4\" height=\"4\">", {}},
        {"width=\"4\" height=\"4\"", {}},
        {"", {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(Images::TailleTexteSVG(c.texte), c.taille) << c.texte;
}

TEST(ImagesAbsentes, UneImageAbsenteEstNommeeUneSeuleFoisDansLeJournal)
{
    Images::Oublie();
    ::testing::internal::CaptureStderr();
    ContexteDessin c;
    c.DessineImage("IconeQuiNExistePas", Rect{0, 0, 10, 10});
    c.DessineImage("IconeQuiNExistePas", Rect{0, 0, 10, 10});
    c.DessineImage("", Rect{0, 0, 10, 10});
    // The direct call shares the memory of names already reported with DessineImage, so after two
    // draws it must stay silent.
    Images::SignaleAbsente("IconeQuiNExistePas");
    const std::string journal = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(c.Liste().empty());
    const size_t premiere = journal.find("IconeQuiNExistePas");
    ASSERT_NE(premiere, std::string::npos) << journal;
    EXPECT_EQ(journal.find("IconeQuiNExistePas", premiere + 1), std::string::npos) << journal;
    // A single line break in the whole output also shows that the empty name was not reported.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    Images::Oublie();
}

// A view that shows the pointing hand over its left half.
class VueLien : public Vue {
public:
    using Vue::Vue;
    // p is in the view's own coordinates, so it is compared with half its own width. An empty
    // string asks for no cursor and leaves the choice to the superview.
    std::string Curseur(Point p) const override { return p.x < Limites().largeur / 2 ? kCurseurMain : ""; }
};

TEST(CurseurFenetre, LeCurseurEstCeluiDeLaVueSousLePointeurOuDeSesParents)
{
    Fenetre f(Rect{0, 0, 200, 100});
    auto& lien = f.VueContenu().AjouteNouvelle<VueLien>(Rect{100, 0, 100, 50});
    auto& dedans = lien.AjouteNouvelle<Vue>(Rect{10, 10, 20, 20});
    (void)dedans;
    EXPECT_EQ(f.Curseur(), Vue::kCurseurFleche);
    // The view starts at x = 100, so 120 is 20 inside it, in the left half; 180 further down is
    // 80, in the right half.
    f.SourisDeplacee(Point{120, 5});
    EXPECT_EQ(f.Curseur(), Vue::kCurseurMain);
    // A subview that asks for nothing shows its superview's.
    f.SourisDeplacee(Point{115, 15});
    EXPECT_EQ(f.Curseur(), Vue::kCurseurMain);
    f.SourisDeplacee(Point{180, 5});
    EXPECT_EQ(f.Curseur(), Vue::kCurseurFleche);
    f.SourisDeplacee(Point{20, 80});
    EXPECT_EQ(f.Curseur(), Vue::kCurseurFleche);
    // A point outside the window lies over no view, so the cursor falls back to the arrow.
    f.SourisDeplacee(Point{-5, 500});
    EXPECT_EQ(f.Curseur(), Vue::kCurseurFleche);
}

// A view that keeps where the pointer moved over it.
class VueSurvolee : public Vue {
public:
    using Vue::Vue;
    void SourisDeplacee(Point p) override { points.push_back(p); }
    void SourisSortie() override { ++sorties; }
    std::vector<Point> points;
    int sorties = 0;
};

TEST(CurseurFenetre, LaVueSousLePointeurApprendSesDeplacementsDansSesCoordonnees)
{
    Fenetre f(Rect{0, 0, 200, 100});
    auto& survolee = f.VueContenu().AjouteNouvelle<VueSurvolee>(Rect{100, 20, 80, 50});
    f.SourisDeplacee(Point{130, 30});
    f.SourisDeplacee(Point{20, 30});
    ASSERT_EQ(survolee.points.size(), 1u) << "only while it is under the pointer";
    // The window's (130, 30) less the view's origin (100, 20) is (30, 10).
    EXPECT_EQ(survolee.points[0].x, 30);
    EXPECT_EQ(survolee.points[0].y, 10);
}

TEST(CurseurFenetre, LaVueQuitteeParLePointeurLApprendUneFois)
{
    Fenetre f(Rect{0, 0, 200, 100});
    auto& survolee = f.VueContenu().AjouteNouvelle<VueSurvolee>(Rect{100, 20, 80, 50});
    auto& voisine = f.VueContenu().AjouteNouvelle<VueSurvolee>(Rect{0, 20, 80, 50});
    f.SourisDeplacee(Point{130, 30});
    f.SourisDeplacee(Point{140, 40});
    EXPECT_EQ(survolee.sorties, 0) << "still under the pointer";
    // Onto its neighbour: left once, the neighbour not.
    f.SourisDeplacee(Point{20, 30});
    // The exit is noticed on the first move that lands elsewhere; the next move over the neighbour
    // must not repeat it.
    EXPECT_EQ(survolee.sorties, 1);
    EXPECT_EQ(voisine.sorties, 0);
    f.SourisDeplacee(Point{30, 30});
    EXPECT_EQ(survolee.sorties, 1);
    // Out of the window: the neighbour is told; a second time, nobody.
    f.SourisSortie();
    // After the first exit no view counts as under the pointer, so this one has nobody to tell.
    f.SourisSortie();
    EXPECT_EQ(voisine.sorties, 1);
    EXPECT_EQ(survolee.sorties, 1);
    // A view gone before the pointer left it is not told.
    f.SourisDeplacee(Point{130, 30});
    std::unique_ptr<Vue> partie = survolee.RetireDeSuperVue();
    // RetireDeSuperVue hands over ownership, so this destroys the view and survolee must not be
    // read afterwards. The window has to have let go of it by then, or the next move would call a
    // destroyed view.
    partie.reset();
    f.SourisDeplacee(Point{20, 30});
    // Still 1: the pointer has come back over the neighbour but has not left it again.
    EXPECT_EQ(voisine.sorties, 1);
}

}  // namespace
