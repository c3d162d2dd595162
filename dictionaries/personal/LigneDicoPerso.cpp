/*
 * Handles the text side of a dictionary line: splitting it into fields, cleaning white space, and
 * escaping a definition so that it fits in one field. The functions keep no state and return new
 * strings. DecoupeChamps relies on RogneBlancs for all fields but the last, which it leaves
 * untouched and still escaped.
 */
#include "dictionaries/personal/LigneDicoPerso.h"

#include "base/text/TamponMemoire.h"
#include "engine/lexicon/LigneExportMot.h"

namespace lignedicoperso {

namespace {

// Only these four bytes count as white space, whatever the locale; a Mac Roman no-break space
// (0xCA) is kept.
bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string EchappeDefinition(std::string_view definition)
{
    bdx::TamponMemoire tampon(definition.size() + 16);
    EcrisTexteEchappe(tampon, definition, false);
    return std::string(reinterpret_cast<const char*>(tampon.DonneDonnees()),
                       static_cast<std::size_t>(tampon.DonnePosition()));
}

std::string DesechappeDefinition(std::string_view champ)
{
    std::string texte;
    texte.reserve(champ.size());
    for (std::size_t i = 0; i < champ.size(); ++i) {
        const char c = champ[i];
        // Pairs are consumed from left to right, so two backslashes followed by t give one
        // backslash and the letter t, not a TAB. A lone backslash at the end is copied as is.
        if (c == '\\' && i + 1 < champ.size()) {
            const char suivant = champ[i + 1];
            if (suivant == 'r' || suivant == 't' || suivant == '\\') {
                texte += suivant == 'r' ? '\r' : suivant == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        texte += c;
    }
    return texte;
}

std::vector<std::string> DecoupeChamps(std::string_view ligne)
{
    std::vector<std::string> champs;
    std::size_t debut = 0;
    // Stops at seven fields to leave room for the last one. A line without TAB skips the trimming
    // and comes back whole; a line ending in TAB gets an empty last field.
    while (champs.size() + 1 < kNbChampsMax) {
        const std::size_t tab = ligne.find('\t', debut);
        if (tab == std::string_view::npos) break;
        champs.push_back(RogneBlancs(ligne.substr(debut, tab - debut)));
        debut = tab + 1;
    }
    // The last field keeps its white space: it may be a definition.
    champs.emplace_back(ligne.substr(debut));
    return champs;
}

bool EstCommentaire(std::string_view ligne)
{
    return ligne.size() >= 2 && ligne[0] == '/' && ligne[1] == '/';
}

std::string RogneBlancs(std::string_view texte)
{
    std::size_t debut = 0;
    std::size_t fin = texte.size();
    while (debut < fin && EstBlanc(texte[debut])) ++debut;
    while (fin > debut && EstBlanc(texte[fin - 1])) --fin;
    return std::string(texte.substr(debut, fin - debut));
}

std::string ReduisBlancs(std::string_view texte)
{
    std::string reduit;
    bool blanc = false;
    for (const char c : texte) {
        if (EstBlanc(c)) {
            blanc = true;
            continue;
        }
        // The space is held back until another character follows, which drops blanks at both ends:
        // " a  b " gives "a b".
        if (blanc && !reduit.empty()) reduit += ' ';
        blanc = false;
        reduit += c;
    }
    return reduit;
}

}  // namespace lignedicoperso
