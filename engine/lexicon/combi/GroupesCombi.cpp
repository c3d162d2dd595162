/*
 * Works out which syntactic group a link belongs to when seen from one of its ends, and formats
 * the labels of groups and senses. DonneGroupe takes a base code from the class of node A, the
 * relation and the side, and outside validation mode returns it as it is. In validation mode it
 * goes on to test the linking word, B's word and the record's score, and a failed test turns the
 * code into 0. Codes index one label table, so the numbers in the switches and the order of the
 * table must change together.
 */
#include "engine/lexicon/combi/GroupesCombi.h"

#include <cstdio>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"

namespace combi2 {

namespace {

// Indexed by group code: 1 to 13 come from class 0 nodes, 14 to 23 from class 1, 24 to 36 from
// class 2, 37 to 39 from class 3, 40 from class 4 and 41 from class 5. One label can stand at
// several indexes ("Avec adjectif" at 5, 17, 29 and 41), so a label does not identify a group.
const char* const kLibellesGroupes[42] = {
    "Autres"_mr,
    "Avec épithète"_mr,
    "Avec apposition"_mr,
    "Avec complément nominal"_mr,
    "Avec complément verbal"_mr,
    "Avec adjectif"_mr,
    "Sujet"_mr,
    "Complément direct"_mr,
    "Complément autre"_mr,
    "Attribut"_mr,
    "Complément de nom"_mr,
    "Complément d’adjectif"_mr,
    "En apposition"_mr,
    "Coordonné"_mr,
    "Avec adverbe"_mr,
    "Avec nom"_mr,
    "Avec verbe"_mr,
    "Avec adjectif"_mr,
    "Épithète"_mr,
    "Attribut"_mr,
    "Complément de verbe"_mr,
    "Complément d’adjectif"_mr,
    "Complément de pronom"_mr,
    "Coordonné"_mr,
    "Avec sujet"_mr,
    "Avec complément direct"_mr,
    "Avec autre complément"_mr,
    "Avec attribut"_mr,
    "Avec complément verbal"_mr,
    "Avec adjectif"_mr,
    "Épithète"_mr,
    "Complément de nom"_mr,
    "Attribut"_mr,
    "Complément de verbe"_mr,
    "Complément d’adjectif"_mr,
    "Complément de pronom"_mr,
    "Coordonné"_mr,
    "Complément de verbe"_mr,
    "Complément d’adjectif"_mr,
    "Coordonné"_mr,
    "En apposition"_mr,
    "Avec adjectif"_mr,
};

// Group code without the checks of the validation mode.
int CodeDeBase(int r, bool dependant, const NoeudCombi& a, const NoeudCombi& b, bool validation)
{
    const bool tete = !dependant;
    // One relation gives a different code for each class of A: relation 14 is 13 for class 0, 23
    // for class 1, 36 for class 2 and 39 for class 3.
    switch (a.maClasse) {
        case 0:
            switch (r) {
                case 2: return dependant ? 12 : 2;
                case 3: return 9;
                case 4:
                // Validation mode folds both relations into 7, so code 8 never comes out in that
                // mode.
                case 8: return validation ? 7 : 8;
                case 6: return 7;
                case 9: return 11;
                case 11: return dependant ? 10 : 3;
                case 12: return 4;
                case 14: return 13;
                case 15: return 5;
                case 16: return 1;
                case 17:
                case 18: return 6;
                default: return 0;
            }
        case 1: {
            // Used only for relation 9 with A as the head, where the class of B makes the
            // difference.
            const int teteAdj = b.maClasse == 1 || b.maClasse == 2 ? 17 : b.maClasse == 3 ? 14 : 15;
            if (validation) {
                if (r == 1) return 14;
                if (r == 5) return a.A(5) ? 14 : 0;
                // With A as the dependent, relation 9 falls through to 0 here, while the other
                // mode gives 21.
                if (r == 9 && tete) return teteAdj;
                if (r == 10) return 16;
                return 0;
            }
            switch (r) {
                case 1: return 14;
                case 3: return 19;
                case 5: return a.A(5) ? 14 : 20;
                case 9: return dependant ? 21 : teteAdj;
                case 10: return 16;
                case 14: return 23;
                case 15: return 22;
                case 16: return 18;
                default: return 0;
            }
        }
        case 2:
            if (validation) {
                if (r == 1) return 26;
                if ((r == 4 || r == 8) && tete) return 26;
                // A dependent whose head is a verb is refused; outside validation the same link
                // gets code 33.
                if (r == 5 && !(dependant && b.EstVerbe())) return 26;
                return 0;
            }
            switch (r) {
                case 1: return 26;
                case 3: return dependant ? 32 : 27;
                case 4:
                case 8: return dependant ? 33 : 26;
                case 5: return dependant && b.EstVerbe() ? 33 : 26;
                case 6: return dependant ? 33 : 25;
                case 7:
                case 13:
                case 19: return dependant ? 33 : 28;
                case 9: return dependant ? 34 : 29;
                case 10: return dependant ? 34 : 28;
                case 12: return 31;
                case 14: return 36;
                case 15: return 35;
                case 16: return 30;
                case 17:
                case 18: return 24;
                default: return 0;
            }
        case 3:
            if (validation) return 0;
            if (r == 4 || r == 5 || r == 8) return 37;
            if (r == 1 || r == 9) return 38;
            if (r == 14) return 39;
            return 0;
        case 4: return !validation && r == 2 && dependant ? 40 : 0;
        case 5: return !validation && r == 15 ? 41 : 0;
        default: return 0;
    }
}

// The lowest score a record needs for a group of that relation; -1: never.
float SeuilRelation(int r)
{
    // Compared with monScore on the same scale. Relation 14 needs 700 while the other thresholds
    // lie between 17 and 40. Relations without a case, such as 7, 13 and 19, are refused whatever
    // the score.
    switch (r) {
        case 1:
        case 5: return 17;
        case 4:
        case 8: return 33;
        case 6: return 35;
        case 9: return 28;
        case 14: return 700;
        case 16: return 36;
        case 17: return 20;
        case 2:
        case 3:
        case 10:
        case 11:
        case 12:
        case 15:
        case 18: return 40;
        default: return -1;
    }
}

// A linking word and the trait B's word must have to be accepted with it.
struct LiaisonAcceptee {
    const char* mot;
    int trait;
};
// For a B with a determiner. The same word can need another trait in the table below: "en" asks
// for 219 here and 218 there, and "dans" is accepted only here.
constexpr LiaisonAcceptee kAvecDeterminant[] = {{"avec", 213}, {"dans", 215}, {"devant", 217}, {"en", 219},
                                                {"par", 223},  {"pour", 224}, {"sans", 227},   {"selon", 228},
                                                {"sous", 230}, {"sur", 232}};
const LiaisonAcceptee kSansDeterminant[] = {{"après"_mr, 210}, {"avant", 212}, {"avec", 211},  {"devant", 216},
                                            {"comme", 214},    {"en", 218},    {"entre", 220}, {"par", 222},
                                            {"pour", 225},     {"sans", 226},  {"sous", 229},  {"sur", 231}};

// The determiner chooses the table and the linking word chooses the trait. A node without a
// linking word, or with one the table lacks, is refused.
bool LiaisonAccepteePourNom(NoeudCombi& b, Mot* mot, ServicesMotCombi& s)
{
    const std::string liaison = b.DonneLiaison();
    if (liaison.empty()) return false;
    const bool avecDeterminant = b.maSorteDeterminant != 0;
    // This pair has no trait to test, so it is accepted before the search; "comme" without a
    // determiner needs trait 214.
    if (avecDeterminant && liaison == "comme") return true;
    const LiaisonAcceptee* debut = avecDeterminant ? std::begin(kAvecDeterminant) : std::begin(kSansDeterminant);
    const LiaisonAcceptee* fin = avecDeterminant ? std::end(kAvecDeterminant) : std::end(kSansDeterminant);
    // The first match decides, so a word must appear only once in each table.
    for (const LiaisonAcceptee* l = debut; l != fin; ++l)
        if (liaison == l->mot) return s.ATrait(mot, l->trait);
    return false;
}

}  // namespace

// B is not const because DonneMot may store the word it finds in the node.
int DonneGroupe(const LienCombi& lien, int cote, const NoeudCombi& a, NoeudCombi& b, bool validation, Tas* tas)
{
    const int r = lien.maRelation;
    int code = CodeDeBase(r, cote == 0, a, b, validation);
    if (!validation || code == 0) return code;
    // Must come before the test below, so that the new 14 is checked like any other. For A of
    // class 1 as head in relation 9 and B of class 0, the code starts at 15; "comme" makes it 14,
    // and B must then pass LiaisonAccepteePourNom.
    if (code == 15 && b.DonneLiaison() == "comme") code = 14;
    if (code == 14 || code == 26) {
        ServicesMotCombi* s = DonneServicesMotCombi();
        Mot* mot = b.DonneMot(nullptr, tas);
        // Without word services, or with no cached word and no pool to build one in, these two
        // codes cannot be confirmed.
        if (!s || !mot) return 0;
        // Class 3 needs one of the three traits or category 38; classes other than 3 and 0 are
        // refused.
        if (b.maClasse == 3) {
            if (!s->ATrait(mot, 1037) && !s->ATrait(mot, 1022) && !s->ATrait(mot, 1017) && s->DonneCategorie(mot) != 38)
                return 0;
        } else if (b.maClasse == 0) {
            if (!LiaisonAccepteePourNom(b, mot, *s)) return 0;
        } else {
            return 0;
        }
    }
    const float seuil = SeuilRelation(r);
    // A node outside a record counts as score 0, which is below the lowest threshold, 17.
    const float score = a.maCombi ? a.maCombi->monScore : 0.0f;
    if (seuil < 0 || score < seuil) return 0;
    return code;
}

const char* TexteGroupe(int code)
{
    // An unknown code gives an empty text, so callers can format the result without testing it.
    return code >= 0 && code < 42 ? kLibellesGroupes[code] : "";
}

std::string LibelleGroupe(int code, int nb)
{
    // Large enough for the table's short labels; snprintf would cut a longer text rather than
    // overrun. Code 6 with 12 gives "Sujet (12)".
    char tampon[128];
    std::snprintf(tampon, sizeof tampon, "%s (%d)", TexteGroupe(code), nb);
    return tampon;
}

std::string LibelleSens(const std::string& libelle, int nb)
{
    // A sense label has no fixed maximum length, hence no fixed buffer here.
    return libelle + " (" + std::to_string(nb) + ")";
}

}  // namespace combi2
