// Text files: the first byte of the input chooses the encoding (its value
// modulo 6), whether the byte-order mark is detected (0x08: the encoding then
// follows the mark) and whether the mark is left unread (0x10); the rest is
// the file. Its lines are read as text and as bytes, then the whole file.
#include <stdexcept>

#include "base/io/Fichier.h"
#include "tests/fuzz/Harnais.h"

namespace {

std::string Chemin()
{
    return fuzz::CheminTemporaire("texte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const auto codage = static_cast<UniChaine::eCodage>(donnees[0] % 6);
    const bool detecte = (donnees[0] & 0x08) != 0;
    const bool sansBOM = (donnees[0] & 0x10) != 0;
    const size_t tailleFichier = taille - 1;
    fuzz::EcrisOctets(Chemin(), donnees + 1, tailleFichier);
    const UniChemin chemin(Chemin().c_str());
    {
        bdx::Fichier f(chemin, 2, codage, sansBOM || detecte);
        if (detecte) f.LisBOM(true);
        UniChaine ligne;
        size_t lignes = 0;
        long unites = 0;
        while (f.DonneLigne(ligne)) {
            FUZZ_VERIFIE(++lignes <= tailleFichier + 1);
            unites += ligne.Longueur();
        }
        FUZZ_VERIFIE(unites <= static_cast<long>(tailleFichier));
    }
    {
        bdx::Fichier f(chemin, 2, codage, sansBOM);
        char tampon[17];
        size_t lignes = 0;
        try {
            while (f.DonneLigne(tampon, sizeof tampon)) FUZZ_VERIFIE(++lignes <= tailleFichier + 1);
        } catch (const std::runtime_error&) {
            // A line longer than the buffer: documented.
        }
    }
    {
        bdx::Fichier f(chemin, 2, codage, true);
        long lus = -1;
        char* texte = f.DonneToutLeTexte(&lus);
        FUZZ_VERIFIE(lus == static_cast<long>(tailleFichier) && texte[lus] == 0);
        delete[] texte;
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const UniChaine texte("l’été\r\nligne\rfin\n\ndernière", UniChaine::kCodageUTF8);
    for (int codage = 0; codage < 6; ++codage) {
        for (bool marque : {false, true}) {
            const std::string chemin = CheminTemporaire("graine");
            {
                bdx::Fichier f(UniChemin(chemin.c_str()), 1, static_cast<UniChaine::eCodage>(codage));
                if (marque && codage == UniChaine::kCodageUTF8) {
                    int longueur = 0;
                    char* bom = bdx::Fichier::DonneBOMUTF8(longueur);
                    f.Ecris(bom, longueur);
                    delete[] bom;
                } else if (marque && codage == UniChaine::kCodageUTF16) {
                    const UniChar bom[] = {0xFEFF};
                    f << UniChaine(bom, 1);
                }
                f << texte;
            }
            Octets g{static_cast<uint8_t>(codage | (marque ? 0x08 : 0))};
            const Octets contenu = LisOctets(chemin);
            g.insert(g.end(), contenu.begin(), contenu.end());
            graines.push_back(std::move(g));
        }
    }
    return graines;
}
