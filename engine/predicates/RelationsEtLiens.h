#pragma once
// Node tests written by hand, third series of two-node relations: a node and
// the node it is about to be joined to, its subject, its governor or a
// neighbour (the members of RelationsEtLiens.membres that the rows cannot
// say, and those of three arguments), and the tests on the link that the
// tree walk hands to a function-keyed rule (MaillonParcours: the governor's
// link, null at the root, the node, its function in the governor and the
// flags of its entry). Each is false for no node (first argument) and for
// no link unless its comment says otherwise; a second node that the test
// reads is asked to exist.

#include <cstdint>

class SArbre;
struct MaillonParcours;

// Two nodes.
// The node lexeme 110, or lexeme 185 with the code 2 and the setting
// nonFrancophone set; then NoyauEstLexie407Ou237AvecDeterminantCardinal of
// the other node.
bool EstLexie110OuLexie185NonFrancophone(SArbre* noeud, SArbre* autre, uint16_t code);
// The other node a lone lexeme 527; then EstLexie1056AvecFils45Et77Contigus
// of the node (its bool clear).
bool EstLexie1056ApresLexie527Seul(SArbre* noeud, SArbre* autre);
bool EstLexie716Ou355EntreDeterminantEtLocalite(SArbre* noeud, SArbre* autre);
// Lexeme 185 in a compound tense (indicative imparfait or bit 0x80, or
// subjunctive bit 0x20) whose children are of functions 187 and 47 with a
// left one of 187, not a first or second person plural; then the other node
// a lone personal pronoun (109), or of category 68 or 407, or of category
// 511 without a left determiner of node category 255.
bool EstLexie185CompositeAvecFils187(SArbre* noeud, SArbre* autre);
bool ASemantique1862EtAutreLexie150_996_984Seul(SArbre* noeud, SArbre* autre);
bool ASemantique1862EtAutreDeListe536(SArbre* noeud, SArbre* autre);
// The other node lexeme 374 of category 405 whose left children are all of
// function 227; then lexeme 185, else
// EstLexie1093PresentIndicatifPremierSingulier.
bool EstLexie185OuPresentAvecCompletive374(SArbre* noeud, SArbre* autre);
bool EstLexie828Ou827AvecDeterminantLexie348(SArbre* noeud, SArbre* autre);
bool EstCategorieArbre404Lexie735AvecAutreDeClasse627(SArbre* noeud, SArbre* autre);
bool EstNomDrapeau400NonMarqueTrait2481(SArbre* noeud, SArbre* autre);
bool EstNomDrapeau400NonMarqueTrait2532(SArbre* noeud, SArbre* autre);
bool EstCategorieArbre405Ou403AutreSansTrait2103(SArbre* noeud, SArbre* autre);
// The second node's left child of function 234, else 289 (none: true),
// against the subject given, else the node's left subject (270), else the
// subject after its verb: agreeing in gender and accepting the attribute.
bool SujetAccordeEnGenreAvecFils234Ou289(SArbre* noeud, SArbre* second, SArbre* sujet);
// The first node between an opening and a closing quote, the second of one
// of the traits 1272, 1277, 1278, 1279, 2057, the third's head word of mark
// 4 (the second may be null).
bool PremierEtDernierNoeudsEtTitre(SArbre* premier, SArbre* second, SArbre* troisieme);
// The node a complement of the other node, lexeme 475 or 755, by the traits
// 1122, 1123, 2128 or 1168, 1169 of its head word (another reading of its
// span counts unless `strict`).
bool ComplementDeLexie475Ou755(SArbre* noeud, SArbre* autre, bool strict);
bool EstPrecedeDeLexie475Ou755(SArbre* noeud, SArbre* autre, bool option);
bool EstSemantique1664OuLexie771AvantTrait1107(SArbre* noeud, SArbre* autre);
// The roles reversed: the second node is the one tested, quantified or
// determined; the first serves only the subjunctive of lexeme 185.
bool EstQuantifieOuDetermine(SArbre* premier, SArbre* noeud);
bool EstVerbeTrait1277AvecSujetInverseSemantique1645(SArbre* noeud, SArbre* autre);
bool EstAdjectifTrait1000Ou1005AvantNom(SArbre* noeud, SArbre* autre);
bool GenreSelonTraitsDeLAutre(SArbre* noeud, SArbre* autre);
bool ATrait1342Ou1057AvecLexieHors696(SArbre* noeud, SArbre* autre);
// Trait 1072 and a possessive pronoun (123) as the other node, both of the
// same value of trait 442, that value 1, 2 or 4.
bool EstPossessifDeMemeValeur442(SArbre* noeud, SArbre* autre);
// The other node's left child of function 120 is lexeme 764 and its number
// exactly 1; the node's number without bit 2 and not lexeme 338; lexeme 844
// asks the other node not to have trait 1066.
bool EstLexie764SingulierSans338(SArbre* noeud, SArbre* autre);
// The complement the node's traits 2455 to 2459 expect of the other node;
// with one of the traits 2537, 2536, 2532, 2467, 2483, a child of function
// 163 or 164.
bool ComplementAttenduSelonTraits(SArbre* noeud, SArbre* autre);
bool Lexie110IndicatifPresent3Singulier(SArbre* noeud);
bool Lexie185SubjonctifSujetLexie118(SArbre* noeud, bool complet);

// Tests on a walk link.
bool Lexie566Fonction74SousLexie286(const MaillonParcours* maillon);
// By the link's function: 23 is adverbial unless the node is lexeme 813
// right after a governor of trait 1251; 52, 59, 69, 0, 28, 83, 86, 97, 123,
// 253 and 29 are; any other is not.
bool LienDeFonctionAdverbiale(const MaillonParcours* maillon);
bool LienDeFonctionAdverbialeSansLexie162(const MaillonParcours* maillon);
// A verbal node (the link may be null: no governor).
bool VerbeAvecComplement95Ou143(const MaillonParcours* maillon, SArbre* noeud);
bool EstPropositionComplete(const MaillonParcours* maillon, SArbre* noeud);
