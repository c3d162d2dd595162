// The seam lists read as data: each row well formed and true of the sources
// (its file names it, its list is its file's layer), no TestArbre entry and
// no constant accessor of a reading left out of them, and the documents
// checked against them: the layers and the Layout of docs/architecture.md,
// the seam block of docs/seams.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/ServicesArbre.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "tests/app/shell/baseregles/ListesCoutures.h"

namespace {

const std::set<std::string> kSortes{"installable", "entree", "constante"};

bool CauseValide(const std::string& cause)
{
    static const std::regex forme(R"(ferme|suite( #[0-9]+)?|lexique:[a-z0-9-]+|sans-definition|hors-demarrage|voulu)");
    return std::regex_match(cause, forme);
}

// The layers of the couches block of docs/architecture.md, one line one
// layer.
std::vector<std::vector<std::string>> Couches()
{
    std::istringstream architecture(LisFichierSources("docs/architecture.md"));
    std::vector<std::vector<std::string>> couches;
    std::string ligne;
    bool dedans = false;
    while (std::getline(architecture, ligne)) {
        if (ligne == "```couches") {
            dedans = true;
        } else if (dedans && ligne == "```") {
            break;
        } else if (dedans) {
            std::istringstream mots(ligne);
            std::vector<std::string> couche;
            for (std::string m; mots >> m;) couche.push_back(m);
            couches.push_back(couche);
        }
    }
    return couches;
}

// The folder of the layer a file belongs to: the longest folder of the
// couches block that holds it.
std::string CoucheDe(const std::string& fichier)
{
    std::string meilleure;
    for (const auto& couche : Couches())
        for (const std::string& dossier : couche)
            if (fichier.rfind(dossier + "/", 0) == 0 && dossier.size() > meilleure.size()) meilleure = dossier;
    return meilleure;
}

// The last part of a row's name ("Mot::EstMarque315" → "EstMarque315").
std::string DernierNom(const std::string& nom)
{
    const std::size_t p = nom.rfind("::");
    return p == std::string::npos ? nom : nom.substr(p + 2);
}

// The enumerators of TestArbre, and those that the predicate library answers.
std::vector<std::string> EntreesTestArbre()
{
    const std::string texte = LisFichierSources("engine/lexicon/ServicesArbre.h");
    const std::size_t debut = texte.find("enum class TestArbre");
    const std::string corps = texte.substr(debut, texte.find("};", debut) - debut);
    std::vector<std::string> entrees;
    const std::regex entree(R"(\n\s+([A-Za-z0-9_]+),)");
    for (auto it = std::sregex_iterator(corps.begin(), corps.end(), entree); it != std::sregex_iterator(); ++it)
        entrees.push_back((*it)[1].str());
    return entrees;
}

std::set<std::string> EntreesTestArbreServies()
{
    const std::string texte = LisFichierSources("engine/predicates/ReglesArbrePredicats.cpp");
    std::set<std::string> servies;
    const std::regex cas(R"(case TestArbre::([A-Za-z0-9_]+):)");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), cas); it != std::sregex_iterator(); ++it)
        servies.insert((*it)[1].str());
    return servies;
}

// The inline members of a reading that answer a constant.
std::set<std::string> AccesseursConstantsDeMot()
{
    std::set<std::string> noms;
    const std::regex constante(
        R"(^\s+(?:virtual )?[A-Za-z0-9_:<>\* ]+ \**([A-Za-z0-9_]+)\([^)]*\)(?: const)?(?: override)? \{ return (?:false|0|nullptr); \})");
    std::istringstream texte(LisFichierSources("engine/words/Mot.h"));
    std::smatch m;
    for (std::string ligne; std::getline(texte, ligne);)
        if (std::regex_search(ligne, m, constante)) noms.insert(m[1].str());
    return noms;
}

// A function of engine/rules or engine/predicates that answers a constant,
// whatever its arguments: defined from the start of a line, its body (read
// to its matching brace), once its comments and the statements that only
// discard a parameter ("(void)x;") are taken out, is empty or only
// "return LITERAL;" (false, true, a number, nullptr, {}, std::nullopt, "");
// or, a function outside a class with parameters, its body names none of
// them (unnamed parameters count as unused). A member's object is one of
// its arguments too: a member is a constant by its literal body only. Its
// last name, its file and its line, for each.
struct FonctionConstante {
    std::string nom;
    std::string fichier;
    int ligne = 0;
};

std::string SansBlancs(const std::string& s)
{
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') r += c;
    return r;
}

// A body's text without its comments ("//" to the end of its line, and
// "/* … */").
std::string SansCommentaires(const std::string& corps)
{
    std::string r;
    for (std::size_t i = 0; i < corps.size(); ++i) {
        if (corps.compare(i, 2, "//") == 0) {
            i = corps.find('\n', i);
            if (i == std::string::npos) break;
            r += '\n';
        } else if (corps.compare(i, 2, "/*") == 0) {
            i = corps.find("*/", i);
            if (i == std::string::npos) break;
            ++i;
        } else {
            r += corps[i];
        }
    }
    return r;
}

// A source with its comments and the insides of its string and character
// literals blanked (raw strings included), its newlines kept: its lines
// keep their numbers, and a brace or a parenthesis inside a comment or a
// literal no longer counts. A string keeps its quotes ("" stays a literal).
std::string TexteNeutre(const std::string& s)
{
    std::string r = s;
    const auto blanchit = [&r](std::size_t de, std::size_t a) {
        for (std::size_t k = de; k < a && k < r.size(); ++k)
            if (r[k] != '\n') r[k] = ' ';
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 2, "//") == 0) {
            const std::size_t fin = std::min(s.find('\n', i), s.size());
            blanchit(i, fin);
            i = fin;
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t fin = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            blanchit(i, fin);
            i = fin;
        } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
            const std::size_t ouvre = s.find('(', i + 2);
            if (ouvre == std::string::npos) break;
            const std::string fermeture = ")" + s.substr(i + 2, ouvre - i - 2) + "\"";
            const std::size_t fin = std::min(s.find(fermeture, ouvre), s.size());
            blanchit(i + 2, fin + fermeture.size() - 1);
            i = fin + fermeture.size();
        } else if (s[i] == '"' || s[i] == '\'') {
            const char guillemet = s[i];
            std::size_t k = i + 1;
            while (k < s.size() && s[k] != guillemet && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
            blanchit(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return r;
}

// The position of the bracket that closes the one at `ouvre` ("(" or "{"),
// or npos.
std::size_t Fermante(const std::string& texte, std::size_t ouvre)
{
    const char o = texte[ouvre];
    const char f = o == '(' ? ')' : '}';
    int profondeur = 0;
    for (std::size_t k = ouvre; k < texte.size(); ++k) {
        if (texte[k] == o) ++profondeur;
        if (texte[k] == f && --profondeur == 0) return k;
    }
    return std::string::npos;
}

bool EstLettreDeNom(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The names of a parameter list, "" for an unnamed parameter ("SArbre*",
// "const Mot* /*mot*/", "unsigned"); none for "()" or "(void)".
std::vector<std::string> NomsDesParametres(const std::string& liste)
{
    std::vector<std::string> morceaux;
    std::string courant;
    int profondeur = 0;
    for (char c : liste) {
        if (c == '<' || c == '(' || c == '[' || c == '{') ++profondeur;
        if (c == '>' || c == ')' || c == ']' || c == '}') --profondeur;
        if (c == ',' && profondeur == 0) {
            morceaux.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    morceaux.push_back(courant);
    if (morceaux.size() == 1 && (SansBlancs(morceaux[0]).empty() || SansBlancs(morceaux[0]) == "void")) return {};
    static const std::regex defaut(R"(=[\s\S]*$)");
    static const std::regex tableau(R"(\[[^\]]*\])");
    static const std::regex gabarit(R"(<[^<>]*>)");
    static const std::regex parentheses(R"(\(\s*[&\*]+\s*([A-Za-z_][A-Za-z0-9_]*)\s*\))");
    static const std::regex mot(R"([A-Za-z_][A-Za-z0-9_]*)");
    static const std::set<std::string> qualificatifs{"const", "volatile", "struct", "class", "std"};
    std::vector<std::string> noms;
    for (std::string p : morceaux) {
        p = std::regex_replace(std::regex_replace(p, defaut, ""), tableau, " ");
        for (std::string avant; avant != p;) avant = p, p = std::regex_replace(p, gabarit, " ");
        p = std::regex_replace(p, parentheses, " $1");
        std::vector<std::string> mots;
        for (auto it = std::sregex_iterator(p.begin(), p.end(), mot); it != std::sregex_iterator(); ++it)
            if (qualificatifs.count(it->str()) == 0) mots.push_back(it->str());
        // A type alone ("SArbre", "unsigned") names nothing; the last word
        // of a type and a name is the name, when it ends the parameter.
        const std::string fin = SansBlancs(p);
        const bool nomEnFin = !mots.empty() && fin.size() >= mots.back().size() &&
                              fin.compare(fin.size() - mots.back().size(), std::string::npos, mots.back()) == 0;
        noms.push_back(mots.size() >= 2 && nomEnFin ? mots.back() : "");
    }
    return noms;
}

// Whether a word occurs in a text as a whole name.
bool NommeDans(const std::string& texte, const std::string& nom)
{
    for (std::size_t p = texte.find(nom); p != std::string::npos; p = texte.find(nom, p + 1)) {
        const bool debut = p == 0 || !EstLettreDeNom(texte[p - 1]);
        const bool fin = p + nom.size() >= texte.size() || !EstLettreDeNom(texte[p + nom.size()]);
        if (debut && fin) return true;
    }
    return false;
}

// Whether a body, its blanks and comments taken out, answers a constant.
// `presence`: a body that only tests whether a parameter is given
// ("return p != nullptr;") or returns a static of its own set once to a
// literal counts too (the scan of the listed rows: a constant that checks
// its argument is there still answers the same for every argument).
bool CorpsConstant(const std::string& corps, bool presence = false)
{
    static const std::regex neutralise(R"(\(void\)[A-Za-z_][A-Za-z0-9_]*;)");
    static const std::regex constant(
        R"((return(-?[0-9]+[uUlL]*|false|true|nullptr|\{\}|std::nullopt|""|0x[0-9A-Fa-f]+);)?)");
    static const std::regex present(R"(return[A-Za-z_][A-Za-z0-9_]*[!=]=nullptr;)");
    static const std::regex statique(
        R"(static[A-Za-z0-9_:<>]+([A-Za-z_][A-Za-z0-9_]*)\{(-?[0-9]+|false|true|nullptr)\};return\1;)");
    const std::string net = std::regex_replace(SansBlancs(SansCommentaires(corps)), neutralise, "");
    if (std::regex_match(net, constant)) return true;
    return presence && (std::regex_match(net, present) || std::regex_match(net, statique));
}

// Whether a body names none of its parameters (some at least), once the
// statements that discard one are taken out.
bool IgnoreSesParametres(const std::string& corps, const std::vector<std::string>& parametres)
{
    if (parametres.empty()) return false;
    static const std::regex neutralise(R"(\(\s*void\s*\)\s*[A-Za-z_][A-Za-z0-9_]*\s*;)");
    const std::string net = std::regex_replace(corps, neutralise, " ");
    for (const std::string& p : parametres)
        if (!p.empty() && NommeDans(net, p)) return false;
    return true;
}

// The constant functions of one source's text (`fichier` names it in the
// answer).
std::vector<FonctionConstante> FonctionsConstantesDuTexte(const std::string& fichier, const std::string& source,
                                                          bool presence = false)
{
    static const std::regex tete(
        R"(^(?:static |inline |constexpr )*[A-Za-z_][A-Za-z0-9_:<>,\*& ]*[ \*&]\**([A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_][A-Za-z0-9_]*)*)\()");
    static const std::regex qualificatifs(R"(^\s*(?:(?:const|noexcept|override|final)\s*)*(?:->[^{;]*)?\{)");
    const std::string texte = TexteNeutre(source);
    std::vector<FonctionConstante> trouvees;
    std::size_t debutLigne = 0;
    for (int numero = 1; debutLigne < texte.size(); ++numero) {
        const std::size_t finLigne = std::min(texte.find('\n', debutLigne), texte.size());
        const std::string l = texte.substr(debutLigne, finLigne - debutLigne);
        const std::size_t ici = debutLigne;
        debutLigne = finLigne + 1;
        std::smatch m;
        if (l.rfind("return", 0) == 0 || l.rfind("using", 0) == 0 || l.rfind("typedef", 0) == 0) continue;
        if (!std::regex_search(l, m, tete)) continue;
        static const std::set<std::string> motsCles{"if", "for", "while", "switch", "catch", "sizeof", "return"};
        if (motsCles.count(m[1].str()) != 0) continue;
        // The parameters to their closing parenthesis, then the body's
        // opening brace after the qualifiers; a declaration (";" first), a
        // constructor's initialisers (":") have none here.
        const std::size_t ouvre = ici + static_cast<std::size_t>(m.length(0)) - 1;
        const std::size_t ferme = Fermante(texte, ouvre);
        if (ferme == std::string::npos) continue;
        std::smatch q;
        const std::string apres = texte.substr(ferme + 1, 200);
        if (!std::regex_search(apres, q, qualificatifs)) continue;
        const std::size_t accolade = ferme + 1 + static_cast<std::size_t>(q.length(0)) - 1;
        const std::size_t fin = Fermante(texte, accolade);
        if (fin == std::string::npos) continue;
        const std::string corps = texte.substr(accolade + 1, fin - accolade - 1);
        const std::string nom = m[1].str();
        const bool membre = nom.find("::") != std::string::npos;
        const bool constant =
            CorpsConstant(corps, presence) ||
            (!membre && IgnoreSesParametres(corps, NomsDesParametres(texte.substr(ouvre + 1, ferme - ouvre - 1))));
        if (constant) trouvees.push_back({DernierNom(nom), fichier, numero});
    }
    return trouvees;
}

std::vector<FonctionConstante> FonctionsConstantes(const std::string& couche, bool presence = false)
{
    std::vector<std::filesystem::path> fichiers;
    for (const auto& e : std::filesystem::recursive_directory_iterator(RacineSources() + "/" + couche))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
            fichiers.push_back(e.path());
    std::sort(fichiers.begin(), fichiers.end());
    std::vector<FonctionConstante> trouvees;
    for (const auto& chemin : fichiers) {
        const std::string fichier = std::filesystem::relative(chemin, RacineSources()).generic_string();
        for (FonctionConstante& f : FonctionsConstantesDuTexte(fichier, LisFichierSources(fichier), presence))
            trouvees.push_back(std::move(f));
    }
    return trouvees;
}

// The rules of the rule list written with "?" for their head and dependant
// categories: number → condition.
std::map<int, std::string> ReglesSansCategories()
{
    std::map<int, std::string> regles;
    std::istringstream table(LisFichierSources("engine/rules/regles/ReglesBinaires.regles"));
    for (std::string ligne; std::getline(table, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream champs(ligne);
        std::vector<std::string> c;
        for (std::string m; champs >> m;) c.push_back(m);
        if (c.size() == 11 && (c[1] == "?" || c[2] == "?")) regles[std::stoi(c[0])] = c[10];
    }
    return regles;
}

// The block of docs/seams.md that the lists give: per family, the
// seams closed and those waiting by cause; then the conditions of the
// binary rules not written yet and the rules they refuse; the count of the
// rules whose categories are not known yet.
std::string BlocAttendu()
{
    struct Compte {
        int fermees = 0, suite = 0, lexique = 0, sansDefinition = 0;
    };
    std::map<std::string, Compte> familles;
    for (const LigneCouture& l : LisListesCoutures()) {
        if (l.famille == "-") continue;
        Compte& c = familles[l.famille];
        const std::string g = l.Genre();
        if (g == "ferme") ++c.fermees;
        if (g == "suite") ++c.suite;
        if (g == "lexique") ++c.lexique;
        if (g == "sans-definition") ++c.sansDefinition;
    }
    std::ostringstream bloc;
    for (const auto& [famille, c] : familles)
        bloc << famille << ": " << c.suite + c.lexique + c.sansDefinition << " waiting (later " << c.suite
             << ", lexicon data " << c.lexique << ", no definition " << c.sansDefinition << "), " << c.fermees
             << " closed\n";
    std::set<std::string> enAttente;
    std::istringstream liste(LisFichierSources("engine/rules/regles/ConditionsEnAttente.liste"));
    for (std::string ligne; std::getline(liste, ligne);)
        if (!ligne.empty() && ligne[0] != '#') enAttente.insert(ligne);
    int regles = 0;
    std::istringstream table(LisFichierSources("engine/rules/regles/ReglesBinaires.regles"));
    for (std::string ligne; std::getline(table, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::size_t p = ligne.find_last_of(' ');
        if (enAttente.count(ligne.substr(p + 1)) != 0) ++regles;
    }
    bloc << "conditions not written: " << enAttente.size() << " conditions, " << regles << " rules refused\n";
    bloc << "rules without categories: " << ReglesSansCategories().size() << " rules\n";
    return bloc.str();
}

// The block opened by "```nom" in a document.
std::string BlocDuDocument(const std::string& document, const std::string& nom)
{
    const std::string texte = LisFichierSources(document);
    const std::string ouverture = "```" + nom + "\n";
    const std::size_t debut = texte.find(ouverture);
    if (debut == std::string::npos) return "";
    const std::size_t corps = debut + ouverture.size();
    return texte.substr(corps, texte.find("```", corps) - corps);
}

}  // namespace

TEST(CouturesListes, EveryRowIsWellFormedAndTrueOfTheSources)
{
    std::vector<std::string> erreurs;
    const std::vector<LigneCouture> lignes = LisListesCoutures(&erreurs);
    EXPECT_TRUE(erreurs.empty()) << erreurs.front();
    ASSERT_FALSE(lignes.empty());
    std::set<std::string> noms;
    for (const LigneCouture& l : lignes) {
        EXPECT_TRUE(noms.insert(l.nom).second) << l.Ou() << ": " << l.nom << " listé deux fois";
        EXPECT_TRUE(kSortes.count(l.sorte) != 0) << l.Ou() << ": sorte « " << l.sorte << " »";
        EXPECT_TRUE(CauseValide(l.cause)) << l.Ou() << ": cause « " << l.cause << " »";
        EXPECT_FALSE(l.enAttendant.empty()) << l.Ou();
        EXPECT_EQ(l.famille == "-", l.Genre() == "hors-demarrage" || l.Genre() == "voulu")
            << l.Ou() << ": famille « " << l.famille << " »";
        const std::string texte = LisFichierSources(l.fichier);
        EXPECT_FALSE(texte.empty()) << l.Ou() << ": " << l.fichier << " illisible";
        // "Type::member" is named by its member, or by its type where a
        // default answers for the members without a case.
        const std::string type = l.nom.substr(0, l.nom.find("::"));
        EXPECT_TRUE(texte.find(DernierNom(l.nom)) != std::string::npos || texte.find(type + "::") != std::string::npos)
            << l.Ou() << ": " << l.fichier << " ne nomme pas " << l.nom;
        const std::string dossier = std::filesystem::path(l.liste).parent_path().generic_string();
        EXPECT_EQ(CoucheDe(l.fichier), dossier) << l.Ou() << ": " << l.fichier << " n’est pas de la couche " << dossier;
    }
}

TEST(CouturesListes, EveryTestArbreEntryIsAnsweredOrListed)
{
    const std::map<std::string, LigneCouture> coutures = IndexeCoutures(LisListesCoutures());
    const std::set<std::string> servies = EntreesTestArbreServies();
    const std::vector<std::string> entrees = EntreesTestArbre();
    ASSERT_GT(entrees.size(), 20u);
    for (const auto& [nom, ligne] : coutures) {
        if (nom.rfind("TestArbre::", 0) != 0) continue;
        EXPECT_TRUE(std::find(entrees.begin(), entrees.end(), DernierNom(nom)) != entrees.end())
            << ligne.Ou() << ": " << nom << " n’est pas une entrée de TestArbre";
    }
    for (const std::string& e : entrees) {
        const auto ligne = coutures.find("TestArbre::" + e);
        if (servies.count(e) != 0) {
            EXPECT_TRUE(ligne == coutures.end() || ligne->second.EstFermee())
                << "TestArbre::" << e << " a sa réponse, mais " << ligne->second.Ou() << " la dit en attente";
        } else {
            EXPECT_TRUE(ligne != coutures.end() && ligne->second.EstEnAttente())
                << "TestArbre::" << e << " répond faux sans ligne en attente dans engine/predicates/coutures.table";
        }
    }
    // The tests the cooccurrence walks leave out without asking them are
    // those the table has waiting, in the order of the entries.
    ASSERT_EQ(entrees.size(), static_cast<std::size_t>(TestArbre::GroupeOuvertParArticleContracte) + 1);
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const auto ligne = coutures.find("TestArbre::" + entrees[i]);
        const bool enAttente = ligne != coutures.end() && ligne->second.EstEnAttente();
        EXPECT_EQ(DonneReglesArbrePredicats().RefuseToujours(static_cast<TestArbre>(i)), enAttente)
            << "TestArbre::" << entrees[i];
    }
}

TEST(CouturesListes, EveryConstantAccessorOfAReadingIsListed)
{
    const std::map<std::string, LigneCouture> coutures = IndexeCoutures(LisListesCoutures());
    const std::set<std::string> constants = AccesseursConstantsDeMot();
    ASSERT_FALSE(constants.empty());
    for (const std::string& n : constants) {
        const auto ligne = coutures.find("Mot::" + n);
        EXPECT_TRUE(ligne != coutures.end() && !ligne->second.EstFermee())
            << "Mot::" << n << " répond une constante sans ligne ouverte dans engine/words/coutures.table";
    }
    for (const auto& [nom, ligne] : coutures) {
        if (nom.rfind("Mot::", 0) != 0 || ligne.EstFermee()) continue;
        EXPECT_TRUE(constants.count(DernierNom(nom)) != 0)
            << ligne.Ou() << ": " << nom << " ne répond plus une constante : fermez la ligne";
    }
}

// Every function of engine/rules and engine/predicates that answers a
// constant has its row, open (waiting, or wanted so), in its layer's list,
// named by its last name and its file: a new one cannot hide.
TEST(CouturesListes, EveryConstantFunctionOfTheRulesAndPredicatesIsListed)
{
    std::set<std::pair<std::string, std::string>> ouvertes;
    for (const LigneCouture& l : LisListesCoutures())
        if (!l.EstFermee()) ouvertes.emplace(DernierNom(l.nom), l.fichier);
    for (const std::string couche : {"engine/rules", "engine/predicates"}) {
        const std::vector<FonctionConstante> constantes = FonctionsConstantes(couche);
        EXPECT_FALSE(constantes.empty()) << couche;
        for (const FonctionConstante& f : constantes) {
            // A member defined in a .cpp is listed with its header or its
            // source.
            const std::string entete = f.fichier.substr(0, f.fichier.rfind('.')) + ".h";
            EXPECT_TRUE(ouvertes.count({f.nom, f.fichier}) != 0 || ouvertes.count({f.nom, entete}) != 0)
                << f.fichier << ":" << f.ligne << ": " << f.nom << " répond une constante sans ligne ouverte dans "
                << couche << "/coutures.table";
        }
    }
}

// The other way: every open row of a constant of engine/rules or
// engine/predicates names a function the scan finds answering one, in its
// file (or the source beside its header); one that answers by its
// arguments now is designed, and its row is to be closed.
TEST(CouturesListes, EveryListedConstantOfTheRulesAndPredicatesStillAnswersOne)
{
    std::set<std::pair<std::string, std::string>> constantes;
    for (const std::string couche : {"engine/rules", "engine/predicates"})
        for (const FonctionConstante& f : FonctionsConstantes(couche, true)) {
            constantes.emplace(f.nom, f.fichier);
            constantes.emplace(f.nom, f.fichier.substr(0, f.fichier.rfind('.')) + ".h");
        }
    int vues = 0;
    for (const LigneCouture& l : LisListesCoutures()) {
        // A row whose answer is a bare constant ("false (…)", "0 (…)",
        // "nothing (…)"); one that says "true, but for …" describes a
        // partial test, not a constant.
        static const std::regex nue(R"((false|true|0|nothing|none|null)( \(.*)?)");
        if (l.sorte != "constante" || l.EstFermee() || l.nom.find("::") != std::string::npos ||
            !std::regex_match(l.enAttendant, nue))
            continue;
        if (l.fichier.rfind("engine/rules/", 0) != 0 && l.fichier.rfind("engine/predicates/", 0) != 0) continue;
        ++vues;
        EXPECT_TRUE(constantes.count({l.nom, l.fichier}) != 0)
            << l.Ou() << ": " << l.nom << " ne répond plus une constante dans " << l.fichier << " : fermez la ligne";
    }
    EXPECT_GT(vues, 0);
}

// The scan finds a constant on its own: a function of our sources known to
// answer one by design is among those it returns, with its file.
TEST(CouturesListes, TheConstantScanFindsAKnownConstant)
{
    bool trouvee = false;
    for (const FonctionConstante& f : FonctionsConstantes("engine/predicates"))
        trouvee = trouvee || (f.nom == "RappelTout" && f.fichier == "engine/predicates/mots/RecherchesMots.h");
    EXPECT_TRUE(trouvee);
}

// The scan on sources of its own: what it must find (a literal body of any
// length, unnamed or discarded parameters, a free function that names none
// of its parameters) and what it must leave (a body that reads a parameter,
// a member reading its object, a declaration, a brace inside a comment or a
// string, a parameter read only in an array).
TEST(CouturesListes, TheConstantScanReadsBodiesAndParameters)
{
    struct Cas {
        const char* source;
        std::vector<std::string> constantes;
    };
    const std::string longCommentaire = "bool Tenue(SArbre*, SArbre*)\n{\n" + std::string(20, ' ') +
                                        std::string("// why it is held,\n") +
                                        [] {
                                            std::string s;
                                            for (int i = 0; i < 15; ++i) s += "    // over many lines\n";
                                            return s;
                                        }() +
                                        "    return false;\n}\n";
    const std::vector<Cas> cas{
        {"bool Seul(SArbre* /*tete*/, SArbre* /*dependant*/)\n{\n    return false;\n}\n", {"Seul"}},
        {"bool Jete(SArbre* a)\n{\n    (void)a;\n    return true;\n}\n", {"Jete"}},
        {longCommentaire.c_str(), {"Tenue"}},
        {"bool Ignore(SArbre* tete, int n)\n{\n    if (EtatGlobal()) return Autre();\n    return false;\n}\n",
         {"Ignore"}},
        {"void Vide(SArbre* noeud) {}\n", {"Vide"}},
        {"bool Lit(SArbre* tete)\n{\n    return tete->EstVerbe();\n}\n", {}},
        {"bool Partiel(SArbre* a, SArbre* b)\n{\n    // a brace { in a comment\n    return b != nullptr;\n}\n", {}},
        {"bool Type::Membre(int n)\n{\n    return etat_ > 0;\n}\n", {}},
        {"bool Type::MembreConstant(int n) const\n{\n    return 0;\n}\n", {"MembreConstant"}},
        {"bool Declaree(SArbre* a);\nbool Chaine(const char* t)\n{\n    return Compare(t, \"}\");\n}\n", {}},
        {"constexpr unsigned Masque(const Entree (&entrees)[M])\n{\n    return entrees[0].bit;\n}\n", {}},
        {"bool Chiffre(unsigned c)\n{\n    return c == 584;\n}\n", {}},
        {"bool Defaut(SArbre* a, bool b = false)\n{\n    return a->EstNom() && b;\n}\n", {}},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> trouvees;
        for (const FonctionConstante& f : FonctionsConstantesDuTexte("essai.cpp", c.source)) trouvees.push_back(f.nom);
        EXPECT_EQ(trouvees, c.constantes) << c.source;
    }
}

// Each rule left without categories is listed in docs/seams.md, in the
// block sans-categories: "NUMBER CONDITION: why; N refused pairs", N the
// boundaries of the first source's first-break report left without a rule
// on the pairs its condition would read.
TEST(CouturesListes, EveryRuleWithoutCategoriesIsListedWithItsReason)
{
    const std::map<int, std::string> regles = ReglesSansCategories();
    std::map<int, std::string> listees;
    std::istringstream bloc(BlocDuDocument("docs/seams.md", "sans-categories"));
    const std::regex forme(R"(([0-9]+) ([A-Za-z0-9_]+): (.+); ([0-9]+) refused pairs?)");
    for (std::string ligne; std::getline(bloc, ligne);) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(ligne, m, forme)) << "docs/seams.md : « " << ligne << " »";
        EXPECT_TRUE(listees.emplace(std::stoi(m[1].str()), m[2].str()).second) << ligne;
    }
    EXPECT_EQ(listees, regles) << "the block sans-categories of docs/seams.md and the rules written with «?» in "
                                  "engine/rules/regles/ReglesBinaires.regles";
}

TEST(CouturesListes, TheDocumentsFollowTheLists)
{
    const std::string attendu = BlocAttendu();
    EXPECT_EQ(BlocDuDocument("docs/seams.md", "coutures"), attendu)
        << "le bloc ```coutures de docs/seams.md, à remplacer par :\n"
        << attendu;
    // The Layout says what each folder of engine/rules and engine/predicates
    // holds: a bullet of its own, or its name in its parent's bullet.
    const std::string architecture = LisFichierSources("docs/architecture.md");
    const std::size_t debut = architecture.find("## Layout");
    ASSERT_NE(debut, std::string::npos) << "docs/architecture.md n’a pas de section Layout";
    const std::string plan = architecture.substr(debut, architecture.find("\n## ", debut) - debut);
    for (const std::string parent : {"engine/rules", "engine/predicates"}) {
        const std::size_t puce = plan.find("- `" + parent + "/`:");
        ASSERT_NE(puce, std::string::npos) << parent;
        const std::string texte = plan.substr(puce, plan.find("\n- ", puce + 1) - puce);
        for (const auto& e : std::filesystem::directory_iterator(RacineSources() + "/" + parent)) {
            if (!e.is_directory()) continue;
            const std::string nom = e.path().filename().string();
            EXPECT_TRUE(texte.find("`" + nom + "/`") != std::string::npos ||
                        plan.find("- `" + parent + "/" + nom + "/`") != std::string::npos)
                << "le plan de docs/architecture.md ne dit pas ce que tient " << parent << "/" << nom << "/";
        }
    }
}
