// Tests of the recording graphics context, its SVG and the images by name.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Images.h"
#include "platform/ui/NombreSVG.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace plat::ui;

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
    EXPECT_EQ(a.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">\n", 0), 0u);
    EXPECT_NE(a.find(">Valider &amp; &lt;fermer&gt;</text>"), std::string::npos) << a;
    EXPECT_NE(a.find("<linearGradient id=\"g2\""), std::string::npos) << a;
    EXPECT_NE(a.find("feDropShadow dx=\"0\" dy=\"-2\" stdDeviation=\"1.5\""), std::string::npos) << a;
    EXPECT_NE(a.find("clip-path=\"url(#d3)\""), std::string::npos) << a;
    EXPECT_NE(a.find("fill-opacity=\"0.15\""), std::string::npos) << a;
    // Every group opened is closed.
    size_t ouverts = 0, fermes = 0;
    for (size_t p = a.find("<g "); p != std::string::npos; p = a.find("<g ", p + 1)) ++ouverts;
    for (size_t p = a.find("</g>"); p != std::string::npos; p = a.find("</g>", p + 1)) ++fermes;
    EXPECT_EQ(ouverts, fermes);
    EXPECT_GT(ouverts, 0u);
}

TEST(ContexteDessin, ListeDAffichageComplete)
{
    ContexteDessin c;
    Chemin ch;
    ch.DeplaceVers({0, 0}).LigneVers({10, 0}).Arc({10, 10}, 10, 270, 360).Ferme();
    c.Trace(ch, Couleur{1, 0, 0, 1}, 2);
    c.Translate(5, 5);
    c.Echelle(2, 2);
    Police p;
    p.nom = "Lucida Grande";
    p.taille = 20;
    p.gras = true;
    c.DessineTexte("Titre", Rect{12, 36, 232, 24}, p, Couleur::Blanc());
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
    Images::Enregistre("forme", Taille{14, 14});
    c.DessineImage("forme", Rect{2, 2, 14, 14}, OperationComposition::DestinationDedans);
    c.DessineImage("forme", Rect{2, 2, 14, 14}, OperationComposition::PlusFonce, 0.4);
    const std::string svg = c.EcrisSVG(Taille{100, 100});
    EXPECT_NE(svg.find("M50 50 L60 50 A10 10 0 0 1 40 50 A10 10 0 0 1 60 50 Z"), std::string::npos) << svg;
    EXPECT_NE(svg.find("M50 50 L60 50 A10 10 0 0 1 40 50 Z"), std::string::npos) << svg;
    EXPECT_NE(svg.find("data-composition=\"destination-in\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("opacity=\"0.4\" data-composition=\"plus-darker\""), std::string::npos) << svg;
    ASSERT_EQ(c.Liste().size(), 4u);
    EXPECT_EQ(c.Liste()[2].operation, OperationComposition::DestinationDedans);
    EXPECT_EQ(c.Liste()[3].operation, OperationComposition::PlusFonce);
    Images::Oublie();
}

TEST(NombreSVG, SansLocaleNiZerosInutiles)
{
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
        char modele[] = "/tmp/imagesXXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier_ = modele;
        Images::Oublie();
    }
    void TearDown() override
    {
        Images::Oublie();
        std::remove((dossier_ + "/icone.png").c_str());
        std::remove((dossier_ + "/faux.png").c_str());
        rmdir(dossier_.c_str());
    }
    void Ecris(const std::string& nom, const std::string& octets)
    {
        std::ofstream(dossier_ + "/" + nom, std::ios::binary) << octets;
    }
    std::string dossier_;
};

TEST_F(ImagesTest, TailleLueDansLEnteteSeulement)
{
    // Signature, IHDR length and type, width 72, height 48; no pixel data.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x48\0\0\0\x30", 24);
    Ecris("icone.png", png);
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

}  // namespace
