/*
 * Builds the HTML shown for an encyclopedia image, spots pages tied to excluded portals and puts
 * our head block into article pages. ChargeRessources must run first: it fills one process-wide
 * set of texts, guarded by a mutex, from which CreePageImage and InsereDansEntete copy what they
 * need under the lock before working without it. CreePageImage searches the description page
 * forward from the selected file-history row, each search starting where the last one ended.
 * EstPageExclue depends on none of those texts, only on its own list of names.
 */
#include "plugins/LecteurWiki/LecteurWiki.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <vector>

#include "base/constants/ConstantesEncyclopedie.h"
#include "base/text/UniChaine.h"

namespace lecteurwiki {

namespace {

// The address of the image server's originals and of their thumbnails.
constexpr const char* kPrefixeCommons = "//upload.wikimedia.org/wikipedia/commons/";
// The thumbnail address differs from the original's only by "thumb/" after the common part, so
// CreePageImage can turn one into the other by replacing the prefix.
constexpr const char* kPrefixeVignettes = "//upload.wikimedia.org/wikipedia/commons/thumb/";
// The waiting animation of the image page, one of our own resources.
constexpr const char* kNomAttente = "AttenteWiki.gif";

// The first three are file contents; the fourth is derived from style and script, so
// ChargeRessources rebuilds it whenever it reads them.
struct Ressources {
    std::string style;       // W
    std::string script;      // J
    std::string styleImage;  // I
    std::string entete;      // H
};

Ressources& Textes()
{
    // Created at the first call, so no other static object depends on the order of initialisation.
    // Changes are made with Verrou held.
    static Ressources r;
    return r;
}

std::mutex& Verrou()
{
    static std::mutex m;
    return m;
}

std::string LisFichier(const std::string& chemin)
{
    // Binary mode keeps the bytes as they are on disk. An empty file only sets the string stream's
    // fail bit, and str() still gives an empty text.
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return {};
    std::ostringstream s;
    s << f.rdbuf();
    return f.bad() ? std::string() : s.str();
}

UniChaine U(const std::string& utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

constexpr int kCasse = UniChaine::kOptionCasse;

bool EstImageAffichable(const UniChaine& nom)
{
    // The comparison ignores case, so "Carte.PNG" is shown as it is while "Carte.svg" goes through
    // a thumbnail. An empty name matches nothing and gives false.
    for (const char* ext : {".png", ".gif", ".jpg", ".jpeg"})
        if (nom.TerminePar(U(ext), kCasse)) return true;
    return false;
}

// The integer of a width text: its leading decimal digits (0 when none),
// bounded so that no text overflows.
long LisLargeur(const UniChaine& texte)
{
    long valeur = 0;
    const std::u16string_view v = texte.Vue();
    size_t i = 0;
    // One sign is accepted before the digits and reading stops at the first other character: "512
    // px" gives 512, "-5" gives -5, "px" gives 0.
    const bool negatif = i < v.size() && v[i] == u'-';
    if (negatif || (i < v.size() && v[i] == u'+')) ++i;
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i) {
        valeur = valeur * 10 + (v[i] - u'0');
        if (valeur > 1000000000L) break;
    }
    return negatif ? -valeur : valeur;
}

}  // namespace

void ChargeRessources(const std::string& dossier)
{
    std::lock_guard<std::mutex> garde(Verrou());
    Ressources& r = Textes();
    // With an empty folder nothing is read: without the tests below, the bare file names would be
    // looked up in the current directory.
    const std::string base = dossier.empty() ? std::string() : dossier + "/";
    r.style = dossier.empty() ? std::string() : LisFichier(base + "quorelWiki.css");
    r.script = dossier.empty() ? std::string() : LisFichier(base + "quorelWiki.js");
    r.styleImage = dossier.empty() ? std::string() : LisFichier(base + "quorelImageWiki.css");
    // The block takes the place of a page's "</head>", so it has no "<head>" and must itself end
    // with "</head>". With empty texts it still holds the tags, the viewport and that closing tag.
    r.entete = "<style>\n" + r.style + "</style>\n" + "<script type=\"text/javascript\">\n" + "//<![CDATA[\n" +
               r.script + "//]]>\n" + "</script>\n" + "<meta content=\"initial-scale=1.0\" name=\"viewport\"/>\n" +
               "</head>\n";
}

const std::string& BlocEntete()
{
    return Textes().entete;
}

std::string CreePageImage(const std::string& page, const std::string& adresse, const std::string& prefixe,
                          const std::string& /*titre*/)
{
    const UniChaine texte = U(page);
    const UniChaine uAdresse = U(adresse);
    const UniChaine uPrefixe = U(prefixe);
    // The prefix is only measured, not compared: the name is whatever follows that many characters
    // of the address.
    const UniChaine nomFichier =
        uAdresse.Longueur() > uPrefixe.Longueur() ? uAdresse.SousChaine(uPrefixe.Longueur()) : UniChaine();

    UniChaine image, date, auteur;
    // Kept when the row has no width to read; the thumbnail address then asks for 99 pixels.
    long largeur = 100;
    int pos = 0;
    // A lambda run at once, so that each return abandons the reading but keeps what was found
    // before it: a row with a link but no cells still gives the image and the date.
    [&] {
        if (!texte.Contient(U("filehistory-selected"), &pos, 0, kCasse)) return;
        const UniChaine lien = U("<a href=\"");
        const UniChaine guillemet = U("\"");
        int debut = 0;
        if (!texte.Contient(lien, &debut, pos)) return;
        // From here debut is the first character of the address, and the next quotation mark ends
        // it.
        debut += lien.Longueur();
        int fin = 0;
        if (!texte.Contient(guillemet, &fin, debut)) return;
        image = texte.SousChaine(debut, fin - debut);
        pos = fin;
        int chevron = 0, finLien = 0;
        // The date is the link's own text, between the ">" closing the tag and "</a>". Without
        // them the date stays empty and the search goes on from the end of the address.
        if (texte.Contient(U(">"), &chevron, fin) && texte.Contient(U("</a>"), &finLien, chevron + 1)) {
            date = texte.SousChaine(chevron + 1, finLien - chevron - 1);
            pos = finLien;
        }
        // After the link, the first cell is stepped over, the second holds the dimensions and the
        // next one the author.
        const UniChaine cellule = U("<td>");
        int vignette = 0, dimensions = 0;
        if (!texte.Contient(cellule, &vignette, pos)) return;
        if (!texte.Contient(cellule, &dimensions, vignette + cellule.Longueur())) return;
        int suite = dimensions + cellule.Longueur();
        int fois = 0;
        // The width is what stands before the multiplication sign. Ordinary and no-break spaces
        // separating thousands are removed first, since LisLargeur stops at them: "1 024 × 768"
        // gives 1024, not 1.
        if (texte.Contient(UniChar(0x00D7), &fois, suite)) {
            UniChaine largeurTexte = texte.SousChaine(suite, fois - suite);
            largeurTexte.Remplace(U("\u00A0"), UniChaine());
            largeurTexte.Remplace(U(" "), UniChaine());
            largeur = LisLargeur(largeurTexte);
            suite = fois + 1;
        }
        int celluleAuteur = 0, finAuteur = 0;
        if (texte.Contient(cellule, &celluleAuteur, suite) &&
            texte.Contient(U("</td>"), &finAuteur, celluleAuteur + cellule.Longueur())) {
            const int d = celluleAuteur + cellule.Longueur();
            auteur = texte.SousChaine(d, finAuteur - d);
        }
    }();

    // For "X.svg" read as 512 wide, ".../commons/a/ab/X.svg" becomes
    // ".../commons/thumb/a/ab/X.svg/511px-X.svg.png".
    if (!EstImageAffichable(nomFichier)) {
        image.Remplace(U(kPrefixeCommons), U(kPrefixeVignettes));
        image += U("/");
        image += UniChaine(static_cast<int>(largeur - 1));
        image += U("px-");
        image += nomFichier;
        image += U(".png");
    }
    // Both values were cut raw out of the page and may carry tags of their own, such as a link
    // around the author's name; they go into an attribute below.
    auteur.NettoieHTML();
    date.NettoieHTML();

    std::string styleImage, style, script;
    {
        // The three texts are copied together under the lock, so that they come from the same
        // load, and the page is put together after its release.
        std::lock_guard<std::mutex> garde(Verrou());
        styleImage = Textes().styleImage;
        style = Textes().style;
        script = Textes().script;
    }
    std::string r;
    r += "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n";
    r += "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n";
    r += "<head>\n";
    r += "<meta content=\"initial-scale=1.0\" name=\"viewport\" />\n";
    r += "<script type=\"text/javascript\">\n" + script + "\n</script>\n";
    r += "<style type=\"text/css\">\n" + styleImage + "\n" + style + "\n</style>\n";
    r += "</head>\n<body>\n<div id=\"contenu\">\n<div>\n";
    r += "<img id=\"imageWiki\" src=\"" + Utf8(image) + "\" alt=\"Envoy&eacute; par " + Utf8(auteur) + " le " +
         Utf8(date) + "\" />\n";
    r += "</div>\n<div>\n<a href=\"" + adresse + "\" target=\"_blank\" class=\"external\">\n";
    r += "Consulter les droits d\u2019auteur de cette image\n</a>\n</div>\n</div>\n";
    r += "<div id=\"quorelAttenteCourte\">\n</div>\n<div id=\"quorelSemiTransparentOverlay\">\n</div>\n";
    r += "<div id=\"quorelAttenteLongue\">\n<div>\n<div>\n";
    r += "<img src=\"" + Utf8(kPrefixeInterneWikipedia) + kNomAttente + "\" alt=\"Veuillez patienter\" />\n";
    r += "</div>\n<div>\nChargement du contenu de Wikip&eacute;dia en cours...\n</div>\n</div>\n</div>\n";
    r += "</body>\n</html>\n";
    return r;
}

// Every excluded portal's name, as it is and percent-escaped, begins with
// "Portail:": only the places where that prefix stands (ASCII, whatever its
// case) are compared in full, on a window of the page as long as the longest
// name can be.
bool EstPageExclue(const std::string& page)
{
    static const std::vector<UniChaine> noms = [] {
        std::vector<UniChaine> v;
        for (const char* portail : {"Portail:Sexualité_et_sexologie", "Portail:Pornographie"}) {
            const UniChaine nom = U(portail);
            v.push_back(nom);
            // The escaped form is added only when it differs, so a name with nothing to escape is
            // not compared twice.
            const UniChaine echappe = nom.DonneChaineEchappayPourcent(U("/:"), UniChaine());
            if (echappe != nom) v.push_back(echappe);
        }
        return v;
    }();
    static const size_t fenetre = [] {
        size_t n = 0;
        // UTF-8 needs at most three bytes for a UTF-16 unit, so four per unit cover the longest
        // name; a character cut at the window's end lies beyond it and cannot change the
        // comparison.
        for (const UniChaine& nom : noms) n = std::max(n, static_cast<size_t>(nom.Longueur()) * 4);
        return n;
    }();
    static const char prefixe[] = "portail:";
    constexpr size_t kLongueurPrefixe = sizeof prefixe - 1;
    // Written as a sum because page.size() minus the prefix length would wrap round on a page
    // shorter than the prefix.
    for (size_t i = 0; i + kLongueurPrefixe <= page.size(); ++i) {
        // Setting bit 0x20 turns 'P' (0x50) into 'p' (0x70), so one test rejects nearly every
        // position before the letter-by-letter loop.
        if ((page[i] | 0x20) != 'p') continue;
        size_t k = 1;
        while (k < kLongueurPrefixe) {
            const char c = page[i + k];
            const char bas = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
            if (bas != prefixe[k]) break;
            ++k;
        }
        if (k < kLongueurPrefixe) continue;
        const UniChaine morceau = U(page.substr(i, fenetre));
        for (const UniChaine& nom : noms)
            if (morceau.CommencePar(nom, kCasse)) return true;
    }
    return false;
}

bool InsereDansEntete(std::string_view page, std::string_view adresse, const std::function<char*(size_t)>& place)
{
    const size_t tete = page.find("<head>");
    if (tete == std::string_view::npos) {
        std::cerr << "Impossible de trouver la balise <head> à l'adresse: " << adresse << '\n';
        return false;
    }
    // Searched from "<head>" on, so a "</head>" standing earlier in the page is ignored.
    const size_t fin = page.find("</head>", tete);
    if (fin == std::string_view::npos) {
        std::cerr << "Impossible de trouver la balise </head> à l'adresse: " << adresse << '\n';
        return false;
    }
    std::string entete;
    {
        std::lock_guard<std::mutex> garde(Verrou());
        // Copied so that the lock is no longer held when `place`, the caller's code, runs.
        entete = Textes().entete;
    }
    // Seven is the length of "</head>": the tag is dropped because the head block brings its own.
    const size_t apres = fin + 7;
    // The size is exact, without a terminator: what precedes the tag, the block, what follows the
    // tag. `place` must return room for all of it, not overlapping the page.
    char* ecrit = place(fin + entete.size() + (page.size() - apres));
    if (ecrit == nullptr) return false;
    std::memcpy(ecrit, page.data(), fin);
    std::memcpy(ecrit + fin, entete.data(), entete.size());
    std::memcpy(ecrit + fin + entete.size(), page.data() + apres, page.size() - apres);
    return true;
}

bool InsereDansEntete(const std::string& page, const std::string& adresse, std::string& resultat)
{
    // With one string as both page and result, resizing would change the bytes still to be read.
    // The work goes through a second string, swapped in on success only.
    if (&page == &resultat) {
        std::string ecrit;
        if (!InsereDansEntete(page, adresse, ecrit)) return false;
        resultat.swap(ecrit);
        return true;
    }
    // The result is asked for only once both tags are found.
    return InsereDansEntete(page, adresse, [&](size_t taille) {
        resultat.resize(taille);
        return resultat.data();
    });
}

}  // namespace lecteurwiki
