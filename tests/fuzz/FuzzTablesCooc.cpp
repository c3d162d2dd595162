// The verbs' cooccurrence tables "Zaduzodu.cooc": the input is the tables'
// image, and the file's bytes (the image and its checksum). Tables that load
// hold, table by table, the bytes the image gives them, in bounds, the
// groups and weights read from theirs; written again they give the image
// back, and an image refused leaves the tables empty. A file loads exactly
// when its checksum is right and the image before it loads, to the same
// tables.
#include <cstring>
#include <string>
#include <vector>

#include "engine/lexicon/TablesCooc.h"
#include "tests/fuzz/Harnais.h"

namespace {

void VerifieFichier(const uint8_t* donnees, size_t taille)
{
    TablesCooc fichier;
    std::string raison;
    const bool lu = fichier.ChargeFichier(donnees, taille, &raison);
    FUZZ_VERIFIE(lu == raison.empty());
    if (!lu) {
        for (int t = 0; t < TablesCooc::kNbTables; ++t)
            FUZZ_VERIFIE(fichier.DonneTaille(static_cast<TablesCooc::NoTable>(t)) == 0);
        return;
    }
    FUZZ_VERIFIE(taille >= TablesCooc::kTailleSomme);
    TablesCooc image;
    FUZZ_VERIFIE(image.Charge(donnees, taille - TablesCooc::kTailleSomme));
    FUZZ_VERIFIE(TablesCooc::ImageFichier(fichier.DonneImage()) == std::vector<uint8_t>(donnees, donnees + taille));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    VerifieFichier(donnees, taille);
    TablesCooc tables;
    if (!tables.Charge(donnees, taille)) {
        for (int t = 0; t < TablesCooc::kNbTables; ++t)
            FUZZ_VERIFIE(tables.DonneTaille(static_cast<TablesCooc::NoTable>(t)) == 0);
        return 0;
    }
    std::size_t total = 4 * TablesCooc::kNbTables;
    for (int t = 0; t < TablesCooc::kNbTables; ++t) {
        const auto no = static_cast<TablesCooc::NoTable>(t);
        const uint32_t n = tables.DonneTaille(no);
        FUZZ_VERIFIE(total + n <= taille);
        if (n > 0) FUZZ_VERIFIE(std::memcmp(tables.DonneTable(no), donnees + total, n) == 0);
        total += n;
    }
    FUZZ_VERIFIE(total == taille);
    for (uint32_t g = 0; g <= TablesCooc::kNbGroupes + 1; ++g) (void)tables.DonneGroupe(g);
    for (uint32_t c = 0; c <= TablesCooc::kNbPoids; ++c) (void)tables.DonnePoids(c);
    const std::vector<uint8_t> image = tables.DonneImage();
    FUZZ_VERIFIE(image == std::vector<uint8_t>(donnees, donnees + taille));
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    TablesCooc vides;
    graines.push_back(vides.DonneImage());
    // One byte in every table, groups and weights of their sizes.
    Octets une;
    const uint32_t tailles[TablesCooc::kNbTables] = {3, 2 * TablesCooc::kNbGroupes, TablesCooc::kNbPoids, 1, 2, 0, 5, 4,
                                                     7};
    for (const uint32_t n : tailles)
        for (int d = 24; d >= 0; d -= 8) une.push_back(static_cast<uint8_t>(n >> d));
    for (const uint32_t n : tailles)
        for (uint32_t i = 0; i < n; ++i) une.push_back(static_cast<uint8_t>(i * 37 + n));
    graines.push_back(une);
    // The same as files.
    graines.push_back(TablesCooc::ImageFichier(vides.DonneImage()));
    graines.push_back(TablesCooc::ImageFichier(une));
    return graines;
}
