// JPEG images over memory, as the visual dictionary's plates are read: the
// input is a JPEG stream, sized from its header, decoded, and registered by
// its bytes in the images by name. A size read is positive and bounded;
// decoding gives either an empty image or the header's size with three
// bytes a pixel; a damaged stream never ends the process.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/ui/DecodeurJPEG.h"
#include "platform/ui/Images.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    using plat::ui::DecodeurJPEG;
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const plat::ui::Taille t = DecodeurJPEG::TailleDe(octets);
    FUZZ_VERIFIE((t.largeur == 0 && t.hauteur == 0) || (t.largeur > 0 && t.hauteur > 0));
    FUZZ_VERIFIE(t.largeur <= DecodeurJPEG::kCoteMax && t.hauteur <= DecodeurJPEG::kCoteMax);
    const plat::ui::PixelsImage p = DecodeurJPEG::Decode(octets);
    if (p.EstVide()) {
        FUZZ_VERIFIE(p.rgb.empty());
    } else {
        FUZZ_VERIFIE(p.largeur == t.largeur && p.hauteur == t.hauteur);
        FUZZ_VERIFIE(p.rgb.size() == static_cast<size_t>(p.largeur) * p.hauteur * 3);
    }
    const bool enregistree = plat::ui::Images::EnregistreOctets("planche", std::string(octets));
    FUZZ_VERIFIE(enregistree == (plat::ui::Images::TailleOctets(octets).largeur > 0));
    return 0;
}

namespace {

// A stream of l x h drawn with a few colours, as the project's plates are
// written.
fuzz::Octets Encode(int l, int h, int composantes, bool progressif, int redemarrage)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr erreurs{};
    c.err = jpeg_std_error(&erreurs);
    jpeg_create_compress(&c);
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&c, &sortie, &taille);
    c.image_width = static_cast<JDIMENSION>(l);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = composantes;
    c.in_color_space = composantes == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 75, TRUE);
    if (progressif) jpeg_simple_progression(&c);
    c.restart_interval = static_cast<unsigned>(redemarrage);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> rangee(static_cast<size_t>(l) * composantes);
    while (c.next_scanline < c.image_height) {
        for (size_t i = 0; i < rangee.size(); ++i)
            rangee[i] = static_cast<JSAMPLE>((i * 37 + c.next_scanline * 11) & 0xFF);
        JSAMPROW p = rangee.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    fuzz::Octets jpeg(sortie, sortie + taille);
    jpeg_destroy_compress(&c);
    std::free(sortie);
    return jpeg;
}

}  // namespace

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    graines.push_back(Encode(32, 24, 3, false, 0));
    graines.push_back(Encode(17, 9, 1, false, 0));
    graines.push_back(Encode(24, 16, 3, true, 0));
    graines.push_back(Encode(40, 8, 3, false, 1));
    Octets coupe = Encode(32, 32, 3, false, 0);
    coupe.resize(coupe.size() / 2);
    graines.push_back(coupe);
    return graines;
}
