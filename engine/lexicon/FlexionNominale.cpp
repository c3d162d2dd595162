/*
 * Builds the gender and number forms of French nouns and adjectives from a stem, a feminine model
 * and a plural class, and works back from a word to those three values. AnalyseFlexion does the
 * latter: it strips the number ending, finds the model through DonneModeleParTerminaison or
 * ModeleDeFinEnE, and may rebuild the word with FormeFlechie to confirm the result. The ending
 * tables are scanned in order and the first match wins. DevineCategorie and LisFinNombre stand
 * apart, working on unknown words and running text.
 */
#include "engine/lexicon/FlexionNominale.h"

#include <cstring>
#include <vector>

#include "base/bytes/ChainesOctets.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/DevinetteVerbes.h"

// The index is the model number, so the order is fixed. Models 0 to 11 take off an ending, which
// FormeFlechie puts back for the masculine; 12 to 20 just add one. Models 13 to 16 must keep the
// order l, n, s, t that ModeleDeFinEnE counts on.
const ModeleFlexion kModelesFlexion[kNbModelesFlexion] = {
    {"c", "que"},     {"f", "ve"},     {"r", "se"},  {"u", "lle"}, {"x", "se"},      {"au", "lle"},
    {"er", "ère"_mr}, {"eur", "rice"}, {"n", "gne"}, {"x", "sse"}, {"et", "ète"_mr}, {"ur", "resse"},
    {"", "he"},       {"", "le"},      {"", "ne"},   {"", "se"},   {"", "te"},       {"", "ue"},
    {"", "ë"_mr},     {"", "sse"},     {"", "e"},    {"l", "ux"},  {"", "x"},        {"", "s"},
};

namespace {

// The stem length is the word's length less the ending plus `gardes`: "acteur" matches "teur" with
// 1 kept, so 6 - 4 + 1 = 3 gives "act", to which model 7 adds "eur" or "rice".
struct TerminaisonModele {
    const char* terminaison;  // masculine ending
    const char* autre;        // feminine or plural ending
    uint8_t modele;
    uint8_t gardes;  // characters of the ending that stay in the stem
};

// 0-23 feminine, 24-29 further feminine endings of the form analysis, 30-36
// plural. The empty records 23 and 36 always match.
const TerminaisonModele kTerminaisonsModeles[37] = {
    {"teur", "trice", 7, 1}, {"eur", "euse", 2, 2}, {"eux", "euse", 4, 2},   {"el", "elle", 13, 2},
    {"eil", "eille", 13, 3}, {"on", "onne", 14, 2}, {"en", "enne", 14, 2},   {"et", "ette", 16, 2},
    {"os", "osse", 15, 2},   {"as", "asse", 15, 2}, {"a", "a", 23, 1},       {"e", "e", 23, 1},
    {"o", "o", 23, 1},       {"ou", "olle", 3, 1},  {"eau", "elle", 5, 1},   {"f", "ve", 1, 0},
    {"er", "ère"_mr, 6, 0},  {"ic", "ique", 0, 1},  {"anc", "anche", 12, 3}, {"ong", "ongue", 17, 3},
    {"at", "ate", 20, 2},    {"an", "ane", 20, 2},  {"ot", "ote", 20, 2},    {"", "e", 20, 0},
    {"n", "gne", 8, 0},      {"x", "sse", 9, 0},    {"et", "ète"_mr, 10, 0}, {"ur", "resse", 11, 0},
    {"", "ë"_mr, 18, 0},     {"", "sse", 19, 0},    {"au", "aux", 1, 2},     {"eu", "eux", 1, 2},
    {"al", "aux", 0, 1},     {"s", "s", 3, 1},      {"x", "x", 3, 1},        {"z", "z", 3, 1},
    {"", "s", 2, 0},
};

// A longer ending must stand before a shorter one it contains: with "eur" ahead of "teur",
// "acteur" would become "acteuse".
struct Remplacement {
    const char* terminaison;
    const char* remplacement;
};
// 0-6 plurals, 7-27 feminines.
const Remplacement kRemplacements[28] = {
    {"au", "aux"},  {"eu", "eux"},     {"al", "aux"},    {"s", "s"},      {"x", "x"},     {"z", "z"},
    {"", "s"},      {"teur", "trice"}, {"eur", "euse"},  {"eux", "euse"}, {"el", "elle"}, {"eil", "eille"},
    {"on", "onne"}, {"en", "enne"},    {"et", "ette"},   {"os", "osse"},  {"as", "asse"}, {"a", "a"},
    {"e", "e"},     {"o", "o"},        {"ou", "olle"},   {"eau", "elle"}, {"f", "ve"},    {"er", "ère"_mr},
    {"ic", "ique"}, {"anc", "anche"},  {"ong", "ongue"}, {"", "e"},
};

int Longueur(const char* s)
{
    return static_cast<int>(std::strlen(s));
}

bool Termine(const char* mot, int longueur, const char* fin)
{
    const int n = Longueur(fin);
    return n <= longueur && std::memcmp(mot + longueur - n, fin, static_cast<std::size_t>(n)) == 0;
}

bool EstLettre(char c)
{
    return ClasseCar(c) <= kClasseMajVoyelle;
}
bool EstVoyelleMin(char c)
{
    return ClasseCar(c) == kClasseMinVoyelle;
}
bool EstConsonneMin(char c)
{
    return ClasseCar(c) == kClasseMinConsonne;
}

// Bytes of a word as the analysis sees them: at most this many.
constexpr int kLongueurMaxMot = 4096;

}  // namespace

// Each range closes with an empty ending, so a valid mode always finds a record: "grand" in mode
// 13 reaches record 23, model 20, stem length 5. A null word counts as empty. Any other mode
// leaves `modele` and `indice` as the caller had them.
void DonneModeleParTerminaison(int mode, const char* mot, int longueur, int& longueurRadical, int& modele, int& indice)
{
    int premier, dernier;
    if (mode == kModeFeminin) {
        premier = 0;
        dernier = 23;
    } else if (mode == kModePluriel) {
        premier = 30;
        dernier = 36;
    } else {
        longueurRadical = -1;
        return;
    }
    const int n = mot ? LongueurEffective(mot, longueur) : 0;
    for (int i = premier; i <= dernier; ++i) {
        const TerminaisonModele& t = kTerminaisonsModeles[i];
        if (Termine(mot ? mot : "", n, t.terminaison)) {
            indice = i;
            // For plural records this is a number from 0 to 3 in the sense of the plural classes,
            // not an index into kModelesFlexion: "al" gives 0, "s" gives 3.
            modele = t.modele;
            longueurRadical = n - Longueur(t.terminaison) + t.gardes;
            return;
        }
    }
}

bool RemplaceTerminaison(int mode, char* mot, int& longueur, int capacite)
{
    int premier, dernier;
    if (mode == 9 || mode == kModeFeminin) {
        premier = 7;
        dernier = 27;
    } else if (mode == kModePluriel || mode == 15) {
        premier = 0;
        dernier = 6;
    } else {
        return false;
    }
    if (!mot || longueur < 0) return false;
    for (int i = premier; i <= dernier; ++i) {
        const Remplacement& r = kRemplacements[i];
        if (!Termine(mot, longueur, r.terminaison)) continue;
        const int radical = longueur - Longueur(r.terminaison);
        const int nouvelle = radical + Longueur(r.remplacement);
        // The size test precedes the copy, so a failure changes nothing. "acteur" keeps "ac",
        // gains "trice" and needs 7 + 1 bytes.
        if (nouvelle + 1 > capacite) return false;
        std::memcpy(mot + radical, r.remplacement, static_cast<std::size_t>(Longueur(r.remplacement)) + 1);
        longueur = nouvelle;
        return true;
    }
    return false;
}

// Strips the common prefix and looks for the model whose two endings are exactly what is left.
// "beau" and "belle" share "be", leaving "au" and "lle", model 5; "cheval" and "chevaux" in mode
// 14 leave "l" and "ux", record 21, given as 0. When no model fits, longueurRadical is not
// written.
void DonneModeleParFormes(const char* forme, const char* autreForme, int mode, int& modele, int& longueurRadical)
{
    if (mode != kModeFeminin && mode != kModePluriel) {
        modele = -1;
        return;
    }
    if (!forme) forme = "";
    if (!autreForme) autreForme = "";
    int commun = 0;
    while (forme[commun] && forme[commun] == autreForme[commun]) ++commun;
    if (!forme[commun] && !autreForme[commun]) {
        modele = mode == kModeFeminin ? 23 : 6;
        longueurRadical = commun;
        return;
    }
    const int premier = mode == kModeFeminin ? 0 : 21;
    const int dernier = mode == kModeFeminin ? 20 : 23;
    for (int m = premier; m <= dernier; ++m) {
        if (std::strcmp(forme + commun, kModelesFlexion[m].retire) == 0 &&
            std::strcmp(autreForme + commun, kModelesFlexion[m].ajoute) == 0) {
            modele = m - (mode == kModePluriel ? 21 : 0);
            longueurRadical = commun;
            return;
        }
    }
    modele = mode == kModeFeminin ? 24 : 7;
}

// Copies the stem, then appends what the form, model and class call for. Stem "norma" with model
// 20 and class 0 gives "normal", "normaux", "normale" and "normales". The longest addition,
// "resse" plus "s" plus NUL, takes 7 bytes and so fits kAllongementMaxFlexion.
void FormeFlechie(const char* radical, int longueurRadical, char* sortie, int& longueur, int forme, int modele,
                  int classePluriel)
{
    longueur = 0;
    if (!sortie) return;
    if (!radical || longueurRadical < 0) longueurRadical = 0;
    std::memmove(sortie, radical ? radical : "", static_cast<std::size_t>(longueurRadical));
    int n = longueurRadical;
    auto ajoute = [&](const char* s) {
        const int l = Longueur(s);
        std::memcpy(sortie + n, s, static_cast<std::size_t>(l));
        n += l;
    };
    const bool invariable = classePluriel == 5 || classePluriel == 6;
    // A model with a masculine ending to put back.
    const bool retireConnu = modele >= 0 && modele <= 11;
    // Models 21 to 23 add nothing. Model 20 and numbers outside the table reach the last branch,
    // where class 0 needs "le" because its stem has lost the "l".
    auto femininSingulier = [&]() {
        if (modele >= 0 && modele <= 19)
            ajoute(kModelesFlexion[modele].ajoute);
        else if (modele < 21 || modele > 23)
            ajoute(classePluriel == 0 ? "le" : "e");
    };
    switch (forme) {
        case kFormeMasculinSingulier:
            if (classePluriel == 0)
                ajoute("l");
            else if (!invariable && retireConnu)
                ajoute(kModelesFlexion[modele].retire);
            break;
        case kFormeMasculinPluriel:
            if (classePluriel == 0) {
                ajoute("ux");
            } else if (!invariable) {
                if (retireConnu) ajoute(kModelesFlexion[modele].retire);
                if (classePluriel == 2)
                    ajoute("s");
                else if (classePluriel == 1)
                    ajoute("x");
            }
            break;
        case kFormeFemininSingulier: femininSingulier(); break;
        case kFormeFemininPluriel:
            femininSingulier();
            // Model 5 is the exception in class 1: "beau" takes "x" in the masculine plural, but
            // its feminine in "lle" needs "s", as in "belles".
            if (!invariable) ajoute(classePluriel == 1 && modele != 5 ? "x" : "s");
            break;
        default: n = 0; break;
    }
    sortie[n] = '\0';
    longueur = n;
}

namespace {

// Step 4 of the analysis: the feminine model of a stem ending in 'e'.
int ModeleDeFinEnE(const char* s, int m)
{
    // The reads at m - 2 and m - 3 below rely on this test.
    if (m < 3) return 23;
    if (Termine(s, m, "ée"_mr)) return 20;
    if (Termine(s, m, "trice")) return 7;
    if (Termine(s, m, "eure")) return 20;
    if (Termine(s, m, "euse")) return 2;
    if (Termine(s, m, "ngue")) return 17;
    if (Termine(s, m, "ère"_mr)) return 6;
    if (Termine(s, m, "ive")) return 1;
    if (Termine(s, m, "che")) return 12;
    if (Termine(s, m, "nte") || Termine(s, m, "nde") || Termine(s, m, "rde")) return 20;
    const char avant = s[m - 2];
    const char consonne = s[m - 3];
    // A consonant before "ue" or "ie" shows an added "e", as in "amie". After "q" or "g" the "u"
    // belongs to the consonant, so "unique" goes on and ends as model 23.
    if ((avant == 'u' || avant == 'i') && EstConsonneMin(consonne) && consonne != 'q' && consonne != 'g') return 20;
    if (m < 4) return 23;
    const char* doubles = "lnst";
    // The position in "lnst" selects models 13 to 16: the doubled "n" of "bonne" is at position 1,
    // hence model 14. strchr also finds the terminator when `avant` is NUL, which the `*d` test
    // rules out.
    if (const char* d = std::strchr(doubles, avant); d && *d) {
        if (s[m - 3] == avant) return 13 + static_cast<int>(d - doubles);
        // "grise" is "gris" plus "e", but an "è" means that the stem itself changes, so "complète"
        // gets model 23.
        if (EstVoyelleMin(s[m - 3]) && s[m - 3] != "è"_mr[0]) return 20;
    }
    return 23;
}

}  // namespace

// Takes a short path when gender or number is fixed, a full analysis when both are open, then
// checks the result against the wanted forms. The value -1 means undecided and steers the later
// steps. The stem is a prefix of the word throughout, so each cut copies again from `mot`. A null
// `radical` returns with longueurRadical untouched.
void AnalyseFlexion(const char* mot, int longueur, char* radical, int& longueurRadical, int classeGenre,
                    int classeNombre, int& modele, int& classePluriel, int genreVoulu, int nombreVoulu)
{
    modele = -1;
    classePluriel = -1;
    const int n = mot ? LongueurEffective(mot, longueur) : 0;
    if (!radical) return;
    auto radicalDe = [&](int l) {
        std::memmove(radical, mot, static_cast<std::size_t>(l));
        radical[l] = '\0';
        longueurRadical = l;
    };
    auto repli = [&]() {
        modele = 23;
        classePluriel = 6;
        radicalDe(n);
    };
    if (n <= 1 || n > kLongueurMaxMot || !EstLettre(mot[n - 1])) {
        repli();
        return;
    }
    const char der = mot[n - 1];
    const char avant = mot[n - 2];
    const int b = classeNombre == 1 ? 4 : 5;
    if (!(classeGenre == 3 && classeNombre == 3)) {
        if (classeGenre == 3) {
            modele = 23;
            classePluriel = b;
            radicalDe(n);
        } else {
            // With a single gender there is no feminine ending to find; models 21 and 22 make
            // FormeFlechie add none.
            modele = classeGenre == 1 ? 21 : 22;
            radicalDe(n);
            if (classeNombre != 3) {
                classePluriel = b;
            } else if (der == 's') {
                // A final "s" is taken for a plural mark, even in "bras", whose stem becomes
                // "bra". If the masculine singular is asked for, the last check rebuilds "bra",
                // sees that it differs and restores the whole word.
                classePluriel = 2;
                radicalDe(n - 1);
            } else if (der == 'x' && n >= 4 && avant == 'u' &&
                       (mot[n - 3] == 'a' || mot[n - 3] == 'e' || mot[n - 3] == 'o')) {
                classePluriel = 1;
                radicalDe(n - 1);
            } else if (der == 'x' || der == 'z') {
                classePluriel = 6;
            } else if (der == 'u' && avant == 'a') {
                classePluriel = 1;
            } else if (der == 'l' && n >= 3) {
                if (avant == 'a') {
                    classePluriel = 0;
                    radicalDe(n - 1);
                } else {
                    classePluriel = 2;
                }
            } else {
                classePluriel = 2;
            }
        }
    } else {
        // Full analysis: the number first.
        radicalDe(n);
        if (der == 's') {
            // In "ais" and "ois" the "s" belongs to the singular: "français" is its own stem,
            // takes "e" in the feminine and keeps its form in the masculine plural.
            if (Termine(mot, n - 1, "ai") || Termine(mot, n - 1, "oi")) {
                modele = 20;
                classePluriel = 3;
            } else {
                classePluriel = 2;
                radicalDe(n - 1);
            }
        } else if (der == 'l' && avant == 'a' && n >= 3) {
            classePluriel = 0;
            modele = 20;
            radicalDe(n - 1);
        } else if (der == 'x') {
            // A consonant before "aux" points to a singular in "al": "normaux" loses two letters
            // to give "norma". With a vowel there, as in "beaux", the next branch takes off just
            // the "x".
            if (n >= 4 && Termine(mot, n - 1, "au") && EstConsonneMin(mot[n - 4])) {
                classePluriel = 0;
                modele = 20;
                radicalDe(n - 2);
            } else if (Termine(mot, n - 1, "au") || Termine(mot, n - 1, "ou")) {
                classePluriel = 1;
                modele = 23;
                radicalDe(n - 1);
            } else if (Termine(mot, n - 1, "eu")) {
                // "heureux" has the stem "heureu"; model 4 puts back "x" or adds "se", and class 3
                // leaves the masculine plural unchanged.
                classePluriel = 3;
                modele = 4;
                radicalDe(n - 1);
            } else {
                classePluriel = 6;
                modele = 23;
            }
        }
        if (classePluriel < 0) classePluriel = 6;
        // Then the gender.
        if (modele < 0) {
            const int m = longueurRadical;
            if (m > 0 && radical[m - 1] == 'e') {
                modele = ModeleDeFinEnE(radical, m);
                // Model 23 adds "s", which a stem in "e" cannot end with, so such a stem is not
                // cut. From "grises" comes "grise", model 20, then "gris", whose final "s" selects
                // class 3.
                const char* ajout = kModelesFlexion[modele].ajoute;
                if (Termine(radical, m, ajout)) radicalDe(m - Longueur(ajout));
                classePluriel = longueurRadical > 0 && radical[longueurRadical - 1] == 's' ? 3 : 2;
            } else {
                int l = 0, indice = 0;
                DonneModeleParTerminaison(kModeFeminin, radical, m, l, modele, indice);
                // A stem in vowel plus "u" that got the plain "e" model, such as "noyau", is given
                // no feminine ending and a plural in "x" instead.
                if (modele == 20 && l >= 2 && radical[l - 1] == 'u' && EstVoyelleMin(radical[l - 2])) {
                    modele = 23;
                    classePluriel = 1;
                } else {
                    classePluriel = 2;
                }
                radicalDe(l);
            }
        }
    }
    // Check against the forms asked for.
    const int g = genreVoulu == 0 ? 3 : genreVoulu;
    const int nb = nombreVoulu == 0 ? 3 : nombreVoulu;
    if (g == 3 && nb == 3) return;
    bool confirme = false;
    if (g != 3) {
        std::vector<char> forme(static_cast<std::size_t>(longueurRadical + kAllongementMaxFlexion));
        const int formes[2][2] = {{kFormeMasculinSingulier, kFormeMasculinPluriel},
                                  {kFormeFemininSingulier, kFormeFemininPluriel}};
        for (int genre = 0; genre < 2 && !confirme; ++genre) {
            // The wanted values serve as bit masks: 1 selects the first row or column, 2 the
            // second, 3 both.
            if (!(g & (1 << genre))) continue;
            for (int nombre = 0; nombre < 2 && !confirme; ++nombre) {
                if (!(nb & (1 << nombre))) continue;
                int l = 0;
                FormeFlechie(radical, longueurRadical, forme.data(), l, formes[genre][nombre], modele, classePluriel);
                confirme = l == n && std::memcmp(forme.data(), mot, static_cast<std::size_t>(n)) == 0;
            }
        }
    }
    if (!confirme) repli();
}

bool TermineParMent(const char* mot, int longueur)
{
    return mot && Termine(mot, LongueurEffective(mot, longueur), "ment");
}

namespace {

// Rebuilds the infinitive of a verb candidate: the stem less its replaced
// characters, the replacement, and the ending of its group.
int ConstruisInfinitif(const char* forme, const LemmeDevine& lemme, char* sortie)
{
    int n = lemme.maLongueurRadical;
    if (lemme.monAlternance) n -= lemme.monNbARemplacer;
    if (n < 0) n = 0;
    std::memcpy(sortie, forme, static_cast<std::size_t>(n));
    if (lemme.monAlternance) {
        const int l = Longueur(lemme.monTexte);
        std::memcpy(sortie + n, lemme.monTexte, static_cast<std::size_t>(l));
        n += l;
    }
    const char* fin = lemme.maRegle.groupe == 1 ? "er" : lemme.maRegle.groupe == 4 ? "re" : "ir";
    std::memcpy(sortie + n, fin, 3);
    return n + 2;
}

}  // namespace

// The order of the tests decides: a capital wins over the endings, and the endings win over the
// verb guess, so a word in "ment" is an adverb without the verb deduction being asked. An empty or
// null word is a noun. The infinitive and its length are written just when a lemma is found;
// otherwise the caller's contents remain.
void DevineCategorie(bool sansVerbe, const char* mot, int16_t& categorie, char* infinitif, int* longueurInfinitif,
                     char& modeleVerbe)
{
    // The character '2' is 50, above the model indices 0 to 48, so it cannot be taken for one.
    modeleVerbe = '2';
    const int n = mot ? Longueur(mot) : 0;
    if (n == 0) {
        categorie = kCategorieNom;
        return;
    }
    const unsigned char classe = ClasseCar(mot[0]);
    if (classe == kClasseMajConsonne || classe == kClasseMajVoyelle) {
        categorie = kCategorieNomPropre;
    } else if (Termine(mot, n, "ment")) {
        categorie = kCategorieAdverbe;
    } else if (n > 6 && Termine(mot, n, "able")) {
        // The length test keeps short nouns such as "table" out; "aimable", with 7 letters,
        // passes.
        categorie = kCategorieAdjectif;
    } else if (mot[n - 1] == '!') {
        categorie = kCategorieInterjection;
    } else {
        categorie = kCategorieNom;
        // The personal dictionary's verb guess decides and gives the model;
        // the infinitive is built from the same deduction (the first
        // candidate of the main rules).
        int modele = 0;
        if (!sansVerbe && DevineModeleVerbeUsager(mot, n, modele)) {
            categorie = kCategorieVerbe;
            modeleVerbe = static_cast<char>(modele);
            LemmeDevine lemme;
            int nb = 0;
            if (infinitif && DevineLemme(mot, n, &lemme, nb, true, true)) {
                const int l = ConstruisInfinitif(mot, lemme, infinitif);
                if (longueurInfinitif) *longueurInfinitif = l;
            }
        }
    }
}

void LisFinNombre(const char** curseur, const char* fin, int sorte, uint8_t& forme, bool& motFini)
{
    forme = 1;
    motFini = false;
    if (!curseur || !*curseur) return;
    const char* p = *curseur;
    // The bound is tested first, so the byte at `fin` is not read.
    auto finDeMot = [&](const char* q) { return q >= fin || ClasseCar(*q) > kClasseChiffre; };
    if (sorte == 0) {
        // With the cursor after "cheva", "l" gives 1 and "ux" gives 2. If neither closes the word,
        // the cursor stays put and motFini is false.
        if (p < fin && *p == 'l' && finDeMot(p + 1)) {
            *curseur = p + 1;
            motFini = true;
        } else if (fin - p >= 2 && p[0] == 'u' && p[1] == 'x' && finDeMot(p + 2)) {
            *curseur = p + 2;
            forme = 2;
            motFini = true;
        }
        return;
    }
    if (finDeMot(p)) {
        motFini = true;
        return;
    }
    // The mark counts as read even when more letters follow, so `forme` means something only
    // together with motFini.
    if ((sorte == 2 && *p == 's') || (sorte == 1 && *p == 'x')) {
        *curseur = p + 1;
        forme = 2;
        motFini = finDeMot(p + 1);
    }
}
