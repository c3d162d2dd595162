#pragma once
// Test helper: the synthetic set of the visual dictionary that
// elvorin-panorel-essai writes and the plate view's tests draw: a thematic
// tree of 30 terms under three roots, on four plates, with their thumbnails
// and exploded thumbnails (JPEG images drawn here), labels with definitions
// and pronunciations (short tones in Ogg Vorbis, every third label's in
// stereo), brackets of both kinds, links and points, and a word index from
// the lexicon's entries of «chat», «chien», «maison» and «vélo».

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/DonneesPanorel.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/TonOgg.h"

namespace panorel::essai {

// A JPEG of w x h: a gradient of the colour with a darker frame at the
// fractions (x1, y1)-(x2, y2).
inline Octets DessineJPEG(int w, int h, int r, int g, int b, double x1 = 0.3, double y1 = 0.3, double x2 = 0.7,
                          double y2 = 0.7)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr erreurs{};
    c.err = jpeg_std_error(&erreurs);
    jpeg_create_compress(&c);
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&c, &sortie, &taille);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 80, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> ligne(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double fx = static_cast<double>(x) / w, fy = static_cast<double>(y) / h;
            const bool cadre = fx >= x1 && fx <= x2 && fy >= y1 && fy <= y2;
            const double k = (cadre ? 0.5 : 1.0) * (0.6 + 0.4 * fy);
            ligne[3 * x] = static_cast<unsigned char>(r * k);
            ligne[3 * x + 1] = static_cast<unsigned char>(g * k);
            ligne[3 * x + 2] = static_cast<unsigned char>(b * k);
        }
        JSAMPROW rangee = ligne.data();
        jpeg_write_scanlines(&c, &rangee, 1);
    }
    jpeg_finish_compress(&c);
    Octets jpeg(sortie, sortie + taille);
    jpeg_destroy_compress(&c);
    std::free(sortie);
    return jpeg;
}

struct Planche {
    IdEcran ecran;
    uint32_t titre;
    int r, g, b;
};

// The set; `lexies` gives the lexicon's entries of a word (the word index
// is built from them: none, no index).
inline EcrivainPanorel JeuSynthetique(const std::function<std::vector<uint32_t>(const char*)>& lexies)
{
    EcrivainPanorel e;
    const Planche planches[] = {{IdEcran(1, 0), 2, 200, 150, 90},
                                {IdEcran(2, 0), 3, 120, 160, 210},
                                {IdEcran(3, 0), 21, 170, 120, 110},
                                {IdEcran(4, 0), 31, 110, 190, 120}};
    // The tree: number, text, parent, plate.
    struct T {
        uint32_t n;
        const char* texte;
        uint32_t parent;
        int planche;
    };
    const T termes[] = {
        {1, "Animaux", 0, 0},     {2, "Mammifères", 1, 0}, {3, "Oiseaux", 1, 1},  {4, "chat", 2, 0},
        {5, "chien", 2, 0},       {6, "moustache", 4, 0},  {7, "griffe", 4, 0},   {8, "queue", 4, 0},
        {9, "oreille", 4, 0},     {10, "museau", 5, 0},    {11, "patte", 5, 0},   {12, "collier", 5, 0},
        {13, "aile", 3, 1},       {14, "bec", 3, 1},       {15, "plume", 3, 1},   {16, "nid", 3, 1},
        {20, "Habitation", 0, 2}, {21, "maison", 20, 2},   {22, "toit", 21, 2},   {23, "cheminée", 21, 2},
        {24, "porte", 21, 2},     {25, "fenêtre", 21, 2},  {26, "volet", 25, 2},  {30, "Transports", 0, 3},
        {31, "vélo", 30, 3},      {32, "roue", 31, 3},     {33, "guidon", 31, 3}, {34, "selle", 31, 3},
        {35, "pédale", 31, 3},    {36, "chaîne", 31, 3}};
    for (const T& t : termes) e.AjouteTerme(t.n, t.texte, t.parent, planches[t.planche].ecran);
    // The sub-images: one per illustrated term, its labels the children.
    const std::vector<std::pair<uint32_t, std::vector<uint32_t>>> sous[4] = {
        {{101, {4, 6, 7, 8, 9}}, {102, {5, 10, 11, 12}}},
        {{201, {13, 14, 15}}, {202, {16}}},
        {{301, {21, 22, 23, 24}}, {302, {25, 26}}},
        {{401, {31, 32, 33, 34}}, {402, {35, 36, 32}}}};
    uint32_t illustration = 1000;
    for (int p = 0; p < 4; ++p) {
        const Planche& pl = planches[p];
        panorel::SousImages sousImages;
        for (const auto& [numero, etiquettes] : sous[p]) sousImages.push_back(Sous(numero, etiquettes));
        e.AjouteVignette(pl.ecran, pl.titre, sousImages, DessineJPEG(160, 106, pl.r, pl.g, pl.b));
        panorel::Ecran plaque;
        // The first sub-image's second label is bracketed, the last
        // sub-image's last label drawn in the first group.
        plaque.mesSousImagesCrochets = {Sous(sous[p][0].first, {sous[p][0].second[1]})};
        plaque.mesSousImages1 = {Sous(sous[p].back().first, {sous[p].back().second.back()})};
        e.ecrans.push_back({pl.ecran, {plaque, DessineJPEG(800, 530, pl.r, pl.g, pl.b, 0.1, 0.1, 0.9, 0.9)}});
        double x = 0.1;
        for (const auto& [numero, etiquettes] : sous[p]) {
            panorel::InfoIllus boite;
            boite.monRectangle.monX1 = x;
            boite.monRectangle.monY1 = 0.2;
            boite.monRectangle.monX2 = x + 0.35;
            boite.monRectangle.monY2 = 0.8;
            boite.monIdTerme = etiquettes.front();
            e.boites[numero] = boite;
            e.explosees[numero] = DessineJPEG(120, 120, pl.r, pl.g, pl.b, 0.2, 0.2, 0.8, 0.8);
            panorel::IllusAvecSelection i;
            i.monNoEcran = pl.ecran.monNoEcran;
            i.monIdTerme = etiquettes.front();
            i.monX1 = x;
            i.monY1 = 0.2;
            i.monX2 = x + 0.35;
            i.monY2 = 0.8;
            i.maSelectionEstValide = true;
            e.illustrations[++illustration] = i;
            e.termes[etiquettes.front()].first.monTypIllus = illustration;
            double y = 0.1;
            for (uint32_t n : etiquettes) {
                const std::string texte = e.termes[n].second;
                e.AjouteEtiquette(n, "Définition de « " + texte + " ».", 0.9, y, n % 2 ? 1 : 2, 0,
                                  EncodeTon(330.0 + 20.0 * n, n % 3 == 0 ? 2 : 1));
                e.points[n] = panorel::Coordonnee(0.5, y);
                y += 0.15;
            }
            // A link on the last label, a bracket of each kind.
            panorel::Lien lien;
            lien.monX = 0.3;
            lien.monY = 0.7;
            lien.monIdLie = etiquettes.front();
            e.liens[etiquettes.back()] = lien;
            x += 0.45;
        }
        panorel::Crochet crochet;
        const double cx[4] = {0.2, 0.15, 0.15, 0.2}, cy[4] = {0.3, 0.3, 0.6, 0.6};
        for (int k = 0; k < 4; ++k) crochet.mesPoints[k] = panorel::Coordonnee(cx[k], cy[k]);
        crochet.maSorte = static_cast<uint8_t>(1 + p % 2);
        e.crochets[sous[p][0].second[1]] = crochet;
    }
    // The word index: the entries of four words to the illustrations of
    // their terms.
    const std::pair<const char*, uint32_t> mots[] = {{"chat", 4}, {"chien", 5}, {"maison", 21}, {"vélo", 31}};
    for (const auto& [mot, terme] : mots)
        for (uint32_t lexie : lexies(mot)) e.index[lexie].push_back(e.termes[terme].first.monTypIllus);
    return e;
}

// The set written into a folder of its own (without a word index) and
// made the process's visual-dictionary data, until the object goes.
class DonneesSynthetiquesInstallees {
public:
    // `change` may alter the set before it is written.
    explicit DonneesSynthetiquesInstallees(const std::function<void(EcrivainPanorel&)>& change = {})
    {
        EcrivainPanorel e = JeuSynthetique([](const char*) { return std::vector<uint32_t>{}; });
        if (change) change(e);
        monDossier.EcrisBase(e.Base());
        monDossier.EcrisModule(e.Module());
        const SourcesPanorel sources = monDossier.Sources();
        InstalleFabriqueDonneesPanorel([sources] { return std::make_unique<DonneesPanorelFormatElvorin>(sources); });
        LibereDonneesPanorel();
    }
    ~DonneesSynthetiquesInstallees()
    {
        InstalleFabriqueDonneesPanorel({});
        LibereDonneesPanorel();
    }
    DonneesSynthetiquesInstallees(const DonneesSynthetiquesInstallees&) = delete;
    DonneesSynthetiquesInstallees& operator=(const DonneesSynthetiquesInstallees&) = delete;

    const DossierPanorel& Dossier() const { return monDossier; }

private:
    DossierPanorel monDossier;
};

}  // namespace panorel::essai
