/*
 * Holds the fixed descriptions of the prisms and answers questions about one from its number,
 * which is its index in the table. DonneInfoPrisme checks the bounds and gives the entry, and
 * DonneArticleGuidePrisme builds on it. DonneTypePrisme sorts the number into a family by literal
 * ranges, without reading the table, and its result is what DonneNomIconeTypePrisme takes to
 * choose an icon name. The table is constant, so the calls share no changing state and need no
 * order. Inserting an entry shifts the later numbers, and the ranges and the numbers stored in
 * prismeAffiche and prismeTemps must move with them.
 */
#include "engine/parse/TableInfoPrismes.h"

// The layout that the controller reads by offset: 48 bytes on 64-bit hosts.
static_assert(sizeof(void*) != 8 || offsetof(InfoPrisme, drapeaux) == 34);
// prismeAffiche starts two bytes after drapeaux, which leaves drapeaux the bytes 34 and 35. The
// field holds the number of an entry of this table: from entry 69 on it is the entry's own number,
// while entries 2 to 68 name another one, such as 2 and 3, which both give 174. If a change to the
// fields before it moves it, the build stops here; otherwise a reader that goes by offset would
// pick up another field's bytes.
static_assert(sizeof(void*) != 8 || offsetof(InfoPrisme, prismeAffiche) == 36);
// prismeAffiche needs both bytes, 36 and 37, since its numbers go up to 331 and one byte stops at
// 255. prismeTemps follows with 0 or one of 212, 213 and 214, the present, past and future prisms.
// Entry 297, the present indicative, has 212; entry 298, the imperfect, has 213; entry 299, the
// future, has 214. Entries that name no tense prism hold 0, as entry 300, the conditional, does.
static_assert(sizeof(void*) != 8 || offsetof(InfoPrisme, prismeTemps) == 38);
// The size is also the step from one entry to the next: entry n starts at n times 48, so entry 331
// starts at byte 15888. The ten bytes from offset 38 on carry prismeTemps, groupeReglages, the
// closing group of three zeros and any padding. A multiple of 8 keeps the pointers at the head of
// the next entry aligned. On a host whose pointers are not 8 bytes wide the left operand is true,
// so the four assertions pass without checking the layout.
static_assert(sizeof(void*) != 8 || sizeof(InfoPrisme) == 48);

// identifiant, libelle, titre, estSousPrisme, niveau, noAide, idUnique,
// noRegleGuide, drapeaux, prismeAffiche, prismeTemps, groupeReglages.
// The entries 0 and 2 to 68 have no help text, guide article or long title
// (0 and empty); a prism without a guide article has 116.
const InfoPrisme TableInfoPrismes[kNbPrismes] = {
    {"prInvalide", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0}},                                        // 0
    {"prPieceJointe", "Pièces jointes", "Pièces jointes", 0, 0, 1, 0, 116, 0, 0, 0, 0, {0, 0, 0}},       // 1
    {"", "", "", 0, 0, 0, 0, 0, 0, 174, 0, 0, {0, 0, 0}},                                                // 2
    {"", "", "", 0, 0, 0, 0, 0, 0, 174, 0, 0, {0, 0, 0}},                                                // 3
    {"", "", "", 0, 0, 0, 0, 0, 0, 166, 0, 0, {0, 0, 0}},                                                // 4
    {"", "", "", 0, 0, 0, 0, 0, 0, 166, 0, 0, {0, 0, 0}},                                                // 5
    {"", "", "", 0, 0, 0, 0, 0, 0, 167, 0, 0, {0, 0, 0}},                                                // 6
    {"", "", "", 0, 0, 0, 0, 0, 0, 167, 0, 0, {0, 0, 0}},                                                // 7
    {"", "", "", 0, 0, 0, 0, 0, 0, 167, 0, 0, {0, 0, 0}},                                                // 8
    {"", "", "", 0, 0, 0, 0, 0, 0, 167, 0, 0, {0, 0, 0}},                                                // 9
    {"", "", "", 0, 0, 0, 0, 0, 0, 168, 0, 0, {0, 0, 0}},                                                // 10
    {"", "", "", 0, 0, 0, 0, 0, 0, 168, 0, 0, {0, 0, 0}},                                                // 11
    {"", "", "", 0, 0, 0, 0, 0, 0, 168, 0, 0, {0, 0, 0}},                                                // 12
    {"", "", "", 0, 0, 0, 0, 0, 0, 169, 0, 0, {0, 0, 0}},                                                // 13
    {"", "", "", 0, 0, 0, 0, 0, 0, 169, 0, 0, {0, 0, 0}},                                                // 14
    {"", "", "", 0, 0, 0, 0, 0, 0, 169, 0, 0, {0, 0, 0}},                                                // 15
    {"", "", "", 0, 0, 0, 0, 0, 0, 169, 0, 0, {0, 0, 0}},                                                // 16
    {"", "", "", 0, 0, 0, 0, 0, 0, 169, 0, 0, {0, 0, 0}},                                                // 17
    {"", "", "", 0, 0, 0, 0, 0, 0, 169, 0, 0, {0, 0, 0}},                                                // 18
    {"", "", "", 0, 0, 0, 0, 0, 0, 169, 0, 0, {0, 0, 0}},                                                // 19
    {"", "", "", 0, 0, 0, 0, 0, 0, 196, 0, 0, {0, 0, 0}},                                                // 20
    {"", "", "", 0, 0, 0, 0, 0, 0, 196, 0, 0, {0, 0, 0}},                                                // 21
    {"", "", "", 0, 0, 0, 0, 0, 0, 197, 0, 0, {0, 0, 0}},                                                // 22
    {"", "", "", 0, 0, 0, 0, 0, 0, 197, 0, 0, {0, 0, 0}},                                                // 23
    {"", "", "", 0, 0, 0, 0, 0, 0, 198, 0, 0, {0, 0, 0}},                                                // 24
    {"", "", "", 0, 0, 0, 0, 0, 0, 198, 0, 0, {0, 0, 0}},                                                // 25
    {"", "", "", 0, 0, 0, 0, 0, 0, 199, 0, 0, {0, 0, 0}},                                                // 26
    {"", "", "", 0, 0, 0, 0, 0, 0, 199, 0, 0, {0, 0, 0}},                                                // 27
    {"", "", "", 0, 0, 0, 0, 0, 0, 195, 0, 0, {0, 0, 0}},                                                // 28
    {"", "", "", 0, 0, 0, 0, 0, 0, 195, 0, 0, {0, 0, 0}},                                                // 29
    {"", "", "", 0, 0, 0, 0, 0, 0, 200, 0, 0, {0, 0, 0}},                                                // 30
    {"", "", "", 0, 0, 0, 0, 0, 0, 200, 0, 0, {0, 0, 0}},                                                // 31
    {"", "", "", 0, 0, 0, 0, 0, 0, 189, 0, 0, {0, 0, 0}},                                                // 32
    {"", "", "", 0, 0, 0, 0, 0, 0, 189, 0, 0, {0, 0, 0}},                                                // 33
    {"", "", "", 0, 0, 0, 0, 0, 0, 190, 0, 0, {0, 0, 0}},                                                // 34
    {"", "", "", 0, 0, 0, 0, 0, 0, 190, 0, 0, {0, 0, 0}},                                                // 35
    {"", "", "", 0, 0, 0, 0, 0, 0, 191, 0, 0, {0, 0, 0}},                                                // 36
    {"", "", "", 0, 0, 0, 0, 0, 0, 191, 0, 0, {0, 0, 0}},                                                // 37
    {"", "", "", 0, 0, 0, 0, 0, 0, 192, 0, 0, {0, 0, 0}},                                                // 38
    {"", "", "", 0, 0, 0, 0, 0, 0, 192, 0, 0, {0, 0, 0}},                                                // 39
    {"", "", "", 0, 0, 0, 0, 0, 0, 193, 0, 0, {0, 0, 0}},                                                // 40
    {"", "", "", 0, 0, 0, 0, 0, 0, 193, 0, 0, {0, 0, 0}},                                                // 41
    {"", "", "", 0, 0, 0, 0, 0, 0, 183, 0, 0, {0, 0, 0}},                                                // 42
    {"", "", "", 0, 0, 0, 0, 0, 0, 183, 0, 0, {0, 0, 0}},                                                // 43
    {"", "", "", 0, 0, 0, 0, 0, 0, 183, 0, 0, {0, 0, 0}},                                                // 44
    {"", "", "", 0, 0, 0, 0, 0, 0, 183, 0, 0, {0, 0, 0}},                                                // 45
    {"", "", "", 0, 0, 0, 0, 0, 0, 183, 0, 0, {0, 0, 0}},                                                // 46
    {"", "", "", 0, 0, 0, 0, 0, 0, 182, 0, 0, {0, 0, 0}},                                                // 47
    {"", "", "", 0, 0, 0, 0, 0, 0, 182, 0, 0, {0, 0, 0}},                                                // 48
    {"", "", "", 0, 0, 0, 0, 0, 0, 182, 0, 0, {0, 0, 0}},                                                // 49
    {"", "", "", 0, 0, 0, 0, 0, 0, 182, 0, 0, {0, 0, 0}},                                                // 50
    {"", "", "", 0, 0, 0, 0, 0, 0, 182, 0, 0, {0, 0, 0}},                                                // 51
    {"", "", "", 0, 0, 0, 0, 0, 0, 180, 0, 0, {0, 0, 0}},                                                // 52
    {"", "", "", 0, 0, 0, 0, 0, 0, 180, 0, 0, {0, 0, 0}},                                                // 53
    {"", "", "", 0, 0, 0, 0, 0, 0, 180, 0, 0, {0, 0, 0}},                                                // 54
    {"", "", "", 0, 0, 0, 0, 0, 0, 180, 0, 0, {0, 0, 0}},                                                // 55
    {"", "", "", 0, 0, 0, 0, 0, 0, 180, 0, 0, {0, 0, 0}},                                                // 56
    {"", "", "", 0, 0, 0, 0, 0, 0, 181, 0, 0, {0, 0, 0}},                                                // 57
    {"", "", "", 0, 0, 0, 0, 0, 0, 181, 0, 0, {0, 0, 0}},                                                // 58
    {"", "", "", 0, 0, 0, 0, 0, 0, 181, 0, 0, {0, 0, 0}},                                                // 59
    {"", "", "", 0, 0, 0, 0, 0, 0, 181, 0, 0, {0, 0, 0}},                                                // 60
    {"", "", "", 0, 0, 0, 0, 0, 0, 181, 0, 0, {0, 0, 0}},                                                // 61
    {"", "", "", 0, 0, 0, 0, 0, 0, 201, 0, 0, {0, 0, 0}},                                                // 62
    {"", "", "", 0, 0, 0, 0, 0, 0, 201, 0, 0, {0, 0, 0}},                                                // 63
    {"", "", "", 0, 0, 0, 0, 0, 0, 186, 0, 0, {0, 0, 0}},                                                // 64
    {"", "", "", 0, 0, 0, 0, 0, 0, 186, 0, 0, {0, 0, 0}},                                                // 65
    {"", "", "", 0, 0, 0, 0, 0, 0, 185, 0, 0, {0, 0, 0}},                                                // 66
    {"", "", "", 0, 0, 0, 0, 0, 0, 185, 0, 0, {0, 0, 0}},                                                // 67
    {"", "", "", 0, 0, 0, 0, 0, 0, 185, 0, 0, {0, 0, 0}},                                                // 68
    {"P_Correction", "CORRECTION", "Correction", 0, 0, 2, 1, 116, 1, 69, 0, 0, {0, 0, 0}},               // 69
    {"prCorrection", "Détections", "Toutes les détections", 0, 1, 3, 270, 116, 8, 70, 0, 0, {0, 0, 0}},  // 70
    {"P_RepartitionErreurs",
     "Regroupements",
     "Regroupements des détections",
     0,
     1,
     6,
     261,
     116,
     0,
     71,
     0,
     0,
     {0, 0, 0}},                                                                                             // 71
    {"P_Erreurs", "Erreurs", "Toutes les erreurs", 1, 2, 7, 334, 116, 0, 72, 0, 0, {0, 0, 0}},               // 72
    {"P_Ortho", "Orthographe", "Erreurs d’orthographe", 1, 3, 5, 7, 136, 0, 73, 0, 0, {0, 0, 0}},            // 73
    {"prOrthoDiv", "Graphie", "Erreurs d’orthographe : graphie", 1, 4, 8, 12, 116, 0, 74, 0, 0, {0, 0, 0}},  // 74
    {"prDiacritique",
     "Diacritiques",
     "Erreurs d’orthographe : diacritiques",
     1,
     4,
     9,
     9,
     226,
     0,
     75,
     0,
     5,
     {0, 0, 0}},  // 75
    {"prOrthoConjug",
     "Conjugaison",
     "Erreurs d’orthographe : conjugaison",
     1,
     4,
     10,
     15,
     116,
     0,
     76,
     0,
     0,
     {0, 0, 0}},                                                                                               // 76
    {"prCasse", "Majuscule", "Erreurs d’orthographe : majuscule", 1, 4, 11, 60, 116, 0, 77, 0, 5, {0, 0, 0}},  // 77
    {"prOrthoTDU",
     "Trait d’union",
     "Erreurs d’orthographe : trait d’union",
     1,
     4,
     12,
     13,
     116,
     0,
     78,
     0,
     0,
     {0, 0, 0}},                                                                                                   // 78
    {"prHomo", "Homonymes", "Erreurs d’orthographe : homonymes", 1, 4, 13, 8, 116, 0, 79, 0, 0, {0, 0, 0}},        // 79
    {"prFlexion", "Flexion", "Erreurs d’orthographe : flexion", 1, 4, 14, 14, 116, 0, 80, 0, 0, {0, 0, 0}},        // 80
    {"prDecoupage", "Découpage", "Erreurs d’orthographe : découpage", 1, 4, 15, 10, 116, 0, 81, 0, 0, {0, 0, 0}},  // 81
    {"prRectifs",
     "Rectifications",
     "Erreurs d’orthographe : rectifications",
     1,
     4,
     16,
     11,
     116,
     0,
     82,
     0,
     11,
     {0, 0, 0}},                                                                                                 // 82
    {"P_ErreurLex", "Lexique", "Erreurs de lexique", 1, 3, 17, 16, 116, 0, 83, 0, 0, {0, 0, 0}},                 // 83
    {"prAnglic", "Anglicismes", "Erreurs de lexique : anglicismes", 1, 4, 18, 20, 116, 0, 84, 0, 4, {0, 0, 0}},  // 84
    {"prImpropre",
     "Impropriétés",
     "Erreurs de lexique : impropriétés",
     1,
     4,
     19,
     17,
     116,
     0,
     85,
     0,
     0,
     {0, 0, 0}},                                                                                                  // 85
    {"prPleonasme", "Pléonasmes", "Erreurs de lexique : pléonasmes", 1, 4, 20, 18, 116, 0, 86, 0, 0, {0, 0, 0}},  // 86
    {"prParo", "Paronymes", "Erreurs de lexique : paronymes", 1, 4, 21, 19, 116, 0, 87, 0, 0, {0, 0, 0}},         // 87
    {"prConfusion", "Confusions", "Erreurs de lexique : confusions", 1, 4, 22, 21, 116, 0, 88, 0, 0, {0, 0, 0}},  // 88
    {"prInconnus", "Inconnus", "Erreurs de lexique : inconnus", 1, 4, 23, 272, 116, 0, 89, 0, 0, {0, 0, 0}},      // 89
    {"P_Gramm", "Grammaire", "Erreurs de grammaire", 1, 3, 24, 22, 116, 0, 90, 0, 0, {0, 0, 0}},                  // 90
    {"prGrammNom", "Nom", "Erreurs de grammaire : nom", 1, 4, 25, 24, 116, 0, 91, 0, 9, {0, 0, 0}},               // 91
    {"prGrammPP", "Participe", "Erreurs de grammaire : participe", 1, 4, 26, 23, 116, 0, 92, 0, 0, {0, 0, 0}},    // 92
    {"prGrammVerbe", "Verbe", "Erreurs de grammaire : verbe", 1, 4, 27, 29, 116, 0, 93, 0, 0, {0, 0, 0}},         // 93
    {"prGrammAdj", "Adjectif", "Erreurs de grammaire : adjectif", 1, 4, 28, 30, 116, 0, 94, 0, 0, {0, 0, 0}},     // 94
    {"prGrammNum", "Numéral", "Erreurs de grammaire : numéral", 1, 4, 29, 26, 116, 0, 95, 0, 0, {0, 0, 0}},       // 95
    {"prGrammTout", "« tout »", "Erreurs de grammaire : « tout »", 1, 4, 30, 25, 116, 0, 96, 0, 0, {0, 0, 0}},    // 96
    {"prGrammPron", "Pronom", "Erreurs de grammaire : pronom", 1, 4, 31, 28, 116, 0, 97, 0, 0, {0, 0, 0}},        // 97
    {"P_Syntaxe", "Syntaxe", "Erreurs de syntaxe", 1, 3, 32, 35, 116, 0, 98, 0, 0, {0, 0, 0}},                    // 98
    {"prVerbeEmplois", "Verbe", "Erreurs de syntaxe : verbe", 1, 4, 33, 41, 116, 0, 99, 0, 0, {0, 0, 0}},         // 99
    {"prSyntPron", "Pronom", "Erreurs de syntaxe : pronom", 1, 4, 34, 275, 116, 0, 100, 0, 0, {0, 0, 0}},         // 100
    {"prSyntPrep",
     "Préposition",
     "Erreurs de syntaxe : préposition",
     1,
     4,
     35,
     266,
     116,
     0,
     101,
     0,
     0,
     {0, 0, 0}},                                                                                              // 101
    {"prNegative", "Négative", "Erreurs de syntaxe : négative", 1, 4, 36, 37, 116, 0, 102, 0, 9, {0, 0, 0}},  // 102
    {"prInterrogative",
     "Interrogative",
     "Erreurs de syntaxe : interrogative",
     1,
     4,
     37,
     36,
     116,
     0,
     103,
     0,
     0,
     {0, 0, 0}},                                                                                              // 103
    {"prRelative", "Relative", "Erreurs de syntaxe : relative", 1, 4, 38, 40, 116, 0, 104, 0, 0, {0, 0, 0}},  // 104
    {"prCorrelative",
     "Corrélative",
     "Erreurs de syntaxe : corrélative",
     1,
     4,
     39,
     277,
     116,
     0,
     105,
     0,
     0,
     {0, 0, 0}},                                                                                              // 105
    {"prEuphonie", "Euphonie", "Erreurs de syntaxe : euphonie", 1, 4, 40, 27, 116, 0, 106, 0, 9, {0, 0, 0}},  // 106
    {"prSyntDet",
     "Déterminant",
     "Erreurs de syntaxe : déterminant",
     1,
     4,
     41,
     274,
     116,
     0,
     107,
     0,
     0,
     {0, 0, 0}},                                                                                             // 107
    {"prSyntDiv", "Divers", "Erreurs de syntaxe : divers", 1, 4, 42, 38, 116, 0, 108, 0, 0, {0, 0, 0}},      // 108
    {"P_Ponctuation", "Ponctuation", "Erreurs de ponctuation", 1, 3, 43, 42, 116, 0, 109, 0, 6, {0, 0, 0}},  // 109
    {"prVirgEtCoord",
     "Coordination",
     "Erreurs de ponctuation : coordination",
     1,
     4,
     44,
     47,
     116,
     0,
     110,
     0,
     6,
     {0, 0, 0}},  // 110
    {"prVirgObl",
     "Virg. absente",
     "Erreurs de ponctuation : virg. absente",
     1,
     4,
     45,
     43,
     116,
     0,
     111,
     0,
     6,
     {0, 0, 0}},  // 111
    {"prVirgInterdite",
     "Virg. en trop",
     "Erreurs de ponctuation : virg. en trop",
     1,
     4,
     46,
     48,
     116,
     0,
     112,
     0,
     6,
     {0, 0, 0}},                                                                                              // 112
    {"prPointFinal", "Point", "Erreurs de ponctuation : point", 1, 4, 47, 44, 116, 0, 113, 0, 0, {0, 0, 0}},  // 113
    {"P_Redaction", "Rédaction", "Erreurs de rédaction", 1, 3, 48, 49, 116, 0, 114, 0, 0, {0, 0, 0}},         // 114
    {"prLettre", "Lettre", "Erreurs de rédaction : lettre", 1, 4, 49, 51, 116, 0, 115, 0, 0, {0, 0, 0}},      // 115
    {"prAbrev",
     "Abréviation",
     "Erreurs de rédaction : abréviation",
     1,
     4,
     50,
     56,
     116,
     0,
     116,
     0,
     9,
     {0, 0, 0}},                                                                                             // 116
    {"prAdresse", "Adresse", "Erreurs de rédaction : adresse", 1, 4, 51, 50, 116, 0, 117, 0, 6, {0, 0, 0}},  // 117
    {"prDateEtHeure",
     "Date et heure",
     "Erreurs de rédaction : date et heure",
     1,
     4,
     52,
     278,
     116,
     0,
     118,
     0,
     0,
     {0, 0, 0}},                                                                                                  // 118
    {"prMonnaie", "Monnaie", "Erreurs de rédaction : monnaie", 1, 4, 53, 280, 116, 0, 119, 0, 9, {0, 0, 0}},      // 119
    {"prNombres", "Nombres", "Erreurs de rédaction : nombres", 1, 4, 54, 54, 116, 0, 120, 0, 0, {0, 0, 0}},       // 120
    {"P_Typo", "Typographie", "Erreurs de typographie", 1, 3, 55, 57, 116, 0, 121, 0, 8, {0, 0, 0}},              // 121
    {"prEspacement", "Espaces", "Erreurs de typographie : espaces", 1, 4, 56, 58, 116, 0, 122, 0, 7, {0, 0, 0}},  // 122
    {"prEspaceInsec",
     "Insécables",
     "Erreurs de typographie : insécables",
     1,
     4,
     57,
     276,
     116,
     0,
     123,
     0,
     7,
     {0, 0, 0}},                                                                                             // 123
    {"prTiretTDU", "Tiret", "Erreurs de typographie : tiret", 1, 4, 58, 279, 116, 0, 124, 0, 8, {0, 0, 0}},  // 124
    {"prGuillemet",
     "Guillemet",
     "Erreurs de typographie : guillemet",
     1,
     4,
     59,
     46,
     116,
     0,
     125,
     0,
     8,
     {0, 0, 0}},  // 125
    {"prNivParenth",
     "Parenthèses",
     "Erreurs de typographie : parenthèses",
     1,
     4,
     60,
     339,
     116,
     0,
     126,
     0,
     8,
     {0, 0, 0}},                                                                                             // 126
    {"P_Alertes", "Alertes", "Toutes les alertes", 1, 2, 61, 335, 116, 0, 127, 0, 0, {0, 0, 0}},             // 127
    {"P_AlerteOrtho", "Orthographe", "Alertes d’orthographe", 1, 3, 62, 284, 116, 0, 128, 0, 0, {0, 0, 0}},  // 128
    {"prAlerteHomo",
     "Homonymes",
     "Alertes d’orthographe : homonymes",
     1,
     4,
     63,
     290,
     116,
     0,
     129,
     0,
     4,
     {0, 0, 0}},  // 129
    {"prAlerteCasse",
     "Majuscule",
     "Alertes d’orthographe : majuscule",
     1,
     4,
     64,
     288,
     116,
     0,
     130,
     0,
     5,
     {0, 0, 0}},  // 130
    {"prAlerteOrthoConjug",
     "Conjugaison",
     "Alertes d’orthographe : conjugaison",
     1,
     4,
     65,
     287,
     116,
     0,
     131,
     0,
     0,
     {0, 0, 0}},  // 131
    {"prAlerteOrthoDiv",
     "Divers",
     "Alertes d’orthographe : divers",
     1,
     4,
     66,
     285,
     116,
     0,
     132,
     0,
     0,
     {0, 0, 0}},                                                                                                 // 132
    {"P_AlerteLex", "Lexique", "Alertes de lexique", 1, 3, 67, 294, 116, 0, 133, 0, 0, {0, 0, 0}},               // 133
    {"prAlerteNiveau", "Niveaux", "Alertes de lexique : niveaux", 1, 4, 68, 329, 116, 0, 134, 0, 3, {0, 0, 0}},  // 134
    {"prAlerteRegion",
     "Régionalismes",
     "Alertes de lexique : régionalismes",
     1,
     4,
     69,
     331,
     116,
     0,
     135,
     0,
     1,
     {0, 0, 0}},  // 135
    {"prAlerteAnglic",
     "Anglicismes",
     "Alertes de lexique : anglicismes",
     1,
     4,
     70,
     295,
     116,
     0,
     136,
     0,
     4,
     {0, 0, 0}},  // 136
    {"prAlerteParo",
     "Paronymes",
     "Alertes de lexique : paronymes",
     1,
     4,
     71,
     298,
     116,
     0,
     137,
     0,
     4,
     {0, 0, 0}},                                                                                         // 137
    {"prAlerteSens", "Sens", "Alertes de lexique : sens", 1, 4, 72, 299, 116, 0, 138, 0, 4, {0, 0, 0}},  // 138
    {"prAlerteInconnus",
     "Inconnus",
     "Alertes de lexique : inconnus",
     1,
     4,
     73,
     301,
     116,
     0,
     139,
     0,
     5,
     {0, 0, 0}},                                                                                               // 139
    {"prAlerteLexDiv", "Divers", "Alertes de lexique : divers", 1, 4, 74, 300, 116, 0, 140, 0, 4, {0, 0, 0}},  // 140
    {"P_AlerteGramm", "Grammaire", "Alertes de grammaire", 1, 3, 75, 302, 116, 0, 141, 0, 0, {0, 0, 0}},       // 141
    {"prAlerteGrammNom", "Nom", "Alertes de grammaire : nom", 1, 4, 76, 303, 116, 0, 142, 0, 0, {0, 0, 0}},    // 142
    {"prAlerteGrammAdj",
     "Adjectif",
     "Alertes de grammaire : adjectif",
     1,
     4,
     77,
     306,
     116,
     0,
     143,
     0,
     0,
     {0, 0, 0}},  // 143
    {"prAlerteGrammVerbe",
     "Verbe",
     "Alertes de grammaire : verbe",
     1,
     4,
     78,
     305,
     116,
     0,
     144,
     0,
     0,
     {0, 0, 0}},  // 144
    {"prAlerteGrammPP",
     "Participe",
     "Alertes de grammaire : participe",
     1,
     4,
     79,
     304,
     116,
     0,
     145,
     0,
     0,
     {0, 0, 0}},  // 145
    {"prAlerteGrammPron",
     "Pronom",
     "Alertes de grammaire : pronom",
     1,
     4,
     80,
     309,
     116,
     0,
     146,
     0,
     0,
     {0, 0, 0}},                                                                                        // 146
    {"P_AlerteSyntaxe", "Syntaxe", "Alertes de syntaxe", 1, 3, 81, 310, 116, 0, 147, 0, 0, {0, 0, 0}},  // 147
    {"prAlerteVerbeEmplois",
     "Verbe",
     "Alertes de syntaxe : verbe",
     1,
     4,
     82,
     311,
     116,
     0,
     148,
     0,
     0,
     {0, 0, 0}},                                                                                                 // 148
    {"prAlerteSyntPron", "Pronom", "Alertes de syntaxe : pronom", 1, 4, 83, 312, 116, 0, 149, 0, 0, {0, 0, 0}},  // 149
    {"prAlerteSyntPrep",
     "Préposition",
     "Alertes de syntaxe : préposition",
     1,
     4,
     84,
     313,
     116,
     0,
     150,
     0,
     0,
     {0, 0, 0}},  // 150
    {"prAlerteNegative",
     "Négative",
     "Alertes de syntaxe : négative",
     1,
     4,
     85,
     314,
     116,
     0,
     151,
     0,
     9,
     {0, 0, 0}},                                                                                                // 151
    {"prAlerteSyntDiv", "Divers", "Alertes de syntaxe : divers", 1, 4, 86, 320, 116, 0, 152, 0, 0, {0, 0, 0}},  // 152
    {"P_AlertePonctuation",
     "Ponctuation",
     "Alertes de ponctuation",
     1,
     3,
     87,
     321,
     116,
     0,
     153,
     0,
     6,
     {0, 0, 0}},  // 153
    {"prAlerteVirg",
     "Virgule",
     "Alertes de ponctuation : virgule",
     1,
     4,
     88,
     324,
     116,
     0,
     154,
     0,
     6,
     {0, 0, 0}},  // 154
    {"prAlertePointFinal",
     "Point",
     "Alertes de ponctuation : point",
     1,
     4,
     89,
     325,
     116,
     0,
     155,
     0,
     6,
     {0, 0, 0}},                                                                                              // 155
    {"P_AlerteRedaction", "Rédaction", "Alertes de rédaction", 1, 3, 90, 332, 116, 0, 156, 0, 0, {0, 0, 0}},  // 156
    {"prAlerteAdresses",
     "Adresses",
     "Alertes de rédaction : adresses",
     1,
     4,
     91,
     333,
     116,
     0,
     157,
     0,
     6,
     {0, 0, 0}},  // 157
    {"prAlerteRedacDiv",
     "Divers",
     "Alertes de rédaction : divers",
     1,
     4,
     92,
     327,
     116,
     0,
     158,
     0,
     0,
     {0, 0, 0}},                                                                                             // 158
    {"P_AlerteTypo", "Typographie", "Alertes de typographie", 1, 3, 93, 330, 740, 0, 159, 0, 8, {0, 0, 0}},  // 159
    {"prAlertePairage",
     "Paires",
     "Alertes de typographie : paires",
     1,
     4,
     94,
     45,
     116,
     0,
     160,
     0,
     8,
     {0, 0, 0}},  // 160
    {"prAlerteTypoDiv",
     "Divers",
     "Alertes de typographie : divers",
     1,
     4,
     95,
     338,
     116,
     0,
     161,
     0,
     8,
     {0, 0, 0}},                                                                                                  // 161
    {"prAnalysePartielle", "Analyse part.", "Analyses partielles", 1, 3, 96, 326, 579, 0, 162, 0, 0, {0, 0, 0}},  // 162
    {"P_Modulateurs", "Modulateurs", "Modulateurs des détections", 0, 1, 4, 271, 116, 8, 163, 0, 0, {0, 0, 0}},   // 163
    {"P_Revision", "RÉVISION", "Révision", 0, 0, 97, 2, 116, 1, 164, 0, 0, {0, 0, 0}},                            // 164
    {"P_Pragmatique", "Pragmatique", "Pragmatique", 0, 1, 98, 61, 116, 0, 165, 0, 0, {0, 0, 0}},                  // 165
    {"P_PragmQui", "Qui", "Personnes et êtres nommés", 1, 2, 99, 65, 116, 0, 166, 0, 0, {0, 0, 0}},               // 166
    {"P_PragmCombien", "Combien", "Quantités", 1, 2, 100, 62, 116, 0, 167, 0, 0, {0, 0, 0}},                      // 167
    {"P_PragmQuand", "Quand", "Indications de temps", 1, 2, 101, 64, 116, 0, 168, 0, 0, {0, 0, 0}},               // 168
    {"P_PragmOu", "Où", "Indications de lieu", 1, 2, 102, 63, 116, 0, 169, 0, 0, {0, 0, 0}},                      // 169
    {"prLocuteur", "Locuteurs", "Locuteurs", 1, 2, 103, 117, 116, 0, 170, 0, 0, {0, 0, 0}},                       // 170
    {"P_Style", "Style", "Style", 0, 1, 104, 88, 116, 1, 171, 0, 0, {0, 0, 0}},                                   // 171
    {"P_Repetition", "Répétitions", "Répétitions", 1, 2, 105, 92, 670, 0, 172, 0, 0, {0, 0, 0}},                  // 172
    {"P_PhrLongue", "Phrases longues", "Phrases longues", 1, 2, 106, 89, 116, 0, 173, 0, 0, {0, 0, 0}},           // 173
    {"P_PhrNonVerbale", "Verbe absent", "Phrases sans verbe", 1, 2, 107, 90, 116, 0, 174, 0, 0, {0, 0, 0}},       // 174
    {"prPropPassive", "Passives", "Propositions passives", 1, 2, 108, 114, 116, 0, 175, 0, 0, {0, 0, 0}},         // 175
    {"prPropNeg", "Négatives", "Propositions négatives", 1, 2, 109, 111, 116, 0, 176, 0, 0, {0, 0, 0}},           // 176
    {"prPropImpers",
     "Impersonnelles",
     "Propositions impersonnelles",
     1,
     2,
     110,
     113,
     116,
     0,
     177,
     0,
     0,
     {0, 0, 0}},  // 177
    {"prPartPresCompl",
     "Participiales",
     "Propositions participiales",
     1,
     2,
     111,
     112,
     116,
     0,
     178,
     0,
     0,
     {0, 0, 0}},                                                                                                 // 178
    {"P_Semantique", "Sémantique", "Sémantique", 0, 1, 112, 105, 116, 16, 179, 0, 0, {0, 0, 0}},                 // 179
    {"P_SemFaible", "Faible", "Sémantique faible", 1, 2, 113, 109, 116, 36, 180, 0, 0, {0, 0, 0}},               // 180
    {"P_SemFort", "Fort", "Sémantique forte", 1, 2, 114, 106, 116, 36, 181, 0, 0, {0, 0, 0}},                    // 181
    {"P_SemNegatif", "Négatif", "Sémantique négative", 1, 2, 115, 108, 116, 36, 182, 0, 0, {0, 0, 0}},           // 182
    {"P_SemPositif", "Positif", "Sémantique positive", 1, 2, 116, 107, 116, 36, 183, 0, 0, {0, 0, 0}},           // 183
    {"P_Lexique", "Lexique", "Lexique", 0, 1, 117, 267, 116, 1, 184, 0, 0, {0, 0, 0}},                           // 184
    {"prMotsRares", "Mots rares", "Mots rares", 1, 2, 118, 268, 116, 0, 185, 0, 0, {0, 0, 0}},                   // 185
    {"P_Inconnu", "Mots inconnus", "Mots inconnus", 1, 2, 119, 116, 116, 0, 186, 0, 5, {0, 0, 0}},               // 186
    {"prVerbeIncolore", "Verbes ternes", "Verbes ternes", 1, 2, 120, 91, 116, 0, 187, 0, 0, {0, 0, 0}},          // 187
    {"P_NiveauDeLangue", "Niveau de langue", "Niveaux de langue", 1, 2, 121, 99, 116, 0, 188, 0, 3, {0, 0, 0}},  // 188
    {"prTresFamilier", "Très familier", "Très familier", 1, 3, 122, 104, 116, 0, 189, 0, 3, {0, 0, 0}},          // 189
    {"prFamilier", "Familier", "Familier", 1, 3, 123, 100, 116, 0, 190, 0, 3, {0, 0, 0}},                        // 190
    {"prArgot", "Argotique", "Argotique", 1, 3, 124, 103, 116, 0, 191, 0, 3, {0, 0, 0}},                         // 191
    {"prSoutenu", "Soutenu", "Soutenu", 1, 3, 125, 101, 116, 0, 192, 0, 3, {0, 0, 0}},                           // 192
    {"prArchaique", "Archaïque", "Archaïque", 1, 3, 126, 102, 116, 0, 193, 0, 3, {0, 0, 0}},                     // 193
    {"P_Regionalisme", "Régionalismes", "Régionalismes", 1, 2, 127, 93, 116, 0, 194, 0, 1, {0, 0, 0}},           // 194
    {"prAntilles", "des Antilles", "Régionalismes des Antilles", 1, 3, 128, 328, 116, 0, 195, 0, 1, {0, 0, 0}},  // 195
    {"prBelgique",
     "de la Belgique",
     "Régionalismes de la Belgique",
     1,
     3,
     129,
     98,
     116,
     0,
     196,
     0,
     1,
     {0, 0, 0}},                                                                                              // 196
    {"prFrance", "de la France", "Régionalismes de la France", 1, 3, 130, 94, 116, 0, 197, 0, 1, {0, 0, 0}},  // 197
    {"prQuebec", "du Québec", "Régionalismes du Québec", 1, 3, 131, 97, 116, 0, 198, 0, 1, {0, 0, 0}},        // 198
    {"prSuisse", "de la Suisse", "Régionalismes de la Suisse", 1, 3, 132, 95, 116, 0, 199, 0, 1, {0, 0, 0}},  // 199
    {"prAutresRegions", "Autres", "Autres", 1, 3, 133, 96, 116, 0, 200, 0, 1, {0, 0, 0}},                     // 200
    {"P_DiversAbrev", "Abréviations", "Abréviations", 1, 2, 134, 118, 116, 0, 201, 0, 0, {0, 0, 0}},          // 201
    {"P_Logique", "Logique", "Logique", 0, 1, 135, 83, 116, 1, 202, 0, 0, {0, 0, 0}},                         // 202
    {"prCharniere", "Charnières", "Charnières", 1, 2, 136, 87, 116, 0, 203, 0, 0, {0, 0, 0}},                 // 203
    {"prCatCitation",
     "Entre guillemets",
     "Passages entre guillemets",
     1,
     2,
     137,
     86,
     116,
     0,
     204,
     0,
     0,
     {0, 0, 0}},                                                                                               // 204
    {"prLogIncises", "Incises", "Incises", 1, 2, 138, 85, 116, 0, 205, 0, 0, {0, 0, 0}},                       // 205
    {"P_Statistiques", "STATISTIQUES", "Statistiques", 0, 0, 139, 254, 116, 1, 206, 0, 0, {0, 0, 0}},          // 206
    {"prTailles", "Tailles", "Tailles", 0, 1, 140, 255, 116, 8, 207, 0, 0, {0, 0, 0}},                         // 207
    {"prPerformances", "Performances", "Performances", 0, 1, 141, 256, 116, 8, 208, 0, 0, {0, 0, 0}},          // 208
    {"prMotsRecurrents", "Mots", "Mots récurrents", 0, 1, 142, 260, 669, 0, 209, 0, 0, {0, 0, 0}},             // 209
    {"prEtymologie", "Étymologie", "Étymologie", 0, 1, 143, 259, 756, 0, 210, 0, 0, {0, 0, 0}},                // 210
    {"P_Temps", "Temps", "Temps des verbes", 0, 1, 144, 257, 116, 1, 211, 0, 0, {0, 0, 0}},                    // 211
    {"prPresent", "Présent", "Verbes au présent", 1, 2, 145, 263, 413, 0, 212, 0, 0, {0, 0, 0}},               // 212
    {"prPasse", "Passé", "Verbes au passé", 1, 2, 146, 264, 116, 0, 213, 0, 0, {0, 0, 0}},                     // 213
    {"prAvenir", "Futur", "Verbes au futur", 1, 2, 147, 265, 116, 0, 214, 0, 0, {0, 0, 0}},                    // 214
    {"prCategories", "Catégories", "Catégories de mots", 0, 1, 148, 258, 116, 0, 215, 0, 0, {0, 0, 0}},        // 215
    {"P_Inspection", "INSPECTION", "Inspection", 0, 0, 149, 3, 116, 1, 216, 0, 0, {0, 0, 0}},                  // 216
    {"P_CategLex", "Catégories", "Catégories grammaticales", 0, 1, 150, 120, 116, 1, 217, 0, 0, {0, 0, 0}},    // 217
    {"prNP", "Noms propres", "Noms propres", 1, 2, 150, 132, 116, 0, 218, 0, 0, {0, 0, 0}},                    // 218
    {"prNom", "Noms communs", "Noms communs", 1, 2, 150, 121, 116, 0, 219, 0, 0, {0, 0, 0}},                   // 219
    {"P_Adj", "Adjectifs", "Adjectifs", 1, 2, 150, 131, 116, 0, 220, 0, 0, {0, 0, 0}},                         // 220
    {"prAdj", "qualificatifs", "Adjectifs qualificatifs", 1, 3, 150, 122, 116, 0, 221, 0, 0, {0, 0, 0}},       // 221
    {"prAdjIndef", "indéfinis", "Adjectifs indéfinis", 1, 3, 150, 130, 116, 0, 222, 0, 0, {0, 0, 0}},          // 222
    {"prAdjInter", "interrogatifs", "Adjectifs interrogatifs", 1, 3, 150, 123, 116, 0, 223, 0, 0, {0, 0, 0}},  // 223
    {"prAdjVerbal", "verbaux", "Adjectifs verbaux", 1, 3, 150, 129, 116, 0, 224, 0, 0, {0, 0, 0}},             // 224
    {"prGentilay", "gentilés", "Adjectifs gentilés", 1, 3, 150, 124, 116, 0, 225, 0, 0, {0, 0, 0}},            // 225
    {"P_Verbe", "Verbes", "Verbes", 1, 2, 150, 128, 116, 0, 226, 0, 0, {0, 0, 0}},                             // 226
    {"prPP", "avec auxiliaire", "Verbes avec auxiliaire", 1, 3, 150, 125, 116, 0, 227, 0, 0, {0, 0, 0}},       // 227
    {"prVerbe", "sans auxiliaire", "Verbes sans auxiliaire", 1, 3, 150, 127, 116, 0, 228, 0, 0, {0, 0, 0}},    // 228
    {"prAux", "auxiliaires", "Verbes auxiliaires", 1, 3, 150, 126, 116, 0, 229, 0, 0, {0, 0, 0}},              // 229
    {"P_Adv", "Adverbes", "Adverbes", 1, 2, 150, 135, 116, 0, 230, 0, 0, {0, 0, 0}},                           // 230
    {"prAdv", "principaux", "Adverbes principaux", 1, 3, 150, 150, 116, 0, 231, 0, 0, {0, 0, 0}},              // 231
    {"prAdvCompar", "comparatifs", "Adverbes comparatifs", 1, 3, 150, 136, 116, 0, 232, 0, 0, {0, 0, 0}},      // 232
    {"prAdvDegre", "de degré", "Adverbes de degré", 1, 3, 150, 149, 116, 0, 233, 0, 0, {0, 0, 0}},             // 233
    {"prAdvNeg", "négatifs", "Adverbes négatifs", 1, 3, 150, 138, 116, 0, 234, 0, 0, {0, 0, 0}},               // 234
    {"prAdvLogique", "logiques", "Adverbes logiques", 1, 3, 150, 147, 116, 0, 235, 0, 0, {0, 0, 0}},           // 235
    {"prAdvInter", "interrogatifs", "Adverbes interrogatifs", 1, 3, 150, 148, 116, 0, 236, 0, 0, {0, 0, 0}},   // 236
    {"prAdvExclam", "exclamatifs", "Adverbes exclamatifs", 1, 3, 150, 137, 116, 0, 237, 0, 0, {0, 0, 0}},      // 237
    {"P_Pron", "Pronoms", "Pronoms", 1, 2, 150, 139, 116, 0, 238, 0, 0, {0, 0, 0}},                            // 238
    {"prPronPers", "personnels", "Pronoms personnels", 1, 3, 150, 146, 116, 0, 239, 0, 0, {0, 0, 0}},          // 239
    {"prPronDem", "démonstratifs", "Pronoms démonstratifs", 1, 3, 150, 140, 116, 0, 240, 0, 0, {0, 0, 0}},     // 240
    {"prPronExclam", "exclamatifs", "Pronoms exclamatifs", 1, 3, 150, 145, 116, 0, 241, 0, 0, {0, 0, 0}},      // 241
    {"prPronIndef", "indéfinis", "Pronoms indéfinis", 1, 3, 150, 141, 116, 0, 242, 0, 0, {0, 0, 0}},           // 242
    {"prPronInter", "interrogatifs", "Pronoms interrogatifs", 1, 3, 150, 144, 116, 0, 243, 0, 0, {0, 0, 0}},   // 243
    {"prPronPoss", "possessifs", "Pronoms possessifs", 1, 3, 150, 142, 116, 0, 244, 0, 0, {0, 0, 0}},          // 244
    {"prPronRel", "relatifs", "Pronoms relatifs", 1, 3, 150, 143, 116, 0, 245, 0, 0, {0, 0, 0}},               // 245
    {"P_Deter", "Déterminants", "Déterminants", 1, 2, 150, 156, 116, 0, 246, 0, 0, {0, 0, 0}},                 // 246
    {"prDeter", "principaux", "Déterminants principaux", 1, 3, 150, 177, 116, 0, 247, 0, 0, {0, 0, 0}},        // 247
    {"prDeterContractay",
     "contractés",
     "Déterminants contractés",
     1,
     3,
     150,
     340,
     116,
     0,
     248,
     0,
     0,
     {0, 0, 0}},                                                                                                  // 248
    {"prDeterDef", "définis", "Déterminants définis", 1, 3, 150, 157, 116, 0, 249, 0, 0, {0, 0, 0}},              // 249
    {"prDeterDem", "démonstratifs", "Déterminants démonstratifs", 1, 3, 150, 176, 116, 0, 250, 0, 0, {0, 0, 0}},  // 250
    {"prDeterExclam", "exclamatifs", "Déterminants exclamatifs", 1, 3, 150, 158, 116, 0, 251, 0, 0, {0, 0, 0}},   // 251
    {"prDeterIndef", "indéfinis", "Déterminants indéfinis", 1, 3, 150, 175, 116, 0, 252, 0, 0, {0, 0, 0}},        // 252
    {"prDeterInter",
     "interrogatifs",
     "Déterminants interrogatifs",
     1,
     3,
     150,
     159,
     116,
     0,
     253,
     0,
     0,
     {0, 0, 0}},                                                                                               // 253
    {"prDeterPartitif", "partitifs", "Déterminants partitifs", 1, 3, 150, 174, 116, 0, 254, 0, 0, {0, 0, 0}},  // 254
    {"prDeterPoss", "possessifs", "Déterminants possessifs", 1, 3, 150, 160, 116, 0, 255, 0, 0, {0, 0, 0}},    // 255
    {"prDeterRelat", "relatifs", "Déterminants relatifs", 1, 3, 150, 173, 116, 0, 256, 0, 0, {0, 0, 0}},       // 256
    {"P_Num", "Numéraux", "Numéraux", 1, 2, 150, 161, 116, 0, 257, 0, 0, {0, 0, 0}},                           // 257
    {"prNumCard", "cardinaux", "Numéraux cardinaux", 1, 3, 150, 172, 116, 0, 258, 0, 0, {0, 0, 0}},            // 258
    {"prNumOrd", "ordinaux", "Numéraux ordinaux", 1, 3, 150, 162, 116, 0, 259, 0, 0, {0, 0, 0}},               // 259
    {"prNumRomain", "romains", "Numéraux romains", 1, 3, 150, 171, 116, 0, 260, 0, 0, {0, 0, 0}},              // 260
    {"prPrep", "Prépositions", "Prépositions", 1, 2, 150, 163, 116, 64, 261, 0, 0, {0, 0, 0}},                 // 261
    {"P_Conj", "Conjonctions", "Conjonctions", 1, 2, 150, 170, 116, 64, 262, 0, 0, {0, 0, 0}},                 // 262
    {"prConjCoord",
     "de coordination",
     "Conjonctions de coordination",
     1,
     3,
     150,
     164,
     116,
     0,
     263,
     0,
     0,
     {0, 0, 0}},  // 263
    {"prConjSubord",
     "de subordination",
     "Conjonctions de subordination",
     1,
     3,
     150,
     169,
     116,
     0,
     264,
     0,
     0,
     {0, 0, 0}},                                                                                                 // 264
    {"prInterj", "Interjections", "Interjections", 1, 2, 150, 165, 116, 64, 265, 0, 0, {0, 0, 0}},               // 265
    {"P_Signes", "Signes", "Signes", 1, 2, 150, 168, 116, 0, 266, 0, 0, {0, 0, 0}},                              // 266
    {"prPonct", "Ponctuations", "Ponctuations", 1, 3, 150, 167, 116, 0, 267, 0, 0, {0, 0, 0}},                   // 267
    {"prIntrons", "Signes doubles", "Signes doubles", 1, 3, 150, 178, 116, 0, 268, 0, 0, {0, 0, 0}},             // 268
    {"prSymboles", "Symboles", "Symboles", 1, 3, 150, 166, 116, 0, 269, 0, 0, {0, 0, 0}},                        // 269
    {"P_CatSynt", "Groupes", "Groupes syntaxiques", 0, 1, 151, 179, 116, 1, 270, 0, 0, {0, 0, 0}},               // 270
    {"prSN", "Nominaux", "Nominaux", 1, 2, 151, 188, 116, 0, 271, 0, 0, {0, 0, 0}},                              // 271
    {"prSP", "Prépositionnels", "Prépositionnels", 1, 2, 151, 180, 116, 0, 272, 0, 0, {0, 0, 0}},                // 272
    {"P_GrVerb", "Verbaux", "Verbaux", 1, 2, 151, 187, 116, 64, 273, 0, 0, {0, 0, 0}},                           // 273
    {"prPropConj", "Conjonctives", "Conjonctives", 1, 3, 151, 181, 116, 0, 274, 0, 0, {0, 0, 0}},                // 274
    {"prPropIncise", "Incises", "Incises", 1, 3, 151, 186, 116, 0, 275, 0, 0, {0, 0, 0}},                        // 275
    {"prPropInfin", "Infinitives", "Infinitives", 1, 3, 151, 182, 116, 0, 276, 0, 0, {0, 0, 0}},                 // 276
    {"prPropParticipiale", "Participiales", "Participiales", 1, 3, 151, 185, 116, 0, 277, 0, 0, {0, 0, 0}},      // 277
    {"prPropRelat", "Relatives", "Relatives", 1, 3, 151, 183, 116, 0, 278, 0, 0, {0, 0, 0}},                     // 278
    {"prEntreParenth", "Parenthèses", "Parenthèses", 1, 2, 151, 184, 116, 0, 279, 0, 0, {0, 0, 0}},              // 279
    {"P_FnSynt", "Fonctions", "Fonctions syntaxiques", 0, 1, 152, 189, 116, 1, 280, 0, 0, {0, 0, 0}},            // 280
    {"prSujet", "Sujets", "Sujets", 1, 2, 152, 200, 116, 0, 281, 0, 0, {0, 0, 0}},                               // 281
    {"prSujetReel", "Sujets réels", "Sujets réels", 1, 2, 152, 190, 116, 0, 282, 0, 0, {0, 0, 0}},               // 282
    {"P_CO", "Compl. d’objet", "Compl. d’objet", 1, 2, 152, 199, 116, 0, 283, 0, 0, {0, 0, 0}},                  // 283
    {"prCOD", "direct (COD)", "Compl. d’objet direct (COD)", 1, 3, 152, 191, 116, 0, 284, 0, 0, {0, 0, 0}},      // 284
    {"prCOI", "indirect (COI)", "Compl. d’objet indirect (COI)", 1, 3, 152, 198, 116, 0, 285, 0, 0, {0, 0, 0}},  // 285
    {"prCCirc", "Compl. adverbiaux", "Compl. adverbiaux", 1, 2, 152, 192, 116, 0, 286, 0, 0, {0, 0, 0}},         // 286
    {"prSFL", "Pronoms sans fonction", "Pronoms sans fonction", 1, 2, 152, 197, 116, 0, 287, 0, 0, {0, 0, 0}},   // 287
    {"prEpit", "Épithètes", "Épithètes", 1, 2, 152, 193, 116, 0, 288, 0, 0, {0, 0, 0}},                          // 288
    {"P_ATTR", "Attributs", "Attributs", 1, 2, 152, 196, 116, 0, 289, 0, 0, {0, 0, 0}},                          // 289
    {"prATTRSUJ", "du sujet", "Attributs du sujet", 1, 3, 152, 194, 116, 0, 290, 0, 0, {0, 0, 0}},               // 290
    {"prATTRCOD", "du COD", "Attributs du COD", 1, 3, 152, 195, 116, 0, 291, 0, 0, {0, 0, 0}},                   // 291
    {"P_Conjug", "Conjugaison", "Conjugaison", 0, 1, 153, 204, 116, 1, 292, 0, 0, {0, 0, 0}},                    // 292
    {"P_ModeInf", "Infinitif", "Infinitif", 1, 2, 153, 223, 116, 0, 293, 0, 0, {0, 0, 0}},                       // 293
    {"prInfPres", "présent", "Infinitif présent", 1, 3, 153, 205, 116, 0, 294, 0, 0, {0, 0, 0}},                 // 294
    {"prInfPasse", "passé", "Infinitif passé", 1, 3, 153, 222, 116, 0, 295, 213, 0, {0, 0, 0}},                  // 295
    {"P_ModeIndic", "Indicatif", "Indicatif", 1, 2, 153, 206, 116, 0, 296, 0, 0, {0, 0, 0}},                     // 296
    {"prIndPres", "présent", "Indicatif présent", 1, 3, 153, 221, 116, 0, 297, 212, 0, {0, 0, 0}},               // 297
    {"prIndImparf", "imparfait", "Indicatif imparfait", 1, 3, 153, 207, 116, 0, 298, 213, 0, {0, 0, 0}},         // 298
    {"prFutur", "futur", "Indicatif futur", 1, 3, 153, 220, 116, 0, 299, 214, 0, {0, 0, 0}},                     // 299
    {"prCondPres", "conditionnel", "Indicatif conditionnel", 1, 3, 153, 208, 116, 0, 300, 0, 0, {0, 0, 0}},      // 300
    {"prIndPasse", "passé", "Indicatif passé", 1, 3, 153, 219, 116, 0, 301, 213, 0, {0, 0, 0}},                  // 301
    {"prPasseCompo",
     "passé composé",
     "Indicatif passé composé",
     1,
     3,
     153,
     209,
     116,
     0,
     302,
     213,
     0,
     {0, 0, 0}},  // 302
    {"prIndPlusQueParf",
     "plus-que-parfait",
     "Indicatif plus-que-parfait",
     1,
     3,
     153,
     218,
     116,
     0,
     303,
     213,
     0,
     {0, 0, 0}},  // 303
    {"prFuturAnterieur",
     "futur antérieur",
     "Indicatif futur antérieur",
     1,
     3,
     153,
     210,
     116,
     0,
     304,
     214,
     0,
     {0, 0, 0}},  // 304
    {"prCondPasse",
     "conditionnel passé",
     "Indicatif conditionnel passé",
     1,
     3,
     153,
     217,
     116,
     0,
     305,
     213,
     0,
     {0, 0, 0}},  // 305
    {"prIndPasseAnterieur",
     "passé antérieur",
     "Indicatif passé antérieur",
     1,
     3,
     153,
     211,
     116,
     0,
     306,
     213,
     0,
     {0, 0, 0}},                                                                                          // 306
    {"P_ModeSubj", "Subjonctif", "Subjonctif", 1, 2, 153, 216, 116, 0, 307, 0, 0, {0, 0, 0}},             // 307
    {"prSubjPres", "présent", "Subjonctif présent", 1, 3, 153, 212, 116, 0, 308, 0, 0, {0, 0, 0}},        // 308
    {"prSubjImparf", "imparfait", "Subjonctif imparfait", 1, 3, 153, 215, 116, 0, 309, 0, 0, {0, 0, 0}},  // 309
    {"prSubjPasse", "passé", "Subjonctif passé", 1, 3, 153, 213, 116, 0, 310, 213, 0, {0, 0, 0}},         // 310
    {"prSubjPlusQueParf",
     "plus-que-parfait",
     "Subjonctif plus-que-parfait",
     1,
     3,
     153,
     214,
     116,
     0,
     311,
     213,
     0,
     {0, 0, 0}},                                                                                        // 311
    {"P_ModeImperatif", "Impératif", "Impératif", 1, 2, 153, 225, 116, 0, 312, 0, 0, {0, 0, 0}},        // 312
    {"prImperatifPres", "présent", "Impératif présent", 1, 3, 153, 235, 116, 0, 313, 0, 0, {0, 0, 0}},  // 313
    {"prImperatifPasse", "passé", "Impératif passé", 1, 3, 153, 226, 116, 0, 314, 0, 0, {0, 0, 0}},     // 314
    {"P_ModePartPres", "Participe", "Participe", 1, 2, 153, 234, 116, 0, 315, 0, 0, {0, 0, 0}},         // 315
    {"prPartPasse", "passé", "Participe passé", 1, 3, 153, 262, 116, 0, 316, 0, 0, {0, 0, 0}},          // 316
    {"prPartPres", "présent", "Participe présent", 1, 3, 153, 227, 116, 0, 317, 0, 0, {0, 0, 0}},       // 317
    {"prPartPasseCompo",
     "passé composé",
     "Participe passé composé",
     1,
     3,
     153,
     233,
     116,
     0,
     318,
     213,
     0,
     {0, 0, 0}},                                                                                     // 318
    {"P_Periph", "Périphrastique", "Périphrastique", 1, 2, 153, 228, 116, 0, 319, 0, 0, {0, 0, 0}},  // 319
    {"prFuturProche",
     "futur proche",
     "Périphrastique futur proche",
     1,
     3,
     153,
     232,
     116,
     0,
     320,
     214,
     0,
     {0, 0, 0}},  // 320
    {"prPasseProspectif",
     "passé prospectif",
     "Périphrastique passé prospectif",
     1,
     3,
     153,
     229,
     116,
     0,
     321,
     213,
     0,
     {0, 0, 0}},  // 321
    {"prPasseProche",
     "passé proche",
     "Périphrastique passé proche",
     1,
     3,
     153,
     231,
     116,
     0,
     322,
     213,
     0,
     {0, 0, 0}},  // 322
    {"prPasseRetrospectif",
     "passé rétrospectif",
     "Périphrastique passé rétrospectif",
     1,
     3,
     153,
     230,
     116,
     0,
     323,
     213,
     0,
     {0, 0, 0}},                                                                        // 323
    {"P_Genres", "Genres", "Genres", 0, 1, 154, 201, 116, 16, 324, 0, 0, {0, 0, 0}},    // 324
    {"prMasc", "Masculin", "Masculin", 1, 2, 154, 202, 116, 32, 325, 0, 0, {0, 0, 0}},  // 325
    {"prFem", "Féminin", "Féminin", 1, 2, 154, 203, 116, 32, 326, 0, 0, {0, 0, 0}},     // 326
    {"P_Reforme",
     "Rectifications",
     "Rectifications de l’orthographe",
     0,
     1,
     155,
     236,
     116,
     16,
     327,
     0,
     11,
     {0, 0, 0}},                                                                                               // 327
    {"prRefGraphieRef", "Rectifiés", "Rectifiés", 1, 2, 155, 238, 116, 32, 328, 0, 11, {0, 0, 0}},             // 328
    {"prRefGraphieTrad", "Traditionnels", "Traditionnels", 1, 2, 155, 237, 116, 32, 329, 0, 11, {0, 0, 0}},    // 329
    {"P_RechercheLibre", "Recherche libre", "Recherche libre", 0, 1, 156, 119, 116, 0, 330, 0, 0, {0, 0, 0}},  // 330
    {"P_Favoris", "FAVORIS", "Favoris", 0, 0, 158, 4, 116, 1, 331, 0, 0, {0, 0, 0}},                           // 331
};

// Gives the entry for a prism number, or null for a number outside the table. The number is the
// index and not the idUnique field: entry 70 has idUnique 270, but DonneInfoPrisme(270) gives
// P_CatSynt, whose idUnique is 179. The result points into the constant table, so it stays valid
// for the whole run and the caller neither frees nor changes it. Number 0 gives the entry
// prInvalide and not null, so a caller that uses 0 for no prism has to test for it.
const InfoPrisme* DonneInfoPrisme(int numero)
{
    // The lower bound is tested because numero is signed: -1 would otherwise address memory before
    // the table. The upper bound is excluded, so kNbPrismes itself gives null. The && and the ?:
    // make sure that the address is formed only after both tests pass. The table lists 332
    // entries, 0 to 331, so kNbPrismes must be at least 332, as C++ rejects more initialisers than
    // elements; a larger value would leave zeroed entries at the end, which this test lets
    // through.
    return numero >= 0 && numero < kNbPrismes ? &TableInfoPrismes[numero] : nullptr;
}

// Sorts a prism number into one of five families, 0 to 4, or gives -1 when it belongs to none.
// Each family starts at an entry of niveau 0 (69, 164, 206, 216 and 331) and runs up to the entry
// before the next start. The ranges meet without gap or overlap, so the order of the tests does
// not affect the result. The bounds are written out here, so moving a niveau 0 entry in the table
// does not move its family. For example, 75 gives 0, 174 gives 1, 212 gives 2 and 297 gives 3.
int DonneTypePrisme(int numero)
{
    // Takes 95 numbers, from P_Correction at 69 to P_Modulateurs at 163, both ends included. The
    // errors headed by entry 72 and the alerts headed by entry 127 get the same answer, so a
    // caller that must tell them apart needs more than the type. Entry 1, prPieceJointe, has a
    // label and a title of its own but lies below the lower bound, and so it ends at -1.
    if (numero >= 69 && numero <= 163) return 0;
    // Takes P_Revision at 164 to prLogIncises at 205. The prismeAffiche values of entries 2 to 68
    // lie in this range, between 166 and 201, yet the numbers of those entries are not in it. To
    // get a family for one of them, its number has to be replaced by its prismeAffiche first: 62
    // gives -1, its prismeAffiche is 201, and 201 gives 1.
    if (numero >= 164 && numero <= 205) return 1;
    // Takes ten entries, from P_Statistiques at 206 to prCategories at 215. The tense prisms 212
    // to 214 belong here, but the conjugation entries that name them in prismeTemps lie between
    // 295 and 323 and give 3. Following prismeTemps therefore changes the family: 304, the future
    // perfect, gives 3, while its prismeTemps, 214, gives 2.
    if (numero >= 206 && numero <= 215) return 2;
    // The widest range, 115 numbers from P_Inspection at 216 to P_RechercheLibre at 330. It spans
    // seven groups of niveau 1, which start at 217, 270, 280, 292, 324, 327 and 330, and it does
    // not tell them apart. An entry added to one of these groups would push P_Favoris from 331 to
    // 332, so this upper bound and the equality test below would both have to go up by one.
    if (numero >= 216 && numero <= 330) return 3;
    // P_Favoris, the last entry listed, is a family by itself, so an equality is enough. An entry
    // appended after it would not match and would get -1, even once kNbPrismes has grown and
    // DonneInfoPrisme accepts the new number; it needs a test of its own or a wider one here.
    if (numero == 331) return 4;
    // Reached by negative numbers, by 0 to 68 and by 332 and above. For 0 to 68 the two lookups
    // differ: DonneInfoPrisme gives an entry while this function gives no family, so a non-null
    // entry does not promise a type. The result must not be used as an index before it is tested;
    // passed to DonneNomIconeTypePrisme, it takes the default branch.
    return -1;
}

// Gives the icon name for a family returned by DonneTypePrisme, with the suffix 18 when grand is
// true and 12 when it is false. It takes the family and not the prism number, and since both are
// int the compiler does not catch a mix-up: for prism 73 the family is 0 and the name Crochet18 or
// Crochet12, whereas 73 passed directly gives null. The names are string literals, valid for the
// whole run and not to be freed.
const char* DonneNomIconeTypePrisme(int type, bool grand)
{
    // The case labels repeat by hand the numbers that DonneTypePrisme returns. No shared constant
    // ties the two, so a family renumbered there has to be renumbered here, or its prisms get
    // another family's icon. Each branch returns, so none runs into the next and no break is
    // needed, and the default gives a result for the remaining int values.
    switch (type) {
        // Family of prisms 69 to 163. The spelling errors, prism 73, and the spelling alerts,
        // prism 128, both get Crochet18 with grand true and Crochet12 with grand false, so the
        // icon name does not separate errors from alerts.
        case 0: return grand ? "Crochet18" : "Crochet12";
        // Family of prisms 164 to 205. An entry between 2 and 68 reaches this name only by way of
        // its prismeAffiche: 47 has no family of its own, but it names 182, whose family is 1.
        case 1: return grand ? "Etoile18" : "Etoile12";
        // Family of prisms 206 to 215. The tense prism 212 gets a Sigma name, while entry 297,
        // which names it in prismeTemps, gets a Loupe name, as each is judged by its own number.
        case 2: return grand ? "Sigma18" : "Sigma12";
        // Family of prisms 216 to 330, the last one that has an icon name. Its 115 entries share
        // these two strings whatever their group: the common nouns, 219, and the feminine, 326,
        // both give Loupe12 when grand is false.
        case 3: return grand ? "Loupe18" : "Loupe12";
        // Takes family 4, which is prism 331, as well as -1 and any other value. A caller has to
        // test for null before it uses the result as a string. Null does not mean that the prism
        // is unknown, since 331 has an entry and a family; DonneTypePrisme tells the two cases
        // apart.
        default: return nullptr;
    }
}

// Gives the number of a prism's guide article, or 0 when it has none. The 0 covers both a number
// outside the table and an entry whose noRegleGuide lies outside the two bounds, so one test is
// enough for the caller, but it cannot tell which case it met. Apart from 0 and 116, the table
// holds a value in eight entries: 73, 75, 159, 162, 172, 209, 210 and 212, with 136, 226, 740,
// 579, 670, 669, 756 and 413.
uint16_t DonneArticleGuidePrisme(int numero)
{
    // The bounds check is left to DonneInfoPrisme, so any int may be passed. The number is not
    // replaced by the entry's prismeAffiche: 32 names 189 there, but the answer comes from the
    // noRegleGuide of entry 32 itself, which is 0. A caller that wants the article of the prism
    // named there has to pass that number.
    const InfoPrisme* info = DonneInfoPrisme(numero);
    // Has to come before the field is read, since -1 or kNbPrismes gives a null pointer here.
    if (info == nullptr) return 0;
    // The value needs 16 bits, as the table goes up to 756 and one byte stops at 255. It cannot be
    // returned as it stands, because most entries from 69 on hold the 116 that marks a prism
    // without an article.
    const uint16_t article = info->noRegleGuide;
    // Both bounds are included, and && binds tighter than ?:, so the whole test chooses between
    // the article and 0. The articles in the table run from 136, entry 73, to 756, entry 210, and
    // come out only while the bounds enclose them; the 116 turns into 0 only while it lies outside
    // them. Entries 0 and 2 to 68 hold 0 and give 0 whatever the bounds are. A new entry with an
    // article above kDernierArticleGuidePrisme would give 0 without any message, so the bound has
    // to be raised with it.
    return article >= kPremierArticleGuidePrisme && article <= kDernierArticleGuidePrisme ? article : 0;
}
