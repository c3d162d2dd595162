#pragma once
// Orderings and small tests of word readings. The comparisons answer whether
// reading a may stay before reading b in the bubble sorts of Liste (false
// makes the sort swap them; equal readings are swapped). The tests are the
// predicates that the word checks hand to the searches of the analyser; the
// labels of the spelling reform are the ones shown beside proposed forms.

#include <cstdint>
#include <string>

class Liste;
class Mot;

// --- Comparisons (n: length of the written form) ---
bool CompareClasseLexie(const Mot* a, const Mot* b);
bool CompareOctetD(const Mot* a, const Mot* b);
bool ComparePrioriteCategorie(const Mot* a, const Mot* b);
bool ComparePrioriteNomPropre(const Mot* a, const Mot* b);
bool ComparePoids(const Mot* a, const Mot* b);
bool ComparePoidsFort(const Mot* a, const Mot* b);
bool CompareDistance(const Mot* a, const Mot* b, int32_t n);
bool CompareDistanceLongue(const Mot* a, const Mot* b, int32_t n);
bool CompareOctetDEtDistance(const Mot* a, const Mot* b);
bool CompareMarques(const Mot* a, const Mot* b, const char* texte, int32_t n);
bool CompareTrait1293(const Mot* a, const Mot* b);
bool CompareEtat1(const Mot* a, const Mot* b);
bool CompareAffixes(const Mot* a, const Mot* b, const char* texte, int32_t n);
bool CompareFormeExacte(const Mot* a, const Mot* b, const char* texte);
bool CompareLongueurProche(const Mot* a, const Mot* b, int32_t n);
bool CompareOrdreFormes(const Mot* a, const Mot* b);
bool CompareTexteSansCasse(const Mot* a, const Mot* b, const char* texte, int32_t n);
bool CompareTexteExact(const Mot* a, const Mot* b, const char* texte, int32_t n);
// What orders the corrections of a text (readings with a distance and byte D
// zero; `correction` false for the others).
struct CleCorrection {
    bool correction = false;
    int32_t distance = 0;      // the distance, one more with flag 1, a letter more for a capital not typed
    bool accents = false;      // it only changes accents
    int32_t ecartAccents = 0;  // an accent-only correction: how far its count of accented letters is from the text's
    int32_t communes = 0;      // the letters of the text it keeps in order (folded)
    int32_t classe = 0;        // the lexeme's class (`Mot::DonneClasseLexie`)
};
CleCorrection DonneCleCorrection(const Mot* m, const char* texte, int32_t n);
// Two corrections, closest first: the smaller distance; at equal distance an
// accent-only correction, the one that keeps as many accented letters as the
// text first among them; then the one that keeps more letters of the text,
// then the more frequent lexeme. Any other pair stays as it is.
bool CompareCorrections(const CleCorrection& a, const CleCorrection& b);

// Whether the reading's form or complete form is the text (length and bytes);
// with sansCasse, equal without regard to case.
bool EgaleTexte(const Mot* mot, const char* texte, int32_t n, bool sansCasse = false);

// --- Reading tests ---
bool EstVarianteAdmise(const Mot* r, bool exigeVariante64, bool exigeVariante4096);
bool EstLexieNombre(const Mot* r);
bool EstPronomPersonnelOuDemonstratif(const Mot* r);
bool EstEnumerateur(const Mot* r);
bool EstDebutLocution(uint16_t categorie);
bool EstDebutLocutionOuMarque(const Mot* r);
bool EstMarqueFlag6(const Mot* r);
bool ACorrectionOuMorpho0(const Mot* r);
bool EstExact(const Mot* r);
bool EstExactSansMorpho0(const Mot* r);
bool EstCorrectionNonSignalee(const Mot* r);
// The exactness of another reading of the same span and category, for a verb
// reading with flag 1, is asked of the analyser's lists: `autreExacte` tells
// it (false when the caller has no lists).
bool EstCorrectionDouteuse(const Mot* r, bool autreExacte = false);
bool ACorrectionSansIndicateur17(const Mot* r);
bool MemeSpanMemeCategorie(const Mot* a, const Mot* b);
bool MemeLexieMemeCategorie(const Mot* a, const Mot* b);
bool MemeLexieChevauchante(const Mot* a, const Mot* b);
bool MemeLexie(const Mot* a, const Mot* b);
bool MemeSpanExact(const Mot* a, const Mot* b);
bool MetsDrapeau6(Mot* r);
bool MetsDrapeau7(Mot* r);
bool Reactive(Mot* r);
bool EstVerbeConjugueNiveau(const Mot* r);
bool EstConcurrent(const Mot* c, const Mot* reference);
bool EstParticipeNonSignale(const Mot* r);
bool EstNomPropreExact(const Mot* r);
bool EstNomPropreSemantique(const Mot* r);
bool EstHorsPropositions(const Mot* r);
bool EstSeparateurMot(unsigned char octet);

// --- Proper-noun choices of the unknown-word step ---
Mot* ChercheNomPropreExact(Liste* liste);
Mot* ChercheNomPropreSansEcart(Liste* liste);
Mot* ChercheNomPropreFinissantA(Liste* liste, int32_t fin);
Mot* ChoisisNomPropre(Liste* liste, bool majuscule);
// The first retained reading r of the list for which test(reference, r).
Mot* ChercheDansListeInverse(Liste* liste, bool (*test)(const Mot* reference, const Mot* r), const Mot* reference);

// --- Labels of the spelling reform ---
// choixReforme: the first code of the spelling-reform settings.
void DonneMarquesReforme(const Mot* r, std::string& texte, uint32_t& drapeaux, uint8_t choixReforme);
void DonneFormeEtiquetee(Mot* r, std::string& texte, uint32_t& drapeaux, uint8_t choixReforme);
