#include "base/bytes/CAutomateDet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <utility>

#include "base/bytes/ChainesOctets.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"

namespace {

// Tokens of the expression language.
enum Jeton {
    kFin = 0,
    kVirgule = 1,
    kParFermante = 2,
    kAccFermante = 3,
    kEgal = 4,
    kBarre = 5,
    kZero = 6,
    kUn = 7,
    kSymbole = 8,
    kParOuvrante = 9,
    kAccOuvrante = 10,
    kPlus = 11,
    kEtoile = 12,
    kQuestion = 13,
    kErreur = -1,  // a quoted symbol without its closing quote, or the area full
};

// Markers of the parser's stack.
enum Marque {
    kMarqueFond = 0,
    kMarqueDefinition = 1,
    kMarqueParenthese = 2,
    kMarqueAccolade = 3,
    kMarqueAlternative = 4,
    kMarqueConcatenation = 5
};

// The parser's action after an operand, by marker (row) and token (column).
constexpr const char* kActions[6] = {
    ".ABCH|&&&&&+*?",  // bottom
    "I=BCH|&&&&&+*?",  // definition
    "DD)FH|&&&&&+*?",  // "("
    "EEG}H|&&&&&+*?",  // "{"
    "vvvvv|&&&&&+*?",  // "|"
    "xxxxxx&&&&&+*?",  // concatenation
};

// Steps of rewriting allowed per state before the compilation is given up:
// far more than any pattern needs, it only guards against a loop.
constexpr long kMaxReecritures = 1000000;

bool EstVoyelle(unsigned char c)
{
    const unsigned char k = kTableCarsMacRoman[c].classe;
    return k == kClasseMinVoyelle || k == kClasseMajVoyelle;
}

bool EstConsonne(unsigned char c)
{
    const unsigned char k = kTableCarsMacRoman[c].classe;
    return k == kClasseMinConsonne || k == kClasseMajConsonne;
}

bool EstLettre(unsigned char c)
{
    return kTableCarsMacRoman[c].classe <= kClasseMajVoyelle;
}

bool EstChiffre(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Characters that may start or continue a symbol besides letters ('?' is the
// optional operator and never part of a symbol).
bool EstCarSymbole(unsigned char c)
{
    return std::strchr("'-_.!%$#", c) != nullptr && c != 0;
}

bool EstBlanc(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

uint64_t CleTerme(NoeudExpression::Type type, int32_t a, int32_t b)
{
    return (uint64_t{type} << 60) | (uint64_t(uint32_t(a)) << 30) | uint64_t(uint32_t(b));
}

uint64_t HacheTermes(const std::vector<int32_t>& termes)
{
    uint64_t h = 1469598103934665603ull;
    for (int32_t t : termes) {
        h ^= static_cast<uint32_t>(t);
        h *= 1099511628211ull;
    }
    return h ^ termes.size();
}

// Refusal of a compilation from deep inside; caught by Compile.
struct Refus {};

// The order of the anagram pool's entries when a label reads it: letters,
// then the '&', '#' and '?' jokers.
int RangReserve(char e)
{
    return e == '&' ? 1 : e == '#' ? 2 : e == '?' ? 3 : 0;
}

// The pool position an anagram label ("G" and two digits) names, or -1.
int PositionAnagramme(const char* etiquette)
{
    const auto* e = reinterpret_cast<const unsigned char*>(etiquette);
    if (!e || e[0] != 'G' || !EstChiffre(e[1]) || !EstChiffre(e[2]) || e[3]) return -1;
    return (e[1] - '0') * 10 + (e[2] - '0');
}

}  // namespace

// A state under construction: its terms (sorted), whether it is final, and
// its transitions (name number, target state) in byte order of the names.
struct CAutomateDet::Etat {
    std::vector<int32_t> termes;
    bool final = false;
    std::vector<std::pair<int, int>> transitions;
};

// The byte-level automaton of the last compiled automaton, for one pair of
// flags. Each of its states is a set of the automaton's states. Bytes that
// every label treats alike share a class (the NUL has one of its own), and
// the strings are read two bytes at a time: each set has one row of cells,
// one per pair of classes, giving the row of the set reached after the two
// bytes (null until computed). Set 0 is the empty set (no word goes on) and
// set 1 stands for "the string ended in a final set"; their rows are never
// read, only compared with. The cells of a row whose first class is the
// NUL's are never read as pairs: the first of them tells whether the set is
// final (the row of set 1) or not (the row of set 0).
struct CAutomateDet::CacheOctets {
    using Case = CaseOctets;
    static constexpr int32_t kInconnu = -1;
    static constexpr int32_t kSature = -2;
    static constexpr int32_t kVide = 0;
    static constexpr int32_t kAccepte = 1;
    // Cells reserved at most; beyond, strings are matched by the search.
    static constexpr size_t kMaxCases = size_t{1} << 22;

    bool pliage = false;
    bool separateurs = false;
    uint8_t classes[256] = {};
    uint16_t premieres[256] = {};              // class * nbClasses: first byte of a pair
    std::vector<unsigned char> representants;  // one byte of each class
    size_t nbClasses = 0;
    size_t classeFin = 0;  // the NUL's class
    size_t largeur = 0;    // cells per row: nbClasses squared
    size_t maxEnsembles = 0;
    std::vector<std::vector<int32_t>> ensembles;
    std::map<std::vector<int32_t>, int32_t> numeros;
    std::vector<uint8_t> finals;   // by set
    std::vector<int32_t> simples;  // set * nbClasses + class -> set after one byte
    // Reserved whole when the cache is made, so that rows never move.
    std::vector<Case> paires;
    std::vector<const Case*> departs;  // state -> row of its singleton set, or null

    const Case* Ligne(int32_t numero) const { return paires.data() + static_cast<size_t>(numero) * largeur; }
};

CAutomateDet::CAutomateDet() = default;

CAutomateDet::~CAutomateDet() = default;

// ---------------------------------------------------------------------------
// Anagram pool and translation

const char* CAutomateDet::PrepareAnagramme(const char* texte, int32_t longueur, char* sortie, size_t capacite, Tas* tas,
                                           bool jokers)
{
    maTailleReserve = 0;
    if (texte) {
        const size_t n = longueur < 0 ? std::strlen(texte) : static_cast<size_t>(longueur);
        for (size_t i = 0; i < n && maTailleReserve < kMaxLettresAnagramme; ++i) {
            const auto c = static_cast<unsigned char>(texte[i]);
            const InfoCarMacRoman& info = kTableCarsMacRoman[c];
            maReserve[maTailleReserve++] = static_cast<char>(info.classe > kClasseMinVoyelle ? info.autreCasse : c);
        }
    }
    if (jokers)
        for (int i = 0; i < kNbJokers; ++i) maReserve[maTailleReserve++] = '?';
    maReserve[maTailleReserve] = 0;

    const size_t taille = static_cast<size_t>(maTailleReserve) + 1;
    char* resultat = nullptr;
    if (sortie) {
        if (capacite < taille) return nullptr;
        resultat = sortie;
    } else if (tas) {
        resultat = static_cast<char*>(tas->Alloue(taille));
    } else {
        resultat = monTexteAnagramme;
    }
    std::memset(resultat, 'G', taille - 1);
    resultat[taille - 1] = 0;
    return resultat;
}

bool CAutomateDet::TraduisMotif(const char* texte, bool separateurs, char* sortie, size_t capacite, bool jokers,
                                bool moinsDeLettres, bool anagramme)
{
    if (!texte || !sortie || capacite == 0) return false;
    const size_t limite = std::min<size_t>(kTailleMaxTraduction, capacite - 1);
    size_t ecrits = 0;
    bool plein = false;
    // Appends a whole piece, or stops the translation when it does not fit.
    auto ecris = [&](const char* morceau) {
        const size_t n = std::strlen(morceau);
        if (plein || ecrits + n > limite) {
            plein = true;
            return;
        }
        std::memcpy(sortie + ecrits, morceau, n);
        ecrits += n;
    };

    int lettres = 0;
    for (int i = 0; i < maTailleReserve; ++i)
        if (maReserve[i] != '?') ++lettres;
    int seuil = lettres - 2;
    if (seuil <= 0) seuil = 1;

    const auto* t = reinterpret_cast<const unsigned char*>(texte);
    if (separateurs && t[0] != '*') ecris("{B*}");
    int numeroG = 0;
    for (size_t i = 0; t[i] && !plein; ++i) {
        const unsigned char c = t[i];
        const unsigned char classe = kTableCarsMacRoman[c].classe;
        char morceau[16];
        if (anagramme && c == 'G') {
            const bool optionnel = (jokers && numeroG < maTailleReserve && maReserve[numeroG] == '?') ||
                                   (moinsDeLettres && numeroG >= seuil);
            std::snprintf(morceau, sizeof morceau, optionnel ? "{G%02d}  " : "G%02d  ", numeroG % 100);
            ++numeroG;
        } else if (classe == kClasseMinConsonne || classe == kClasseMinVoyelle) {
            std::snprintf(morceau, sizeof morceau, "%c ", c);
        } else if (classe == kClasseMajConsonne || classe == kClasseMajVoyelle) {
            std::snprintf(morceau, sizeof morceau, "%c ", kTableCarsMacRoman[c].autreCasse);
        } else if (EstChiffre(c)) {
            std::snprintf(morceau, sizeof morceau, "N%c ", c);
        } else {
            switch (c) {
                case '#': std::strcpy(morceau, "C "); break;
                case '&': std::strcpy(morceau, "V "); break;
                case '\'':
                case 0x60:
                case 0xAB:
                case 0xD4:
                case 0xD5: std::strcpy(morceau, "' "); break;
                case '-':
                case 0xD0:
                case 0xD1: std::strcpy(morceau, "- "); break;
                case ' ': std::strcpy(morceau, "E "); break;
                case '*': std::strcpy(morceau, "X* "); break;
                case '.': std::strcpy(morceau, "F "); break;
                case '?': std::strcpy(morceau, "X "); break;
                default: std::snprintf(morceau, sizeof morceau, "K%03u ", static_cast<unsigned>(c)); break;
            }
        }
        ecris(morceau);
        if (separateurs && c != '*' && t[i + 1] != '*') ecris("{B*}");
    }
    sortie[ecrits] = 0;
    return true;
}

// ---------------------------------------------------------------------------
// Scanner

int CAutomateDet::InterneNom(const char* texte, size_t longueur)
{
    // The symbol's text goes to the symbol area, whose overflow refuses the
    // expression.
    maZoneUtilisee += longueur + 1;
    if (maZoneUtilisee > static_cast<size_t>(kTailleZoneSymboles)) return -1;
    std::string cle(texte, longueur);
    auto it = mesNumerosNoms.find(cle);
    if (it != mesNumerosNoms.end()) return it->second;
    const char* nom = monTasNoms->CopieChaine(texte, longueur);
    const int numero = static_cast<int>(mesNoms.size());
    mesNoms.push_back(nom);
    mesDefinitions.push_back(-1);
    mesNumerosNoms.emplace(std::move(cle), numero);
    return numero;
}

int CAutomateDet::LisJeton()
{
    const auto* t = reinterpret_cast<const unsigned char*>(monTexte);
    while (EstBlanc(t[maPosition])) ++maPosition;
    const unsigned char c = t[maPosition];
    switch (c) {
        case 0: return kFin;
        case ',': ++maPosition; return kVirgule;
        case ')': ++maPosition; return kParFermante;
        case '}': ++maPosition; return kAccFermante;
        case '=': ++maPosition; return kEgal;
        case '|': ++maPosition; return kBarre;
        case '0': ++maPosition; return kZero;
        case '1': ++maPosition; return kUn;
        case '(': ++maPosition; return kParOuvrante;
        case '{': ++maPosition; return kAccOuvrante;
        case '+': ++maPosition; return kPlus;
        case '*': ++maPosition; return kEtoile;
        case '?': ++maPosition; return kQuestion;
        default: break;
    }
    size_t debut = maPosition;
    size_t fin = 0;
    if (c == '"') {
        ++debut;
        fin = debut;
        while (t[fin] && t[fin] != '"') ++fin;
        if (!t[fin]) return kErreur;
        maPosition = fin + 1;
    } else if (EstLettre(c) || EstCarSymbole(c)) {
        fin = debut + 1;
        while (t[fin] && (EstLettre(t[fin]) || EstChiffre(t[fin]) || EstCarSymbole(t[fin]))) ++fin;
        maPosition = fin;
    } else {
        return kFin;  // a character that starts no token ends the text
    }
    monNomLu = InterneNom(monTexte + debut, fin - debut);
    return monNomLu < 0 ? kErreur : kSymbole;
}

// ---------------------------------------------------------------------------
// Terms

int CAutomateDet::Terme(NoeudExpression::Type type, int32_t a, int32_t b)
{
    const uint64_t cle = CleTerme(type, a, b);
    auto it = monIndexTermes.find(cle);
    if (it != monIndexTermes.end()) return it->second;
    const auto numero = static_cast<int32_t>(maTableTermes.size());
    mesTermes.push_back(NoeudExpression{type, a, b});
    maTableTermes.push_back(static_cast<int32_t>(mesTermes.size() - 1));
    mesMarques.push_back(0);
    monIndexTermes.emplace(cle, numero);
    return numero;
}

void CAutomateDet::Reecris(int t, NoeudExpression::Type type, int32_t a, int32_t b)
{
    Designe(t, Terme(type, a, b));
}

int CAutomateDet::TermeSymbole(int nom)
{
    // A name defined earlier in the text stands for its expression.
    const int definition = mesDefinitions[static_cast<size_t>(nom)];
    return definition >= 0 ? definition : Terme(NoeudExpression::kSymbole, nom);
}

// ---------------------------------------------------------------------------
// Parser: operator precedence over a stack of (marker, left operand).

int CAutomateDet::Analyse()
{
    struct Entree {
        int marque;
        int operande;  // the name's number for a definition
    };
    std::vector<Entree> pile;
    int jeton = LisJeton();

    for (;;) {
        // A new statement: a definition when it starts with a name and "=".
        int operande = -1;
        bool lireOperande = true;
        if (jeton == kSymbole) {
            const int nom = monNomLu;
            const int suivant = LisJeton();
            if (suivant == kErreur) return -1;
            if (suivant == kEgal) {
                pile.push_back({kMarqueDefinition, nom});
                jeton = LisJeton();
            } else {
                pile.push_back({kMarqueFond, -1});
                operande = TermeSymbole(nom);
                jeton = suivant;
                lireOperande = false;
            }
        } else {
            pile.push_back({kMarqueFond, -1});
        }

        bool nouvelleInstruction = false;
        while (!nouvelleInstruction) {
            if (lireOperande) {
                switch (jeton) {
                    case kSymbole: operande = TermeSymbole(monNomLu); break;
                    case kZero: operande = Terme(NoeudExpression::kZero); break;
                    case kUn: operande = Terme(NoeudExpression::kUn); break;
                    case kParOuvrante:
                        pile.push_back({kMarqueParenthese, -1});
                        jeton = LisJeton();
                        continue;
                    case kAccOuvrante:
                        pile.push_back({kMarqueAccolade, -1});
                        jeton = LisJeton();
                        continue;
                    default: return -1;  // no operand where one is needed
                }
                jeton = LisJeton();
                lireOperande = false;
            }
            if (jeton == kErreur) return -1;

            const Entree sommet = pile.back();
            switch (kActions[sommet.marque][jeton]) {
                case '.': return operande;
                case '|':
                    pile.push_back({kMarqueAlternative, operande});
                    jeton = LisJeton();
                    lireOperande = true;
                    break;
                case '&':
                    pile.push_back({kMarqueConcatenation, operande});
                    lireOperande = true;
                    break;
                case '*':
                    operande = Terme(NoeudExpression::kEtoile, operande);
                    jeton = LisJeton();
                    break;
                case '+':
                    operande = Terme(NoeudExpression::kPlus, operande);
                    jeton = LisJeton();
                    break;
                case '?':
                    operande = Terme(NoeudExpression::kOptionnel, operande);
                    jeton = LisJeton();
                    break;
                case ')':
                case 'F':
                    pile.pop_back();
                    jeton = LisJeton();
                    break;
                case '}':
                case 'G':
                    pile.pop_back();
                    jeton = LisJeton();
                    operande = Terme(NoeudExpression::kOptionnel, operande);
                    break;
                case 'v':
                    pile.pop_back();
                    operande = Terme(NoeudExpression::kAlternative, sommet.operande, operande);
                    break;
                case 'x':
                    pile.pop_back();
                    operande = Terme(NoeudExpression::kConcatenation, sommet.operande, operande);
                    break;
                case '=':
                    mesDefinitions[static_cast<size_t>(sommet.operande)] = operande;
                    pile.pop_back();
                    jeton = LisJeton();
                    nouvelleInstruction = true;
                    break;
                case 'B':
                case 'C':
                    jeton = LisJeton();  // a stray closing bracket is skipped
                    break;
                case 'D':
                    pile.pop_back();  // an unclosed "(" is closed
                    break;
                case 'E':
                    pile.pop_back();  // an unclosed "{" is closed
                    operande = Terme(NoeudExpression::kOptionnel, operande);
                    break;
                default:  // 'A', 'H', 'I'
                    return -1;
            }
        }
        if (jeton == kErreur) return -1;
    }
}

// ---------------------------------------------------------------------------
// States

int CAutomateDet::TrouveOuAjouteEtat(std::vector<int32_t>&& termes)
{
    const uint64_t h = HacheTermes(termes);
    std::vector<int>& candidats = monIndexEtats[h];
    for (int e : candidats)
        if (mesEtats[static_cast<size_t>(e)].termes == termes) return e;
    if (static_cast<int>(mesEtats.size()) >= kMaxEtats) throw Refus{};
    mesEtats.push_back(Etat{std::move(termes), false, {}});
    candidats.push_back(static_cast<int>(mesEtats.size() - 1));
    return static_cast<int>(mesEtats.size() - 1);
}

bool CAutomateDet::DeveloppeEtat(size_t numero)
{
    using T = NoeudExpression;
    std::vector<int32_t> pile;
    std::vector<int32_t> marques;
    auto empile = [&](int32_t t) {
        if (mesMarques[static_cast<size_t>(t)]) return;
        mesMarques[static_cast<size_t>(t)] = 1;
        marques.push_back(t);
        pile.push_back(t);
    };
    // Targets per name, in order of first appearance.
    std::vector<std::pair<int, std::vector<int32_t>>> cibles;
    auto ajouteTransition = [&](int nom, int32_t cible) {
        for (auto& c : cibles)
            if (c.first == nom) {
                c.second.push_back(cible);
                return;
            }
        if (static_cast<int>(cibles.size()) >= kCapaciteTransitions) throw Refus{};
        cibles.push_back({nom, {cible}});
    };

    bool final = false;
    for (int32_t t : mesEtats[numero].termes) empile(t);
    long reecritures = 0;
    while (!pile.empty()) {
        const int32_t t = pile.back();
        pile.pop_back();
        for (bool encore = true; encore;) {
            encore = false;
            if (++reecritures > kMaxReecritures) throw Refus{};
            const T x = DonneTerme(t);
            switch (x.monType) {
                case T::kSymbole: ajouteTransition(x.monOperande1, Terme(T::kUn)); break;
                case T::kUn: final = true; break;
                case T::kZero: break;
                case T::kAlternative:
                    empile(x.monOperande1);
                    empile(x.monOperande2);
                    break;
                case T::kEtoile:
                    Reecris(t, T::kAlternative, Terme(T::kUn), Terme(T::kPlus, x.monOperande1));
                    encore = true;
                    break;
                case T::kPlus:
                    Reecris(t, T::kConcatenation, x.monOperande1, Terme(T::kEtoile, x.monOperande1));
                    encore = true;
                    break;
                case T::kOptionnel:
                    Reecris(t, T::kAlternative, Terme(T::kUn), x.monOperande1);
                    encore = true;
                    break;
                case T::kConcatenation: {
                    const int32_t b = x.monOperande2;
                    const T a = DonneTerme(x.monOperande1);
                    encore = true;
                    switch (a.monType) {
                        case T::kSymbole:
                            ajouteTransition(a.monOperande1, b);
                            encore = false;
                            break;
                        case T::kZero: Designe(t, Terme(T::kZero)); break;
                        case T::kUn: Designe(t, b); break;
                        case T::kConcatenation:
                            Reecris(t, T::kConcatenation, a.monOperande1, Terme(T::kConcatenation, a.monOperande2, b));
                            break;
                        case T::kAlternative:
                            Reecris(t, T::kAlternative, Terme(T::kConcatenation, a.monOperande1, b),
                                    Terme(T::kConcatenation, a.monOperande2, b));
                            break;
                        case T::kEtoile:
                            Reecris(t, T::kAlternative, b, Terme(T::kConcatenation, a.monOperande1, t));
                            break;
                        case T::kPlus:
                            Reecris(t, T::kConcatenation, a.monOperande1, Terme(T::kAlternative, b, t));
                            break;
                        case T::kOptionnel:
                            Reecris(t, T::kAlternative, b, Terme(T::kConcatenation, a.monOperande1, b));
                            break;
                    }
                    break;
                }
            }
        }
    }
    for (int32_t t : marques) mesMarques[static_cast<size_t>(t)] = 0;

    // Names in byte order; each target set sorted without repeats.
    std::sort(cibles.begin(), cibles.end(), [this](const auto& x, const auto& y) {
        return std::strcmp(mesNoms[static_cast<size_t>(x.first)], mesNoms[static_cast<size_t>(y.first)]) < 0;
    });
    std::vector<std::pair<int, int>> transitions;
    transitions.reserve(cibles.size());
    for (auto& c : cibles) {
        std::sort(c.second.begin(), c.second.end());
        c.second.erase(std::unique(c.second.begin(), c.second.end()), c.second.end());
        transitions.push_back({c.first, TrouveOuAjouteEtat(std::move(c.second))});
    }
    Etat& etat = mesEtats[numero];  // after the additions, which may move the states
    etat.final = final;
    etat.transitions = std::move(transitions);
    return true;
}

bool CAutomateDet::ConstruisEtats(int expression)
{
    TrouveOuAjouteEtat(std::vector<int32_t>{expression});
    for (size_t i = 0; i < mesEtats.size(); ++i) DeveloppeEtat(i);
    return true;
}

// ---------------------------------------------------------------------------
// Merging of equivalent states
//
// Two states are equivalent when they agree on finality and on their labels
// (in order) and their targets are equivalent in turn. The classes are found
// by refining the partition by (final flag, labels) with the classes of the
// targets until it no longer changes; each state is then represented by the
// first state of its class, so state 0 stays 0.

std::vector<int> CAutomateDet::FusionneEtats()
{
    const size_t n = mesEtats.size();
    std::vector<int> classe(n, 0);
    size_t nbClasses = 0;
    for (bool initial = true;; initial = false) {
        std::map<std::vector<int>, int> numeros;
        std::vector<int> nouvelle(n);
        for (size_t i = 0; i < n; ++i) {
            const Etat& e = mesEtats[i];
            std::vector<int> signature;
            signature.reserve(2 + 2 * e.transitions.size());
            signature.push_back(initial ? (e.final ? 1 : 0) : classe[i]);
            for (const auto& [nom, cible] : e.transitions) {
                signature.push_back(initial ? nom : classe[static_cast<size_t>(cible)]);
            }
            if (initial) signature.push_back(-1 - static_cast<int>(e.transitions.size()));
            const auto [it, nouveau] = numeros.emplace(std::move(signature), static_cast<int>(numeros.size()));
            nouvelle[i] = it->second;
        }
        classe.swap(nouvelle);
        if (!initial && numeros.size() == nbClasses) break;
        nbClasses = numeros.size();
    }
    std::vector<int> premier(nbClasses, -1);
    std::vector<int> representant(n);
    for (size_t i = 0; i < n; ++i) {
        int& p = premier[static_cast<size_t>(classe[i])];
        if (p < 0) p = static_cast<int>(i);
        representant[i] = p;
    }
    return representant;
}

std::unique_ptr<AutomateDeterministe> CAutomateDet::Ecris(const std::vector<int>& representant)
{
    // Representatives numbered in order of appearance; state 0 stays 0.
    std::vector<int> nouveau(representant.size(), -1);
    std::vector<int> anciens;
    for (size_t i = 0; i < representant.size(); ++i)
        if (representant[i] == static_cast<int>(i)) {
            nouveau[i] = static_cast<int>(anciens.size());
            anciens.push_back(static_cast<int>(i));
        }
    auto automate = std::make_unique<AutomateDeterministe>();
    automate->monNbEtats = static_cast<int>(anciens.size());
    automate->mesEtats = static_cast<EtatAutomate*>(monTasAutomate->Alloue(sizeof(EtatAutomate) * anciens.size()));
    for (size_t k = 0; k < anciens.size(); ++k) {
        const Etat& e = mesEtats[static_cast<size_t>(anciens[k])];
        EtatAutomate& sortie = automate->mesEtats[k];
        sortie.jeSuisFinal = e.final;
        sortie.monNbTransitions = static_cast<int>(e.transitions.size());
        sortie.mesTransitions = nullptr;
        if (!e.transitions.empty()) {
            sortie.mesTransitions = static_cast<TransitionAutomate*>(
                monTasAutomate->Alloue(sizeof(TransitionAutomate) * e.transitions.size()));
            for (size_t n = 0; n < e.transitions.size(); ++n) {
                const int cible = representant[static_cast<size_t>(e.transitions[n].second)];
                sortie.mesTransitions[n] = {mesNoms[static_cast<size_t>(e.transitions[n].first)],
                                            nouveau[static_cast<size_t>(cible)]};
            }
        }
    }
    monDernierAutomate = automate->mesEtats;
    monNbEtatsDernier = automate->monNbEtats;
    monDernierAAnagrammes = false;
    for (const char* nom : mesNoms)
        if (PositionAnagramme(nom) >= 0) monDernierAAnagrammes = true;
    return automate;
}

void CAutomateDet::VideCompilation()
{
    if (!monTasNoms) {
        monTasNoms = std::make_unique<Tas>(1000, 1000);
        monTasAutomate = std::make_unique<Tas>(3000, 1000);
    }
    monTasNoms->Vide();
    monTasAutomate->Vide();
    monDernierAutomate = nullptr;
    monNbEtatsDernier = 0;
    monAnalyseEtats = nullptr;
    monAnalyseNbEtats = 0;
    monCache.reset();
    maVue = VueOctets{};
    monTexte = nullptr;
    maPosition = 0;
    monNomLu = -1;
    maZoneUtilisee = 0;
    mesNoms.clear();
    mesNumerosNoms.clear();
    mesDefinitions.clear();
    mesTermes.clear();
    maTableTermes.clear();
    mesMarques.clear();
    monIndexTermes.clear();
    mesEtats.clear();
    monIndexEtats.clear();
}

std::unique_ptr<AutomateDeterministe> CAutomateDet::Compile(const char* expression)
{
    try {
        VideCompilation();
        if (!expression) return nullptr;
        monTexte = expression;
        const int terme = Analyse();
        if (terme < 0) return nullptr;
        ConstruisEtats(terme);
        return Ecris(FusionneEtats());
    } catch (const Refus&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (int) {  // the arena's exhaustion
        return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Character tests
//
// One-byte labels: B a separator (class above the digits, except µ and Ω);
// C a consonant or '#'; E a space; F a full stop; U '1'; V a vowel or '&';
// X anything with the separators flag, otherwise a letter, a digit or an
// apostrophe or hyphen; Z '0'; any other byte s: the same byte, or anything
// for '?', a vowel for '&', a consonant for '#', or with folding a character
// of the same folded form. Longer labels: "N" and a character accepts that
// character; "K" and three digits is the one-byte rule of that byte code
// (modulo 256); "G" and two digits is the anagram rule of that pool position.

bool CAutomateDet::AccepteOctet(unsigned char s, unsigned char c, bool pliage, bool separateurs) const
{
    switch (s) {
        case 'B': return kTableCarsMacRoman[c].classe > kClasseChiffre && c != 0xB5 && c != 0xBD;
        case 'C': return EstConsonne(c) || c == '#';
        case 'E': return c == ' ';
        case 'F': return c == '.';
        case 'U': return c == '1';
        case 'V': return EstVoyelle(c) || c == '&';
        case 'X':
            return separateurs || kTableCarsMacRoman[c].classe < 7 || c == '\'' || c == 0x60 || c == '-' || c == 0xAB ||
                   c == 0xD4 || c == 0xD5;
        case 'Z': return c == '0';
        default:
            return c == s || s == '?' || (s == '&' && EstVoyelle(c)) || (s == '#' && EstConsonne(c)) ||
                   (pliage && kTableCarsMacRoman[s].plie == kTableCarsMacRoman[c].plie);
    }
}

bool CAutomateDet::AccepteAnagramme(int p, unsigned char c, bool jokers, bool pliage)
{
    if (p < 0 || p >= maTailleReserve) return false;
    // Letters first, keeping their order, then the '&', '#' and '?' jokers.
    std::stable_sort(maReserve + p, maReserve + maTailleReserve,
                     [](char x, char y) { return RangReserve(x) < RangReserve(y); });
    for (int i = p; i < maTailleReserve; ++i) {
        const auto e = static_cast<unsigned char>(maReserve[i]);
        bool prend = false;
        if (e == '?')
            prend = !jokers || maReserve[p] == '?';  // jokers serve once the rest is used up
        else if (e == '&')
            prend = EstVoyelle(c);
        else if (e == '#')
            prend = EstConsonne(c);
        else
            prend = e == c || (pliage && kTableCarsMacRoman[e].plie == kTableCarsMacRoman[c].plie);
        if (prend) {
            std::swap(maReserve[i], maReserve[p]);
            return true;
        }
    }
    return false;
}

bool CAutomateDet::AccepteCaractere(const char* etiquette, char caractere, bool jokers, bool pliage, bool separateurs)
{
    if (!etiquette || !etiquette[0]) return false;
    const auto* e = reinterpret_cast<const unsigned char*>(etiquette);
    const auto c = static_cast<unsigned char>(caractere);
    if (!e[1]) return AccepteOctet(e[0], c, pliage, separateurs);
    switch (e[0]) {
        case 'N': return !e[2] && c == e[1];
        case 'K':
            if (EstChiffre(e[1]) && EstChiffre(e[2]) && EstChiffre(e[3]) && !e[4]) {
                const int code = (e[1] - '0') * 100 + (e[2] - '0') * 10 + (e[3] - '0');
                return AccepteOctet(static_cast<unsigned char>(code % 256), c, pliage, separateurs);
            }
            return false;
        case 'G': {
            const int position = PositionAnagramme(etiquette);
            return position >= 0 && AccepteAnagramme(position, c, jokers, pliage);
        }
        default: return false;
    }
}

bool CAutomateDet::FinitOctets(const CaseOctets* ligne, const unsigned char* p, const AutomateDeterministe& automate,
                               int etat, const char* chaine, int drapeaux)
{
    const int reponse = ContinueOctets(ligne, p);
    if (reponse >= 0) return reponse != 0;
    return AccepteChaineEnProfondeur(automate, etat, chaine, drapeaux & 1, drapeaux & 2, drapeaux & 4);
}

bool CAutomateDet::AccepteChaineLente(const AutomateDeterministe& automate, int etat, const char* chaine, bool jokers,
                                      bool pliage, bool separateurs)
{
    if (!chaine || etat < 0 || etat >= automate.monNbEtats || !automate.mesEtats) return false;
    if (automate.mesEtats == monDernierAutomate && automate.monNbEtats == monNbEtatsDernier && !monDernierAAnagrammes) {
        CacheOctets* cache = monCache.get();
        if (!cache || cache->pliage != pliage || cache->separateurs != separateurs)
            cache = PrepareCacheOctets(pliage, separateurs);
        const CaseOctets*& depart = cache->departs[static_cast<size_t>(etat)];
        if (!depart) {
            const int32_t n = EnsembleOctets({etat});
            if (n >= 0) depart = cache->Ligne(n);
        }
        if (depart) {
            const int reponse = ContinueOctets(depart, reinterpret_cast<const unsigned char*>(chaine));
            if (reponse >= 0) return reponse != 0;
        }
        // Too many sets of states for the byte-level automaton: search.
    }
    return AccepteChaineEnProfondeur(automate, etat, chaine, jokers, pliage, separateurs);
}

int CAutomateDet::ContinueOctets(const CaseOctets* ligne, const unsigned char* p)
{
    const CacheOctets& cache = *monCache;
    const CaseOctets* const vide = cache.Ligne(CacheOctets::kVide);
    const CaseOctets* const accepte = cache.Ligne(CacheOctets::kAccepte);
    const auto limite = reinterpret_cast<uintptr_t>(cache.Ligne(2));
    for (;;) {
        if (!p[0]) return ligne[cache.premieres[0]].suivante == accepte ? 1 : 0;
        const size_t paire = cache.premieres[p[0]] + cache.classes[p[1]];
        const CaseOctets* suivante = ligne[paire].suivante;
        if (reinterpret_cast<uintptr_t>(suivante) < limite) {
            if (!suivante) suivante = TransitionOctets(ligne, paire);
            if (!suivante) return -1;
            if (suivante == vide) return 0;
            if (suivante == accepte) return 1;
        }
        ligne = suivante;
        p += 2;
    }
}

bool CAutomateDet::AnalyseReserve(const AutomateDeterministe& automate)
{
    // An anagram label at position q first sorts the pool from q on (letters
    // in their order, then '&', '#', '?'), then takes the first entry that
    // serves and swaps it into q: it reads and writes the pool from q on only.
    // When the labels go through the pool in order, the search reads it by
    // its letters only: every state s has a first position r(s) (the least
    // label position reachable from it); its own anagram labels are
    // r(s), r(s) + 1, ... one after the other in its transitions; a label q
    // leads to a state of first position q + 1 and any other label to one of
    // first position r(s) (or to states that read no pool). Then the answer
    // of the search from s at a position is a function of the letters of the
    // pool from r(s) on, each letter counted by its value (by its folded form
    // with folding) and the jokers by their kind, whatever their order:
    // - the label r(s) sorts that part before reading it, and takes the
    //   first letter of the character's value (or folded form), else a '&'
    //   for a vowel, a '#' for a consonant, then a '?': which kind it takes,
    //   and what is left from r(s) + 1 on, depend on the letters only;
    // - a later label r(s) + k of the same state reads the pool left from
    //   r(s) + k on. Where every label before it took an entry for this
    //   character, that part is the letters less those taken. Where one
    //   refused, no entry of the part serves the character but a '?' among
    //   jokers (which serves only when nothing but '?' is left), and each
    //   refusal left the part's first entry in its position: the label can
    //   take an entry only when all that is left is '?', which depends on
    //   the number of letters and of '?' only, and then leaves only '?';
    // - a search below a label, or below another label (those come before or
    //   after all the anagram labels in the byte order of the transitions),
    //   only reorders the pool from its own first position on, so the
    //   letters that the labels after it read are the same.
    // A search that failed from a state at a position with the same letters
    // fails again, whatever order it leaves the pool in.
    // Kept for this object's last automaton only (whose memory a later
    // compilation may reuse, which clears it); any other is analysed anew.
    const bool dernier = automate.mesEtats == monDernierAutomate && automate.monNbEtats == monNbEtatsDernier;
    if (dernier && monAnalyseEtats == automate.mesEtats && monAnalyseNbEtats == automate.monNbEtats)
        return monAnalyseParLettres;
    monAnalyseEtats = dernier ? automate.mesEtats : nullptr;
    monAnalyseNbEtats = automate.monNbEtats;
    monAnalyseParLettres = false;
    const auto n = static_cast<size_t>(automate.monNbEtats);
    std::vector<int>& debut = mesDebutsReserve;
    debut.assign(n, kAucunePosition);
    std::vector<std::vector<int>> predecesseurs(n);
    for (size_t s = 0; s < n; ++s) {
        const EtatAutomate& e = automate.mesEtats[s];
        for (int k = 0; k < e.monNbTransitions; ++k) {
            const TransitionAutomate& t = e.mesTransitions[k];
            if (t.monEtatCible < 0 || static_cast<size_t>(t.monEtatCible) >= n) return false;
            const int q = PositionAnagramme(t.monEtiquette);
            if (q >= 0) debut[s] = std::min(debut[s], q);
            predecesseurs[static_cast<size_t>(t.monEtatCible)].push_back(static_cast<int>(s));
        }
    }
    // The least position reachable, carried back to the predecessors.
    std::vector<int> file(n);
    for (size_t s = 0; s < n; ++s) file[s] = static_cast<int>(s);
    while (!file.empty()) {
        const auto u = static_cast<size_t>(file.back());
        file.pop_back();
        for (const int p : predecesseurs[u])
            if (debut[u] < debut[static_cast<size_t>(p)]) {
                debut[static_cast<size_t>(p)] = debut[u];
                file.push_back(p);
            }
    }
    for (size_t s = 0; s < n; ++s) {
        const EtatAutomate& e = automate.mesEtats[s];
        int attendue = debut[s];  // the next anagram label of the state
        bool apres = false;       // a transition of another label after them
        for (int k = 0; k < e.monNbTransitions; ++k) {
            const TransitionAutomate& t = e.mesTransitions[k];
            const int q = PositionAnagramme(t.monEtiquette);
            const int cible = debut[static_cast<size_t>(t.monEtatCible)];
            if (q >= 0) {
                if (apres || q != attendue || (cible != q + 1 && cible != kAucunePosition)) return false;
                ++attendue;
            } else {
                if (attendue != debut[s]) apres = true;
                if (cible != debut[s] && cible != kAucunePosition) return false;
            }
        }
    }
    monAnalyseParLettres = true;
    return true;
}

bool CAutomateDet::AccepteChaineEnProfondeur(const AutomateDeterministe& automate, int etat, const char* chaine,
                                             bool jokers, bool pliage, bool separateurs)
{
    // Depth-first search with an explicit stack (one entry per character
    // consumed), trying the transitions in order: the anagram labels change
    // the pool as they accept (and a failed branch leaves its changes), so
    // the order of the tests matters. The search from a state at a position
    // with a given pool is the same every time: one that failed is kept and
    // never searched again. When the pool is read by its letters only (see
    // AnalyseReserve), it is kept by the letters of the pool the state may
    // read, in no order; otherwise by the whole pool, with the pool it left,
    // which is put in place instead of searching again. Either bounds the
    // search without changing its answers.
    std::vector<PasRecherche>& pile = maPileRecherche;
    auto& echecs = mesEchecsRecherche;
    echecs.clear();
    const bool parLettres = AnalyseReserve(automate);
    std::vector<uint16_t> lettres;
    const auto cle = [&](int e, size_t position) {
        std::string k(reinterpret_cast<const char*>(&e), sizeof e);
        k.append(reinterpret_cast<const char*>(&position), sizeof position);
        if (!parLettres) {
            k.append(maReserve, static_cast<size_t>(maTailleReserve));
            return k;
        }
        lettres.clear();
        for (int i = mesDebutsReserve[static_cast<size_t>(e)]; i < maTailleReserve; ++i) {
            const auto c = static_cast<unsigned char>(maReserve[i]);
            const int rang = RangReserve(static_cast<char>(c));
            const unsigned char valeur = rang == 0 && pliage ? kTableCarsMacRoman[c].plie : c;
            lettres.push_back(static_cast<uint16_t>(rang << 8 | valeur));
        }
        std::sort(lettres.begin(), lettres.end());
        k.append(reinterpret_cast<const char*>(lettres.data()), lettres.size() * sizeof(uint16_t));
        return k;
    };
    const auto laisse = [&]() {
        return parLettres ? std::string() : std::string(maReserve, static_cast<size_t>(maTailleReserve));
    };
    pile.clear();
    pile.push_back({etat, 0, cle(etat, 0)});
    while (!pile.empty()) {
        PasRecherche& pas = pile.back();
        const size_t position = pile.size() - 1;
        const EtatAutomate& e = automate.mesEtats[pas.etat];
        if (!chaine[position]) {
            if (e.jeSuisFinal) return true;
            echecs.emplace(std::move(pas.entree), laisse());
            pile.pop_back();
            continue;
        }
        bool descendu = false;
        while (pas.prochaine < e.monNbTransitions) {
            const TransitionAutomate& t = e.mesTransitions[pas.prochaine++];
            if (!AccepteCaractere(t.monEtiquette, chaine[position], jokers, pliage, separateurs)) continue;
            std::string entree = cle(t.monEtatCible, position + 1);
            const auto deja = echecs.find(entree);
            if (deja != echecs.end()) {
                // The same search failed before: its pool, and on.
                if (!parLettres) std::memcpy(maReserve, deja->second.data(), deja->second.size());
                continue;
            }
            pile.push_back({t.monEtatCible, 0, std::move(entree)});
            descendu = true;
            break;
        }
        if (!descendu) {
            PasRecherche& fini = pile.back();
            echecs.emplace(std::move(fini.entree), laisse());
            pile.pop_back();
        }
    }
    return false;
}

int32_t CAutomateDet::EnsembleOctets(std::vector<int32_t>&& etats)
{
    CacheOctets& c = *monCache;
    auto it = c.numeros.find(etats);
    if (it != c.numeros.end()) return it->second;
    if (c.ensembles.size() >= c.maxEnsembles) return CacheOctets::kSature;
    const auto numero = static_cast<int32_t>(c.ensembles.size());
    bool final = false;
    for (int32_t e : etats) final = final || monDernierAutomate[e].jeSuisFinal;
    if (numero != CacheOctets::kAccepte) c.numeros.emplace(etats, numero);
    c.ensembles.push_back(std::move(etats));
    c.finals.push_back(final ? 1 : 0);
    c.simples.resize(c.simples.size() + c.nbClasses,
                     numero == CacheOctets::kVide ? CacheOctets::kVide : CacheOctets::kInconnu);
    // Within the reserved capacity: the rows already handed out stay put.
    const size_t debut = c.paires.size();
    c.paires.resize(debut + c.largeur, CaseOctets{nullptr});
    c.paires[debut + c.classeFin * c.nbClasses].suivante = c.Ligne(final ? CacheOctets::kAccepte : CacheOctets::kVide);
    return numero;
}

int32_t CAutomateDet::TransitionSimple(int32_t ensemble, size_t classe)
{
    CacheOctets& cache = *monCache;
    int32_t& memo = cache.simples[static_cast<size_t>(ensemble) * cache.nbClasses + classe];
    if (memo != CacheOctets::kInconnu) return memo;
    const unsigned char c = cache.representants[classe];
    std::vector<int32_t> cibles;
    for (int32_t e : cache.ensembles[static_cast<size_t>(ensemble)]) {
        const EtatAutomate& etat = monDernierAutomate[e];
        for (int k = 0; k < etat.monNbTransitions; ++k) {
            const TransitionAutomate& t = etat.mesTransitions[k];
            if (AccepteCaractere(t.monEtiquette, static_cast<char>(c), false, cache.pliage, cache.separateurs))
                cibles.push_back(t.monEtatCible);
        }
    }
    std::sort(cibles.begin(), cibles.end());
    cibles.erase(std::unique(cibles.begin(), cibles.end()), cibles.end());
    const int32_t suivant = EnsembleOctets(std::move(cibles));
    if (suivant != CacheOctets::kSature)  // the vector may have grown: index again
        cache.simples[static_cast<size_t>(ensemble) * cache.nbClasses + classe] = suivant;
    return suivant;
}

const CAutomateDet::CaseOctets* CAutomateDet::TransitionOctets(const CaseOctets* ligne, size_t paire)
{
    CacheOctets& cache = *monCache;
    const auto ensemble = static_cast<int32_t>(static_cast<size_t>(ligne - cache.paires.data()) / cache.largeur);
    const size_t classe0 = paire / cache.nbClasses;
    const size_t classe1 = paire % cache.nbClasses;
    int32_t suivant = TransitionSimple(ensemble, classe0);
    if (suivant >= 0 && suivant != CacheOctets::kVide) {
        if (classe1 == cache.classeFin)
            suivant = cache.finals[static_cast<size_t>(suivant)] ? CacheOctets::kAccepte : CacheOctets::kVide;
        else
            suivant = TransitionSimple(suivant, classe1);
    }
    if (suivant == CacheOctets::kSature) return nullptr;
    const CaseOctets* resultat = cache.Ligne(suivant);
    cache.paires[static_cast<size_t>(ensemble) * cache.largeur + paire].suivante = resultat;
    return resultat;
}

CAutomateDet::CacheOctets* CAutomateDet::PrepareCacheOctets(bool pliage, bool separateurs)
{
    auto cache = std::make_unique<CacheOctets>();
    cache->pliage = pliage;
    cache->separateurs = separateurs;
    cache->departs.assign(static_cast<size_t>(monNbEtatsDernier), nullptr);
    // Classes of bytes: the same answers from every label; the NUL alone.
    std::map<std::vector<bool>, int> signatures;
    for (int c = 0; c < 256; ++c) {
        std::vector<bool> signature;
        signature.reserve(mesNoms.size() + 1);
        signature.push_back(c == 0);
        for (const char* nom : mesNoms)
            signature.push_back(AccepteCaractere(nom, static_cast<char>(c), false, pliage, separateurs));
        const auto [it, nouvelle] = signatures.emplace(std::move(signature), static_cast<int>(signatures.size()));
        if (nouvelle) cache->representants.push_back(static_cast<unsigned char>(c));
        cache->classes[c] = static_cast<uint8_t>(it->second);
    }
    cache->nbClasses = signatures.size();
    for (int c = 0; c < 256; ++c) cache->premieres[c] = static_cast<uint16_t>(cache->classes[c] * cache->nbClasses);
    cache->classeFin = cache->classes[0];
    cache->largeur = cache->nbClasses * cache->nbClasses;
    cache->maxEnsembles = std::max<size_t>(3, std::min<size_t>(4096, CacheOctets::kMaxCases / cache->largeur));
    cache->paires.reserve(cache->maxEnsembles * cache->largeur);
    monCache = std::move(cache);
    EnsembleOctets({});  // kVide
    EnsembleOctets({});  // kAccepte (never looked up)
    CacheOctets& c = *monCache;
    maVue.etats = monDernierAutomate;
    maVue.nbEtats = monNbEtatsDernier;
    maVue.pliage = pliage;
    maVue.separateurs = separateurs;
    maVue.departs = c.departs.data();
    maVue.classes = c.classes;
    maVue.premieres = c.premieres;
    maVue.accepte = c.Ligne(CacheOctets::kAccepte);
    maVue.limite = reinterpret_cast<uintptr_t>(c.Ligne(2));
    return monCache.get();
}

// ---------------------------------------------------------------------------
// Pattern tests

bool CAutomateDet::ContientJoker(const char* texte)
{
    if (!texte) return false;
    const size_t n = std::strlen(texte);
    if (n > 2 && texte[0] == '{' && texte[n - 1] == '}') return true;
    return std::strpbrk(texte, "*?#&") != nullptr;
}

bool CAutomateDet::EstMotifDeRecherche(const char* texte)
{
    if (!texte || !texte[0]) return false;
    size_t n = std::strlen(texte);
    if (n > 2 && texte[0] == '{' && texte[n - 1] == '}') {
        ++texte;
        n -= 2;
    }
    int autres = 0;
    bool etoile = false;
    for (size_t i = 0; i < n; ++i) {
        const char c = texte[i];
        if (c == '*')
            etoile = true;
        else if (c != '?' && c != '&' && c != '#')
            ++autres;
    }
    if (autres > 2) return true;
    if (etoile) return false;
    return CompteOccurrences(texte, static_cast<int32_t>(n), '?') <= 3;
}
