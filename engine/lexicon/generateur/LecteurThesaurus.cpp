/*
 * Turns thesaurus text into headword entries with their senses. LisFichier loads the whole file
 * and hands it to Lis, which walks it line by line through one lambda that advances the position,
 * counts lines and checks UTF-8. A headword's count decides how many following lines are read as
 * its senses, so the two kinds of line are told apart by position and then checked by form.
 */
#include "engine/lexicon/generateur/LecteurThesaurus.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// Empty pieces are kept, so n separators give n + 1 pieces: "a||b" gives "a", "" and "b". The
// pieces are views into ligne and live no longer than its text.
std::vector<std::string_view> Coupe(std::string_view ligne, char separateur)
{
    std::vector<std::string_view> morceaux;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t i = ligne.find(separateur, debut);
        if (i == std::string_view::npos) {
            morceaux.push_back(ligne.substr(debut));
            return morceaux;
        }
        morceaux.push_back(ligne.substr(debut, i - debut));
        debut = i + 1;
    }
}

bool EstEntier(std::string_view t, int& valeur)
{
    // Six digits at most keep the sum below 1,000,000, so it cannot overflow an int.
    if (t.empty() || t.size() > 6) return false;
    valeur = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        valeur = valeur * 10 + (c - '0');
    }
    return true;
}

}  // namespace

void LecteurThesaurus::LisFichier(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) throw std::runtime_error("cannot read " + chemin);
    std::ostringstream contenu;
    contenu << flux.rdbuf();
    Lis(contenu.str(), chemin);
}

void LecteurThesaurus::Lis(std::string_view texte, const std::string& nom)
{
    // A second reading replaces the first. When a fault throws, the entries completed before it
    // stay in place.
    mesEntrees.clear();
    int noLigne = 0;
    std::size_t position = 0;
    auto ligneSuivante = [&](std::string_view& ligne) {
        if (position >= texte.size()) return false;
        std::size_t fin = texte.find('\n', position);
        if (fin == std::string_view::npos) fin = texte.size();
        ligne = texte.substr(position, fin - position);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        position = fin + 1;
        ++noLigne;
        std::u32string verifie;
        if (!DecodeUtf8(std::string(ligne), verifie)) throw ErreurSourceLexique(nom, noLigne, "invalid UTF-8");
        return true;
    };
    std::string_view ligne;
    if (!ligneSuivante(ligne) || ligne != "UTF-8")
        throw ErreurSourceLexique(nom, noLigne == 0 ? 1 : noLigne, "the first line must name the encoding UTF-8");
    while (ligneSuivante(ligne)) {
        if (ligne.empty() && position >= texte.size()) break;  // the final line feed
        if (!ligne.empty() && ligne.front() == '(')
            throw ErreurSourceLexique(nom, noLigne, "a sense line where a headword line is expected");
        // The last bar separates the count, so a headword may itself contain bars: "a|b|2" is the
        // word "a|b" with two senses.
        const std::size_t barre = ligne.rfind('|');
        int nombre = 0;
        if (barre == std::string_view::npos || barre == 0 || !EstEntier(ligne.substr(barre + 1), nombre))
            throw ErreurSourceLexique(nom, noLigne, "a headword line \"word|count\" is expected");
        EntreeThesaurus entree;
        entree.mot = std::string(ligne.substr(0, barre));
        entree.ligne = noLigne;
        for (int i = 0; i < nombre; ++i) {
            if (!ligneSuivante(ligne))
                throw ErreurSourceLexique(
                    nom, noLigne,
                    "the file ends before the " + std::to_string(nombre) + " sense lines of \"" + entree.mot + "\"");
            const std::size_t ferme = ligne.find(")|");
            if (ligne.empty() || ligne.front() != '(' || ferme == std::string_view::npos)
                throw ErreurSourceLexique(nom, noLigne,
                                          "a sense line \"(labels)|word|...\" is expected (\"" + entree.mot +
                                              "\" announces " + std::to_string(nombre) + ")");
            // With "(Adjectif Nom)|x|y", ferme is 13: the labels are the 12 characters from 1, the
            // words start at 15. Empty labels are dropped, empty words kept.
            SensThesaurus sens;
            sens.ligne = noLigne;
            for (std::string_view e : Coupe(ligne.substr(1, ferme - 1), ' '))
                if (!e.empty()) sens.etiquettes.emplace_back(e);
            for (std::string_view m : Coupe(ligne.substr(ferme + 2), '|')) sens.mots.emplace_back(m);
            entree.sens.push_back(std::move(sens));
        }
        mesEntrees.push_back(std::move(entree));
    }
}
