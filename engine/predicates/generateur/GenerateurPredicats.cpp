// Build-time generator of the predicate libraries: reads the member tables
// of one library (files *.membres beside it) and writes one free function
// per row, the header that declares them and the library's name registry
// (name, shape, address).
//
//     generateur_predicats NOM DOSSIER_SORTIE INCLUSION TABLE...
//
// writes DOSSIER_SORTIE/NOM.h and DOSSIER_SORTIE/NOM.cpp; INCLUSION is the
// path under which the header is included ("engine/predicates/mots"). The
// header also gives the trigger of each word row that tells one: the known
// lexemes ("lexie"), categories ("categorie", "categorie-nue", the queries
// EstVerbe and EstVerbeFini) and forms ("forme") one of which a reading must
// have for the row to hold, through
// "et" (the narrower side), "ou" (both sides, each telling one), "si"
// (both branches) and "membre" (engine/predicates/mots/DeclencheursLectures.h).
//
// A row is four fields separated by '|': name, shape, expression, a one-line
// description. '#' starts a comment line. Shapes: "Mot", "Mot, Mot",
// "code", "none". The expression is built of these blocks, joined by "et"
// and "ou" (tested in row order, "et" binding tighter), "non" and
// parentheses:
//   categorie N          the category in context through Mot::EstCategorie
//                        (so 68 requires the proper-noun checks), N 0-208
//   categorie-nue N      the bare category (Mot::DonneCategorie), N 0-208;
//                        "categorie-nue N a M": from N to M
//   lexie N              known lexeme N (Mot::EstLexie), N 0-1250
//   trait N              lexical trait N (Mot::ATrait)
//   semantique N         semantic trait of the lexeme (Mot::ATraitSemantique),
//                        N 1454-2008 or from 10000
//   semantique-sens N    semantic trait of one sense, same range
//   forme "texte"        the word as written in the sentence, byte for byte
//   masque CHAMP est N   the mask is N (genre, nombre, personnes, modes, temps)
//   masque CHAMP a N     the mask has the bit N
//   poids-sous N         the weight byte is below N
//   lecture-categorie N  another retained reading over exactly the word's
//                        tokens has category N (Mot::ExisteAutreLectureDeCategorie)
//   sorte N              the reading-kind byte is N
//   indicateur N         bit N of the word's indicator set
//   octet-trait N est V  the byte value the lexeme attaches to trait N is V
//   valeur-442 est V     the value of trait 442 is V
//   code-243 est V       the lexeme's code 243 is V (Mot::DonneCode243)
//   requete NOM          the word query Mot::NOM() (a forwarder)
//   membre NOM           another member, of the row's shape (or Mot)
//   precede NOM, suivi NOM, autre NOM, memefin NOM
//                        a retained reading ending where the word starts,
//                        starting where it ends, another one at its token,
//                        another one ending where it ends, passes member NOM
//                        (shape Mot); "precede saute NOM" and the others set
//                        the skip flag (readings of kind 1 to 5 left out)
//                        In place of NOM: "tout" (every reading) or a
//                        parenthesised condition on the candidate, written
//                        like a word row ("precede ( lexie 200 et masque
//                        genre est 1 )"). A search followed by "sur (
//                        EXPRESSION )" holds when the expression holds on
//                        the reading found, false when none is found ("non
//                        precede tout sur ( ... )" is then true). Each
//                        search written is made anew.
//   avant NOM            the nearest retained reading ending at or before
//                        the word's start passes NOM (Mot::ChercheMotAvant;
//                        "tout", a condition and "sur" as above)
//   voyelle              the word's form starts with a vowel
//                        (Mot::CommenceParVoyelle)
//   forme-courte N       the word as written has at most N bytes, 0-255
//   majuscule-ecrite     the word as written in the sentence begins with a
//                        capital (EstEcritAvecMajuscule)
//   casse est N          the case code of the word (Mot::DonneCasse) is N
//   si C alors X sinon Y C first, then X or Y (X and Y one block or a
//                        parenthesised expression)
//   autre-relatif NOM    another reading at the word's token passes member
//                        NOM (shape Mot, Mot) given the word as reference;
//                        "autre-relatif saute NOM" sets the skip flag
//   partage CHAMP        (shape Mot, Mot) the masks of the candidate and of
//                        the reference share a bit (genre, nombre, personnes,
//                        modes, temps)
//   egal CHAMP           (shape Mot, Mot) the two masks are equal; CHAMP may
//                        also be categorie, the category in context of both
//   code N               (shape code) the code is the node category N, 0-1023;
//                        "code N a M": from N to M
//   fonction N           (shape code) the code is the function N, 0-299
//   valeur N             (shape code) the code is N, 0-65535 (a condition code)
//   reglage CHAMP        the settings field (of the sentence under analysis,
//                        DonneReglagesPredicats) is not 0: "tolerances.tolereSMTelQuel";
//                        "reglage CHAMP est N": the field is N, 0-255
//   vrai                 always true
// Node shapes "SArbre", "SArbre, code", "code, SArbre", "SArbre, bool" and
// "SArbre, SArbre" (null node: false) take the word blocks above on the
// node's head word (false without one), "membre" of a word member on the
// head word, and these node blocks:
//   categorie-arbre N    the node category N, 0-1023
//   classe-arbre N       the node category is of the category class N, 576-671
//   determine            the node has a determiner (bit 10 of its category)
//   masque-arbre genre|nombre|personnes|modes|temps est|a N   the node's masks
//   marque N, marque-etat N             a bit of the node's first, second
//                        mark word (hexadecimal allowed)
//   fils-gauche F, fils-droit F, fils F the first child of function F left
//                        of the head, right of it, anywhere exists;
//                        "... satisfait NOM": it passes node member NOM,
//                        "... satisfait-mot NOM": its head word passes word
//                        member NOM, "... requete-arbre NOM": SArbre::NOM(),
//                        "... sur ( EXPRESSION )": the expression holds on
//                        that child (its word blocks on the child's head word)
//   tous-fils [comptant] F..., tous-fils-gauches ..., tous-fils-droits ...
//                        every child (of that side) has one of the functions
//                        F (SArbre::FonctionsFilsParmi and its sides), the
//                        comma pauses skipped unless "comptant"; a node
//                        without such children passes
//   fils-rapporte        the child of the first function F that the last of
//                        those tests met exists; "fils-rapporte sur ( ... )"
//   introducteur         the node's introducer exists; "introducteur sur ( ... )"
//   sans-fils, sans-fils-gauche  no children (SArbre::SansFilsSignificatif),
//                        none left of the head; "virgules": comma pauses too
//   drapeau-cooc N       the node's cooccurrence flags have a bit of N
//   drapeau-fonction N   (shape SArbre, code) the flag word of the function
//                        given by the code has a bit of N
//   mot-precedent NOM, mot-suivant NOM  a reading ending where the node
//                        starts, starting where it ends, passes word member NOM
//   un-fils-gauche NOM, un-fils-droit NOM  some unskipped child of that side
//                        passes node member NOM
//   coordination, coordination sorte N  a coordination node (of that kind)
//   un-coordonne NOM     a coordination whose conjunct passes node member NOM
//   autre-lecture NOM, autre-etendue NOM another reading of the head word
//                        (over the same span) passes word member NOM
//   requete-arbre NOM    the node query SArbre::NOM()
//   option               (shape SArbre, bool) the bool is set
// Tables after "--" (the first argument after it is their header) give
// members of another library that rows may call.
// Two more kinds of rows: "externe HEADER" declares a member written by hand
// (in HEADER) that rows may call and the registry lists; "alias NOM" gives
// member NOM a second name (one function).
//
// It refuses, naming the file and line: a duplicate name, an unknown callee,
// a shape mismatch (a block or a callee of another shape), a code out of its
// range, an unknown block and a malformed row. Exit status 1 then, with
// nothing written.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/predicates/mots/DeclencheursLectures.h"

namespace {

enum class Forme { Mot, MotMot, Code, Aucune, Noeud, NoeudCode, CodeNoeud, NoeudBool, NoeudNoeud };

bool SurNoeud(Forme f)
{
    return f == Forme::Noeud || f == Forme::NoeudCode || f == Forme::CodeNoeud || f == Forme::NoeudBool ||
           f == Forme::NoeudNoeud;
}
bool AvecCode(Forme f)
{
    return f == Forme::Code || f == Forme::NoeudCode || f == Forme::CodeNoeud;
}

struct Erreur : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Ligne {
    std::string fichier;
    int numero = 0;
    std::string nom;
    Forme forme = Forme::Mot;
    std::string expression;
    std::string description;
    // "externe" rows: the header; "alias" rows: the member named.
    std::string entete;
    std::string cible;
    std::string code;  // the C++ body's expression, once compiled
    // Rows of a table given after "--": members of another library that
    // rows may call; neither written nor listed here.
    bool importe = false;
};

std::string Lieu(const Ligne& l)
{
    return l.fichier + ":" + std::to_string(l.numero) + ": ";
}

std::string Rogne(const std::string& s)
{
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

bool LisForme(const std::string& texte, Forme* forme)
{
    if (texte == "Mot")
        *forme = Forme::Mot;
    else if (texte == "Mot, Mot")
        *forme = Forme::MotMot;
    else if (texte == "code")
        *forme = Forme::Code;
    else if (texte == "none")
        *forme = Forme::Aucune;
    else if (texte == "SArbre")
        *forme = Forme::Noeud;
    else if (texte == "SArbre, code")
        *forme = Forme::NoeudCode;
    else if (texte == "code, SArbre")
        *forme = Forme::CodeNoeud;
    else if (texte == "SArbre, bool")
        *forme = Forme::NoeudBool;
    else if (texte == "SArbre, SArbre")
        *forme = Forme::NoeudNoeud;
    else
        return false;
    return true;
}

const char* NomForme(Forme f)
{
    switch (f) {
        case Forme::Mot: return "Mot";
        case Forme::MotMot: return "Mot, Mot";
        case Forme::Code: return "code";
        case Forme::Aucune: return "none";
        case Forme::Noeud: return "SArbre";
        case Forme::NoeudCode: return "SArbre, code";
        case Forme::CodeNoeud: return "code, SArbre";
        case Forme::NoeudBool: return "SArbre, bool";
        case Forme::NoeudNoeud: return "SArbre, SArbre";
    }
    return "?";
}

const char* EnumForme(Forme f)
{
    switch (f) {
        case Forme::Mot: return "FormePredicat::Mot";
        case Forme::MotMot: return "FormePredicat::MotMot";
        case Forme::Code: return "FormePredicat::Code";
        case Forme::Aucune: return "FormePredicat::Aucune";
        case Forme::Noeud: return "FormePredicat::Noeud";
        case Forme::NoeudCode: return "FormePredicat::NoeudCode";
        case Forme::CodeNoeud: return "FormePredicat::CodeNoeud";
        case Forme::NoeudBool: return "FormePredicat::NoeudBool";
        case Forme::NoeudNoeud: return "FormePredicat::NoeudNoeud";
    }
    return "";
}

std::string Signature(Forme f, const std::string& nom)
{
    switch (f) {
        case Forme::Mot: return "bool " + nom + "(const Mot* mot)";
        case Forme::MotMot: return "bool " + nom + "(const Mot* mot, const Mot* reference)";
        case Forme::Code: return "bool " + nom + "(uint16_t code)";
        case Forme::Aucune: return "bool " + nom + "()";
        case Forme::Noeud: return "bool " + nom + "(SArbre* noeud)";
        case Forme::NoeudCode: return "bool " + nom + "(SArbre* noeud, uint16_t code)";
        case Forme::CodeNoeud: return "bool " + nom + "(uint16_t code, SArbre* noeud)";
        case Forme::NoeudBool: return "bool " + nom + "(SArbre* noeud, bool option)";
        case Forme::NoeudNoeud: return "bool " + nom + "(SArbre* noeud, SArbre* autre)";
    }
    return "";
}

std::string TypePointeur(Forme f)
{
    switch (f) {
        case Forme::Mot: return "bool (&)(const Mot*)";
        case Forme::MotMot: return "bool (&)(const Mot*, const Mot*)";
        case Forme::Code: return "bool (&)(uint16_t)";
        case Forme::Aucune: return "bool (&)()";
        case Forme::Noeud: return "bool (&)(SArbre*)";
        case Forme::NoeudCode: return "bool (&)(SArbre*, uint16_t)";
        case Forme::CodeNoeud: return "bool (&)(uint16_t, SArbre*)";
        case Forme::NoeudBool: return "bool (&)(SArbre*, bool)";
        case Forme::NoeudNoeud: return "bool (&)(SArbre*, SArbre*)";
    }
    return "";
}

// Splits an expression into words, parentheses and quoted texts.
std::vector<std::string> Decoupe(const std::string& s, const Ligne& l)
{
    std::vector<std::string> mots;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '(' || c == ')') {
            mots.emplace_back(1, c);
            ++i;
        } else if (c == '"') {
            const std::size_t fin = s.find('"', i + 1);
            if (fin == std::string::npos) throw Erreur(Lieu(l) + "unclosed quote in the expression");
            mots.push_back(s.substr(i, fin - i + 1));
            i = fin + 1;
        } else {
            std::size_t j = i;
            while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])) && s[j] != '(' && s[j] != ')') ++j;
            mots.push_back(s.substr(i, j - i));
            i = j;
        }
    }
    return mots;
}

struct Plage {
    const char* quoi;
    long min;
    long max;
    bool depuis10000;
};

constexpr Plage kCategorie{"word category", 0, 208, false};
constexpr Plage kCategorieArbre{"node category", 0, 1023, false};
constexpr Plage kFonction{"function", 0, 299, false};
constexpr Plage kLexie{"known lexeme", 0, 1250, false};
constexpr Plage kSemantique{"semantic trait", 1454, 2008, true};
constexpr Plage kTrait{"lexical trait", 0, 65535, false};
constexpr Plage kOctet{"byte value", 0, 255, false};
constexpr Plage kMasque{"mask value", 0, 65535, false};
constexpr Plage kBit{"bit", 0, 63, false};
constexpr Plage kClasse{"category class", 576, 671, false};
constexpr Plage kMarque{"mark", 1, 0x7FFFFFFFFFFFFFFF, false};

bool EstNomSimple(const std::string& nom)
{
    if (nom.empty()) return false;
    for (char c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}
constexpr Plage kValeur{"code value", 0, 65535, false};

// What a reading must have for a word row to hold: one of these known
// lexemes, bare categories or written forms (the forms as written in the
// table, quoted). "libre": the row tells nothing of the kind.
struct Condition {
    bool libre = true;
    std::set<long> lexies;
    std::set<long> categories;
    std::set<std::string> formes;

    static Condition Lexie(long n)
    {
        Condition c;
        c.libre = false;
        c.lexies.insert(n);
        return c;
    }
    static Condition Categories(long de, long a)
    {
        Condition c;
        c.libre = false;
        for (long n = de; n <= a; ++n) c.categories.insert(n);
        return c;
    }
    static Condition Forme(const std::string& texte)
    {
        Condition c;
        c.libre = false;
        c.formes.insert(texte);
        return c;
    }
    // How many readings may pass, roughly: a category holds far more
    // readings than a lexeme or a form.
    std::size_t Largeur() const { return lexies.size() + formes.size() + 16 * categories.size(); }
};

// One of the two holds: either's reading.
Condition Union(const Condition& a, const Condition& b)
{
    if (a.libre || b.libre) return {};
    Condition c = a;
    c.lexies.insert(b.lexies.begin(), b.lexies.end());
    c.categories.insert(b.categories.begin(), b.categories.end());
    c.formes.insert(b.formes.begin(), b.formes.end());
    if (c.lexies.size() > kNbLexiesDeclencheur) return {};
    return c;
}

// Both hold: the narrower of the two is enough.
Condition Intersection(const Condition& a, const Condition& b)
{
    if (a.libre) return b;
    if (b.libre) return a;
    return b.Largeur() < a.Largeur() ? b : a;
}

// The conditions of the word members, computed once each.
using Conditions = std::map<std::string, Condition>;

// Compiles the expression of one row into C++.
class Compilateur {
public:
    Compilateur(const Ligne& ligne, const std::map<std::string, const Ligne*>& membres, Conditions* conditions)
        : l(ligne), mesMembres(membres), mesConditions(conditions), mots(Decoupe(ligne.expression, ligne))
    {}

    std::string Compile()
    {
        if (mots.empty()) throw Erreur(Lieu(l) + "empty expression");
        std::string c = Ou();
        if (i != mots.size()) throw Erreur(Lieu(l) + "unexpected '" + mots[i] + "'");
        return c;
    }

    // What a reading must have for the expression compiled to hold.
    const Condition& DonneCondition() const { return maCondition; }

    // The condition of word member `nom` (free for a member written by
    // hand, one of another library or one whose computing leads back to
    // itself).
    static Condition ConditionDe(const std::string& nom, const std::map<std::string, const Ligne*>& membres,
                                 Conditions* conditions)
    {
        if (conditions == nullptr) return {};
        const auto deja = conditions->find(nom);
        if (deja != conditions->end()) return deja->second;
        const auto it = membres.find(nom);
        if (it == membres.end() || it->second->forme != Forme::Mot || it->second->importe ||
            !it->second->entete.empty())
            return {};
        (*conditions)[nom] = Condition{};
        Condition c;
        if (!it->second->cible.empty()) {
            c = ConditionDe(it->second->cible, membres, conditions);
        } else {
            Compilateur compilateur(*it->second, membres, conditions);
            compilateur.Compile();
            c = compilateur.DonneCondition();
        }
        (*conditions)[nom] = c;
        return c;
    }

private:
    bool Fin() const { return i >= mots.size(); }
    const std::string& Suivant()
    {
        if (Fin()) throw Erreur(Lieu(l) + "the expression ends too early");
        return mots[i++];
    }
    bool Prend(const char* mot)
    {
        if (!Fin() && mots[i] == mot) {
            ++i;
            return true;
        }
        return false;
    }

    // Each of these leaves in maCondition the condition of what it compiled.
    std::string Ou()
    {
        std::vector<std::string> termes{Et()};
        Condition condition = maCondition;
        while (Prend("ou")) {
            termes.push_back(Et());
            condition = Union(condition, maCondition);
        }
        maCondition = condition;
        if (termes.size() == 1) return termes[0];
        // An "et" term among "ou" terms is parenthesised, as it binds.
        std::string c;
        for (const std::string& t : termes) {
            if (!c.empty()) c += " || ";
            c += t.find(" && ") != std::string::npos ? "(" + t + ")" : t;
        }
        return c;
    }
    std::string Et()
    {
        std::string c = Facteur();
        Condition condition = maCondition;
        while (Prend("et")) {
            c += " && " + Facteur();
            condition = Intersection(condition, maCondition);
        }
        maCondition = condition;
        return c;
    }
    std::string Facteur()
    {
        if (Prend("non")) {
            const std::string c = "!" + Facteur();
            maCondition = {};
            return c;
        }
        if (Prend("si")) {
            // "si C alors X sinon Y": C first, then one branch.
            const std::string c = Ou();
            if (!Prend("alors")) throw Erreur(Lieu(l) + "'si' needs 'alors'");
            const std::string x = Facteur();
            const Condition alors = maCondition;
            if (!Prend("sinon")) throw Erreur(Lieu(l) + "'si ... alors' needs 'sinon'");
            const std::string y = Facteur();
            maCondition = Union(alors, maCondition);
            return "((" + c + ") ? (" + x + ") : (" + y + "))";
        }
        if (Prend("(")) {
            std::string c = Ou();
            if (!Prend(")")) throw Erreur(Lieu(l) + "missing ')'");
            return "(" + c + ")";
        }
        Condition atome;
        std::string c = Bloc(&atome);
        maCondition = atome;
        return c;
    }

    long Nombre(const Plage& p)
    {
        const std::string& t = Suivant();
        long v = 0;
        std::size_t fin = 0;
        try {
            v = std::stol(t, &fin, 0);
        } catch (...) {
            fin = 0;
        }
        if (fin == 0 || fin != t.size()) throw Erreur(Lieu(l) + "'" + t + "' is not a number");
        const bool dedans = (v >= p.min && v <= p.max) || (p.depuis10000 && v >= 10000 && v <= 65535);
        if (!dedans)
            throw Erreur(Lieu(l) + p.quoi + " " + t + " out of range (" + std::to_string(p.min) + "-" +
                         std::to_string(p.max) + (p.depuis10000 ? " or from 10000" : "") + ")");
        return v;
    }

    // A word block: on the row's word, or on a node's head word (false for
    // a node without one).
    void SurMot(const std::string& bloc) const
    {
        if (l.forme != Forme::Mot && l.forme != Forme::MotMot && !SurNoeud(l.forme))
            throw Erreur(Lieu(l) + "block '" + bloc + "' needs a word, not shape " + NomForme(l.forme));
    }
    std::string MotGarde(const std::string& c) const { return SurNoeud(l.forme) ? "(mot != nullptr && " + c + ")" : c; }
    void SurArbre(const std::string& bloc) const
    {
        if (!SurNoeud(l.forme))
            throw Erreur(Lieu(l) + "block '" + bloc + "' needs a node, not shape " + NomForme(l.forme));
    }
    // A node member of shape SArbre, applied to the node given in C++.
    std::string AppelNoeud(const std::string& nom, const std::string& noeud) const
    {
        const Ligne& m = Membre(nom);
        if (m.forme != Forme::Noeud)
            throw Erreur(Lieu(l) + "member '" + nom + "' has shape " + NomForme(m.forme) +
                         ", a node test needs shape SArbre");
        return nom + "(" + noeud + ")";
    }

    // "sur ( ... )": the parenthesised expression on the node given in C++
    // (false when it is null), its word blocks on that node's head word.
    std::string Sur(const std::string& fils)
    {
        if (Fin() || mots[i] != "(") throw Erreur(Lieu(l) + "'sur' is followed by a parenthesised expression");
        const std::string test = Facteur();
        return "SurNoeud(" + fils +
               ", [&](SArbre* noeud) {\n        [[maybe_unused]] Mot* const mot = noeud->DonneNoyau();\n        "
               "return " +
               test + ";\n    })";
    }

    const Ligne& Membre(const std::string& nom) const
    {
        const auto it = mesMembres.find(nom);
        if (it == mesMembres.end()) throw Erreur(Lieu(l) + "unknown member '" + nom + "'");
        return *it->second;
    }

    // The parenthesised expression that follows, compiled as the body of a
    // word row of its own (on the reading a search offers or found).
    std::string SurLectureSeule(const char* bloc)
    {
        if (Fin() || mots[i] != "(") throw Erreur(Lieu(l) + "'" + bloc + "' is followed by a parenthesised expression");
        std::size_t j = i + 1;
        int profondeur = 1;
        std::string texte;
        for (; j < mots.size(); ++j) {
            if (mots[j] == "(") ++profondeur;
            if (mots[j] == ")" && --profondeur == 0) break;
            texte += (texte.empty() ? "" : " ") + mots[j];
        }
        if (j >= mots.size()) throw Erreur(Lieu(l) + "missing ')'");
        i = j + 1;
        Ligne seule = l;
        seule.forme = Forme::Mot;
        seule.expression = texte;
        return Compilateur(seule, mesMembres, nullptr).Compile();
    }

    // The test a search hands to the analyser: a member of shape Mot,
    // "tout" (every reading) or a parenthesised condition on the candidate.
    std::string TestRecherche()
    {
        if (Prend("tout")) return "&RappelTout";
        if (!Fin() && mots[i] == "(") {
            const std::string condition = SurLectureSeule("(");
            return "static_cast<Analex::PredicatMot>([](Mot* candidat, void*) -> bool {\n        "
                   "const Mot* const mot = candidat;\n        return mot != nullptr && (" +
                   condition + ");\n    })";
        }
        const std::string nom = Suivant();
        const Ligne& m = Membre(nom);
        if (m.forme != Forme::Mot)
            throw Erreur(Lieu(l) + "member '" + nom + "' has shape " + NomForme(m.forme) +
                         ", a search needs shape Mot");
        return "&Rappel<&" + nom + ">";
    }

    // A search is true when it finds a reading; "... sur ( EXPRESSION )"
    // holds when the expression holds on the reading found (false without
    // one). Each search written is made anew.
    std::string Trouve(const std::string& appel)
    {
        if (Prend("sur"))
            return "SurLecture(" + appel + ", [](const Mot* mot) -> bool {\n        return " + SurLectureSeule("sur") +
                   ";\n    })";
        return "(" + appel + " != nullptr)";
    }

    std::string Recherche(const char* fonction)
    {
        if (l.forme != Forme::Mot && l.forme != Forme::MotMot)
            throw Erreur(Lieu(l) + "block '" + fonction + "' needs a word, not shape " + NomForme(l.forme));
        const bool saute = Prend("saute");
        const std::string test = TestRecherche();
        return Trouve(std::string(fonction) + "(mot, " + test + ", " + (saute ? "true" : "false") + ")");
    }

    // The nearest reading ending at or before the word's start
    // (Mot::ChercheMotAvant, no skip flag).
    std::string RechercheAvant()
    {
        if (l.forme != Forme::Mot && l.forme != Forme::MotMot)
            throw Erreur(Lieu(l) + "block 'avant' needs a word, not shape " + NomForme(l.forme));
        const std::string test = TestRecherche();
        return Trouve("mot->ChercheMotAvant(" + test + ", nullptr)");
    }

    // The search hands the word to the relation as its reference; it does
    // not write to it (the callback form takes a Mot*).
    std::string RechercheRelative()
    {
        if (l.forme != Forme::Mot && l.forme != Forme::MotMot)
            throw Erreur(Lieu(l) + "block 'autre-relatif' needs a word, not shape " + NomForme(l.forme));
        const bool saute = Prend("saute");
        const std::string nom = Suivant();
        const Ligne& m = Membre(nom);
        if (m.forme != Forme::MotMot)
            throw Erreur(Lieu(l) + "member '" + nom + "' has shape " + NomForme(m.forme) +
                         ", a relative search needs shape Mot, Mot");
        return "(ChercheAutreLectureRelativeSelon(const_cast<Mot*>(mot), &RappelRelatif<&" + nom + ">, " +
               (saute ? "true" : "false") + ") != nullptr)";
    }

    // A comparison of the candidate's field with the reference's.
    std::string Comparaison(const std::string& bloc)
    {
        if (l.forme != Forme::MotMot)
            throw Erreur(Lieu(l) + "block '" + bloc + "' needs shape Mot, Mot, not " + NomForme(l.forme));
        const std::string champ = Suivant();
        if (bloc == "egal" && champ == "categorie") return "(mot->DonneCategorie() == reference->DonneCategorie())";
        const auto it = kChampsMasques.find(champ);
        if (it == kChampsMasques.end()) throw Erreur(Lieu(l) + "unknown mask '" + champ + "'");
        const std::string a = "mot->" + it->second + "()";
        const std::string b = "reference->" + it->second + "()";
        if (bloc == "egal") return "(" + a + " == " + b + ")";
        return "((" + a + " & " + b + ") != 0)";
    }

    static inline const std::map<std::string, std::string> kChampsMasques = {{"genre", "DonneGenre"},
                                                                             {"nombre", "DonneNombre"},
                                                                             {"personnes", "DonnePersonnes"},
                                                                             {"modes", "DonneModes"},
                                                                             {"temps", "DonneTemps"}};

    // `atome`: what a reading must have for the block to hold, on a word
    // row (left free by the blocks that tell nothing of the kind).
    std::string Bloc(Condition* atome)
    {
        const std::string b = Suivant();
        if (b == "vrai") return "true";
        if (b == "categorie") {
            SurMot(b);
            // Below the category classes, the category in context is the
            // bare one (68 with more checks).
            const long n = Nombre(kCategorie);
            if (l.forme == Forme::Mot) *atome = Condition::Categories(n, n);
            return MotGarde("mot->EstCategorie(" + std::to_string(n) + ", false)");
        }
        if (b == "categorie-nue") {
            SurMot(b);
            const long n = Nombre(kCategorie);
            if (Prend("a")) {
                // "categorie-nue N a M": from N to M, both included.
                const long m = Nombre(kCategorie);
                if (m <= n) throw Erreur(Lieu(l) + "empty range " + std::to_string(n) + " a " + std::to_string(m));
                if (l.forme == Forme::Mot) *atome = Condition::Categories(n, m);
                return MotGarde("(mot->DonneCategorie() >= " + std::to_string(n) +
                                " && mot->DonneCategorie() <= " + std::to_string(m) + ")");
            }
            if (l.forme == Forme::Mot) *atome = Condition::Categories(n, n);
            return MotGarde("(mot->DonneCategorie() == " + std::to_string(n) + ")");
        }
        if (b == "lexie") {
            SurMot(b);
            const long n = Nombre(kLexie);
            if (l.forme == Forme::Mot) *atome = Condition::Lexie(n);
            return MotGarde("mot->EstLexie(" + std::to_string(n) + ")");
        }
        if (b == "trait") {
            SurMot(b);
            return MotGarde("mot->ATrait(" + std::to_string(Nombre(kTrait)) + ")");
        }
        if (b == "semantique") {
            SurMot(b);
            return MotGarde("mot->ATraitSemantique(" + std::to_string(Nombre(kSemantique)) + ")");
        }
        if (b == "semantique-sens") {
            SurMot(b);
            // The senses of the lexeme, the traits below the one asked
            // included.
            return MotGarde("mot->ATraitSemantiqueQualifie(" + std::to_string(Nombre(kSemantique)) + ", 0)");
        }
        if (b == "majuscule-ecrite") {
            SurMot(b);
            return MotGarde("EstEcritAvecMajuscule(mot)");
        }
        if (b == "forme") {
            SurMot(b);
            const std::string t = Suivant();
            if (t.size() < 2 || t.front() != '"') throw Erreur(Lieu(l) + "'forme' needs a quoted text");
            if (l.forme == Forme::Mot) *atome = Condition::Forme(t);
            return MotGarde("EstEcritComme(mot, " + t + "_mr)");
        }
        if (b == "masque") {
            SurMot(b);
            const std::string champ = Suivant();
            const auto it = kChampsMasques.find(champ);
            if (it == kChampsMasques.end()) throw Erreur(Lieu(l) + "unknown mask '" + champ + "'");
            const std::string test = Suivant();
            const long v = Nombre(kMasque);
            if (test == "est") return MotGarde("(mot->" + it->second + "() == " + std::to_string(v) + ")");
            if (test == "a") return MotGarde("((mot->" + it->second + "() & " + std::to_string(v) + ") != 0)");
            throw Erreur(Lieu(l) + "a mask test is 'est' or 'a', not '" + test + "'");
        }
        if (b == "lecture-categorie") {
            SurMot(b);
            return MotGarde("mot->ExisteAutreLectureDeCategorie(" + std::to_string(Nombre(kCategorie)) + ")");
        }
        if (b == "sorte") {
            SurMot(b);
            return MotGarde("(mot->DonneNiveau() == " + std::to_string(Nombre(kOctet)) + ")");
        }
        if (b == "indicateur") {
            SurMot(b);
            return MotGarde("mot->AIndicateurs(1ULL << " + std::to_string(Nombre(kBit)) + ")");
        }
        if (b == "octet-trait") {
            // The byte value that the lexeme attaches to the trait (0
            // without it).
            SurMot(b);
            const long trait = Nombre(kTrait);
            if (!Prend("est")) throw Erreur(Lieu(l) + "'octet-trait N' is followed by 'est'");
            return MotGarde("(OctetTraitMot(mot, " + std::to_string(trait) + ") == " + std::to_string(Nombre(kOctet)) +
                            ")");
        }
        if (b == "valeur-442") {
            // The value of trait 442 of a reading with morphology (0 without).
            SurMot(b);
            if (!Prend("est")) throw Erreur(Lieu(l) + "'valeur-442' is followed by 'est'");
            return MotGarde("(mot->DonnePersonnesLexie() == " + std::to_string(Nombre(kMasque)) + ")");
        }
        if (b == "code-243") {
            // The code 243 that the lexeme gives a reading with morphology.
            SurMot(b);
            if (!Prend("est")) throw Erreur(Lieu(l) + "'code-243' is followed by 'est'");
            return MotGarde("(mot->DonneCode243() == " + std::to_string(Nombre(kMasque)) + ")");
        }
        if (b == "poids-sous") {
            SurMot(b);
            return MotGarde("(mot->DonnePoids() < " + std::to_string(Nombre(kOctet)) + ")");
        }
        if (b == "requete") {
            SurMot(b);
            const std::string nom = Suivant();
            for (char c : nom)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                    throw Erreur(Lieu(l) + "'" + nom + "' is not a query name");
            // The word's queries that hold only on readings of some
            // categories: Mot::EstVerbe is category 151, Mot::EstVerbeFini
            // a verb or an auxiliary (206).
            static const std::map<std::string, std::vector<long>> kRequetesCategories = {{"EstVerbe", {151}},
                                                                                         {"EstVerbeFini", {151, 206}}};
            const auto categories = kRequetesCategories.find(nom);
            if (categories != kRequetesCategories.end() && l.forme == Forme::Mot) {
                Condition c;
                for (long n : categories->second)
                    c = c.libre ? Condition::Categories(n, n) : Union(c, Condition::Categories(n, n));
                *atome = c;
            }
            return MotGarde("mot->" + nom + "()");
        }
        if (b == "membre") {
            const std::string nom = Suivant();
            const Ligne& m = Membre(nom);
            if (m.forme == l.forme) {
                switch (m.forme) {
                    case Forme::Mot: *atome = ConditionDe(nom, mesMembres, mesConditions); return nom + "(mot)";
                    case Forme::MotMot: return nom + "(mot, reference)";
                    case Forme::Code: return nom + "(code)";
                    case Forme::Aucune: return nom + "()";
                    case Forme::Noeud: return nom + "(noeud)";
                    case Forme::NoeudCode: return nom + "(noeud, code)";
                    case Forme::CodeNoeud: return nom + "(code, noeud)";
                    case Forme::NoeudBool: return nom + "(noeud, option)";
                    case Forme::NoeudNoeud: return nom + "(noeud, autre)";
                }
            }
            if (m.forme == Forme::Mot && l.forme == Forme::MotMot) return nom + "(mot)";
            // A node row: a word member tests the head word, a node member
            // the node.
            if (m.forme == Forme::Mot && SurNoeud(l.forme)) return nom + "(mot)";
            if (m.forme == Forme::Noeud && SurNoeud(l.forme)) return nom + "(noeud)";
            if (m.forme == Forme::Code && AvecCode(l.forme)) return nom + "(code)";
            if (m.forme == Forme::Aucune) return nom + "()";
            throw Erreur(Lieu(l) + "member '" + nom + "' has shape " + NomForme(m.forme) + ", the row has shape " +
                         NomForme(l.forme));
        }
        if (b == "reglage") {
            const std::string champ = Suivant();
            bool bon = !champ.empty() && champ.front() != '.' && champ.back() != '.';
            for (char c : champ)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') bon = false;
            if (!bon) throw Erreur(Lieu(l) + "'" + champ + "' is not a settings field");
            if (Prend("est"))
                return "(DonneReglagesPredicats()." + champ + " == " + std::to_string(Nombre(kOctet)) + ")";
            return "(DonneReglagesPredicats()." + champ + " != 0)";
        }
        if (b == "precede") return Recherche("ChercheLecturePrecedente");
        if (b == "suivi") return Recherche("ChercheLectureSuivante");
        if (b == "autre") return Recherche("ChercheAutreLectureSelon");
        if (b == "memefin") return Recherche("ChercheLectureMemeFin");
        if (b == "avant") return RechercheAvant();
        if (b == "voyelle") {
            SurMot(b);
            return MotGarde("mot->CommenceParVoyelle(nullptr)");
        }
        if (b == "forme-courte") {
            SurMot(b);
            return MotGarde("EstEcritAuPlus(mot, " + std::to_string(Nombre(kOctet)) + ")");
        }
        if (b == "casse") {
            SurMot(b);
            if (!Prend("est")) throw Erreur(Lieu(l) + "'casse' is followed by 'est'");
            return MotGarde("(mot->DonneCasse() == " + std::to_string(Nombre(kOctet)) + ")");
        }
        if (b == "autre-relatif") return RechercheRelative();
        if (b == "partage" || b == "egal") return Comparaison(b);
        if (b == "categorie-arbre") {
            SurArbre(b);
            return "(noeud->DonneCategorie() == " + std::to_string(Nombre(kCategorieArbre)) + ")";
        }
        if (b == "classe-arbre") {
            SurArbre(b);
            return "EstCategorieDeClasse(noeud->DonneCategorie(), " + std::to_string(Nombre(kClasse)) + ")";
        }
        if (b == "determine") {
            SurArbre(b);
            return "noeud->ADeterminant()";
        }
        if (b == "masque-arbre") {
            SurArbre(b);
            const std::string champ = Suivant();
            static const std::map<std::string, std::string> kMasquesArbre = {{"genre", "DonneGenre"},
                                                                             {"nombre", "DonneNombre"},
                                                                             {"personnes", "DonnePersonnes"},
                                                                             {"modes", "DonneModes"},
                                                                             {"temps", "DonneTemps"}};
            const auto it = kMasquesArbre.find(champ);
            if (it == kMasquesArbre.end()) throw Erreur(Lieu(l) + "unknown node mask '" + champ + "'");
            const std::string& requete = it->second;
            const std::string test = Suivant();
            const long v = Nombre(kMasque);
            if (test == "est") return "(noeud->" + requete + "() == " + std::to_string(v) + ")";
            if (test == "a") return "((noeud->" + requete + "() & " + std::to_string(v) + ") != 0)";
            throw Erreur(Lieu(l) + "a mask test is 'est' or 'a', not '" + test + "'");
        }
        if (b == "marque" || b == "marque-etat") {
            SurArbre(b);
            const long v = Nombre(kMarque);
            return "((noeud->" + std::string(b == "marque" ? "DonneMarques" : "DonneMarquesEtat") + "() & " +
                   std::to_string(v) + "ULL) != 0)";
        }
        if (b == "fils-gauche" || b == "fils-droit" || b == "fils") {
            // The first child of the function on that side; "satisfait NOM"
            // applies node member NOM to it, else it must exist.
            SurArbre(b);
            const std::string requete = b == "fils-gauche"  ? "DonneFilsGaucheDeFonction"
                                        : b == "fils-droit" ? "DonneFilsDroitDeFonction"
                                                            : "DonneFilsDeFonction";
            const std::string fils = "noeud->" + requete + "(" + std::to_string(Nombre(kFonction)) + ")";
            if (Prend("sur")) return Sur(fils);
            if (Prend("satisfait")) return AppelNoeud(Suivant(), fils);
            if (Prend("requete-arbre")) {
                const std::string nom = Suivant();
                if (!EstNomSimple(nom)) throw Erreur(Lieu(l) + "'" + nom + "' is not a query name");
                return "[](SArbre* f) { return f != nullptr && f->" + nom + "(); }(" + fils + ")";
            }
            if (Prend("satisfait-mot")) {
                const std::string nom = Suivant();
                if (Membre(nom).forme != Forme::Mot)
                    throw Erreur(Lieu(l) + "member '" + nom + "' has shape " + NomForme(Membre(nom).forme) +
                                 ", a word test needs shape Mot");
                return "[](SArbre* f) { return f != nullptr && " + nom + "(f->DonneNoyau()); }(" + fils + ")";
            }
            return "(" + fils + " != nullptr)";
        }
        if (b == "tous-fils" || b == "tous-fils-gauches" || b == "tous-fils-droits") {
            // Every child of the side has one of the functions (comma pauses
            // skipped unless "comptant"); the child of the first function
            // it meets is kept for "fils-rapporte".
            SurArbre(b);
            const std::string requete = b == "tous-fils"           ? "FonctionsFilsParmi"
                                        : b == "tous-fils-gauches" ? "FonctionsFilsGauchesParmi"
                                                                   : "FonctionsFilsDroitsParmi";
            const bool saute = !Prend("comptant");
            std::string fonctions;
            while (!Fin() && std::isdigit(static_cast<unsigned char>(mots[i][0])))
                fonctions += ", " + std::to_string(Nombre(kFonction));
            if (fonctions.empty()) throw Erreur(Lieu(l) + "'" + b + "' needs at least one function");
            return "noeud->" + requete + "(&rapporte, nullptr, " + (saute ? "true" : "false") + fonctions + ")";
        }
        if (b == "fils-rapporte" || b == "introducteur") {
            // The child kept by the last child-set test of the row; the
            // node's introducer.
            SurArbre(b);
            const std::string fils = b == "fils-rapporte" ? "rapporte" : "noeud->DonneIntroducteur()";
            if (Prend("sur")) return Sur(fils);
            return "(" + fils + " != nullptr)";
        }
        if (b == "sans-fils" || b == "sans-fils-gauche") {
            // With "virgules", the comma pauses count as ignorable.
            SurArbre(b);
            const std::string virgules = Prend("virgules") ? "true" : "false";
            return "noeud->" + std::string(b == "sans-fils" ? "SansFilsSignificatif" : "SansFilsGauche") + "(" +
                   virgules + ")";
        }
        if (b == "drapeau-cooc") {
            SurArbre(b);
            return "noeud->ADrapeauCoocs(" + std::to_string(Nombre(kMasque)) + ")";
        }
        if (b == "drapeau-fonction") {
            // A bit of the flag word of the function given by the code.
            if (l.forme != Forme::NoeudCode && l.forme != Forme::CodeNoeud)
                throw Erreur(Lieu(l) + "block 'drapeau-fonction' needs a node and a code, not shape " +
                             NomForme(l.forme));
            return "((DonneDrapeauxFonction(code) & " + std::to_string(Nombre(kMasque)) + ") != 0)";
        }
        if (b == "mot-precedent" || b == "mot-suivant") {
            // The reading that ends where the node starts, or starts where
            // it ends, passes word member NOM.
            SurArbre(b);
            const std::string nom = Suivant();
            if (Membre(nom).forme != Forme::Mot)
                throw Erreur(Lieu(l) + "member '" + nom + "' has shape " + NomForme(Membre(nom).forme) +
                             ", a search needs shape Mot");
            return "(noeud->" + std::string(b == "mot-precedent" ? "ChercheMotPrecedent" : "ChercheMotSuivant") +
                   "(&RappelLecture<&" + nom + ">, nullptr) != nullptr)";
        }
        if (b == "un-fils-gauche" || b == "un-fils-droit") {
            // Some unskipped child of the side passes node member NOM.
            SurArbre(b);
            const std::string nom = Suivant();
            AppelNoeud(nom, "");
            return "noeud->" + std::string(b == "un-fils-gauche" ? "UnFilsGaucheSatisfait" : "UnFilsDroitSatisfait") +
                   "(&" + nom + ")";
        }
        if (b == "coordination") {
            SurArbre(b);
            if (Prend("sorte")) {
                static const std::set<long> kSortes = {1, 2, 4, 8, 16, 64, 128, 256, 512, 1024};
                const long v = Nombre(kMasque);
                if (kSortes.count(v) == 0) throw Erreur(Lieu(l) + "no coordination kind " + std::to_string(v));
                return "noeud->EstCoordinationDeSorte" + std::to_string(v) + "()";
            }
            return "noeud->EstCoordination()";
        }
        if (b == "un-coordonne") {
            // A conjunct of a coordination passes node member NOM; false for
            // a plain node.
            SurArbre(b);
            const std::string nom = Suivant();
            AppelNoeud(nom, "");
            return "(noeud->EstCoordination() && static_cast<Coordonnant*>(noeud)->UnCoordonneSatisfait(&" + nom + "))";
        }
        if (b == "autre-etendue" || b == "autre-lecture") {
            // Another reading of the head word (over the same span) passes
            // word member NOM.
            SurArbre(b);
            const std::string nom = Suivant();
            const Ligne& m = Membre(nom);
            if (m.forme != Forme::Mot)
                throw Erreur(Lieu(l) + "member '" + nom + "' has shape " + NomForme(m.forme) +
                             ", a search needs shape Mot");
            return "(mot != nullptr && noeud->" +
                   std::string(b == "autre-etendue" ? "AAutreLectureMemeEtendue" : "AAutreLecture") +
                   "(&RappelLecture<&" + nom + ">, nullptr))";
        }
        if (b == "requete-arbre") {
            SurArbre(b);
            const std::string nom = Suivant();
            for (char c : nom)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                    throw Erreur(Lieu(l) + "'" + nom + "' is not a query name");
            return "noeud->" + nom + "()";
        }
        if (b == "option") {
            if (l.forme != Forme::NoeudBool)
                throw Erreur(Lieu(l) + "block 'option' needs shape SArbre, bool, not " + NomForme(l.forme));
            return "option";
        }
        if (b == "code" || b == "fonction" || b == "valeur") {
            if (!AvecCode(l.forme))
                throw Erreur(Lieu(l) + "block '" + b + "' needs shape code, not " + NomForme(l.forme));
            const Plage& plage = b == "code" ? kCategorieArbre : b == "fonction" ? kFonction : kValeur;
            const long n = Nombre(plage);
            if (b == "code" && Prend("a")) {
                const long m = Nombre(plage);
                if (m <= n) throw Erreur(Lieu(l) + "empty range " + std::to_string(n) + " a " + std::to_string(m));
                // (A code has no sign: from 0, the upper bound alone.)
                if (n == 0) return "(code <= " + std::to_string(m) + ")";
                return "(code >= " + std::to_string(n) + " && code <= " + std::to_string(m) + ")";
            }
            return "(code == " + std::to_string(n) + ")";
        }
        throw Erreur(Lieu(l) + "unknown block '" + b + "'");
    }

    const Ligne& l;
    const std::map<std::string, const Ligne*>& mesMembres;
    Conditions* mesConditions;
    std::vector<std::string> mots;
    std::size_t i = 0;
    Condition maCondition;
};

bool EstIdentifiant(const std::string& s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::vector<Ligne> LisTable(const std::string& chemin)
{
    std::ifstream f(chemin);
    if (!f) throw Erreur(chemin + ": cannot be read");
    std::vector<Ligne> lignes;
    std::string texte;
    int numero = 0;
    while (std::getline(f, texte)) {
        ++numero;
        const std::string t = Rogne(texte);
        if (t.empty() || t[0] == '#') continue;
        Ligne l;
        l.fichier = chemin;
        l.numero = numero;
        std::vector<std::string> champs;
        std::stringstream ss(t);
        std::string champ;
        while (std::getline(ss, champ, '|')) champs.push_back(Rogne(champ));
        if (champs.size() != 4) throw Erreur(Lieu(l) + "a row has 4 fields separated by '|'");
        l.nom = champs[0];
        if (!EstIdentifiant(l.nom)) throw Erreur(Lieu(l) + "'" + l.nom + "' is not a member name");
        if (!LisForme(champs[1], &l.forme)) throw Erreur(Lieu(l) + "unknown shape '" + champs[1] + "'");
        l.expression = champs[2];
        l.description = champs[3];
        if (l.description.empty()) throw Erreur(Lieu(l) + "the description is empty");
        if (l.expression.rfind("externe ", 0) == 0) l.entete = Rogne(l.expression.substr(8));
        if (l.expression.rfind("alias ", 0) == 0) l.cible = Rogne(l.expression.substr(6));
        lignes.push_back(l);
    }
    return lignes;
}

void Ecris(const std::string& chemin, const std::string& texte)
{
    // Written only when it changed, so that the build does not recompile the
    // library for nothing.
    std::ifstream avant(chemin, std::ios::binary);
    if (avant) {
        std::stringstream ss;
        ss << avant.rdbuf();
        if (ss.str() == texte) return;
    }
    std::ofstream f(chemin, std::ios::binary);
    f << texte;
    if (!f) throw Erreur(chemin + ": cannot be written");
}

void Genere(const std::string& nom, const std::string& dossier, const std::string& inclusion,
            const std::vector<std::string>& tables, const std::string& enteteImporte,
            const std::vector<std::string>& importees)
{
    std::vector<Ligne> lignes;
    for (const std::string& t : tables)
        for (Ligne& l : LisTable(t)) lignes.push_back(std::move(l));
    for (const std::string& t : importees)
        for (Ligne& l : LisTable(t)) {
            l.importe = true;
            // A member written by hand keeps its own header: the imported
            // library's header does not declare it.
            if (l.entete.empty()) l.entete = enteteImporte;
            l.cible.clear();
            lignes.push_back(std::move(l));
        }
    bool noeuds = false;
    for (const Ligne& l : lignes)
        if (!l.importe && SurNoeud(l.forme)) noeuds = true;

    std::map<std::string, const Ligne*> membres;
    std::map<std::string, const Ligne*> inscrits;
    Conditions conditions;
    for (const Ligne& l : lignes) {
        if (!l.importe) inscrits.emplace(l.nom, &l);
        const auto [it, neuf] = membres.emplace(l.nom, &l);
        if (!neuf)
            throw Erreur(Lieu(l) + "duplicate member '" + l.nom + "' (first at line " +
                         std::to_string(it->second->numero) + " of " + it->second->fichier + ")");
    }
    for (Ligne& l : lignes) {
        if (!l.entete.empty()) continue;
        if (!l.cible.empty()) {
            const auto it = membres.find(l.cible);
            if (it == membres.end()) throw Erreur(Lieu(l) + "unknown member '" + l.cible + "'");
            if (!it->second->cible.empty()) throw Erreur(Lieu(l) + "'" + l.cible + "' is itself an alias");
            if (it->second->forme != l.forme)
                throw Erreur(Lieu(l) + "member '" + l.cible + "' has shape " + NomForme(it->second->forme) +
                             ", the alias has shape " + NomForme(l.forme));
            continue;
        }
        Compilateur compilateur(l, membres, &conditions);
        l.code = compilateur.Compile();
        if (l.forme == Forme::Mot) conditions[l.nom] = compilateur.DonneCondition();
    }

    std::set<std::string> entetes;
    for (const Ligne& l : lignes)
        if (!l.entete.empty()) entetes.insert(l.entete);

    std::string sources;
    for (const std::string& t : tables) sources += " " + t.substr(t.find_last_of('/') + 1);

    std::ostringstream h;
    h << "#pragma once\n// Generated by engine/predicates/generateur from the tables" << sources
      << ": do not edit.\n\n#include <cstddef>\n#include <cstdint>\n\n"
      << "#include \"base/bytes/LitteralMacRoman.h\"\n"
      << "#include \"engine/predicates/mots/DeclencheursLectures.h\"\n"
      << "#include \"engine/predicates/mots/RegistrePredicats.h\"\n";
    // The headers of the members written by hand that an alias names.
    std::set<std::string> entetesAlias;
    for (const Ligne& l : lignes)
        if (!l.cible.empty() && !l.importe) {
            const Ligne& cible = *membres.at(l.cible);
            if (!cible.entete.empty()) entetesAlias.insert(cible.entete);
        }
    for (const std::string& e : entetesAlias) h << "#include \"" << e << "\"\n";
    h << "\nclass Mot;\n" << (noeuds ? "class SArbre;\n" : "") << "\n";
    for (const Ligne& l : lignes) {
        if (!l.entete.empty() || !l.cible.empty()) continue;
        h << "// " << l.description << "\n" << Signature(l.forme, l.nom) << ";\n";
    }
    // The aliases after every member they may name, whatever the order of
    // the tables.
    for (const Ligne& l : lignes) {
        if (!l.entete.empty() || l.cible.empty()) continue;
        h << "// " << l.description << "\n"
          << "inline constexpr " << TypePointeur(l.forme).replace(6, 1, "&" + l.nom) << " = " << l.cible << ";\n";
    }
    // What a reading must have for a word member to hold, where its row
    // tells.
    bool enTete = false;
    for (const Ligne& l : lignes) {
        if (!l.entete.empty() || !l.cible.empty() || l.forme != Forme::Mot) continue;
        const Condition& k = conditions.at(l.nom);
        if (k.libre) continue;
        if (!enTete) h << "\n// The triggers of the word members whose rows tell one.\n";
        enTete = true;
        uint64_t categories[4] = {};
        for (long n : k.categories) categories[n / 64] |= uint64_t{1} << (n % 64);
        h << "template <>\ninline constexpr Declencheur kDeclencheur<&" << l.nom << "> = {false, " << k.lexies.size()
          << ", {";
        bool premier = true;
        for (long n : k.lexies) {
            h << (premier ? "" : ", ") << n;
            premier = false;
        }
        h << "}, {";
        for (int j = 0; j < 4; ++j) h << (j == 0 ? "" : ", ") << categories[j] << "ull";
        h << "}, ";
        if (k.formes.empty()) h << "0";
        premier = true;
        for (const std::string& f : k.formes) {
            h << (premier ? "" : " | ") << "BitForme(" << f << "_mr)";
            premier = false;
        }
        h << "};\n";
    }
    h << "\n// The registry of the members above, sorted by name.\n"
      << "extern const MembrePredicat k" << nom << "[];\nextern const std::size_t kNb" << nom << ";\n"
      << "\n// The word members of the registry, sorted by name, in the form that\n"
      << "// takes a modifiable word.\n"
      << "extern const AppelMotPredicat kAppels" << nom << "[];\nextern const std::size_t kNbAppels" << nom << ";\n";

    std::ostringstream c;
    c << "// Generated by engine/predicates/generateur from the tables" << sources << ": do not edit.\n\n"
      << "#include \"" << inclusion << "/" << nom << ".h\"\n\n"
      << "#include \"base/bytes/LitteralMacRoman.h\"\n"
      << "#include \"engine/predicates/mots/PredicatsComposites.h\"\n"
      << "#include \"engine/predicates/mots/RecherchesMots.h\"\n"
      << "#include \"engine/predicates/mots/ReglagesPredicats.h\"\n"
      << "#include \"engine/words/Mot.h\"\n"
      << "#include \"settings/_Reglages.h\"\n";
    if (noeuds)
        c << "#include \"engine/parse/Coordonnant.h\"\n"
          << "#include \"engine/parse/SArbre.h\"\n"
          << "#include \"engine/parse/ServicesArbreParse.h\"\n"
          << "#include \"engine/words/ClassesCategories.h\"\n";
    for (const std::string& e : entetes) c << "#include \"" << e << "\"\n";
    c << "\n";
    if (noeuds)
        c << "namespace {\n\n// A word member as the callback of the node's searches of other readings.\n"
          << "template <bool (*P)(const Mot*)>\nbool RappelLecture(Mot* mot, void*)\n{\n    return P(mot);\n}\n\n"
          << "// A test on another node of the row (a child, the introducer): false for\n// none.\n"
          << "template <typename Test>\nbool SurNoeud(SArbre* autre, Test test)\n{\n"
          << "    return autre != nullptr && test(autre);\n}\n\n"
          << "}  // namespace\n\n";
    for (const Ligne& l : lignes) {
        if (!l.entete.empty() || !l.cible.empty()) continue;
        c << Signature(l.forme, l.nom) << "\n{\n";
        if (AvecCode(l.forme) && l.code.find("code") == std::string::npos) c << "    (void)code;\n";
        if (l.forme == Forme::NoeudBool && l.code.find("option") == std::string::npos) c << "    (void)option;\n";
        if (l.forme == Forme::NoeudNoeud && l.code.find("autre") == std::string::npos) c << "    (void)autre;\n";
        if (SurNoeud(l.forme)) {
            // Null gives false; word blocks test the head word.
            c << "    if (noeud == nullptr) return false;\n";
            if (l.code.find("mot") != std::string::npos)
                c << "    [[maybe_unused]] Mot* const mot = noeud->DonneNoyau();\n";
            if (l.code.find("rapporte") != std::string::npos) c << "    SArbre* rapporte = nullptr;\n";
            c << "    return " << l.code << ";\n}\n\n";
            continue;
        }
        switch (l.forme) {
            case Forme::Mot: c << "    return mot != nullptr && (" << l.code << ");\n"; break;
            case Forme::MotMot:
                c << "    return mot != nullptr && reference != nullptr && (" << l.code << ");\n";
                break;
            default: c << "    return " << l.code << ";\n"; break;
        }
        c << "}\n\n";
    }
    std::map<std::string, const Ligne*> tries(inscrits.begin(), inscrits.end());
    c << "const MembrePredicat k" << nom << "[] = {\n";
    for (const auto& [n, l] : tries) {
        const std::string adresse = l->cible.empty() ? n : l->cible;
        c << "    {\"" << n << "\", " << EnumForme(l->forme) << ", reinterpret_cast<AdressePredicat>(&" << adresse
          << ")},\n";
    }
    c << "};\nconst std::size_t kNb" << nom << " = " << tries.size() << ";\n";
    // The word members again, as AppelMot forwarders (an empty table holds
    // one null entry, not counted).
    std::size_t nbMots = 0;
    c << "\nconst AppelMotPredicat kAppels" << nom << "[] = {\n";
    for (const auto& [n, l] : tries) {
        if (l->forme != Forme::Mot) continue;
        const std::string adresse = l->cible.empty() ? n : l->cible;
        c << "    {\"" << n << "\", &AppelMot<&" << adresse << ">},\n";
        ++nbMots;
    }
    if (nbMots == 0) c << "    {nullptr, nullptr},\n";
    c << "};\nconst std::size_t kNbAppels" << nom << " = " << nbMots << ";\n";

    Ecris(dossier + "/" + nom + ".h", h.str());
    Ecris(dossier + "/" + nom + ".cpp", c.str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s NOM DOSSIER_SORTIE INCLUSION TABLE... [-- ENTETE TABLE...]\n", argv[0]);
        return 2;
    }
    std::vector<std::string> tables;
    std::vector<std::string> importees;
    std::string entete;
    int i = 4;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) tables.emplace_back(argv[i]);
    if (i < argc) {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "'--' needs the header of the tables that follow\n");
            return 2;
        }
        entete = argv[i + 1];
        for (i += 2; i < argc; ++i) importees.emplace_back(argv[i]);
    }
    try {
        Genere(argv[1], argv[2], argv[3], tables, entete, importees);
    } catch (const Erreur& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
