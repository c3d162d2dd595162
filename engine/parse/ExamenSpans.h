#pragma once
// The review spans of one analysis of a sentence: a walk over its tree in
// which a fixed sequence of node taggers labels each node and each child is
// labelled by its syntactic function. A span is a 32-bit record (first
// token, end token, filter code) allocated in the caller's pool and appended
// to the caller's list; the filter codes are prism numbers (TableInfoPrismes).
// The corrector draws its review filters (categories, groups, functions,
// tenses, genders, clause kinds, who/how much/when/where, style points,
// semantic weight) from them.
//
// Every tagger also runs in test mode: given no list (and no pool) it records
// nothing, changes no state and answers whether it would have labelled the
// node. The linguistic tests the taggers ask of higher layers are those of
// TestsExamen (all failing until installed).

#include <cstdint>

class Liste;
class Mot;
class SArbre;
class Tas;
struct _Reglages;
struct typCadreNoeud;

// ---- Span records ----
constexpr uint32_t kSpanMaxJeton = 511;  // tokens are 9-bit numbers
inline uint32_t CodeSpan(uint32_t debut, uint32_t fin, uint32_t code)
{
    return (debut & 0x1FF) | ((fin & 0x1FF) << 9) | (code << 18);
}
inline uint32_t DonneDebutSpan(uint32_t s)
{
    return s & 0x1FF;
}
inline uint32_t DonneFinSpan(uint32_t s)
{
    return (s >> 9) & 0x1FF;
}
inline uint32_t DonneCodeSpan(uint32_t s)
{
    return s >> 18;
}

// Appends the span [debut, fin) of code `code`: nothing for a code outside
// 1-331, an empty span or one that token numbers cannot hold (past 511);
// nothing when the code's group forbids overlaps and the list holds an
// overlapping span of the code; the code's broader code is recorded as well.
void AjouteSpan(Tas* tas, Liste* liste, int32_t debut, int32_t fin, uint16_t code);

// ---- Tables ----
// The filter code of a child under a syntactic function (0: none).
uint16_t DonneCodeFonctionExamen(uint16_t fonction);
// The filter code of a word or node category (0: none).
uint16_t DonneCodeCategorieExamen(uint16_t categorie);
// The category code the statistics count (0 for the categories they leave out).
uint16_t DonneCodeCategorieStat(uint16_t categorie);
// Whether the settings show the style filter `code` (170, 175-178, 187); 1
// for 203; 0 otherwise. Without a block: the current analyser's settings,
// else the defaults.
bool EstFiltreStyleActif(uint16_t code, const _Reglages* reglages = nullptr);
// The word class of the node's head word for the statistics: 5 comparative
// adverbs (35, 36), 1 proper nouns, 2 nouns, 6 unit nouns and signs, 3
// adjectives, 4 verbs, else 0.
int DonneClasseMotStat(SArbre* noeud);

// ---- The taggers (node, its walk frame, pool, list; test mode without a
// list). Each answers whether it labelled (or would label) the node. ----
bool MarqueVerbeEtPhrase(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste);
bool MarquePropositions(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste);
bool MarqueCharnieres(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste);
bool MarqueLocuteursEtMots(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste);
bool MarqueGroupes(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste);
bool MarqueTempsComposes(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste);
bool MarqueGenre(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste);
// The semantic tagger: with `enregistre` the codes are recorded; the out
// flags (each may be null) tell which kinds would be recorded.
bool MarqueContenuSemantique(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste, bool enregistre,
                             bool* negatif, bool* positif, bool* fort, bool* faible);
// The pragmatic tagger with the walk's 512-byte per-token state.
bool MarquePragmatique(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste, uint8_t* etat);
// The child `x` (frame `cadre`) under `fonction`.
void MarqueFonction(SArbre* x, const typCadreNoeud* cadre, uint16_t fonction, Tas* tas, Liste* liste);

// ---- Test mode entry points ----
// What the lighter word walk over a subtree (EvalueConditionsMots) gathers:
// the semantic kinds that some node of it would record with a weight above
// 95, as EvalueContenuSemantique answers them.
struct ValeursSemantiques {
    bool negatif = false;
    bool positif = false;
    bool fort = false;
    bool faible = false;
};

// Each output set when its kind would be recorded with a weight above 95
// (the strong one only when EstGroupeQuantifieFort fails).
void EvalueContenuSemantique(SArbre* n, const typCadreNoeud* cadre, bool* negatif, bool* positif, bool* fort,
                             bool* faible);
bool EstPragmatiqueQui(SArbre* n, const typCadreNoeud* cadre);
bool EstPragmatiqueQuand(SArbre* n, const typCadreNoeud* cadre);
bool EstPragmatiqueOu(SArbre* n, const typCadreNoeud* cadre);

// ---- Shared tests ----
bool EstAbreviation(SArbre* n);
bool EstAbreviationNomPropre(SArbre* n);
bool EstPropositionImpersonnelle(const typCadreNoeud* cadre);
bool EstPersonnePragmatique(const typCadreNoeud* cadre, Mot* mot, bool* personne, bool* drapeau, bool final);
bool EstConnecteurLogique(const typCadreNoeud* cadre, uint16_t categorie, bool* drapeau);
// The first of the usage traits 307 to 335 (in the order of the
// examination) that the head word has decides: its byte value is set and
// its text value empty. A head without any trait from 307 to 335 (one
// AUnTraitEntre: a reading class that overrides ATrait overrides it too)
// has none to decide; EstUsageSansTexteUnParUn asks each trait in turn
// however the head is.
bool EstUsageSansTexte(SArbre* n);
bool EstUsageSansTexteUnParUn(SArbre* n);
// The conditions stored with trait `trait` of the head word: false when the
// word lacks the trait or a condition group fails; `drapeau` set by code
// 2636; `poids` the weight of code 2312 (128 by default).
bool ConditionsTraitRemplies(const typCadreNoeud* cadre, uint16_t trait, bool* drapeau, int32_t* poids);
bool MarqueQuantite(const typCadreNoeud* cadre, Mot* mot, Tas* tas, Liste* liste, bool enregistre, bool* drapeau);
bool EstExpressionTemporelle(const typCadreNoeud* cadre, SArbre* x, bool* drapeau);
bool EstLexie984Qualifiee(const typCadreNoeud* cadre);
bool VerbeAdmetDegre(SArbre* n);
bool EstGroupeQuantifieFort(const typCadreNoeud* cadre, int* valeur);
// The node's determiner child (left, function 110) has trait 1066 and a node
// category other than 255.
bool DeterminantATrait1066HorsCategorieArbre255(SArbre* n);
// The level (0-4) of a semantic weight within its group of five codes.
int NiveauPoidsSemantique(int32_t poids);
