/*
 * Answers questions about images by name from one process-wide table guarded by a mutex. Taille,
 * Fichier, Octets and Dessin go through Trouve, which reads the table and, for a name not in it,
 * probes the folders and stores what it finds. The Enregistre functions write table entries
 * directly, so a registered name wins over a file in a folder. A zero width is the shared sign for
 * no usable image: the header readers return it and the callers test it.
 */
#include "platform/ui/Images.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/sys/Journal.h"
#include "platform/ui/DecodeurJPEG.h"

namespace plat::ui {

namespace {

// An image known by name: its size, and its file or its bytes when it has
// them.
struct ImageConnue {
    plat::ui::Taille taille;
    std::string fichier;
    // Shared, so a caller of Octets keeps its bytes alive after the name is replaced or forgotten.
    std::shared_ptr<const std::string> octets;
    std::shared_ptr<const ContexteDessin> dessin;
};

// Guards the three containers below. It is not recursive: code that holds it must not call Trouve
// or another function that locks it.
std::mutex gMutexImages;
// Latest folder first; Trouve stops at the first folder that has the name.
std::vector<std::string> gDossiers;
std::map<std::string, ImageConnue> gImages;
// Names already logged as missing by SignaleAbsente.
std::set<std::string> gAbsentes;

// The largest side an image file may declare.
constexpr double kCoteMax = 16384;
// The part of an SVG file its size is read from.
constexpr size_t kDebutSVG = 64 * 1024;

uint32_t LisGrosBout(const unsigned char* p)
{
    // Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not
    // fit an int. Bytes 00 00 01 00 give 256.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The size of a PNG's header (signature, then the IHDR chunk); zero for
// other bytes.
plat::ui::Taille TailleEntetePNG(std::string_view octets)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes hold the signature (8), the chunk's length (4) and type (4), the width (4) and the
    // height (4). The length is tested first, so the comparisons never read past a short input.
    if (octets.size() < 24 || std::memcmp(octets.data(), kSignature, 8) != 0 ||
        std::memcmp(octets.data() + 12, "IHDR", 4) != 0)
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
    return {static_cast<double>(LisGrosBout(p + 16)), static_cast<double>(LisGrosBout(p + 20))};
}

bool FinitPar(const std::string& s, const char* fin)
{
    const size_t n = std::strlen(fin);
    // Case counts, and a string that is nothing but the ending does not match: ".svg" alone gives
    // false.
    return s.size() > n && s.compare(s.size() - n, n, fin) == 0;
}

bool Espace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A number at the start of `s` (after spaces); `reste` is what follows it.
bool LisNombre(std::string_view s, double& n, std::string_view& reste)
{
    // Commas are skipped too, so a viewBox may be written "0 0 200 100" or "0,0,200,100".
    size_t i = 0;
    while (i < s.size() && (Espace(s[i]) || s[i] == ',')) ++i;
    const char* debut = s.data() + i;
    // from_chars ignores the locale and stops at the first character that is no part of the
    // number: "12px" gives 12 and leaves "px". It also accepts "inf" and "nan", which the next
    // test refuses.
    auto [fin, erreur] = std::from_chars(debut, s.data() + s.size(), n);
    if (erreur != std::errc{} || !std::isfinite(n)) return false;
    // `s` is a copy of the view, so a caller may pass the same variable as input and as `reste`,
    // as the viewBox loop does.
    reste = s.substr(static_cast<size_t>(fin - s.data()));
    return true;
}

// A length of the root element: a number alone or in px; other units
// (relative ones) give none.
double Longueur(std::string_view valeur)
{
    double n = 0;
    std::string_view reste;
    if (!LisNombre(valeur, n, reste)) return 0;
    while (!reste.empty() && Espace(reste.back())) reste.remove_suffix(1);
    // "120" and "120px" give 120; "50%" and "10em" give 0, which TailleTexteSVG takes as a side
    // not given.
    if (!reste.empty() && reste != "px") return 0;
    return n > 0 && n <= kCoteMax ? n : 0;
}

// The value of an attribute of a start tag's text; none when absent.
bool Attribut(std::string_view balise, std::string_view nom, std::string_view& valeur)
{
    size_t i = 0;
    while ((i = balise.find(nom, i)) != std::string_view::npos) {
        // The name must follow a space, or "width" would be found inside "stroke-width".
        const bool debutNom = i > 0 && Espace(balise[i - 1]);
        size_t j = i + nom.size();
        // The next search starts after this match, whichever test below rejects it, so the loop
        // moves forward.
        i = j;
        if (!debutNom) continue;
        while (j < balise.size() && Espace(balise[j])) ++j;
        if (j >= balise.size() || balise[j] != '=') continue;
        ++j;
        while (j < balise.size() && Espace(balise[j])) ++j;
        if (j >= balise.size() || (balise[j] != '"' && balise[j] != '\'')) continue;
        const char guillemet = balise[j];
        const size_t fin = balise.find(guillemet, j + 1);
        // Without its closing quote the value has no end, and the search stops there.
        if (fin == std::string_view::npos) return false;
        valeur = balise.substr(j + 1, fin - j - 1);
        return true;
    }
    return false;
}

// The file of a name in a folder: the name as given when it carries its
// type, else the name with each type.
std::string FichierDansDossier(const std::string& dossier, const std::string& nom)
{
    // For "a.png" the order is a.png, a.svg, then a.png again; for "a" it is a.svg, then a.png. A
    // file counts only when a size can be read from it, so an unreadable one lets the next be
    // tried.
    std::string base = nom;
    if (FinitPar(nom, ".svg") || FinitPar(nom, ".png")) {
        const std::string chemin = dossier + "/" + nom;
        if (Images::TailleFichier(chemin).largeur > 0) return chemin;
        base = nom.substr(0, nom.size() - 4);
    }
    for (const char* type : {".svg", ".png"}) {
        const std::string chemin = dossier + "/" + base + type;
        if (Images::TailleFichier(chemin).largeur > 0) return chemin;
    }
    return {};
}

// The image of the name, looked for in the folders when not known yet.
bool Trouve(const std::string& nom, ImageConnue& image)
{
    // The folder list is copied under the lock so that the files are read without holding it.
    std::vector<std::string> dossiers;
    {
        std::lock_guard l(gMutexImages);
        auto it = gImages.find(nom);
        if (it != gImages.end()) {
            image = it->second;
            return true;
        }
        dossiers = gDossiers;
    }
    // Tested after the table, so a registered name may hold these characters. In a folder search a
    // '/' would lead out of the folder, and a null character would cut the path short when it is
    // opened.
    if (nom.empty() || nom.find('/') != std::string::npos || nom.find('\0') != std::string::npos) return false;
    for (const auto& d : dossiers) {
        std::string chemin = FichierDansDossier(d, nom);
        if (chemin.empty()) continue;
        // Braced initialisers run from left to right, so the size is read before the path is moved
        // away.
        image = ImageConnue{Images::TailleFichier(chemin), std::move(chemin), nullptr, nullptr};
        std::lock_guard l(gMutexImages);
        // Only a found name is stored: it keeps its file even if a folder is added later, while a
        // name not found is searched again at each call.
        gImages[nom] = image;
        return true;
    }
    return false;
}

}  // namespace

void Images::AjouteDossier(const std::string& dossier)
{
    std::lock_guard l(gMutexImages);
    gDossiers.insert(gDossiers.begin(), dossier);
}

void Images::Enregistre(const std::string& nom, plat::ui::Taille taille)
{
    std::lock_guard l(gMutexImages);
    // Creates an empty entry when the name is new.
    ImageConnue& image = gImages[nom];
    // The same size again keeps the file the name was found with.
    if (image.taille.largeur != taille.largeur || image.taille.hauteur != taille.hauteur) {
        image.fichier.clear();
        image.octets.reset();
        image.dessin.reset();
    }
    image.taille = taille;
}

void Images::EnregistreDessin(const std::string& nom, plat::ui::Taille taille,
                              std::shared_ptr<const ContexteDessin> dessin)
{
    if (!dessin) {
        Enregistre(nom, taille);
        return;
    }
    std::lock_guard l(gMutexImages);
    // Replaces the whole entry, so a file or bytes held under the name are dropped.
    gImages[nom] = ImageConnue{taille, {}, nullptr, std::move(dessin)};
}

bool Images::EnregistreFichier(const std::string& nom, const std::string& chemin)
{
    // Read before the lock is taken; on failure an earlier entry of the name stays as it was.
    const plat::ui::Taille taille = TailleFichier(chemin);
    if (taille.largeur <= 0) return false;
    std::lock_guard l(gMutexImages);
    gImages[nom] = ImageConnue{taille, chemin, nullptr, nullptr};
    return true;
}

bool Images::EnregistreOctets(const std::string& nom, std::string octets)
{
    // Measured before the bytes are moved into the table.
    const plat::ui::Taille taille = TailleOctets(octets);
    std::lock_guard l(gMutexImages);
    if (taille.largeur <= 0 || taille.hauteur <= 0 || taille.largeur > kCoteMax || taille.hauteur > kCoteMax) {
        // The earlier entry goes too, after which the name may again be found in a folder.
        gImages.erase(nom);
        return false;
    }
    gImages[nom] = ImageConnue{taille, {}, std::make_shared<const std::string>(std::move(octets)), nullptr};
    return true;
}

std::shared_ptr<const std::string> Images::Octets(const std::string& nom)
{
    ImageConnue image;
    return Trouve(nom, image) ? image.octets : nullptr;
}

std::shared_ptr<const ContexteDessin> Images::Dessin(const std::string& nom)
{
    ImageConnue image;
    return Trouve(nom, image) ? image.dessin : nullptr;
}

plat::ui::Taille Images::TailleOctets(std::string_view octets)
{
    const plat::ui::Taille png = TailleEntetePNG(octets);
    return png.largeur > 0 ? png : DecodeurJPEG::TailleDe(octets);
}

void Images::Oublie()
{
    std::lock_guard l(gMutexImages);
    gDossiers.clear();
    gImages.clear();
    gAbsentes.clear();
}

plat::ui::Taille Images::TaillePNG(const std::string& chemin)
{
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return {};
    char entete[24];
    const size_t lus = std::fread(entete, 1, sizeof entete, f);
    // A file shorter than 24 bytes gives a shorter view, which TailleEntetePNG turns into a zero
    // size.
    std::fclose(f);
    return TailleEntetePNG(std::string_view(entete, lus));
}

plat::ui::Taille Images::TailleTexteSVG(std::string_view texte)
{
    // The root element: the first "<svg" start tag.
    size_t debut = 0;
    for (;;) {
        debut = texte.find("<svg", debut);
        if (debut == std::string_view::npos) return {};
        const size_t apres = debut + 4;
        // The name must end here, so that an element such as "<svgfoo" is passed over.
        if (apres < texte.size() && (Espace(texte[apres]) || texte[apres] == '>' || texte[apres] == '/')) break;
        debut = apres;
    }
    const size_t fin = texte.find('>', debut);
    if (fin == std::string_view::npos) return {};
    const std::string_view balise = texte.substr(debut, fin - debut);
    std::string_view largeur, hauteur, boite;
    double l = Attribut(balise, "width", largeur) ? Longueur(largeur) : 0;
    double h = Attribut(balise, "height", hauteur) ? Longueur(hauteur) : 0;
    // The viewBox is read only when a side is missing or unusable.
    if ((l <= 0 || h <= 0) && Attribut(balise, "viewBox", boite)) {
        double v[4];
        std::string_view reste = boite;
        bool lu = true;
        // The first number that fails stops the reading, as `lu` then stays false.
        for (double& n : v) lu = lu && LisNombre(reste, n, reste);
        if (lu && v[2] > 0 && v[3] > 0 && v[2] <= kCoteMax && v[3] <= kCoteMax) {
            // A side given alone keeps the box's proportions.
            if (l > 0) {
                // With width="50" and a box of 200 by 100, the height is 50 * 100 / 200 = 25.
                h = l * v[3] / v[2];
            } else if (h > 0) {
                l = h * v[2] / v[3];
            } else {
                l = v[2];
                h = v[3];
            }
        }
    }
    // The limit is tested again because a derived side can pass it: a width of 16384 with a box of
    // 1 by 2 gives a height of 32768.
    if (l <= 0 || h <= 0 || l > kCoteMax || h > kCoteMax) return {};
    return {l, h};
}

plat::ui::Taille Images::TailleSVG(const std::string& chemin)
{
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return {};
    std::string texte(kDebutSVG, '\0');
    // Cut to the bytes read, so that no padding is searched as text.
    texte.resize(std::fread(texte.data(), 1, texte.size(), f));
    std::fclose(f);
    return TailleTexteSVG(texte);
}

plat::ui::Taille Images::TailleFichier(const std::string& chemin)
{
    // The content decides first: PNG bytes in a file named .svg are measured as a PNG. Only the
    // .svg ending leads to the text reader.
    const plat::ui::Taille png = TaillePNG(chemin);
    if (png.largeur > 0) return png;
    return FinitPar(chemin, ".svg") ? TailleSVG(chemin) : plat::ui::Taille{};
}

plat::ui::Taille Images::Taille(const std::string& nom)
{
    ImageConnue image;
    return Trouve(nom, image) ? image.taille : plat::ui::Taille{};
}

std::string Images::Fichier(const std::string& nom)
{
    ImageConnue image;
    return Trouve(nom, image) ? image.fichier : std::string();
}

void Images::SignaleAbsente(const std::string& nom)
{
    if (nom.empty()) return;
    {
        std::lock_guard l(gMutexImages);
        // The insertion tells whether the name is new, so two threads cannot both log it. The line
        // is written once the lock is released.
        if (!gAbsentes.insert(nom).second) return;
    }
    plat::JournalF("images", "image introuvable : %s", nom.c_str());
}

}  // namespace plat::ui
