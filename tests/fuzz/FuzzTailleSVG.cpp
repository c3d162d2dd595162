// The size of an image file by name: the input is an SVG document whose
// root element's width, height and viewBox give the size (and, written to
// a file, a PNG header when it starts as one). A size read is positive and
// bounded, never read outside the input.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Images.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const plat::ui::Taille t = plat::ui::Images::TailleTexteSVG(texte);
    FUZZ_VERIFIE((t.largeur == 0 && t.hauteur == 0) || (t.largeur > 0 && t.hauteur > 0));
    FUZZ_VERIFIE(t.largeur <= 16384 && t.hauteur <= 16384);
    static const std::string svg = fuzz::CheminTemporaire("image.svg");
    fuzz::EcrisOctets(svg, donnees, taille);
    const plat::ui::Taille f = plat::ui::Images::TailleFichier(svg);
    FUZZ_VERIFIE(f.largeur >= 0 && f.hauteur >= 0);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* s : {
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\"></svg>",
             "<?xml version=\"1.0\"?><svg viewBox='0,0,40,30' height='60'/>",
             "<svg width=\"50%\" height=\"2em\">",
         })
        graines.emplace_back(s, s + std::char_traits<char>::length(s));
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24);
    graines.emplace_back(png.begin(), png.end());
    return graines;
}
