// The plate pictures of the visual dictionary's thumbnails: the first four
// bytes of the input give the rectangle of interest in 64ths of the picture,
// the rest is the picture's data, shown by a thumbnail button, highlighted,
// and made at once by the class function.
#include <cstring>
#include <string>

#include "app/shell/VignettePanorel.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 4) return 0;
    const plat::ui::Rect fractions{donnees[0] / 64.0, donnees[1] / 64.0, donnees[2] / 64.0, donnees[3] / 64.0};
    const std::string image(reinterpret_cast<const char*>(donnees + 4), taille - 4);
    VignettePanorel v(plat::ui::Rect{0, 0, 200, 150});
    v.SetImageAvecDonnees(image);
    FUZZ_VERIFIE(v.Image().nom.empty() == (v.Image().taille.largeur <= 0));
    v.SetRectInteret(fractions);
    if (v.ImageAffichee().eclairee && !v.RectInteret().EstVide()) {
        const plat::ui::Rect& r = v.RectInteret();
        FUZZ_VERIFIE(r.x >= 2 && r.y >= 2 && r.x + r.largeur <= v.Image().taille.largeur - 2 + 1e-6);
    }
    const ImageVignette d = VignettePanorel::DonneImageAvecDonnees(image, fractions);
    FUZZ_VERIFIE(d.taille == v.Image().taille);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<fuzz::Octets> graines;
    for (uint32_t largeur : {200u, 1u, 0x7FFFFFFFu}) {
        fuzz::Octets g{16, 16, 32, 16};
        const char entete[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
        g.insert(g.end(), entete, entete + 16);
        for (uint32_t v : {largeur, 150u}) {
            for (int d = 24; d >= 0; d -= 8) g.push_back(static_cast<uint8_t>((v >> d) & 0xFF));
        }
        graines.push_back(g);
    }
    graines.push_back(fuzz::Octets{0, 0, 64, 64, 'G', 'I', 'F', '8'});
    return graines;
}
