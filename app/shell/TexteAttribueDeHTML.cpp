/*
 * Turns an HTML fragment into attributed text by walking the tree that libxml2 builds from it.
 * TexteAttribueDeHTML parses, sets the base attributes and starts Lecteur, whose Parcours recurses
 * through the elements and hands each level's attributes down by value. Text goes through Ecris,
 * which collapses white space by looking at what is already written, so nodes must be visited in
 * document order. The final newline and the paragraph codes are dealt with once the whole text
 * exists.
 */
#include "app/shell/TexteAttribueDeHTML.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/shell/RemplisTexteAttribueDeFlux.h"
#include "base/text/UniChaine.h"

namespace {

using plat::ui::AttributsTexte;

std::string Attribut(xmlNode* noeud, const char* nom)
{
    // xmlGetProp returns an allocated copy, hence the xmlFree below. A missing attribute gives an
    // empty string, in which Couleur finds no colour.
    xmlChar* valeur = xmlGetProp(noeud, reinterpret_cast<const xmlChar*>(nom));
    if (valeur == nullptr) return {};
    std::string s(reinterpret_cast<const char*>(valeur));
    xmlFree(valeur);
    return s;
}

// "#rgb" or "#rrggbb"; none for anything else.
std::optional<plat::ui::Couleur> Couleur(std::string texte)
{
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == ';')) texte.pop_back();
    const size_t diese = texte.find('#');
    if (diese == std::string::npos) return std::nullopt;
    std::string hex = texte.substr(diese + 1);
    // Each digit is doubled: "f80" becomes "ff8800", that is 1.0, 0.533 and 0.0 once divided by
    // 255.
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    const long v = std::strtol(hex.c_str(), nullptr, 16);
    return plat::ui::Couleur{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0, 1.0};
}

bool EstNom(xmlNode* noeud, const char* nom)
{
    return xmlStrcasecmp(noeud->name, reinterpret_cast<const xmlChar*>(nom)) == 0;
}

class Lecteur {
public:
    plat::ui::TexteAttribue texte;

    void Parcours(xmlNode* noeud, AttributsTexte attributs)
    {
        for (; noeud != nullptr; noeud = noeud->next) {
            if (noeud->type == XML_TEXT_NODE) {
                Ecris(reinterpret_cast<const char*>(noeud->content), attributs);
                continue;
            }
            if (noeud->type != XML_ELEMENT_NODE) continue;
            // Changes go to a copy, so they reach this element's children but not its next
            // siblings.
            AttributsTexte a = attributs;
            if (EstNom(noeud, "b") || EstNom(noeud, "strong")) a.police->gras = true;
            if (EstNom(noeud, "i") || EstNom(noeud, "em")) a.police->italique = true;
            if (EstNom(noeud, "u")) a.soulignement = plat::ui::StyleSoulignement::Simple;
            if (EstNom(noeud, "a")) a.lien = Attribut(noeud, "href");
            if (EstNom(noeud, "font"))
                if (auto c = Couleur(Attribut(noeud, "color"))) a.premierPlan = c;
            const std::string style = Attribut(noeud, "style");
            // The '-' test keeps "background-color:" from being taken as the text colour. In
            // "color:#f00;" p is 0 and the semicolon is at 10, so 4 characters are passed: "#f00".
            // Without a semicolon, substr stops at the end of the string.
            if (const size_t p = style.find("color:"); p != std::string::npos && (p == 0 || style[p - 1] != '-'))
                if (auto c = Couleur(style.substr(p + 6, style.find(';', p) - p - 6))) a.premierPlan = c;
            if (EstNom(noeud, "br")) {
                // Added without a test, so two breaks in a row leave an empty line.
                Ajoute("\n", attributs);
                continue;
            }
            const bool paragraphe = EstNom(noeud, "p") || EstNom(noeud, "div") || EstNom(noeud, "li");
            if (paragraphe) FinDeParagraphe(attributs);
            Parcours(noeud->children, a);
            if (paragraphe) FinDeParagraphe(attributs);
        }
    }

private:
    // White space runs become one space, as a browser shows them. Bytes
    // that are not UTF-8 (the parser passes them on) are dropped.
    void Ecris(const char* contenu, const AttributsTexte& a)
    {
        const std::string propre = UniChaine(contenu, UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageUTF8);
        std::string s;
        for (const char* c = propre.c_str(); *c != 0; ++c) {
            const bool blanc = *c == ' ' || *c == '\n' || *c == '\r' || *c == '\t';
            if (blanc) {
                // At the start of a node the previous output decides: "a <b> b</b>" gives one
                // space, and blanks opening the text or a line are dropped.
                const bool apresBlanc = s.empty() ? DernierEstBlanc() : s.back() == ' ';
                if (!apresBlanc) s += ' ';
            } else {
                s += *c;
            }
        }
        if (!s.empty()) Ajoute(s, a);
    }
    bool DernierEstBlanc() const
    {
        const std::string& t = texte.Texte();
        return t.empty() || t.back() == ' ' || t.back() == '\n';
    }
    void FinDeParagraphe(const AttributsTexte& a)
    {
        const std::string& t = texte.Texte();
        // Nested or adjacent blocks share one newline: in "<div><p>a</p></div>" the closing div
        // adds nothing.
        if (!t.empty() && t.back() != '\n') Ajoute("\n", a);
    }
    void Ajoute(const std::string& s, const AttributsTexte& a)
    {
        texte.Ajoute(s, std::make_shared<const AttributsTexte>(a));
    }
};

}  // namespace

plat::ui::TexteAttribue TexteAttribueDeHTML(const std::string& html, int alignement, int coupure)
{
    plat::ui::TexteAttribue vide;
    if (html.empty()) return vide;
    htmlDocPtr doc = htmlReadMemory(
        html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED);
    if (doc == nullptr) return vide;
    Lecteur lecteur;
    AttributsTexte base;
    // Parcours dereferences police for bold and italic, so it must be set before the walk.
    base.police = plat::ui::Police{"system", kTaillePetitePoliceSysteme, false, false};
    lecteur.Parcours(doc->children, base);
    xmlFreeDoc(doc);
    plat::ui::TexteAttribue texte = std::move(lecteur.texte);
    // A last paragraph's end is not part of the text.
    if (!texte.Texte().empty() && texte.Texte().back() == '\n') {
        const long n = static_cast<long>(texte.Texte().size());
        texte.Remplace(n - 1, 1, std::string());
    }
    if (texte.Longueur() > 0 && (alignement != 0 || coupure != 0)) {
        AttributsTexte paragraphe;
        paragraphe.alignement = static_cast<plat::ui::AlignementParagraphe>(alignement);
        paragraphe.coupure = static_cast<plat::ui::ModeCoupure>(coupure);
        // The mask limits the change to these two attributes, leaving fonts, colours and links as
        // read.
        texte.AjouteAttributs(0, texte.Longueur(), paragraphe,
                              plat::ui::AttributAlignement | plat::ui::AttributCoupure);
    }
    return texte;
}
