// The tooltip's explanation on screen: laid out by the screen's geometry
// (Pango), drawn through the back end's cairo replay with the window's
// artwork, its ink within the size the bubble measured and its icons drawn
// where their cells are.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TexoTooltipBulle.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/GeometriePango.h"

namespace {

using plat::ui::Rect;

void Remplis(TooltipCocoa& tt, const std::string& utf8)
{
    oSTstream flux(0);
    const std::string octets = UniChaine(utf8, UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
    flux.Ecris(octets.c_str());
    tt.RemplisBulle(flux, -1);
}

// A picture of a display list on white, of a size.
class Image {
public:
    Image(int l, int h) : s_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, l, h)), l_(l), h_(h) {}
    ~Image() { cairo_surface_destroy(s_); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    void Dessine(const plat::ui::ContexteDessin& c)
    {
        cairo_t* cr = cairo_create(s_);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        plat::ui::gtk::RejoueSurCairo(cr, c);
        cairo_destroy(cr);
        cairo_surface_flush(s_);
    }
    std::array<int, 3> Pixel(int x, int y) const
    {
        const unsigned char* d = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_) + x * 4;
        return {d[2], d[1], d[0]};
    }
    bool Encre(int x, int y) const
    {
        const auto p = Pixel(x, y);
        return p[0] < 200 || p[1] < 200 || p[2] < 200;
    }
    // The right-most column with ink; -1.
    int DroiteEncre() const
    {
        for (int x = l_ - 1; x >= 0; --x)
            for (int y = 0; y < h_; ++y)
                if (Encre(x, y)) return x;
        return -1;
    }
    // The pixels of a rectangle near a colour.
    int Proches(const Rect& r, std::array<int, 3> c, int ecart) const
    {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min<int>(h_, static_cast<int>(r.y + r.hauteur)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min<int>(l_, static_cast<int>(r.x + r.largeur));
                 ++x) {
                const auto p = Pixel(x, y);
                if (std::abs(p[0] - c[0]) < ecart && std::abs(p[1] - c[1]) < ecart && std::abs(p[2] - c[2]) < ecart)
                    ++n;
            }
        return n;
    }

private:
    cairo_surface_t* s_;
    int l_, h_;
};

class BulleGtk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ancienne_ = plat::ui::GeometrieTexte::Installe(plat::ui::gtk::GeometriePango::SansAffichage());
        parent.OrdonneDevant();
        tt.MetsTexoTooltip(texo);
    }
    void TearDown() override { plat::ui::GeometrieTexte::Installe(ancienne_); }
    std::shared_ptr<const plat::ui::GeometrieTexte> ancienne_;
    plat::ui::Fenetre parent{Rect{100, 50, 800, 600}};
    std::shared_ptr<TexoTooltip> texo = std::make_shared<TexoTooltip>(&parent, nullptr, [] { return nullptr; });
    TooltipCocoa tt;
};

}  // namespace

TEST_F(BulleGtk, TheExplanationsInkStaysWithinItsMeasuredSizeAndItsIconsAreDrawn)
{
    // The explanation of «19ème»: the partial-analysis mark, its heading,
    // the guide button before the message's title, tabs after the icons.
    tt.mesDrapeaux = 1;
    EXPECT_EQ(tt.AjouteIconeAnalysePartielle(), 1);
    EXPECT_EQ(tt.AjouteBoutonLien(579, 1), 1);
    Remplis(tt, "\tAnalyse partielle : diagnostic à vérifier\r\t\vSNombres\vs – Ce numéral est mal abrégé.\t(1)");
    texo->setNbItems(0, &tt, -1);
    // The explanation sized as the panel sizes it, the view given that size.
    texo->dimensionneEditeurLargeurMin(0);
    TexoTooltipBulle& bulle = texo->editeurVue();
    const Rect cadre = texo->scrollerView().Cadre();
    ASSERT_GT(cadre.largeur, 0);
    bulle.MetsCadre(Rect{0, 0, cadre.largeur, cadre.hauteur});
    bulle.MetsLimites(Rect{0, 0, cadre.largeur, cadre.hauteur});
    // The bubble laid out at its own width: the measure the panel was
    // sized with.
    const double largeurTexte = bulle.Limites().largeur - 2 * TexoTooltip::kMargeTexteX;
    const TexoTooltipBulle::MiseEnPage m = bulle.disposeTexte(largeurTexte);
    ASSERT_GE(m.lignes.size(), 2u) << "two paragraphs, narrowed to the panel's ratio";
    EXPECT_LE(m.plusLarge, largeurTexte);

    plat::ui::ContexteDessin c;
    bulle.Dessine(c, bulle.Limites());
    const int l = static_cast<int>(std::ceil(bulle.Limites().largeur)) + 40;
    const int h = static_cast<int>(std::ceil(bulle.Limites().hauteur)) + 10;
    Image image(l, h);
    image.Dessine(c);
    // The ink ends within the measured width (its inset added), and close
    // to it: the widest line is drawn as wide as it was measured.
    const int droite = image.DroiteEncre();
    EXPECT_LE(droite, TexoTooltip::kMargeTexteX + m.plusLarge + 1);
    EXPECT_GE(droite, TexoTooltip::kMargeTexteX + m.plusLarge - 4);

    // The icons: the orange mark of partial analysis at its cell, the
    // guide button's book at its own.
    int icones = 0;
    for (const plat::ui::ElementAffichage& e : c.Liste()) {
        if (e.genre != plat::ui::ElementAffichage::Image) continue;
        ++icones;
        EXPECT_FALSE(plat::ui::Images::Fichier(e.texte).empty()) << e.texte;
        if (e.texte == TexoTooltip::kImageAnalysePartielle) {
            EXPECT_GT(image.Proches(e.rect, {0xf2, 0xa5, 0x1f}, 40), 4) << "the orange mark drawn";
        }
        if (e.texte == TexoTooltip::kImageGuide) {
            EXPECT_GT(image.Proches(e.rect, {0xb8, 0x64, 0x1c}, 60), 2) << "the guide's book drawn";
        }
    }
    EXPECT_EQ(icones, 2);
}
