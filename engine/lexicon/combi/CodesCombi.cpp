/*
 * Fixed mappings between the numeric codes of the parser and those of the combination records,
 * plus the tests that decide what is looked up. Categories fold into the classes that index the
 * lexeme tables; functions translate to the relation a record holds. The mappings are stateless
 * switches, where an unlisted code falls to a neutral answer. Only the word tests reach outside,
 * to the word services and the loaded exceptions.
 */
#include "engine/lexicon/combi/CodesCombi.h"

#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"

namespace combi2 {

// Several categories share a class, so going through CategorieDeClasse loses detail: 73 gives
// class 1, whose representative is 51.
int ClasseDeCategorie(int categorie)
{
    switch (categorie) {
        case 45:
        case 109:
        case 129:
        case 131:
        case 132:
        case 133: return 0;
        case 51:
        case 73: return 1;
        case 151: return 2;
        case 35:
        case 36:
        case 37:
        case 38: return 3;
        case 68: return 4;
        default: return 5;
    }
}

int CategorieDeClasse(int classe)
{
    // Indexed by class, so the order must follow the numbers ClasseDeCategorie returns.
    static constexpr int kCategories[kNbClassesCombi] = {45, 51, 151, 35, 68, 0};
    return classe >= 0 && classe < kNbClassesCombi ? kCategories[classe] : 0;
}

int RelationDeFonction(int fonction)
{
    switch (fonction) {
        case 2: return R_Combi_Coord;
        case 18:
        case 23: return R_Combi_AdvModif;
        case 36:
        case 193: return R_Combi_Appos;
        case 45: return R_Combi_Attr;
        case 56:
        case 57: return R_Combi_CCirc;
        case 59:
        case 60: return R_Combi_CCircAdv;
        case 74: return R_Combi_COD;
        case 76: return R_Combi_CODINF;
        case 77:
        case 78: return R_Combi_COI;
        case 82:
        case 83: return R_Combi_ComplDeLAdj;
        case 84: return R_Combi_ComplDeLAdjProp;
        case 85: return R_Combi_ComplDuNom;
        case 87: return R_Combi_ComplDuNomProp;
        case 93: return R_Combi_COMPLINF;
        case 104: return R_Combi_DeAdjSurPron;
        case 137: return R_Combi_Epit;
        case 270: return R_Combi_Sujet;
        case 271: return R_Combi_SujetReel;
        case 298: return R_Combi_INFCOD;
        default: return R_Combi_Invalide;
    }
}

// The literals are RelationCombi values. This test is wider than RelationDeFonction: 74 accepts 6
// (COD) and 19 (INFCOD), while that method gives 6 alone, and 56 accepts 4, 5 and 8.
bool FonctionAccepteRelation(int fonction, int r)
{
    if (fonction < 0 || fonction >= 272) return false;
    switch (fonction) {
        case 2: return r == 14;
        case 15:
        case 82:
        case 83:
        case 192: return r == 9;
        case 18:
        case 23: return r == 1 || r == 5;
        case 27:
        case 54:
        case 59:
        case 60: return r == 5;
        case 36:
        case 193: return r == 2;
        case 45:
        case 46: return r == 3;
        case 52:
        case 56:
        case 57: return r == 4 || r == 5 || r == 8;
        case 53:
        case 55:
        case 58:
        case 64:
        case 77:
        case 78: return r == 8;
        case 74: return r == 6 || r == 19;
        case 76: return r == 7;
        case 84: return r == 10;
        case 85:
        case 124: return r == 11;
        case 87: return r == 12;
        case 93: return r == 13;
        case 104: return r == 15;
        case 137:
        case 138:
        case 157: return r == 16;
        case 268: return r == 4;
        case 270: return r == 17;
        case 271: return r == 18;
        default: return false;
    }
}

bool FonctionSoumiseAuxCombinaisons(int f)
{
    switch (f) {
        case 15:
        case 23:
        case 36:
        case 45:
        case 46:
        case 64:
        case 74:
        case 76:
        case 77:
        case 78:
        case 87:
        case 124:
        case 137:
        case 138:
        case 192:
        case 206:
        case 260:
        case 267: return true;
        // The ranges complete the list above: 59 is subject to combinations, 60 is not; 81 is, 80
        // is not.
        default: return (f >= 52 && f <= 59) || (f >= 81 && f <= 85) || (f >= 270 && f <= 273);
    }
}

bool EstCategorieCombinable(const DonneesCombi& donnees, const Mot* mot, bool drapeau)
{
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (!s || !mot) return false;
    switch (s->DonneCategorie(mot)) {
        case 35:
        case 37:
        case 38:
        case 45:
        case 51:
        case 68:
        case 131:
        case 132:
        case 151:
        case 205:
        case 208: return true;
        // These two categories count only when the caller leaves drapeau false.
        case 36:
        case 133: return !drapeau;
        // Categories 73, 109 and 129 are not decided by the code alone: each needs one more
        // question about the word itself.
        case 73: return s->ATrait(mot, 1221);
        case 109: return s->EstLexie(mot, 329);
        case 129: return !donnees.DonneExceptions().EstLexieNonCombinable(s->DonneNoLexie(mot));
        default: return false;
    }
}

bool EstCategorieCombinable(const Mot* mot, bool drapeau)
{
    // The shared data can be null, in which case no word is combinable.
    DonneesCombi* d = DonneDonneesCombi();
    return d && EstCategorieCombinable(*d, mot, drapeau);
}

}  // namespace combi2
