// Build-time generator of the data of the diagnostic builders: tables and
// catalogues of French messages, written as UTF-8 text files beside the
// library that owns them (engine/words/donnees, engine/diagnostics/donnees),
// become C++ sources of that library.
//
// Usage: generateur_donnees_diagnostics <output folder> <include prefix> <file>...
//
// For each file "some-name.table" or "some-name.messages" it writes
// SomeName.h and SomeName.cpp into the output folder; the source includes its
// header as "<include prefix>/SomeName.h". Every text is converted to Mac
// Roman and kept byte for byte as written (spacing and punctuation
// included). Blank lines and lines starting with '#' are skipped; fields are
// separated by '|', texts are written between double quotes (a text runs
// from its first quote to the last quote before the next '|' or the end of
// the line).
//
// A table:
//     table TableExemple LigneExemple
//     colonnes code:entier:1..505 poids:octet libelle:texte
//     12 | 3 | "un libellé"
// gives struct LigneExemple {int32_t code; uint8_t poids; const char*
// libelle;}, the constant kNbLignesTableExemple and the array TableExemple.
// A column of type nom (an identifier, or "-" for none) names the row's
// code (its column "code") and stays out of the row:
//     generateur_donnees_diagnostics --noms <namespace> <header> <file.table>
// writes only that header, one constant <namespace>::<name> a named row,
// whose value is the row's code (a name given twice, or a keyword, stops it).
//
// A message catalogue, one entry a line:
//     Id | type | gravity | number | category | flags | extra | kind | "text"
// kind is contexte (a typContexte), fonction (a typContexteFonction) or
// tampon (a bdx::TamponMemoire). In the text, "\vG" and the other style
// escapes give byte 0x0B and the letter, "\r" a carriage return, "\t" a tab, "\\", "\{"
// and "\}" the characters themselves; "{name:form}" is a designated word or
// node written with that form code (decimal, 1 to 255) and "{name}" a text
// argument. For each entry the header gets kId, the detection values, and
// ComposeId(builder, one argument per slot in order), which appends the text
// to the builder: a designated word becomes byte 0x07, the form code and a
// reference in a typContexte, and is written at once in a
// typContexteFonction (through its designation) or a buffer (through the
// installed writer of designated words, emphasised); a typContexteFonction
// keeps the fragments of 6 characters or more as static texts.
//
// Checks (each reported as "file:line: reason"; any of them stops the
// generator with exit status 1 before anything is written): gravity 0-2,
// number 1-505, category 117-956, flags 1, 2, 4, 8 or 16, type 0-65535,
// extra 0-255, an identifier used twice, an unknown escape, a character that
// Mac Roman cannot write or a control character, an unbalanced style pair
// ("\vG" without "\vg" and the like), an unclosed or unopened slot brace, a
// slot name used twice, a form code outside 1-255, a row whose fields do not
// match the columns, a value outside its column's range.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/bytes/LitteralOctets.h"
#include "base/bytes/UnicodeMacRoman.h"
#include "base/text/MotsClesCpp.h"

namespace {

struct Erreurs {
    std::vector<std::string> liste;
    void Ajoute(const std::string& fichier, int ligne, const std::string& raison)
    {
        liste.push_back(fichier + ":" + std::to_string(ligne) + ": " + raison);
    }
};

// One piece of a text: literal Mac Roman bytes, a designated word (name and
// form code) or a text argument (name).
struct Morceau {
    enum Sorte { kLitteral, kMot, kTexte } sorte = kLitteral;
    std::string octets;
    std::string nom;
    int code = 0;
};

bool EstIdentifiant(const std::string& s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

std::string Nettoie(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The fields of a line separated by '|'; a field that starts with '"' runs to
// the last '"' before the next '|' or the end of the line.
std::vector<std::string> Champs(const std::string& ligne)
{
    std::vector<std::string> champs;
    std::size_t i = 0;
    while (true) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
        std::size_t fin;
        if (i < ligne.size() && ligne[i] == '"') {
            // The closing quote: the last one before a '|' that follows a quote.
            std::size_t j = ligne.size();
            for (std::size_t k = i + 1; k < ligne.size(); ++k) {
                if (ligne[k] != '"') continue;
                std::size_t l = k + 1;
                while (l < ligne.size() && (ligne[l] == ' ' || ligne[l] == '\t')) ++l;
                if (l == ligne.size() || ligne[l] == '|') {
                    j = k;
                    break;
                }
            }
            fin = ligne.find('|', j == ligne.size() ? i : j);
        } else {
            fin = ligne.find('|', i);
        }
        if (fin == std::string::npos) {
            champs.push_back(Nettoie(ligne.substr(i)));
            return champs;
        }
        champs.push_back(Nettoie(ligne.substr(i, fin - i)));
        i = fin + 1;
    }
}

// A decimal integer, or false.
bool LisEntier(const std::string& s, long& valeur)
{
    if (s.empty() || s.size() > 10) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    valeur = std::stol(s);
    return true;
}

// The Mac Roman byte of a code point, or -1.
int OctetMacRoman(char32_t c)
{
    static const std::map<char32_t, int> inverse = [] {
        std::map<char32_t, int> m;
        for (int o = 0; o < 256; ++o) m.emplace(kCodesUnicodeMacRoman[o], o);
        return m;
    }();
    const auto p = inverse.find(c);
    return p == inverse.end() ? -1 : p->second;
}

// Decodes one UTF-8 character at i (advancing i); false when ill-formed.
bool LisUTF8(const std::string& s, std::size_t& i, char32_t& c)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int suite = 0;
    if (b0 < 0x80) {
        c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        c = b0 & 0x1F, suite = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        c = b0 & 0x0F, suite = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        c = b0 & 0x07, suite = 3;
    } else {
        return false;
    }
    ++i;
    for (int k = 0; k < suite; ++k, ++i) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
        c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return true;
}

// The paired style letters that a text may write after "\v" (a capital
// opens, the small letter closes); colours are "\vC1" to "\vC7" closed by
// "\vc".
bool EstLettreStyle(char l)
{
    return l != '\0' && std::string("GgIiQqTtSsEe").find(l) != std::string::npos;
}

// Reads a quoted text into pieces; slots are allowed only when `avecEmplacements`.
bool LisTexte(const std::string& champ, bool avecEmplacements, std::vector<Morceau>& morceaux, std::string& raison)
{
    if (champ.size() < 2 || champ.front() != '"' || champ.back() != '"') {
        raison = "a text is written between double quotes";
        return false;
    }
    const std::string s = champ.substr(1, champ.size() - 2);
    morceaux.clear();
    auto litteral = [&]() -> std::string& {
        if (morceaux.empty() || morceaux.back().sorte != Morceau::kLitteral) morceaux.push_back({});
        return morceaux.back().octets;
    };
    std::map<char, int> profondeur;  // open style runs by capital letter
    std::set<std::string> noms;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            if (i + 1 >= s.size()) {
                raison = "unknown escape '\\' at the end of the text";
                return false;
            }
            const char e = s[i + 1];
            if (e == 'v') {
                const char l = i + 2 < s.size() ? s[i + 2] : '\0';
                if (l == 'C' && i + 3 < s.size() && s[i + 3] >= '1' && s[i + 3] <= '7') {
                    litteral() += std::string{'\x0B', 'C', s[i + 3]};
                    i += 4;
                    continue;
                }
                if (l == 'c') {  // closes a colour: not paired
                    litteral() += std::string{'\x0B', 'c'};
                    i += 3;
                    continue;
                }
                if (!EstLettreStyle(l)) {
                    raison = std::string("unknown escape '\\v") + (l ? std::string(1, l) : "") + "'";
                    return false;
                }
                const char majuscule = static_cast<char>(std::toupper(static_cast<unsigned char>(l)));
                if (l == majuscule) {
                    ++profondeur[majuscule];
                } else if (--profondeur[majuscule] < 0) {
                    raison = std::string("'\\v") + l + "' closes a '\\v" + majuscule + "' that is not open";
                    return false;
                }
                litteral() += std::string{'\x0B', l};
                i += 3;
                continue;
            }
            if (e == 'r') {
                litteral() += '\r';
            } else if (e == 't') {
                litteral() += '\t';
            } else if (e == '\\' || e == '{' || e == '}') {
                litteral() += e;
            } else {
                raison = std::string("unknown escape '\\") + e + "'";
                return false;
            }
            i += 2;
            continue;
        }
        if (avecEmplacements && c == '{') {
            const auto fin = s.find('}', i);
            if (fin == std::string::npos) {
                raison = "a slot '{' without its '}'";
                return false;
            }
            const std::string contenu = s.substr(i + 1, fin - i - 1);
            const auto deuxPoints = contenu.find(':');
            Morceau m;
            m.nom = contenu.substr(0, deuxPoints);
            if (!EstIdentifiant(m.nom)) {
                raison = "slot name '" + m.nom + "' is not an identifier";
                return false;
            }
            if (!noms.insert(m.nom).second) {
                raison = "slot name '" + m.nom + "' used twice";
                return false;
            }
            if (deuxPoints == std::string::npos) {
                m.sorte = Morceau::kTexte;
            } else {
                long code = 0;
                const std::string chiffres = contenu.substr(deuxPoints + 1);
                if (!LisEntier(chiffres, code) || chiffres[0] == '-' || code < 1 || code > 255) {
                    raison = "form code '" + chiffres + "' outside 1-255";
                    return false;
                }
                m.sorte = Morceau::kMot;
                m.code = static_cast<int>(code);
            }
            morceaux.push_back(m);
            i = fin + 1;
            continue;
        }
        if (avecEmplacements && c == '}') {
            raison = "a '}' without its slot '{'";
            return false;
        }
        char32_t point = 0;
        const std::size_t debut = i;
        if (!LisUTF8(s, i, point)) {
            raison = "ill-formed UTF-8";
            return false;
        }
        if (point < 0x20 || point == 0x7F) {
            raison = "control character in a text (write \\r for a carriage return, \\t for a tab)";
            return false;
        }
        const int o = OctetMacRoman(point);
        if (o < 0) {
            raison = "character '" + s.substr(debut, i - debut) + "' that Mac Roman cannot write";
            return false;
        }
        litteral() += static_cast<char>(o);
    }
    for (const auto& [l, n] : profondeur)
        if (n != 0) {
            raison = std::string("'\\v") + l + "' without its '\\v" +
                     static_cast<char>(std::tolower(static_cast<unsigned char>(l))) + "'";
            return false;
        }
    return true;
}

// A text as a comment: printable ASCII kept, the rest as it was written.
std::string Commentaire(const std::string& champ)
{
    std::string s;
    for (char c : champ) s += (c == '\n' || c == '\r') ? ' ' : c;
    return s;
}

// "messages-accord" -> "MessagesAccord".
std::string NomFichier(const std::string& chemin)
{
    std::string base = chemin.substr(chemin.find_last_of('/') + 1);
    base = base.substr(0, base.find('.'));
    std::string nom;
    bool majuscule = true;
    for (char c : base) {
        if (c == '-' || c == '_') {
            majuscule = true;
            continue;
        }
        nom += majuscule ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        majuscule = false;
    }
    return nom;
}

struct Sortie {
    std::string nom;  // SomeName
    std::string entete, source;
    std::vector<std::pair<std::string, long>> noms;  // the rows' names and codes
};

// Every identifier the generated code declares, with where it was defined.
using Identifiants = std::map<std::string, std::string>;

bool Declare(Identifiants& ids, const std::string& id, const std::string& ou, Erreurs& e, const std::string& fichier,
             int ligne)
{
    const auto [p, nouveau] = ids.emplace(id, ou);
    if (!nouveau) e.Ajoute(fichier, ligne, "duplicate identifier " + id + " (first at " + p->second + ")");
    return nouveau;
}

void LisLignes(const std::string& fichier, std::vector<std::pair<int, std::string>>& lignes, Erreurs& e)
{
    std::ifstream f(fichier, std::ios::binary);
    if (!f) {
        e.Ajoute(fichier, 0, "cannot be read");
        return;
    }
    std::string texte;
    int n = 0;
    while (std::getline(f, texte)) {
        ++n;
        if (!texte.empty() && texte.back() == '\r') texte.pop_back();
        const std::string net = Nettoie(texte);
        if (net.empty() || net[0] == '#') continue;
        lignes.emplace_back(n, texte);
    }
}

struct Colonne {
    std::string nom;
    enum Type { kEntier, kOctet, kTexte, kNom } type;
    long min, max;
};

bool Table(const std::string& fichier, Sortie& sortie, const std::string& prefixe, Identifiants& ids, Erreurs& e)
{
    std::vector<std::pair<int, std::string>> lignes;
    LisLignes(fichier, lignes, e);
    const std::size_t avant = e.liste.size();
    if (lignes.size() < 2) {
        e.Ajoute(fichier, lignes.empty() ? 1 : lignes[0].first, "a table starts with 'table' and 'colonnes' lines");
        return false;
    }
    std::istringstream tete(lignes[0].second);
    std::string mot, nomTable, nomLigne, reste;
    tete >> mot >> nomTable >> nomLigne >> reste;
    if (mot != "table" || !EstIdentifiant(nomTable) || !EstIdentifiant(nomLigne) || !reste.empty()) {
        e.Ajoute(fichier, lignes[0].first, "expected 'table <TableName> <RowName>'");
        return false;
    }
    Declare(ids, nomTable, fichier, e, fichier, lignes[0].first);
    Declare(ids, nomLigne, fichier, e, fichier, lignes[0].first);
    std::vector<Colonne> colonnes;
    std::istringstream cols(lignes[1].second);
    cols >> mot;
    if (mot != "colonnes") {
        e.Ajoute(fichier, lignes[1].first, "expected 'colonnes name:type...'");
        return false;
    }
    std::set<std::string> nomsColonnes;
    while (cols >> mot) {
        Colonne c{};
        const auto a = mot.find(':');
        c.nom = mot.substr(0, a);
        const std::string type = a == std::string::npos ? "" : mot.substr(a + 1, mot.find(':', a + 1) - a - 1);
        const auto b = a == std::string::npos ? std::string::npos : mot.find(':', a + 1);
        c.min = -2147483647L - 1;
        c.max = 2147483647L;
        if (type == "entier") {
            c.type = Colonne::kEntier;
        } else if (type == "octet") {
            c.type = Colonne::kOctet, c.min = 0, c.max = 255;
        } else if (type == "texte") {
            c.type = Colonne::kTexte;
        } else if (type == "nom") {
            c.type = Colonne::kNom;
        } else {
            e.Ajoute(fichier, lignes[1].first, "column '" + mot + "': type entier, octet, texte or nom");
            continue;
        }
        if (b != std::string::npos) {
            const std::string plage = mot.substr(b + 1);
            const auto pp = plage.find("..");
            long mn = 0, mx = 0;
            if (c.type == Colonne::kTexte || c.type == Colonne::kNom || pp == std::string::npos ||
                !LisEntier(plage.substr(0, pp), mn) || !LisEntier(plage.substr(pp + 2), mx) || mn > mx || mn < c.min ||
                mx > c.max) {
                e.Ajoute(fichier, lignes[1].first, "column '" + mot + "': range min..max within its type");
                continue;
            }
            c.min = mn, c.max = mx;
        }
        if (!EstIdentifiant(c.nom) || !nomsColonnes.insert(c.nom).second) {
            e.Ajoute(fichier, lignes[1].first, "column name '" + c.nom + "' missing or used twice");
            continue;
        }
        colonnes.push_back(c);
    }
    if (colonnes.empty()) e.Ajoute(fichier, lignes[1].first, "a table has at least one column");
    std::size_t colonneCode = colonnes.size();
    bool nomme = false;
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
        if (colonnes[c].nom == "code" && colonnes[c].type == Colonne::kEntier) colonneCode = c;
        nomme = nomme || colonnes[c].type == Colonne::kNom;
    }
    if (nomme && colonneCode == colonnes.size())
        e.Ajoute(fichier, lignes[1].first, "a column of names needs an integer column 'code'");
    if (e.liste.size() != avant) return false;
    std::set<std::string> nomsLignes;

    std::ostringstream lignesCpp;
    int nb = 0;
    for (std::size_t k = 2; k < lignes.size(); ++k) {
        const auto& [n, texte] = lignes[k];
        const std::vector<std::string> champs = Champs(texte);
        if (champs.size() != colonnes.size()) {
            e.Ajoute(fichier, n,
                     std::to_string(champs.size()) + " fields for " + std::to_string(colonnes.size()) + " columns");
            continue;
        }
        std::string valeurs, nomLigne;
        long code = 0;
        bool bonne = true;
        for (std::size_t c = 0; c < colonnes.size() && bonne; ++c) {
            if (colonnes[c].type == Colonne::kNom) {
                if (champs[c] == "-") continue;
                if (!EstIdentifiant(champs[c]) || EstMotCleCpp(champs[c]) || !nomsLignes.insert(champs[c]).second) {
                    e.Ajoute(fichier, n, colonnes[c].nom + " '" + champs[c] + "': not a name, or given twice");
                    bonne = false;
                    break;
                }
                nomLigne = champs[c];
                continue;
            }
            if (!valeurs.empty()) valeurs += ", ";
            if (colonnes[c].type == Colonne::kTexte) {
                std::vector<Morceau> m;
                std::string raison;
                if (!LisTexte(champs[c], false, m, raison)) {
                    e.Ajoute(fichier, n, colonnes[c].nom + ": " + raison);
                    bonne = false;
                    break;
                }
                valeurs += LitteralOctets(m.empty() ? "" : m[0].octets);
            } else {
                long v = 0;
                if (!LisEntier(champs[c], v) || v < colonnes[c].min || v > colonnes[c].max) {
                    e.Ajoute(fichier, n,
                             colonnes[c].nom + " '" + champs[c] + "' outside " + std::to_string(colonnes[c].min) +
                                 ".." + std::to_string(colonnes[c].max));
                    bonne = false;
                    break;
                }
                valeurs += std::to_string(v);
                if (c == colonneCode) code = v;
            }
        }
        if (!bonne) continue;
        if (!nomLigne.empty()) sortie.noms.emplace_back(nomLigne, code);
        lignesCpp << "    {" << valeurs << "},  // line " << n << "\n";
        ++nb;
    }
    if (e.liste.size() != avant) return false;

    std::ostringstream h;
    h << "#pragma once\n// Generated at build time from " << fichier.substr(fichier.find_last_of('/') + 1)
      << " by generateur_donnees_diagnostics: do not edit.\n\n#include <cstdint>\n\n"
      << "struct " << nomLigne << " {\n";
    for (const Colonne& c : colonnes)
        if (c.type != Colonne::kNom)
            h << "    "
              << (c.type == Colonne::kEntier  ? "int32_t "
                  : c.type == Colonne::kOctet ? "uint8_t "
                                              : "const char* ")
              << c.nom << ";\n";
    h << "};\n\ninline constexpr int kNbLignes" << nomTable << " = " << nb << ";\n";
    if (nb > 0) h << "extern const " << nomLigne << " " << nomTable << "[kNbLignes" << nomTable << "];\n";
    sortie.entete = h.str();
    std::ostringstream s;
    s << "// Generated at build time by generateur_donnees_diagnostics: do not edit.\n#include \"" << prefixe << "/"
      << sortie.nom << ".h\"\n\n";
    if (nb > 0)
        s << "const " << nomLigne << " " << nomTable << "[kNbLignes" << nomTable << "] = {\n"
          << lignesCpp.str() << "};\n";
    sortie.source = s.str();
    return true;
}

bool Catalogue(const std::string& fichier, Sortie& sortie, const std::string& prefixe, Identifiants& ids, Erreurs& e)
{
    std::vector<std::pair<int, std::string>> lignes;
    LisLignes(fichier, lignes, e);
    const std::size_t avant = e.liste.size();
    std::ostringstream h, s;
    h << "#pragma once\n// Generated at build time from " << fichier.substr(fichier.find_last_of('/') + 1)
      << " by generateur_donnees_diagnostics: do not edit.\n\n"
         "#include \"engine/words/contexte/ValeursDetection.h\"\n\n"
         "class typContexte;\nclass typContexteFonction;\nnamespace bdx {\nclass TamponMemoire;\n}\n";
    s << "// Generated at build time by generateur_donnees_diagnostics: do not edit.\n#include \"" << prefixe << "/"
      << sortie.nom
      << ".h\"\n\n#include \"base/text/TamponMemoire.h\"\n#include \"engine/words/contexte/EtatEcritureMots.h\"\n"
         "#include \"engine/words/contexte/typContexte.h\"\n#include \"engine/words/contexte/typContexteFonction.h\"\n";
    bool tampon = false;
    for (const auto& [n, texte] : lignes) {
        const std::vector<std::string> champs = Champs(texte);
        if (champs.size() != 9) {
            e.Ajoute(fichier, n,
                     "expected 'Id | type | gravity | number | category | flags | extra | kind | \"text\"' (" +
                         std::to_string(champs.size()) + " fields)");
            continue;
        }
        const std::string& id = champs[0];
        if (!EstIdentifiant(id)) {
            e.Ajoute(fichier, n, "id '" + id + "' is not an identifier");
            continue;
        }
        struct Valeur {
            const char* nom;
            long min, max;
        };
        const Valeur bornes[6] = {{"type", 0, 65535},     {"gravity", 0, 2}, {"number", 1, 505},
                                  {"category", 117, 956}, {"flags", 1, 16},  {"extra", 0, 255}};
        long v[6] = {};
        bool bonne = true;
        for (int k = 0; k < 6; ++k) {
            if (!LisEntier(champs[1 + k], v[k]) || v[k] < bornes[k].min || v[k] > bornes[k].max ||
                (k == 4 && (v[k] & (v[k] - 1)) != 0)) {
                e.Ajoute(fichier, n,
                         std::string(bornes[k].nom) + " '" + champs[1 + k] + "' outside " +
                             (k == 4 ? std::string("1, 2, 4, 8, 16")
                                     : std::to_string(bornes[k].min) + "-" + std::to_string(bornes[k].max)));
                bonne = false;
            }
        }
        const std::string& sorte = champs[7];
        if (sorte != "contexte" && sorte != "fonction" && sorte != "tampon") {
            e.Ajoute(fichier, n, "kind '" + sorte + "': contexte, fonction or tampon");
            bonne = false;
        }
        std::vector<Morceau> morceaux;
        std::string raison;
        if (!LisTexte(champs[8], true, morceaux, raison)) {
            e.Ajoute(fichier, n, raison);
            bonne = false;
        }
        if (!Declare(ids, "k" + id, fichier + ":" + std::to_string(n), e, fichier, n)) bonne = false;
        if (!bonne) continue;

        const std::string classe = sorte == "contexte"   ? "typContexte"
                                   : sorte == "fonction" ? "typContexteFonction"
                                                         : "bdx::TamponMemoire";
        const std::string sortieNom = sorte == "tampon" ? "sortie" : "contexte";
        std::string parametres = classe + "& " + sortieNom;
        for (const Morceau& m : morceaux)
            if (m.sorte == Morceau::kMot)
                parametres += ", const void* " + m.nom;
            else if (m.sorte == Morceau::kTexte)
                parametres += ", const char* " + m.nom;
        // The values have internal linkage (constexpr, not inline): two
        // catalogues of two folders may hold one id («FormeVerbaleAbsente»
        // of the lexical stage and of the subject agreement), and inline
        // variables of one name, one in each, would be one object for the
        // linker, the values of whichever it kept read by both.
        h << "\n// " << Commentaire(champs[8]) << "\nconstexpr ValeursDetection k" << id << "{" << v[0] << ", " << v[1]
          << ", " << v[2] << ", " << v[3] << ", " << v[4] << ", " << v[5] << "};\nvoid Compose" << id << "("
          << parametres << ");\n";
        // An empty text writes nothing: its output is then left unnamed.
        std::string definition = parametres;
        if (morceaux.empty()) definition = classe + "& /*" + sortieNom + "*/";
        s << "\nvoid Compose" << id << "(" << definition << ")\n{\n";
        for (const Morceau& m : morceaux) {
            if (m.sorte == Morceau::kLitteral) {
                s << "    " << sortieNom << (sorte == "tampon" ? ".Ecris(" : ".AjouteTexte(")
                  << LitteralOctets(m.octets) << ");\n";
            } else if (m.sorte == Morceau::kTexte) {
                if (sorte == "tampon")
                    s << "    if (" << m.nom << " != nullptr) sortie.Ecris(" << m.nom << ");\n";
                else
                    s << "    contexte.AjouteTexte(" << m.nom << ");\n";
            } else if (sorte == "contexte") {
                s << "    contexte.AjouteMot(" << m.nom << ", " << m.code << ");\n";
            } else if (sorte == "fonction") {
                s << "    contexte.DesigneMot(" << m.nom << ").EcrisMotDesigne(" << m.code << ");\n";
            } else {
                tampon = true;
                s << "    EcrisMotDesigneDans(sortie, " << m.code << ", " << m.nom << ");\n";
            }
        }
        s << "}\n";
    }
    if (e.liste.size() != avant) return false;
    sortie.entete = h.str();
    std::string source = s.str();
    if (tampon) {
        // Words of a buffer text are written at once by the installed writer.
        const std::string aide =
            "\nnamespace {\n\nvoid EcrisMotDesigneDans(bdx::TamponMemoire& sortie, uint8_t code, const void* "
            "reference)\n"
            "{\n    if (EcrivainMotDesigne ecrivain = DonneEcrivainMotDesigne()) {\n        EtatEcritureMots etat;\n"
            "        ecrivain(sortie, code, reference, true, etat);\n    }\n}\n\n}  // namespace\n";
        const auto p = source.find("\nvoid Compose");
        source.insert(p == std::string::npos ? source.size() : p, aide);
    }
    sortie.source = source;
    return true;
}

bool Ecris(const std::string& chemin, const std::string& contenu)
{
    std::ofstream f(chemin, std::ios::binary);
    f << contenu;
    return static_cast<bool>(f);
}

}  // namespace

// --noms <namespace> <header> <file.table>: the names of the table's rows.
int EcrisNoms(const std::string& espace, const std::string& entete, const std::string& fichier)
{
    Erreurs erreurs;
    Identifiants ids;
    Sortie sortie;
    sortie.nom = NomFichier(fichier);
    if (!EstIdentifiant(espace) || !Table(fichier, sortie, "", ids, erreurs) || !erreurs.liste.empty()) {
        for (const std::string& e : erreurs.liste) std::cerr << e << "\n";
        if (erreurs.liste.empty()) std::cerr << espace << ": not a namespace name\n";
        return 1;
    }
    std::ostringstream h;
    h << "#pragma once\n// Generated at build time from " << fichier.substr(fichier.find_last_of('/') + 1)
      << " by generateur_donnees_diagnostics: do not edit.\n// " << espace
      << "::NAME is the code of the row of that name.\n\nnamespace " << espace << " {\n\n";
    for (const auto& [nom, code] : sortie.noms) h << "inline constexpr int " << nom << " = " << code << ";\n";
    h << "\n}  // namespace " << espace << "\n";
    if (!Ecris(entete, h.str())) {
        std::cerr << entete << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--noms") return EcrisNoms(argv[2], argv[3], argv[4]);
    if (argc < 3) {
        std::cerr << "usage: generateur_donnees_diagnostics <output folder> <include prefix> <file>...\n"
                     "       generateur_donnees_diagnostics --noms <namespace> <header> <file.table>\n";
        return 2;
    }
    const std::string dossier = argv[1], prefixe = argv[2];
    Erreurs erreurs;
    Identifiants ids;
    std::vector<Sortie> sorties;
    std::set<std::string> noms;
    for (int k = 3; k < argc; ++k) {
        const std::string fichier = argv[k];
        Sortie sortie;
        sortie.nom = NomFichier(fichier);
        if (!EstIdentifiant(sortie.nom) || !noms.insert(sortie.nom).second) {
            erreurs.Ajoute(fichier, 0, "file name gives no new C++ file name");
            continue;
        }
        const bool table = fichier.size() > 6 && fichier.compare(fichier.size() - 6, 6, ".table") == 0;
        const bool messages = fichier.size() > 9 && fichier.compare(fichier.size() - 9, 9, ".messages") == 0;
        if (!table && !messages) {
            erreurs.Ajoute(fichier, 0, "a data file ends in .table or .messages");
            continue;
        }
        if (table ? Table(fichier, sortie, prefixe, ids, erreurs) : Catalogue(fichier, sortie, prefixe, ids, erreurs))
            sorties.push_back(std::move(sortie));
    }
    if (!erreurs.liste.empty()) {
        for (const std::string& e : erreurs.liste) std::cerr << e << "\n";
        return 1;
    }
    for (const Sortie& s : sorties) {
        if (!Ecris(dossier + "/" + s.nom + ".h", s.entete) || !Ecris(dossier + "/" + s.nom + ".cpp", s.source)) {
            std::cerr << dossier << "/" << s.nom << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
