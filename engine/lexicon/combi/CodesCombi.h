#pragma once
// The code tables of the combinations engine: relation codes, category
// classes, the relation a syntactic function asks for, and which functions
// and words take part in combinations.

#include <cstdint>

class Mot;

namespace combi2 {

class DonneesCombi;

// Relation of a dependent word to its head.
enum RelationCombi : uint8_t {
    R_Combi_Invalide = 0,
    R_Combi_AdvModif = 1,
    R_Combi_Appos = 2,
    R_Combi_Attr = 3,
    R_Combi_CCirc = 4,
    R_Combi_CCircAdv = 5,
    R_Combi_COD = 6,
    R_Combi_CODINF = 7,
    R_Combi_COI = 8,
    R_Combi_ComplDeLAdj = 9,
    R_Combi_ComplDeLAdjProp = 10,
    R_Combi_ComplDuNom = 11,
    R_Combi_ComplDuNomProp = 12,
    R_Combi_COMPLINF = 13,
    R_Combi_Coord = 14,
    R_Combi_DeAdjSurPron = 15,
    R_Combi_Epit = 16,
    R_Combi_Sujet = 17,
    R_Combi_SujetReel = 18,
    R_Combi_INFCOD = 19,
};

inline constexpr int kNbClassesCombi = 6;

// Class 0-5 of a word category: 0 nouns, 1 adjectives, 2 verbs, 3 adverbs,
// 4 category 68, 5 the others.
int ClasseDeCategorie(int categorie);
// The representative category of a class (45, 51, 151, 35, 68; 0 for 5).
int CategorieDeClasse(int classe);

// The relation a record must hold for a dependent of that function.
int RelationDeFonction(int fonction);
// Whether a child node of that function may carry a combination of that
// relation.
bool FonctionAccepteRelation(int fonction, int relation);
// Whether the parser's function is subject to combinations (the functions
// that the word-pair scoring considers).
bool FonctionSoumiseAuxCombinaisons(int fonction);

// Whether a word is worth a combination lookup, by its category in context
// (through the word services; false without them). The exceptions of the
// data (lexemes of category 129 left out) come from the given data.
bool EstCategorieCombinable(const DonneesCombi& donnees, const Mot* mot, bool drapeau);
// The same with the process-wide data.
bool EstCategorieCombinable(const Mot* mot, bool drapeau);

}  // namespace combi2
