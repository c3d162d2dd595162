// Rendering of a filled styled-text stream: the HTML fragment, the plain
// text, the trimming of trailing line breaks and the protection of literal
// sub- and superscript marks.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"

namespace {

constexpr char kCR = 0x0D;
constexpr char kEspaceInsecable = static_cast<char>(0xCA);
constexpr char kGuillemetOuvrant = static_cast<char>(0xC7);
constexpr char kGuillemetFermant = static_cast<char>(0xC8);

// Where a run list's tags come from, in the order of the rendering.
struct Balises {
    oSTstream::eListe liste;
    const char* ouverture;
    const char* fermeture;
};

constexpr Balises kBalises[] = {
    {oSTstream::kListeGras, "<b>", "</b>"},
    {oSTstream::kListeSouligne, "<u>", "</u>"},
    {oSTstream::kListeItalique, "<i>", "</i>"},
    {oSTstream::kListeCentre, "<div align=\"center\">", "</div>"},
    {oSTstream::kListeCouleur1, "<font color=\"red\">", "</font>"},
    {oSTstream::kListeCouleur2, "<font color=\"blue\">", "</font>"},
    {oSTstream::kListeCouleur3, "<font color=\"green\">", "</font>"},
    {oSTstream::kListeCouleur4, "<font color=\"gray\">", "</font>"},
    {oSTstream::kListeCouleur5, "<font color=\"gray\">", "</font>"},
    {oSTstream::kListeCouleur6, "<font color=\"gray\">", "</font>"},
    {oSTstream::kListeCouleur7, "<font color=\"maroon\">", "</font>"},
    {oSTstream::kListeCouleurNiveau3, "<font color=\"#339933\">", "</font>"},
    {oSTstream::kListeParenthese, "<font color=\"gray\">", "</font>"},
    {oSTstream::kListeGrisFonce, "<font color=\"#4e4e4e\">", "</font>"},
    {oSTstream::kListeCouleurPuce, "<font color=\"green\">", "</font>"},
    {oSTstream::kListeIndice, "<sub>", "</sub>"},
    {oSTstream::kListeExposant, "<sup>", "</sup>"},
    {oSTstream::kListeTitreRemarque, "<etiquette type=\"titre_remarque\">", "</etiquette>"},
    {oSTstream::kListeAttention, "<etiquette type=\"attention\">", "</etiquette>"},
};

constexpr const char* kMarqueLosange = "<font color=\"green\">&#x25c6;</font>";
constexpr const char* kMarqueFlecheHaut = "<font color=\"green\">&#x21d1;</font>";
constexpr const char* kMarqueFlecheBas = "<font color=\"green\">&#x21d3;</font>";
constexpr const char* kMarqueTriangle = "&#x25bc;";

struct Insertion {
    const char* texte;
    std::int32_t position;
    std::int32_t autreBout;  // the other end of a tag's run; 0 for a marker
    int run = -1;            // the run both tags of which it is; -1 for a marker
};

bool EstOuverture(const char* texte)
{
    return texte[0] != '\0' && texte[1] != '\0' && texte[1] != '/';
}

// Position, then closings before openings; openings in byte order; closings
// of later runs first, then in reverse byte order.
bool Avant(const Insertion& a, const Insertion& b)
{
    if (a.position != b.position) return a.position < b.position;
    const bool ouvreA = EstOuverture(a.texte);
    const bool ouvreB = EstOuverture(b.texte);
    if (ouvreA != ouvreB) return !ouvreA;
    if (ouvreA) return std::strcmp(a.texte, b.texte) < 0;
    if (a.autreBout != b.autreBout) return a.autreBout > b.autreBout;
    return std::strcmp(a.texte, b.texte) > 0;
}

// The HTML of byte j of the text [0, longueur).
void ConvertisOctet(std::string& sortie, const char* texte, std::int32_t j, std::int32_t longueur)
{
    const char c = texte[j];
    switch (c) {
        case '\t': sortie += "&nbsp;&nbsp;&nbsp;&nbsp;"; break;
        case kCR: sortie += "<br />"; break;
        case '!':
        case ':':
        case ';':
        case '?':
        case kGuillemetFermant:
            if (!(j > 0 && (texte[j - 1] == ' ' || texte[j - 1] == kEspaceInsecable))) sortie += kEspaceInsecable;
            sortie += c;
            break;
        case kGuillemetOuvrant:
            sortie += c;
            if (!(j < longueur - 1 && (texte[j + 1] == ' ' || texte[j + 1] == kEspaceInsecable)))
                sortie += kEspaceInsecable;
            break;
        // The text may hold the user's words: it never reaches a web view as markup.
        case '<': sortie += "&lt;"; break;
        case '>': sortie += "&gt;"; break;
        case '&': sortie += "&amp;"; break;
        default: sortie += c; break;
    }
}

char* NouvelleCopie(const char* octets, std::size_t n)
{
    char* copie = new char[n + 1];
    if (n > 0) std::memcpy(copie, octets, n);
    copie[n] = '\0';
    return copie;
}

}  // namespace

char* oSTstream::DonneTexte() const
{
    return NouvelleCopie(DonneOctets(), static_cast<std::size_t>(DonneLongueurTexte()));
}

void oSTstream::SupprimeFinsDeLigne(char* copie)
{
    if (copie == nullptr) return;
    // Never outside the copy, even when the position runs ahead of the text.
    const std::int32_t longueur = static_cast<std::int32_t>(std::strlen(copie));
    for (std::int32_t i = std::min(maPosition, longueur) - 1; i >= 0 && copie[i] == kCR; --i) {
        copie[i] = '\0';
        --maPosition;
    }
}

char* oSTstream::CreeTexteHTML()
{
    char* copie = DonneTexte();
    SupprimeFinsDeLigne(copie);
    const std::int32_t longueur = static_cast<std::int32_t>(std::strlen(copie));

    std::vector<Insertion> insertions;
    std::vector<const Balises*> runs;  // by run number: its tags
    for (const Balises& b : kBalises) {
        Liste& liste = mesListes[b.liste];
        for (void* v = liste.EnlevePremier(); !EstSansValeur(v); v = liste.EnlevePremier()) {
            const Plage* plage = static_cast<const Plage*>(v);
            // An empty run writes nothing; a reversed one would close
            // before it opens.
            if (plage->debut >= plage->fin) continue;
            const int run = static_cast<int>(runs.size());
            runs.push_back(&b);
            insertions.push_back({b.ouverture, plage->debut, plage->fin, run});
            insertions.push_back({b.fermeture, plage->fin, plage->debut, run});
        }
    }
    const std::pair<Liste*, const char*> marqueurs[] = {
        {mesLosanges, kMarqueLosange},
        {mesFlechesHaut, kMarqueFlecheHaut},
        {mesFlechesBas, kMarqueFlecheBas},
        {&mesListes[kListeTriangles], kMarqueTriangle},
    };
    for (const auto& [liste, texte] : marqueurs) {
        if (liste == nullptr) continue;
        for (void* v = liste->EnlevePremier(); !EstSansValeur(v); v = liste->EnlevePremier())
            insertions.push_back({texte, PositionMarqueur(v), 0});
    }
    std::stable_sort(insertions.begin(), insertions.end(), Avant);

    std::string html;
    html.reserve(static_cast<std::size_t>(longueur) * 2 + insertions.size() * 24);
    std::int32_t j = 0;
    while (j < longueur && copie[j] == kCR) ++j;
    // The runs open where the text is, the last opened last. Runs may
    // overlap without nesting (italic over [0, 5), bold over [0, 3)): the
    // fragment must nest to be XML, so a run that closes under others
    // closes them first and they open again after it.
    std::vector<int> ouverts;
    for (const Insertion& insertion : insertions) {
        while (j < insertion.position && j < longueur) ConvertisOctet(html, copie, j++, longueur);
        if (insertion.run < 0) {
            html += insertion.texte;
        } else if (EstOuverture(insertion.texte)) {
            html += insertion.texte;
            ouverts.push_back(insertion.run);
        } else {
            const auto ici = std::find(ouverts.begin(), ouverts.end(), insertion.run);
            for (auto o = ouverts.end(); o != ici;) html += runs[static_cast<std::size_t>(*--o)]->fermeture;
            const auto apres = ouverts.erase(ici);
            for (auto o = apres; o != ouverts.end(); ++o) html += runs[static_cast<std::size_t>(*o)]->ouverture;
        }
    }
    while (j < longueur) ConvertisOctet(html, copie, j++, longueur);

    Reinitialise();
    delete[] copie;
    return NouvelleCopie(html.data(), html.size());
}

void oSTstream::DonneTexteHTML(UniChaine& html)
{
    html.Vide();
    char* texte = CreeTexteHTML();
    if (texte != nullptr) {
        html.Mets(texte, UniChaine::kCodageMacRoman);
        delete[] texte;
    }
}

const char* oSTstream::ProtegeMarquesIndices(const char* octets, std::int32_t longueur, std::int32_t& nouvelleLongueur,
                                             bool& alloue)
{
    alloue = false;
    nouvelleLongueur = longueur;
    if (octets == nullptr || longueur <= 0) return octets;
    const char* fin = octets + longueur;
    if (std::find_if(octets, fin, [](char c) { return c == '_' || c == '^'; }) == fin) return octets;
    char* protege = new char[2 * static_cast<std::size_t>(longueur) + 1];
    std::int32_t n = 0;
    for (const char* p = octets; p < fin; ++p) {
        protege[n++] = *p;
        if (*p == '_' || *p == '^') protege[n++] = *p;
    }
    protege[n] = '\0';
    nouvelleLongueur = n;
    alloue = true;
    return protege;
}
