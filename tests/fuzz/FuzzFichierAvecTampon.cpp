// The buffered file: the first byte of the input chooses the encoding (its
// value modulo 6) and whether a byte-order mark is left unread (0x08), the
// second the window's size (1 to 64 bytes); the rest is the file. Its lines
// are read through the window, then bytes at positions taken from the input,
// which must be the file's own bytes.
#include <stdexcept>

#include "base/io/FichierAvecTampon.h"
#include "tests/fuzz/Harnais.h"

namespace {

std::string Chemin()
{
    return fuzz::CheminTemporaire("tampon");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 2) return 0;
    const auto codage = static_cast<UniChaine::eCodage>(donnees[0] % 6);
    const bool sansBOM = (donnees[0] & 0x08) != 0;
    const unsigned long fenetre = donnees[1] % 64 + 1;
    const uint8_t* contenu = donnees + 2;
    const size_t tailleFichier = taille - 2;
    fuzz::EcrisOctets(Chemin(), contenu, tailleFichier);
    const UniChemin chemin(Chemin().c_str());

    bdx::FichierAvecTampon f(chemin, 2, fenetre, codage, sansBOM);
    UniChaine ligne;
    size_t lignes = 0;
    long unites = 0;
    while (f.DonneLigne(ligne)) {
        FUZZ_VERIFIE(++lignes <= tailleFichier + 1);
        unites += ligne.Longueur();
    }
    FUZZ_VERIFIE(unites <= static_cast<long>(tailleFichier));

    // Bytes read at positions named by the content itself.
    for (size_t k = 0; k < tailleFichier && k < 16; ++k) {
        const unsigned long position = contenu[k] % (tailleFichier + 2);
        f.Positionne(position);
        unsigned char lus[8] = {};
        const unsigned long n = f.Donne(sizeof lus, lus);
        FUZZ_VERIFIE(n == std::min<unsigned long>(sizeof lus, position < tailleFichier ? tailleFichier - position : 0));
        for (unsigned long i = 0; i < n; ++i) FUZZ_VERIFIE(lus[i] == contenu[position + i]);
        f.Positionne(position);
        if (position < tailleFichier) FUZZ_VERIFIE(f.Donne() == contenu[position]);
    }
    f.Positionne(0);
    char tampon[9];
    try {
        for (size_t k = 0; k <= tailleFichier && f.DonneLigne(tampon, sizeof tampon); ++k) {
        }
    } catch (const std::runtime_error&) {
        // A line longer than the buffer: documented.
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const UniChaine texte("un\r\ndeux\rtrois\nquatre\r l’été", UniChaine::kCodageUTF8);
    for (int codage : {0, 3, 4}) {
        const std::string chemin = CheminTemporaire("graine");
        {
            bdx::FichierAvecTampon f(UniChemin(chemin.c_str()), 1, 16, static_cast<UniChaine::eCodage>(codage));
            f << texte;
        }
        Octets g{static_cast<uint8_t>(codage), static_cast<uint8_t>(3 + codage)};
        const Octets contenu = LisOctets(chemin);
        g.insert(g.end(), contenu.begin(), contenu.end());
        graines.push_back(std::move(g));
    }
    return graines;
}
