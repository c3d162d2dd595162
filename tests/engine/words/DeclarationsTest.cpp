// A source check over the whole tree: every flag that several subsystems
// share is declared once (one extern declaration, one definition), and the
// names a service had before it got its owner's name appear in no code (only
// in comments). Two declarations of a flag make two objects: a stop set on
// one is never seen by the readers of the other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Fichiers = std::vector<std::pair<std::string, std::string>>;

// The flags several subsystems share, each declared in one header.
const std::vector<std::string> kDrapeauxPartages = {"gArretAnalyse", "gTempsMaxParPhrase",
                                                    "gTempsMaxParPhraseParDefaut"};

// Names that other subsystems gave to a service before it took its owner's
// name: allowed in comments only.
const std::vector<std::string> kAnciensNoms = {
    "gArretTravailleurs",
    "AnalyseInterrompue",
    "MetsAnalyseInterrompue",
    "EstAnalyseInterrompue",
    "BudgetTempsPhrase",
    "DonneBudgetAnalyse",
    "MetsBudgetAnalyse",
    "CalibreBudgetAnalyse",
    "NoteArbre",
    "DonneMarquesCellule",
    "ExtraisPhrase",
    "AnalysePhraseSuivante",
    "AnalyseUnePhrase",
    "VideListePhrases",
    "VideListeSegments",
    "MarqueSegments",
    "ApparieDelimiteurs",
    "ConfieControleur",
    "AttendsTravailleursLibres",
    "CreeTravailleursAnalyse",
    "LanceTravailAnalyse",
    "AttendsFinTravailAnalyse",
    "DetruitTravailleursAnalyse",
    "DonneFormeMemorisee",
    "monMasqueDetections",
    "MarqueMasquesDetections",
    "EstTypeDetectionMasque",
};

// Old names that are an owner's name elsewhere: refused only qualified by
// the controller.
const std::vector<std::string> kAnciensNomsQualifies = {
    "CtrlCorr::EnregistreAnalyse",
    "CtrlCorr::DonnePhraseSuivante",
    "CtrlCorr::RepositionneAuDebut",
    "CtrlCorr::TerminePhrase",
};

// Services that the builders' other subsystems name differently: the built
// name, declared in its header, and the other name, which appears only in
// comments. `ailleurs`: the other name is also the name of another class's
// service, so it is refused only as a declaration in the built name's header.
struct ServiceNomme {
    // Path from the repository's root with forward slashes. It is looked up as a key among the
    // paths SourcesDuDepot gives, so it has to match one of them exactly.
    const char* entete;
    const char* nom;
    const char* autre;
    bool ailleurs;
};
const std::vector<ServiceNomme> kServicesNommes = {
    {"engine/words/Mot.h", "DonneFormeConjuguee", "ConjugueForme", false},
    {"engine/words/Mot.h", "DonneFormeVariante4096", "DonneFormeTraditionnelle", false},
    {"engine/words/Mot.h", "DonneFormeVariante64", "DonneFormeRectifiee", false},
    {"engine/words/Mot.h", "DonneFormeFigee", "DonneFormeMemorisee", false},
    {"engine/words/Mot.h", "DonneFormeCanonique", "DonneFormeEntree", true},
    {"engine/words/Mot.h", "DonneEtiquetteEtGenre", "DonneNomCategorie", true},
    {"engine/words/Mot.h", "FormeCouranteContientSeparateur", "EstFormeEcriteComposee", false},
    {"engine/words/Mot.h", "FormeContientSeparateur", "EstFormeMemoriseeComposee", false},
    {"engine/words/Mot.h", "AEtatBit1", "EstASauter", false},
    {"engine/words/Mot.h", "DonneCodeFormeB", "EstSuiviDUnEspace", false},
    {"engine/words/Mot.h", "AEtatBit0", "EstPrecedeDeTiret", false},
    {"engine/words/Mot.h", "AEtatInitialBit0", "EstPrecedeDeTiretMemorise", false},
    {"engine/words/Mot.h", "ATrait337A339Ou345", "ATrait337A345", false},
    {"engine/words/Mot.h", "AIndicateurs33A36", "AIndicateursLangue", false},
    {"engine/words/Mot.h", "MotAssocieATrait105A112Ou58", "AutreFormeARemarqueDUsage", false},
    {"engine/words/Mot.h", "EstNombreDeLongueur", "EstNombreEcritSurLongueur", false},
    {"engine/words/Mot.h", "FormeLexieContientTrait", "FormeLexieContientTraitDUnion", false},
    {"engine/words/Mot.h", "DonneMotLie", "DonneLectureLiee", false},
    {"engine/words/Mot.h", "Duplique", "DupliqueDansTas", false},
    {"engine/words/Mot.h", "MetsIndicateurs", "EffaceIndicateurs", false},
    {"engine/words/Mot.h", "MetsMorphoVerbe", "MetsMorphologie", false},
    {"engine/words/Mot.h", "ATraitSemantiqueQualifie", "ATraitSemantiqueDUnSens", false},
    {"engine/words/Mot.h", "CopieTexteTrait", "DonneSensTrait", false},
    {"engine/words/Analex.h", "AjouteHomophones", "AppliqueConfusions", false},
    {"engine/words/Analex.h", "LectureDejaVue", "LectureExisteDeja", false},
    {"engine/words/Analex.h", "AjouteVarianteMorpho", "AjouteLectureVariante", false},
    {"engine/words/Analex.h", "ListeLecturesDeCategorie", "DonneMotsDeCategorieA", false},
    {"engine/words/Analex.h", "DonneMotEternel", "AnalyseMotEternel", false},
    {"engine/words/TableTerminaisonsVerbales.h", "SignaleConfusionHomophone", "SignaleConfusion", false},
    {"engine/words/SemantiqueQualifiee.h", "EstAncetreQualifie", "SensATraitSemantique", false},
    {"base/containers/PetitesTables.h", "EstAscendantSemantique", "EstDansClasseSemantique", false},
    {"base/io/DatesEtProcessus.h", "EstBissextile", "EstAnneeBissextile", false},
    {"base/io/DatesEtProcessus.h", "NumeroJour", "JoursDepuisEpoque", false},
    {"engine/parse/SArbre.h", "DonneValeurNombre", "DonneValeurNumerale", false},
    {"engine/parse/SArbre.h", "RemplaceParChiffres", "EcritNombreEnChiffres", false},
};
// Types under their built names: the other name only in comments.
const std::vector<std::pair<std::string, std::string>> kTypesNommes = {
    {"TableHomophones", "TableConfusions"},
    {"LigneHomophone", "typConfusion"},
};
// Services declared once in the whole tree: the free functions kept under
// their names and the record of the tree walks' and rules' services.
const std::vector<std::string> kServicesUniques = {
    "DonneAscendantsSemantiques",
    "EstAscendantSemantique",
    "EstAncetreQualifie",
    "EstBissextile",
    "NumeroJour",
    "DonneDateActuelle",
    "SignaleConfusionHomophone",
    "SignaleDesaccord",
    "InstalleServicesReglesPhrase",
    "DonneServicesReglesPhrase",
    "VerifieNoeudParcoursFinal",
    "VerifieNoeudPremierParcours",
    "VerifieNoeudSecondParcours",
    "DonneGenreNombreNoeud",
    "VerifieNeManquantOuPondere",
    "VerifiePronomsRepresentants",
    "SignalePleonasme",
    "EstLigneDAdresse",
    "EstNomSemantique1511AvecEpithete",
    "EstAnNeufCentSoixanteHuit",
    "LienDeJoursAvecDeterminantSingulier",
    "AppliqueRegleNombreLien",
    "VerifieNombreComplementSelonValeur",
    "SignaleSurVirgulesExtremes",
    "AccordeGenreDesNoeuds",
    "AccordeNombreDesNoeuds",
    "AccordeGenreDuFils173",
    "EstComplementDePersonne53",
    "LienConcerneNumeroDAdresse",
    "NoyauATrait1172Ou1173Ou1174",
    "EstQualifieAdmis",
    "EstLienExclu",
    "EstLienExcluSelonVoisins",
    "DeterminantCardinalPluriel",
    "VerifieComplementPluriel2275",
    "RendsPlurielSiVariable",
    "RendsSingulierMasculin",
    "VerifieInvariableSelonSens",
    "ContextePermetPluriel",
    "LiaisonSujetPossible",
    "VirguleManquanteApres",
    "VirguleManquanteAvant",
    "SignaleVirgulesRequises",
    "VerifieVerbeAuConditionnel",
    "SansMarqueQuestion",
    "DonneNoeudHorsCoordination",
    "AccordeNombreDeterminantNom",
    "EstLexie685AvecPluriel",
    "EstNomTrait1108AvecComplement36",
    "EstAdjectifAvecComplement82Ou84",
    "EstLieAFonction189",
};

// The code of a source: comments, string and character literals and
// preprocessor lines become blanks (line breaks kept).
std::string Code(std::string_view s)
{
    // The copy keeps the length of the source: a position found in it is the same position in the
    // file, and the line breaks counted before it give the true line number.
    std::string r(s);
    std::size_t i = 0;
    // True while only spaces and tabs have been met on the current line: a '#' opens a
    // preprocessor line there and nowhere else.
    bool debutLigne = true;
    // The end may lie past the text, as when a literal is still open at the end of the source, so
    // the loop also stops at the size of the copy.
    auto efface = [&](std::size_t a, std::size_t b) {
        for (std::size_t k = a; k < b && k < r.size(); ++k)
            if (r[k] != '\n') r[k] = ' ';
    };
    while (i < s.size()) {
        const char c = s[i];
        if (debutLigne && c == '#') {
            // A directive runs on over each line break preceded by a backslash, so a macro of
            // several lines is blanked whole. The scan starts on the '#', so s[j - 1] is never
            // read before the text.
            std::size_t j = i;
            while (j < s.size() && !(s[j] == '\n' && s[j - 1] != '\\')) ++j;
            efface(i, j);
            i = j;
            continue;
        }
        if (c == '\n') {
            debutLigne = true;
            ++i;
            continue;
        }
        // This comes after the '#' test: done earlier, the '#' itself would end the start of the
        // line and no directive would be recognised.
        if (c != ' ' && c != '\t') debutLigne = false;
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            std::size_t j = s.find('\n', i);
            if (j == std::string_view::npos) j = s.size();
            // The line break is left out of the blanked part and is read on the next turn, which
            // sets debutLigne again for the following line.
            efface(i, j);
            i = j;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            // The search starts after the two opening characters, so the star of the opening is
            // not taken for the star of the closing. A comment that is never closed is blanked to
            // the end of the text.
            std::size_t j = s.find("*/", i + 2);
            j = j == std::string_view::npos ? s.size() : j + 2;
            efface(i, j);
            i = j;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
            // Raw string R"delim( ... )delim".
            const std::size_t ouvre = s.find('(', i + 2);
            if (ouvre == std::string_view::npos) break;
            // The closing mark repeats the delimiter read between the quote and the parenthesis:
            // R"x(abc)x" gives )x" as its end. Quotes inside a raw string therefore do not close
            // it, which is why this case stands before the one for ordinary quotes.
            const std::string fin = ")" + std::string(s.substr(i + 2, ouvre - i - 2)) + "\"";
            std::size_t j = s.find(fin, ouvre);
            j = j == std::string_view::npos ? s.size() : j + fin.size();
            efface(i, j);
            i = j;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            // A quote after a digit is a digit separator (1'000), not a literal.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != c && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            // j is on the closing quote, hence j + 1 to blank it too. The loop above steps over a
            // backslash and the character after it together, so an escaped quote does not end the
            // literal.
            efface(i, j + 1);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return r;
}

bool EstCaractereNom(char c)
{
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // accented letters can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the statement text before a name is only a type (with storage
// words): then the name is declared there.
bool EstDeclaration(std::string avant, bool* externe)
{
    // The whole text before the name has to match: storage words, one type with optional template
    // arguments, then at least one space, '*' or '&'. "extern std::atomic<bool> " matches, while
    // the text before a plain assignment, which is blank, has no type and does not. Being static,
    // the pattern is built once for all calls.
    static const std::regex type(
        R"(^\s*((extern|static|inline|thread_local|constinit|const|volatile)\s+)*[A-Za-z_][\w:]*(\s*<[^;{}]*>)?[\s*&]+$)");
    // A keyword followed by a space looks like a type to the pattern above: without this second
    // test, "return gArretAnalyse" would count as a declaration.
    static const std::regex motCle(R"(^\s*(return|case|delete|throw|co_return|goto|else|do|new|sizeof|not)\b)");
    if (!std::regex_search(avant, type) || std::regex_search(avant, motCle)) return false;
    *externe = std::regex_search(avant, std::regex(R"(\bextern\b)"));
    return true;
}

// The faults of a set of files, one line each.
std::vector<std::string> VerifieDeclarations(const Fichiers& fichiers)
{
    std::vector<std::string> fautes;
    // For each flag, the places "path:line" of its extern declarations and of its definitions.
    // They stay apart because one of each is the normal state.
    std::map<std::string, std::vector<std::string>> externes, definitions;
    for (const auto& [chemin, source] : fichiers) {
        const std::string code = Code(source);
        // Lines are numbered from 1, and the count relies on Code keeping the line breaks.
        auto ligne = [&](std::size_t pos) { return std::count(code.begin(), code.begin() + pos, '\n') + 1; };
        auto occurrences = [&](const std::string& nom, auto&& action) {
            for (std::size_t p = code.find(nom); p != std::string::npos; p = code.find(nom, p + 1)) {
                // Only whole names count. AnalyseInterrompue is thus not found inside
                // MetsAnalyseInterrompue, which is in the list itself and would otherwise be
                // reported twice, nor inside kAnalyseInterrompue, which is allowed.
                const bool debut = p == 0 || !EstCaractereNom(code[p - 1]);
                const std::size_t f = p + nom.size();
                const bool fin = f >= code.size() || !EstCaractereNom(code[f]);
                if (debut && fin) action(p);
            }
        };
        for (const std::string& nom : kDrapeauxPartages) {
            occurrences(nom, [&](std::size_t p) {
                // The statement is taken to begin after the last ';', brace or closing parenthesis
                // before the name. What lies between that point and the name is what
                // EstDeclaration judges.
                const std::size_t d = code.find_last_of(";{})", p == 0 ? 0 : p - 1);
                const std::size_t a = d == std::string::npos ? 0 : d + 1;
                bool externe = false;
                if (p > 0 && EstDeclaration(code.substr(a, p - a), &externe))
                    (externe ? externes : definitions)[nom].push_back(chemin + ":" + std::to_string(ligne(p)));
            });
        }
        for (const std::string& nom : kAnciensNoms)
            occurrences(nom, [&](std::size_t p) {
                fautes.push_back(chemin + ":" + std::to_string(ligne(p)) + ": ancien nom " + nom + " dans le code");
            });
        // The qualifier is part of the searched text, so Affichage::EnregistreAnalyse passes while
        // CtrlCorr::EnregistreAnalyse is a fault.
        for (const std::string& nom : kAnciensNomsQualifies)
            occurrences(nom, [&](std::size_t p) {
                fautes.push_back(chemin + ":" + std::to_string(ligne(p)) + ": ancien nom " + nom + " dans le code");
            });
    }
    for (const std::string& nom : kDrapeauxPartages) {
        // Declarations and definitions are judged separately, and each gives at most one fault per
        // flag, listing every place: "gArretAnalyse défini 2 fois : a.cpp:1 b.cpp:2".
        for (auto* table : {&externes, &definitions}) {
            const std::vector<std::string>& lieux = (*table)[nom];
            // A flag found nowhere is no fault here, which lets the tests below pass small sets of
            // files. Its presence in the real tree is tested by Uniques.
            if (lieux.size() <= 1) continue;
            std::string f =
                nom + (table == &externes ? " déclaré " : " défini ") + std::to_string(lieux.size()) + " fois :";
            for (const std::string& l : lieux) f += " " + l;
            fautes.push_back(f);
        }
    }
    return fautes;
}

// The places where the code of a header declares a function of that name:
// the name followed by '(' after a statement made only of a type (with the
// words of a declaration, or an access label before it).
std::vector<std::size_t> DeclarationsDeFonction(const std::string& code, const std::string& nom)
{
    // An access label ends with ':', which is not a statement boundary below, so the first member
    // after "public:" would carry the label in its text and fail the type pattern. It is removed
    // first.
    static const std::regex label(R"(^\s*(public|protected|private)\s*:)");
    static const std::regex type(
        R"(^\s*((virtual|static|inline|constexpr|explicit|friend|extern|const)\s+)*[A-Za-z_][\w:]*(\s*<[^;{}]*>)?(\s+const)?[\s*&]+$)");
    static const std::regex motCle(R"(^\s*(return|case|delete|throw|co_return|goto|else|do|new|sizeof|not)\b)");
    std::vector<std::size_t> lieux;
    for (std::size_t p = code.find(nom); p != std::string::npos; p = code.find(nom, p + 1)) {
        const std::size_t f = p + nom.size();
        if ((p > 0 && EstCaractereNom(code[p - 1])) || (f < code.size() && EstCaractereNom(code[f]))) continue;
        // Blanks between the name and its parenthesis are allowed. A name followed by anything
        // else, such as a variable or a type, is no function declaration.
        std::size_t q = f;
        while (q < code.size() && std::isspace(static_cast<unsigned char>(code[q]))) ++q;
        if (q >= code.size() || code[q] != '(') continue;
        // Unlike the search for flags, a closing parenthesis is no boundary here. It stays in the
        // text, and the type pattern refuses it: in "if (x) Nom(y)" the name is a call.
        const std::size_t d = p == 0 ? std::string::npos : code.find_last_of(";{}", p - 1);
        std::string avant = code.substr(d == std::string::npos ? 0 : d + 1, p - (d == std::string::npos ? 0 : d + 1));
        avant = std::regex_replace(avant, label, "");
        // The keyword test keeps out calls such as "return EstBissextile(a)", whose text before
        // the name reads like a type.
        if (std::regex_search(avant, type) && !std::regex_search(avant, motCle)) lieux.push_back(p);
    }
    return lieux;
}

// The faults of the services' names over a set of files, one line each.
std::vector<std::string> VerifieNomsServices(const Fichiers& fichiers)
{
    std::vector<std::string> fautes;
    // The blanked text of each file by its path, computed once because every table below goes
    // through all the files. The map is sorted, so the faults of one name come out in path order.
    std::map<std::string, std::string> codes;
    for (const auto& [chemin, source] : fichiers) codes[chemin] = Code(source);
    // Only names ending in ".h" are headers for the count of unique services, so the definition of
    // a service in a .cpp file is not a second declaration.
    auto estEntete = [](const std::string& chemin) {
        return chemin.size() > 2 && chemin.substr(chemin.size() - 2) == ".h";
    };
    // Stops at the first whole-name occurrence: a file gives one fault per old name however often
    // it uses it.
    auto apparait = [](const std::string& code, const std::string& nom) {
        for (std::size_t p = code.find(nom); p != std::string::npos; p = code.find(nom, p + 1)) {
            const std::size_t f = p + nom.size();
            if ((p == 0 || !EstCaractereNom(code[p - 1])) && (f >= code.size() || !EstCaractereNom(code[f])))
                return true;
        }
        return false;
    };
    for (const ServiceNomme& s : kServicesNommes) {
        const auto e = codes.find(s.entete);
        // A header that was not read and a header without the declaration give the same fault, so
        // moving a service to another header requires changing its row in the table.
        if (e == codes.end() || DeclarationsDeFonction(e->second, s.nom).empty())
            fautes.push_back(std::string(s.nom) + " n'est pas déclaré dans " + s.entete);
        for (const auto& [chemin, code] : codes) {
            // With ailleurs set, the other name may be used freely, even called in the header:
            // only declaring it as a function there is refused. Without it, one appearance in the
            // code of any file is a fault.
            if (s.ailleurs ? (chemin == s.entete && !DeclarationsDeFonction(code, s.autre).empty())
                           : apparait(code, s.autre))
                fautes.push_back(chemin + ": ancien nom " + s.autre + " (" + s.nom + ") dans le code");
        }
    }
    for (const auto& [nom, autre] : kTypesNommes)
        for (const auto& [chemin, code] : codes)
            if (apparait(code, autre))
                fautes.push_back(chemin + ": ancien nom " + autre + " (" + nom + ") dans le code");
    for (const std::string& nom : kServicesUniques) {
        std::vector<std::string> lieux;
        for (const auto& [chemin, code] : codes)
            if (estEntete(chemin))
                for (std::size_t p : DeclarationsDeFonction(code, nom))
                    lieux.push_back(chemin + "@" + std::to_string(p));
        // Zero is a fault as well as two, unlike for the flags, so a service that is renamed or
        // removed must leave the list. Overloads count separately: two of them in one header make
        // two places. The number after '@' is a position in the text, not a line.
        if (lieux.size() != 1) {
            std::string f = nom + " déclaré " + std::to_string(lieux.size()) + " fois :";
            for (const std::string& l : lieux) f += " " + l;
            fautes.push_back(f);
        }
    }
    return fautes;
}

// The repository: tests/data is two folders below it.
fs::path Racine()
{
    // Two steps up from the folder given: "/depot/tests/data" leads to "/depot". A trailing slash
    // would use up one of the two steps, so the variable must be set without it.
    const char* donnees = std::getenv("ELVORIN_TEST_DATA");
    // An empty path makes the callers look for "engine" under the current folder, where the
    // directory assertion of the tests on the repository normally stops them.
    if (donnees == nullptr) return {};
    return fs::path(donnees).parent_path().parent_path();
}

Fichiers SourcesDuDepot(const fs::path& racine)
{
    Fichiers fichiers;
    // Only these folders are read, so a new top-level folder escapes the checks until it is added.
    // "tests" is among them, this source included: the old names written above raise no fault
    // because they stand in literals, which Code blanks.
    for (const char* dossier :
         {"platform", "base", "settings", "engine", "app", "dictionaries", "guides", "controls", "connectors",
          "plugins", "agent", "hostplugins", "integration", "tools", "tests", "bench"}) {
        const fs::path d = racine / dossier;
        // A folder that does not exist is passed over: the iterator below would throw on it.
        if (!fs::is_directory(d)) continue;
        for (const auto& e : fs::recursive_directory_iterator(d)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".cc") continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            // Paths are kept relative to the root, the form used by the headers named in
            // kServicesNommes and by the fault messages.
            fichiers.emplace_back(fs::relative(e.path(), racine).string(), ss.str());
        }
    }
    return fichiers;
}

}  // namespace

TEST(Declarations, Uniques)
{
    const fs::path racine = Racine();
    // Needed before the search for faults: with a wrong root no file would be read, no fault
    // found, and the test would pass without having looked at anything. The minimum number of
    // files below serves the same end.
    ASSERT_TRUE(fs::is_directory(racine / "engine")) << racine;
    const Fichiers fichiers = SourcesDuDepot(racine);
    ASSERT_GT(fichiers.size(), 100u);
    const std::vector<std::string> fautes = VerifieDeclarations(fichiers);
    for (const std::string& f : fautes) ADD_FAILURE() << f;
    // Each shared flag is found: one declaration and one definition.
    int trouves = 0;
    for (const auto& [chemin, source] : fichiers)
        for (const char* nom : {"extern std::atomic<bool> gArretAnalyse;", "std::atomic<bool> gArretAnalyse{false};",
                                "extern std::atomic<std::int32_t> gTempsMaxParPhrase;"})
            trouves += Code(source).find(nom) != std::string::npos;
    // Each of the three texts must be found in exactly one file. The comparison is literal, so
    // changing the type, the spacing or the initial value of these lines means changing the texts
    // here.
    EXPECT_EQ(trouves, 3);
}

TEST(Declarations, UneSecondeDeclarationEstUneFaute)
{
    const std::vector<Fichiers> fautifs = {
        // A second flag of the same name in another folder.
        {{"a.h", "extern std::atomic<bool> gArretAnalyse;\n"},
         {"a.cpp", "std::atomic<bool> gArretAnalyse{false};\n"},
         {"b.cpp", "namespace {\nstd::atomic<bool> gArretAnalyse{false};\n}\n"}},
        // A plain byte, static.
        {{"a.cpp", "std::atomic<bool> gArretAnalyse{false};\n"}, {"b.cpp", "static uint8_t gArretAnalyse = 0;\n"}},
        // Two extern declarations.
        {{"a.h", "extern std::atomic<std::int32_t> gTempsMaxParPhrase;\n"},
         {"b.h", "#pragma once\nextern std::atomic<std::int32_t> gTempsMaxParPhrase;\n"}},
    };
    for (const Fichiers& f : fautifs) EXPECT_EQ(VerifieDeclarations(f).size(), 1u) << f.front().second;
}

TEST(Declarations, AncienNomDansLeCodeEstUneFaute)
{
    // One fault per file, in the order of the files: an old name called, an old name qualified by
    // the controller, and an old name declared as a flag.
    const Fichiers f = {{"a.cpp", "void f()\n{\n    MetsAnalyseInterrompue(true);\n}\n"},
                        {"b.cpp", "void CtrlCorr::EnregistreAnalyse(int) {}\n"},
                        {"c.h", "extern std::atomic<bool> gArretTravailleurs;\n"}};
    const std::vector<std::string> fautes = VerifieDeclarations(f);
    // An assertion that stops the test, since the lines below index the vector.
    ASSERT_EQ(fautes.size(), 3u);
    EXPECT_NE(fautes[0].find("a.cpp:3"), std::string::npos) << fautes[0];
    EXPECT_NE(fautes[1].find("CtrlCorr::EnregistreAnalyse"), std::string::npos) << fautes[1];
}

TEST(Declarations, CommentairesChainesEtUsagesPermis)
{
    // Each line holds something close to a fault that must pass: old names in comments, in a
    // string and in a raw string, a digit separator, a longer name containing an old one, another
    // owner's service of the same name, and plain reads and writes of the flags.
    const Fichiers f = {
        {"a.h",
         "// Also called gArretTravailleurs or AnalyseInterrompue.\n"
         "extern std::atomic<bool> gArretAnalyse;\n"
         "/* BudgetTempsPhrase: the same limit */\n"
         "extern std::atomic<std::int32_t> gTempsMaxParPhrase;\n"},
        {"a.cpp",
         "std::atomic<bool> gArretAnalyse{false};\n"
         "std::atomic<std::int32_t> gTempsMaxParPhrase{120};\n"
         "const char* t = \"NoteArbre\";\n"
         "const char* r = R\"x(DonneMarquesCellule)x\";\n"
         "int n = 1'000;\n"
         "bool f() { return gArretAnalyse.load(); }\n"
         "void g() { gArretAnalyse = true; bool b = kAnalyseInterrompue; Affichage::EnregistreAnalyse(); }\n"
         "uint32_t h() { return static_cast<uint32_t>(gTempsMaxParPhrase.load()); }\n"},
    };
    const std::vector<std::string> fautes = VerifieDeclarations(f);
    EXPECT_TRUE(fautes.empty()) << (fautes.empty() ? "" : fautes.front());
}

TEST(Declarations, ChaqueServiceSousUnSeulNom)
{
    const fs::path racine = Racine();
    ASSERT_TRUE(fs::is_directory(racine / "engine")) << racine;
    const std::vector<std::string> fautes = VerifieNomsServices(SourcesDuDepot(racine));
    for (const std::string& f : fautes) ADD_FAILURE() << f;
}

TEST(Declarations, UnServiceDeclareDeuxFoisOuSousSonAncienNom)
{
    // A record's service declared again as a free function, and an old name
    // called in a source: two faults more than the repository's own.
    Fichiers f = SourcesDuDepot(Racine());
    // The repository's own faults are counted first and subtracted, so this test still judges the
    // added files when the tree itself has faults, which the previous test reports.
    const std::size_t avant = VerifieNomsServices(f).size();
    f.emplace_back("engine/x/Copie.h", "#pragma once\nbool EstLigneDAdresse(SArbre* n, SArbre* f);\n");
    f.emplace_back("engine/x/Appel.cpp", "void g(Analex& a, Mot* m) { a.AppliqueConfusions(m); }\n");
    // Both old names stand in a comment here, so this file must add nothing: the total rises by
    // two, not three.
    f.emplace_back("engine/x/Commentaire.cpp", "// AppliqueConfusions, TableConfusions\nvoid h() {}\n");
    const std::vector<std::string> fautes = VerifieNomsServices(f);
    ASSERT_EQ(fautes.size(), avant + 2);
    bool deuxFois = false, ancien = false;
    for (const std::string& faute : fautes) {
        deuxFois |= faute.find("EstLigneDAdresse déclaré 2 fois") != std::string::npos;
        ancien |= faute.find("engine/x/Appel.cpp: ancien nom AppliqueConfusions") != std::string::npos;
    }
    EXPECT_TRUE(deuxFois);
    EXPECT_TRUE(ancien);
}
