#pragma once
// The small word and node tests that the cooccurrence attachment
// conditions and the attachment predicates hand to the searches of words
// and nodes, in the callback form each search takes: a reading
// (Mot*, void*), a reading and the word the search started from
// (Mot*, Mot*, void*), a node, a node and another, a child and its
// function. Each reads what it is given and answers; only
// NoeudLexie206Niveau also lowers the candidate weight. A null word or node
// answers false.
//
// The argument-list forms of the child category tests close the file:
// CategoriesFilsGauchesParmi (SArbre::CategoriesFilsGauchesVerbeParmiV: the
// verbal test up to the auxiliary), CategoriesFilsGauchesTousParmi
// (SArbre::CategoriesFilsGauchesParmiV) and CategoriesFilsDroitsParmi
// (SArbre::CategoriesFilsDroitsParmiV), each with its codes listed.

#include <cstdint>

#include "engine/parse/SArbre.h"

class Mot;

// ---- Word tests. ----
// Known lexeme 1133.
bool MotEstLexie1133(Mot* mot, void* argument);
// A noun (45) of trait 1181.
bool MotNomATrait1181(Mot* mot, void* argument);
// Known lexeme 303, or lexeme 312.
bool MotEstLexie303Ou312(Mot* mot, void* argument);
// Not at level 1 to 4, trait 1189, number bit 1.
bool MotTrait1189Singulier(Mot* mot, void* argument);
// Category 45, 68 or 51.
bool MotEstNomNomPropreOuAdjectif(Mot* mot, void* argument);
// A relative pronoun of category 126 with no reading before it that is a
// comma.
bool MotRelatif126SansVirgule(Mot* mot, void* argument);
// Known lexeme 1128 with a number mask of exactly 1.
bool MotEstLexie1128Singulier(Mot* mot, void* argument);
// MotEstParticipePasse205OuAuxiliaire207 with no other reading of the same
// token compatible with it (the compatibility test of two readings is not
// known here: no other reading passes it).
bool MotEstParticipeSansAutreLecture(Mot* mot, void* argument);
// A plain noun (MotEstNom45HorsTraits1223a1227EtLexie926); or an
// adjective-like word (MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse)
// or a participle (208) after such a noun.
bool MotEstNomOuAdjectifNominal(Mot* mot, void* argument);
// A participle reading (205 or 207) without the traits 1223, 1224, 1227 or
// a low weight byte (MotATrait1223Ou1224Ou1227OuPoidsFaible), not at level
// 1 to 4.
bool MotParticipeSansNiveau(Mot* mot, void* argument);
// MotParticipeSansNiveau without trait 2665.
bool MotAdmisSansTrait2665(Mot* mot, void* argument);
// A noun (45) of trait 372 whose gender mask shares a bit with the word the
// search started from.
bool NomTrait372MemeGenre(Mot* mot, Mot* reference, void* argument);

// ---- Node tests. ----
// No child whose head word is a finite verb form (MotEstVerbeConjugue).
bool NoeudSansFilsVerbeConjugue(SArbre* noeud);
// The head word is a proper noun (68); else SArbre::AMajusculeSignificative.
bool NoeudNomPropreOuTest364(SArbre* noeud);
// A right child of function 248 of category 489.
bool AFilsDroit248Categorie489(SArbre* noeud);
bool Noeud391(SArbre* noeud);
bool Noeud424(SArbre* noeud);
// A noun (45) whose unskipped right children all have function 85 or 137,
// the first child 85 (when one exists) marked.
bool NomAvecComplementsDroits85_137(SArbre* noeud);
// The node ends where the other begins and its head word is of category
// 148.
bool Pronom148JusteAvant(SArbre* noeud, SArbre* autre);
// The head word is of category 133, 63 or 42.
bool MotDuNoyauCategorie133_63_42(SArbre* noeud);
// Category 391, head word of category 133, every unskipped child of
// function 224.
bool Noeud391Categorie133Avec224(SArbre* noeud);
// The head word is known lexeme 233, 340, 249 or 365.
bool NoyauEstLexie233_340_249_365(SArbre* noeud);
bool MotDuNoeudHors148_149_176EtLexies(SArbre* noeud);
bool MotDuNoeudHors148_176EtLexies(SArbre* noeud);
bool MotDuNoeudHors148A150_176EtLexies(SArbre* noeud);
// Known lexeme 206 at level 1 to 4. Lexeme 206 outside those levels lowers
// the weight to 80 %, a word of category 148 without word flag F to 50 %,
// each time the test runs; both answer false.
bool NoeudLexie206Niveau(SArbre* noeud);
bool NoeudLexie337(SArbre* noeud);
bool NoeudLexie225(SArbre* noeud);

// ---- Child tests that also receive the child's function. ----
// The function is none of 59, 134, 159, 160, 268.
bool FonctionHors59_134_159_160_268(SArbre* fils, uint16_t fonction);
// The same, a child of category 146 exempt.
bool FonctionHorsListeSauf146(SArbre* fils, uint16_t fonction);
bool FonctionHorsListeSauf146_148_150(SArbre* fils, uint16_t fonction);
bool FonctionHorsListeSauf146Ou150(SArbre* fils, uint16_t fonction);
bool FonctionHorsListeSauf108_146_149_150(SArbre* fils, uint16_t fonction);
// A head word of category 150 under function 77 or 262.
bool Pronom150EnFonction77Ou262(SArbre* fils, uint16_t fonction);
// A child left of the verbal node (given as the value), whose head word is
// no personal pronoun and whose function is none of 3, 47, 159, 187, 160.
bool FilsGaucheAvantVerbeHorsListe(SArbre* fils, ValeurArbre verbe, uint16_t fonction);
// Function 74 and a head word of known lexeme 256.
bool Fonction74Lexie256(SArbre* fils, uint16_t fonction);

// ---- Argument-list forms of the child category tests. ----
template <typename... Codes>
bool CategoriesFilsGauchesParmi(SArbre* noeud, Codes... codes)
{
    const int32_t liste[] = {static_cast<int32_t>(codes)...};
    return noeud != nullptr && noeud->CategoriesFilsGauchesVerbeParmiV(sizeof...(codes), liste);
}
template <typename... Codes>
bool CategoriesFilsGauchesTousParmi(SArbre* noeud, Codes... codes)
{
    const int32_t liste[] = {static_cast<int32_t>(codes)...};
    return noeud != nullptr && noeud->CategoriesFilsGauchesParmiV(sizeof...(codes), liste);
}
template <typename... Codes>
bool CategoriesFilsDroitsParmi(SArbre* noeud, Codes... codes)
{
    const int32_t liste[] = {static_cast<int32_t>(codes)...};
    return noeud != nullptr && noeud->CategoriesFilsDroitsParmiV(sizeof...(codes), liste);
}
