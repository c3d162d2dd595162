/*
 * Builds HTML fragments in a local std::string and appends the finished fragment to the end of the
 * string through Ajoute, which fixes the encoding of markup. Operations that combine several
 * elements call the simpler open and close methods in output order, so the text grows strictly
 * from left to right. No list of open elements is kept: the caller must match each opening call
 * with its closing call, innermost first. Methods return the object itself, so calls can be
 * chained.
 */
#include "base/text/UniChaineHTML.h"

#include <string>

namespace {

// Appends ` name="value"` style pieces: the prefix, the value and the
// suffix, only when the value is given.
void Attribut(std::string& s, const char* prefixe, const char* valeur, const char* suffixe)
{
    // Only null counts as absent. An empty value still writes the attribute, as in face="".
    if (valeur == nullptr) return;
    s += prefixe;
    s += valeur;
    s += suffixe;
}

}  // namespace

// Common exit for markup. Text that is not Mac Roman must not go through here, which is why
// AjouteTextePolice calls AjouteFin itself for its UTF-8 text.
UniChaineHTML& UniChaineHTML::Ajoute(const std::string& balisage)
{
    AjouteFin(balisage.data(), kCodageMacRoman, static_cast<int>(balisage.size()));
    return *this;
}

UniChaineHTML& UniChaineHTML::OuvreBalise(const char* nom)
{
    // Tested before the concatenation, because adding a null char pointer to a std::string is
    // undefined behaviour.
    if (nom == nullptr) return *this;
    return Ajoute(std::string("<") + nom + ">");
}

UniChaineHTML& UniChaineHTML::FermeBalise(const char* nom)
{
    if (nom == nullptr) return *this;
    return Ajoute(std::string("</") + nom + ">");
}

UniChaineHTML& UniChaineHTML::AjouteTextePolice(const char* texteUtf8, const char* couleur, const char* police,
                                                const char* taille, const char* style)
{
    // One non-null attribute, even an empty one, is enough to open a font element. The same flag
    // decides the closing, so the two stay paired even when the text is null.
    const bool attributs = couleur != nullptr || police != nullptr || taille != nullptr || style != nullptr;
    // The argument order changes here: this method takes colour first, OuvrePolice takes it third.
    // All are const char*, so the compiler would not notice a swap.
    if (attributs) OuvrePolice(police, taille, couleur, style);
    if (texteUtf8 != nullptr) AjouteFin(texteUtf8, kCodageUTF8);
    if (attributs) FermePolice();
    return *this;
}

UniChaineHTML& UniChaineHTML::AjouteDoctype(int sorte)
{
    // The variant word goes between "4.01" and "//EN": kind 0 gives "HTML 4.01//EN", kind 2 gives
    // "HTML 4.01 Frameset//EN", and kind 1 or -1 gives "HTML 4.01 Transitional//EN".
    std::string s = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01";
    if (sorte == 2)
        s += " Frameset";
    else if (sorte != 0)
        s += " Transitional";
    s += "//EN\">\n";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::AjouteElement(const char* balise, const char* contenu)
{
    if (balise == nullptr || contenu == nullptr) return *this;
    return Ajoute(std::string("<") + balise + ">" + contenu + "</" + balise + ">");
}

UniChaineHTML& UniChaineHTML::AjouteElementCaractere(const char* balise, char caractere)
{
    // The terminator makes the single character a C string for AjouteElement. A zero character
    // gives an empty, non-null content, so the element is still written with nothing inside.
    const char texte[2] = {caractere, '\0'};
    return AjouteElement(balise, texte);
}

UniChaineHTML& UniChaineHTML::AjouteTexteCouleur(const char* texte, const char* couleur)
{
    if (texte == nullptr) return *this;
    std::string s = "<font color=\"#";
    if (couleur != nullptr) s += couleur;
    s += "\">";
    s += texte;
    s += "</font>";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::OuvreCouleur(const char* couleur)
{
    std::string s = "<font color=\"#";
    if (couleur != nullptr) s += couleur;
    s += "\">";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::FermeCouleur()
{
    return Ajoute("</font>");
}

UniChaineHTML& UniChaineHTML::OuvrePolice(const char* police, const char* taille, const char* couleur,
                                          const char* style)
{
    std::string s = "<font";
    // Each prefix carries its own leading space, so a call without attributes yields a bare font
    // tag. The colour is passed without "#", which the prefix supplies.
    Attribut(s, " face=\"", police, "\"");
    Attribut(s, " size=\"", taille, "\"");
    Attribut(s, " color=\"#", couleur, "\"");
    Attribut(s, " style=\"", style, "\"");
    s += ">";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::FermePolice()
{
    return Ajoute("</font>");
}

UniChaineHTML& UniChaineHTML::AjouteImage(const char* source, const char* alignement)
{
    if (source == nullptr) return *this;
    std::string s = "<img ";
    // Here the separating space ends the suffix, so src follows directly whether or not an
    // alignment was given.
    Attribut(s, "align=\"", alignement, "\" ");
    s += "src=\"";
    s += source;
    s += "\"/>";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::OuvreCellule(const char* fond, const char* colonnes, const char* largeur,
                                           const char* style)
{
    std::string s = "<td ";
    // Unlike in OuvrePolice, the space comes after each attribute, since the opening text already
    // ends with one.
    Attribut(s, "bgcolor=\"#", fond, "\" ");
    Attribut(s, "colspan=\"", colonnes, "\" ");
    Attribut(s, "width=\"", largeur, "\" ");
    Attribut(s, "style=\"", style, "\" ");
    s += ">";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::OuvreCorps(const char* fond, const char* lien, const char* lienActif,
                                         const char* lienVisite)
{
    std::string s = "<body ";
    Attribut(s, "bgcolor=\"#", fond, "\" ");
    Attribut(s, "link=\"#", lien, "\" ");
    Attribut(s, "alink=\"#", lienActif, "\" ");
    Attribut(s, "vlink=\"#", lienVisite, "\" ");
    s += ">";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::OuvreLien(const char* cible, const char* couleur, const char* classe, const char* nom,
                                        bool nouvelleFenetre)
{
    std::string s = "<a ";
    // The colour becomes a style rule: "FF0000" gives style=" color:#FF0000;".
    Attribut(s, "style=\" color:#", couleur, ";\" ");
    Attribut(s, "class=\"", classe, "\" ");
    Attribut(s, "name=\"", nom, "\" ");
    if (nouvelleFenetre) s += "target=\"_blank\" ";
    s += "href=\"";
    // href is written even without a target, and is then empty.
    if (cible != nullptr) s += cible;
    s += "\">";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::OuvreTable(const char* largeur, const char* fond, const char* bordure)
{
    std::string s = "<table ";
    Attribut(s, "width=\"", largeur, "\" ");
    Attribut(s, "bgcolor=\"#", fond, "\" ");
    Attribut(s, "border=\"", bordure, "\" ");
    s += ">";
    return Ajoute(s);
}

// Leaves four elements open: table, row, cell and division. FermeTableCentree closes them in
// reverse order, so whatever is opened in between must be closed before it is called.
UniChaineHTML& UniChaineHTML::OuvreTableCentree()
{
    OuvreTable("100%", nullptr, nullptr);
    Ajoute("<tr>");
    OuvreCellule(nullptr, nullptr, nullptr, nullptr);
    return Ajoute("<div align=\"center\">");
}

UniChaineHTML& UniChaineHTML::OuvreSurlignage(const char* couleur)
{
    std::string s = "<span style=\"background-color: #";
    if (couleur != nullptr) s += couleur;
    s += "\">";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::FermeSurlignage()
{
    return Ajoute("</span>");
}
UniChaineHTML& UniChaineHTML::FermeCellule()
{
    return Ajoute("</td>");
}
UniChaineHTML& UniChaineHTML::FermeCorps()
{
    return Ajoute("</body>");
}
UniChaineHTML& UniChaineHTML::FermeLien()
{
    return Ajoute("</a>");
}
UniChaineHTML& UniChaineHTML::FermeTable()
{
    return Ajoute("</table>");
}

UniChaineHTML& UniChaineHTML::AjouteLienJavascript(const char* fonction, const char* premier, const char* second)
{
    // The first text is needed twice, as the first script argument and as the visible label.
    if (premier == nullptr || second == nullptr) return *this;
    std::string s = "<a href=\"javascript:";
    if (fonction != nullptr) s += fonction;
    s += "('";
    s += premier;
    s += "','";
    s += second;
    s += "');\">";
    s += premier;
    s += "</a>";
    return Ajoute(s);
}

UniChaineHTML& UniChaineHTML::FermeTableCentree()
{
    return Ajoute("</div></td></tr></table>");
}

UniChaineHTML& UniChaineHTML::AjouteLien(const char* cible, const char* texte, const char* couleur, bool souligne,
                                         const char* nom, bool nouvelleFenetre)
{
    // Leaves before the underline is opened, so a missing text cannot leave an unclosed element
    // behind.
    if (texte == nullptr) return *this;
    if (souligne) OuvreBalise("u");
    if (couleur != nullptr) {
        OuvreCouleur(couleur);
        // The colour is given to the link as well as to the font around it, because browsers give
        // links a colour of their own that overrides an inherited one.
        OuvreLien(cible, couleur, nullptr, nom, nouvelleFenetre);
        // The link closes before the font that encloses it. Both closing tags are written
        // directly, so an override of FermeLien or FermeCouleur is not called here.
        Ajoute(std::string(texte) + "</a></font>");
    } else {
        OuvreLien(cible, nullptr, nullptr, nom, nouvelleFenetre);
        Ajoute(std::string(texte) + "</a>");
    }
    // The underline was opened first, so it closes last.
    if (souligne) FermeBalise("u");
    return *this;
}

UniChaineHTML& UniChaineHTML::AjouteSautDeLigne()
{
    return Ajoute("<br/>");
}
