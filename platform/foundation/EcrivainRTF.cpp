/*
 * Turns a styled text into RTF in two passes over its runs. The first gathers fonts and colours in
 * order of first use and numbers them for the tables; the second writes each run as a group of its
 * own, so that its controls end with its closing brace. Text goes through EcrisTexte, which
 * escapes RTF's special characters and everything outside ASCII, while font names, file names and
 * links first lose the characters that would break their group. Run positions count bytes of the
 * UTF-8 text, not characters.
 */
#include "platform/foundation/EcrivainRTF.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <unicode/utf8.h>

namespace plat {

namespace {

// The next code point of UTF-8 text at i (U+FFFD for a bad sequence).
char32_t Suivant(const std::string& s, size_t& i)
{
    int32_t j = static_cast<int32_t>(i);
    UChar32 c;
    // U8_NEXT moves forward by at least one byte even on a bad sequence, which is what lets the
    // loops calling this end.
    U8_NEXT(s.data(), j, static_cast<int32_t>(s.size()), c);
    i = static_cast<size_t>(j);
    return c < 0 ? 0xFFFD : static_cast<char32_t>(c);
}

void EcrisU(std::string& sortie, char16_t u)
{
    sortie += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
}

void EcrisTexte(std::string& sortie, const std::string& texte, long debut, long longueur)
{
    const std::string morceau = texte.substr(static_cast<size_t>(debut), static_cast<size_t>(longueur));
    for (size_t i = 0; i < morceau.size();) {
        const char32_t c = Suivant(morceau, i);
        if (c == '\\' || c == '{' || c == '}') {
            sortie.push_back('\\');
            sortie.push_back(static_cast<char>(c));
        } else if (c == '\n') {
            // The newline ends the control word, as the space does after \tab and \line; without
            // it, letters that follow would be read as part of the word.
            sortie += "\\par\n";
        } else if (c == '\t') {
            sortie += "\\tab ";
        } else if (c == 0x2028) {
            sortie += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            sortie.push_back(static_cast<char>(c));
        } else if (c < 0x20) {
            // Other control characters have no RTF form.
        } else if (c > 0xFFFF) {
            // An escape holds 16 bits, so these go out as a UTF-16 surrogate pair: U+1F600 gives v
            // = 0xF600, then 0xD83D and 0xDE00.
            const char32_t v = c - 0x10000;
            EcrisU(sortie, static_cast<char16_t>(0xD800 + (v >> 10)));
            EcrisU(sortie, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            EcrisU(sortie, static_cast<char16_t>(c));
        }
    }
}

// A font name or a URL inside a control group: no braces, backslashes,
// semicolons or quotes.
std::string Nettoie(const std::string& s, bool url)
{
    std::string r;
    for (char c : s) {
        // A semicolon would end a font table entry but is legal in a URL; a quote would end the
        // HYPERLINK argument.
        if (c == '{' || c == '}' || c == '\\' || (!url && c == ';') || (url && c == '"') ||
            static_cast<unsigned char>(c) < 0x20)
            continue;
        r.push_back(c);
    }
    return r;
}

}  // namespace

std::string EcrivainRTF::Ecris(const TexteRTF& t)
{
    std::map<std::string, int> polices;
    std::map<uint32_t, int> couleurs;
    // Packs a colour into one integer so that equal colours share a table entry: 255, 128, 0 gives
    // 0xFF8000.
    auto cle = [](const CouleurRTF& c) { return (uint32_t{c.rouge} << 16) | (uint32_t{c.vert} << 8) | c.bleu; };
    std::vector<std::string> ordrePolices;
    std::vector<CouleurRTF> ordreCouleurs;
    for (const auto& p : t.plages) {
        const auto& a = p.attributs;
        if (!a.police.empty() && !polices.count(a.police)) {
            polices[a.police] = static_cast<int>(ordrePolices.size());
            ordrePolices.push_back(a.police);
        }
        for (const auto* c : {&a.premierPlan, &a.arrierePlan}) {
            if (*c && !couleurs.count(cle(**c))) {
                // Colours count from 1, since the lone semicolon opening the colour table is entry
                // 0, the automatic colour. Fonts count from 0.
                couleurs[cle(**c)] = static_cast<int>(ordreCouleurs.size()) + 1;
                ordreCouleurs.push_back(**c);
            }
        }
    }
    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\uc1\n";
    if (!ordrePolices.empty()) {
        s += "{\\fonttbl";
        for (size_t i = 0; i < ordrePolices.size(); ++i)
            s += "{\\f" + std::to_string(i) + "\\fnil " + Nettoie(ordrePolices[i], false) + ";}";
        s += "}\n";
    }
    if (!ordreCouleurs.empty()) {
        s += "{\\colortbl;";
        for (const auto& c : ordreCouleurs)
            s += "\\red" + std::to_string(c.rouge) + "\\green" + std::to_string(c.vert) + "\\blue" +
                 std::to_string(c.bleu) + ";";
        s += "}\n";
    }
    for (const auto& p : t.plages) {
        // Runs that are empty or start outside the text are skipped, and one that passes the end
        // is cut: debut 8 and longueur 10 in a 12-byte text leave 4.
        if (p.debut < 0 || p.longueur <= 0 || static_cast<size_t>(p.debut) >= t.texte.size()) continue;
        const long longueur = std::min<long>(p.longueur, static_cast<long>(t.texte.size()) - p.debut);
        const auto& a = p.attributs;
        std::string controles;
        switch (a.alignement) {
            case AlignementRTF::Gauche: controles += "\\ql"; break;
            case AlignementRTF::Droite: controles += "\\qr"; break;
            case AlignementRTF::Centre: controles += "\\qc"; break;
            case AlignementRTF::Justifie: controles += "\\qj"; break;
            case AlignementRTF::Naturel: break;
        }
        if (!a.police.empty()) controles += "\\f" + std::to_string(polices[a.police]);
        // \fs counts half-points, so a size of 12.5 gives \fs25; the clamp keeps the number
        // between 1 and 3276.
        if (a.tailleDonnee) controles += "\\fs" + std::to_string(std::lround(std::clamp(a.taille, 0.5, 1638.0) * 2));
        if (a.gras) controles += "\\b";
        if (a.italique) controles += "\\i";
        switch (a.soulignement) {
            case SoulignementRTF::Simple: controles += "\\ul"; break;
            case SoulignementRTF::Epais: controles += "\\ulth"; break;
            case SoulignementRTF::Double: controles += "\\uldb"; break;
            case SoulignementRTF::Aucun: break;
        }
        if (a.premierPlan) controles += "\\cf" + std::to_string(couleurs[cle(*a.premierPlan)]);
        if (a.arrierePlan) controles += "\\cb" + std::to_string(couleurs[cle(*a.arrierePlan)]);
        if (a.exposant > 0) controles += "\\super";
        if (a.exposant < 0) controles += "\\sub";
        std::string texte;
        if (!a.pieceJointe.empty()) {
            // Each character of the run stands for the file: its mark, then
            // the attachment character.
            std::string nom;
            const std::string propre = Nettoie(a.pieceJointe, false);
            EcrisTexte(nom, propre, 0, static_cast<long>(propre.size()));
            const std::string morceau = t.texte.substr(static_cast<size_t>(p.debut), static_cast<size_t>(longueur));
            // Steps by whole characters, so one that takes three bytes gets one mark, not three.
            for (size_t i = 0; i < morceau.size();) {
                (void)Suivant(morceau, i);
                texte += "{{\\NeXTGraphic " + nom + " \\width0 \\height0}";
                EcrisU(texte, 0xFFFC);
                texte += "}";
            }
        } else {
            EcrisTexte(texte, t.texte, p.debut, longueur);
        }
        if (!a.lien.empty()) {
            std::string lien;
            const std::string propre = Nettoie(a.lien, true);
            EcrisTexte(lien, propre, 0, static_cast<long>(propre.size()));
            s += "{\\field{\\*\\fldinst{HYPERLINK \"" + lien + "\"}}{\\fldrslt{" + controles +
                 (controles.empty() ? "" : " ") + texte + "}}}";
        } else {
            // The space ends the last control word, otherwise the text "1" after \b would read as
            // \b1. With no controls it would show up as text, so it is left out.
            s += "{" + controles + (controles.empty() ? "" : " ") + texte + "}";
        }
    }
    s += "}";
    return s;
}

}  // namespace plat
