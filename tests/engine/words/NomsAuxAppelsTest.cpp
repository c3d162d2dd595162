// The calls of engine/ and app/ that take a known-lexeme or function code
// (tests/data/noms-codes/arguments.txt says which argument, by the
// functions' signatures) write a code that has a name with its name:
// EstLexie(x, lexie::etre), not EstLexie(x, 185). A code without a name yet
// stays a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/words/NomsCodesEssai.h"

namespace fs = std::filesystem;

namespace {

using noms_codes::Racine;

// The code arguments of one function for one count of arguments: the
// positions, and the first of a variadic list (-1 for none).
struct Positions {
    // Counted from 0: in EstLexie(x, 185) the code is at position 1.
    std::vector<int> une;
    // Written "3+" in the table: argument 3 and those after it are codes, however many the call
    // has.
    int depuis = -1;
};

// The argument table in memory. Families are kept apart because the same number may have a name as
// a lexeme and none as a function, or the reverse.
struct Arguments {
    // family ("lexie", "fonction") -> function -> count (-1: any) -> positions
    std::map<std::string, std::map<std::string, std::map<int, Positions>>> familles;
    // Folders to skip, relative to the root. The slash added at the end keeps "engine/a" from also
    // excluding "engine/ab".
    std::vector<std::string> hors;
};

// Reads a line as family, function, number of arguments or "*", then positions. "lexie EstLexie 2
// 1" would say that a two-argument call has its code at position 1. A line "hors" with a folder
// excludes that folder. A malformed line fails the test but reading goes on.
Arguments LisArguments(std::istream& flux)
{
    Arguments a;
    for (std::string ligne; std::getline(flux, ligne);) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream mots(ligne.substr(0, ligne.find('#')));
        std::vector<std::string> c;
        for (std::string m; mots >> m;) c.push_back(m);
        if (c.empty()) continue;
        if (c[0] == "hors" && c.size() == 2) {
            a.hors.push_back(c[1] + "/");
            continue;
        }
        if (c.size() < 4) {
            ADD_FAILURE() << "bad line of the argument table: " << ligne;
            continue;
        }
        // operator[] creates the entry or returns the existing one, so several lines for the same
        // function and count add up.
        Positions& p = a.familles[c[0]][c[1]][c[2] == "*" ? -1 : std::stoi(c[2])];
        for (std::size_t i = 3; i < c.size(); ++i) {
            // stoi stops at the first character that is no digit, so "3+" reads as 3.
            if (c[i].back() == '+')
                p.depuis = std::stoi(c[i]);
            else
                p.une.push_back(std::stoi(c[i]));
        }
    }
    return a;
}

// The text with comments and string and character literals blanked, its
// length and lines kept.
std::string Masque(const std::string& s)
{
    // Blanking in place keeps offsets valid, so a line counted in the result is the line of the
    // source. A parenthesis or comma inside a text would otherwise upset the search for arguments.
    std::string m = s;
    const auto blanchit = [&](std::size_t a, std::size_t b) {
        for (std::size_t k = a; k < b && k < m.size(); ++k)
            if (m[k] != '\n') m[k] = ' ';
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "//") == 0) {
            const std::size_t j = std::min(s.find('\n', i), s.size());
            blanchit(i, j);
            i = j;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t f = s.find("*/", i + 2);
            // A block comment that is not closed blanks the rest of the text.
            const std::size_t j = f == std::string::npos ? s.size() : f + 2;
            blanchit(i, j);
            i = j;
        } else if (s.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || (std::isalnum(static_cast<unsigned char>(s[i - 1])) == 0 && s[i - 1] != '_'))) {
            // A raw string has no escapes and closes only on its own delimiter: R"x(a)x" ends at
            // )x". Searching for the next quote could stop inside it.
            const std::size_t ouvre = s.find('(', i + 2);
            const std::string fin = ")" + s.substr(i + 2, ouvre - i - 2) + "\"";
            const std::size_t f = ouvre == std::string::npos ? std::string::npos : s.find(fin, ouvre);
            const std::size_t j = f == std::string::npos ? s.size() : f + fin.size();
            blanchit(i, j);
            i = j;
        } else if (s[i] == '"' || s[i] == '\'') {
            // In 1'000 the quote stands between two alphanumeric characters. Taken as an opening
            // quote, it would blank the code up to the next one.
            if (s[i] == '\'' && i > 0 && i + 1 < s.size() && std::isalnum(static_cast<unsigned char>(s[i - 1])) != 0 &&
                std::isalnum(static_cast<unsigned char>(s[i + 1])) != 0) {
                ++i;  // a digit separator
                continue;
            }
            // A backslash skips the character after it, so an escaped quote does not close the
            // literal; a line end does, if nothing else has.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != s[i] && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            // The quotes themselves stay, so a call such as f("") still counts one argument.
            blanchit(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return m;
}

struct CodeNu {
    int ligne;
    std::string famille, appel;
    int code;
};

// The cast matters: isalnum is undefined for negative values, which bytes of accented text give
// where char is signed.
bool EstLettre(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The arguments of the table's positions written as a bare number, in every
// call of a function of the table.
std::vector<CodeNu> CodesNus(const std::string& source, const Arguments& table)
{
    const std::string s = Masque(source);
    std::vector<CodeNu> trouves;
    for (std::size_t i = 0; i < s.size();) {
        // Names are read from their first character only; starting in the middle would find Fils
        // inside a longer name.
        if (!EstLettre(s[i]) || (i > 0 && EstLettre(s[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && EstLettre(s[j])) ++j;
        const std::string nom = s.substr(i, j - i);
        std::size_t k = j;
        while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k])) != 0) ++k;
        // The scan resumes after the name, not after the call, so calls inside arguments are found
        // too: FilsGauche(Fils(n, 270), 74) gives 74, then 270.
        i = j;
        if (k >= s.size() || s[k] != '(') continue;
        // The top-level arguments, as [start, end) ranges.
        std::vector<std::pair<std::size_t, std::size_t>> args;
        // Depth 1 is inside the call's own parentheses. Only a comma there separates arguments, so
        // Noyau(x, 3) stays one; the parenthesis that brings the depth to 0 ends the last range.
        int profondeur = 1;
        std::size_t debut = k + 1;
        for (std::size_t p = k + 1; p < s.size() && profondeur > 0; ++p) {
            const char c = s[p];
            if (c == '(' || c == '[' || c == '{') ++profondeur;
            if (c == ')' || c == ']' || c == '}') --profondeur;
            if ((c == ',' && profondeur == 1) || profondeur == 0) {
                args.emplace_back(debut, p);
                debut = p + 1;
            }
        }
        // f() leaves a single range with nothing but blanks. It has no arguments and must not pass
        // for a call with one.
        if (args.size() == 1 && s.find_first_not_of(" \t\n", args[0].first) >= args[0].second) continue;
        for (const auto& [famille, fonctions] : table.familles) {
            const auto f = fonctions.find(nom);
            if (f == fonctions.end()) continue;
            std::vector<int> positions;
            // Entries for this exact count and entries for any count both apply.
            for (const int compte : {static_cast<int>(args.size()), -1}) {
                const auto p = f->second.find(compte);
                if (p == f->second.end()) continue;
                positions.insert(positions.end(), p->second.une.begin(), p->second.une.end());
                for (int q = p->second.depuis; q >= 0 && q < static_cast<int>(args.size()); ++q) positions.push_back(q);
            }
            for (const int q : positions) {
                // An entry for any count may name a position that this call does not have.
                if (q >= static_cast<int>(args.size())) continue;
                const std::size_t a = s.find_first_not_of(" \t\n", args[q].first);
                std::size_t b = a;
                while (b < args[q].second && std::isdigit(static_cast<unsigned char>(s[b])) != 0) ++b;
                // Refused when no digit comes first, as in lexie::etre, or when more follows the
                // digits, as in 185 + 1. An npos from the search exceeds the range's end and so
                // lets the number through.
                if (a == b || s.find_first_not_of(" \t\n", b) < args[q].second) continue;
                // Counts up to the number itself, so a code on a continuation line is reported on
                // its own line.
                const int ligne = 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<long>(a), '\n'));
                trouves.push_back({ligne, famille, nom, std::stoi(s.substr(a, b - a))});
            }
        }
    }
    return trouves;
}

Arguments ArgumentsDuDepot()
{
    std::ifstream f(Racine() + "/tests/data/noms-codes/arguments.txt");
    EXPECT_TRUE(f) << "tests/data/noms-codes/arguments.txt is not found from ELVORIN_TEST_DATA";
    return LisArguments(f);
}

// Binary mode leaves the line ends as they are. A file that cannot be opened gives an empty text.
std::string Lis(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(NomsAuxAppels, TheCodeArgumentsAreFoundAndNothingElse)
{
    struct Cas {
        const char* source;
        std::vector<std::pair<std::string, int>> attendus;  // family, code
    };
    const Cas cas[] = {
        {"EstLexie(x, 185)", {{"lexie", 185}}},
        {"m->EstLexie( 185 )", {{"lexie", 185}}},
        {"outils_noeud::EstLexie(Noyau(x, 3), 110)", {{"lexie", 110}}},
        // The category of RemplaceNoyauParLexie(noeud, lexie, categorie) is no lexeme.
        {"RemplaceNoyauParLexie(n, 185, 151)", {{"lexie", 185}}},
        {"FilsGauche(Fils(n, 270), 74)", {{"fonction", 74}, {"fonction", 270}}},
        {"n->DonneFilsDeFonction(270)", {{"fonction", 270}}},
        {"a.DonneFilsDeFonction(n, 270)", {{"fonction", 270}}},
        {"n->FonctionsFilsParmi(nullptr, nullptr, false, 270, fonction::objetDirect, 110)",
         {{"fonction", 270}, {"fonction", 110}}},
        // The services' form passes a count and an array: no code.
        {"s.FonctionsFilsParmi(n, &t, 2, kListe)", {}},
        // Not bare numbers, or not the code's argument.
        {"EstLexie(x, 185 + 1)", {}},
        {"EstLexie(x, lexie::etre)", {}},
        {"EstLexie(185, x, 2)", {}},
        {"DonneFilsGaucheDeFonction()", {}},
        {"Autre(x, 185)", {}},
        // Comments and texts are no calls.
        {"// EstLexie(x, 185)\n/* Fils(n, 270) */ f(\"EstLexie(x, 185)\", 'a')", {}},
        {"f(R\"(Fils(n, 270))\")", {}},
    };
    // The short sources run against the repository's own table, so a wrong entry there for one of
    // these functions shows up here.
    const Arguments table = ArgumentsDuDepot();
    for (const Cas& c : cas) {
        std::vector<std::pair<std::string, int>> trouves;
        for (const CodeNu& n : CodesNus(c.source, table)) trouves.emplace_back(n.famille, n.code);
        EXPECT_EQ(trouves, c.attendus) << c.source;
    }
    const std::vector<CodeNu> lignes = CodesNus("f();\n\nif (EstLexie(x,\n   185)) g();", table);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].ligne, 4);
    EXPECT_EQ(lignes[0].appel, "EstLexie");
}

TEST(NomsAuxAppels, NoCallWritesANamedCodeAsANumber)
{
    const Arguments table = ArgumentsDuDepot();
    ASSERT_FALSE(table.familles.empty());
    // code -> name, per family
    std::map<std::string, std::map<int, std::string>> noms;
    for (const auto& [nom, code] : noms_codes::LexiesNommees()) noms["lexie"][code] = "lexie::" + nom;
    for (const auto& [nom, code] : noms_codes::FonctionsNommees()) noms["fonction"][code] = "fonction::" + nom;
    // These floors, like the one on files read below, keep the test from passing because a list
    // came back empty or cut short.
    ASSERT_GT(noms["lexie"].size(), 250u);
    ASSERT_GT(noms["fonction"].size(), 50u);
    const fs::path racine = fs::weakly_canonical(fs::path(Racine()));
    int fichiers = 0;
    std::ostringstream fautes;
    for (const char* dossier : {"engine", "app"}) {
        std::vector<fs::path> chemins;
        for (const auto& e : fs::recursive_directory_iterator(racine / dossier)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc"))
                chemins.push_back(e.path());
        }
        // Directory iteration has no set order; sorting keeps the report the same from run to run.
        std::sort(chemins.begin(), chemins.end());
        for (const fs::path& chemin : chemins) {
            const std::string relatif = fs::relative(chemin, racine).generic_string();
            // rfind at position 0 is a prefix test, made on the generic form with forward slashes
            // to match the table's folders on any platform.
            if (std::any_of(table.hors.begin(), table.hors.end(),
                            [&](const std::string& h) { return relatif.rfind(h, 0) == 0; }))
                continue;
            ++fichiers;
            for (const CodeNu& n : CodesNus(Lis(chemin), table)) {
                // A number without a name is left alone. Matches are gathered across both folders,
                // so one run lists them together.
                const auto it = noms[n.famille].find(n.code);
                if (it != noms[n.famille].end())
                    fautes << relatif << ":" << n.ligne << ": " << n.appel << " passes " << n.code << ", write "
                           << it->second << "\n";
            }
        }
    }
    EXPECT_GT(fichiers, 500);
    EXPECT_TRUE(fautes.str().empty()) << "codes that have a name, written as numbers:\n" << fautes.str();
}
