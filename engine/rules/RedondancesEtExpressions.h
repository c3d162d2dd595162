#pragma once
// Checks the rules call when a known lexeme stands where it repeats the
// meaning of its neighbour, where «tel» agrees with the word it modifies,
// or where a determiner cannot stand before a plural noun. Nothing is
// settled; a pleonasm goes through the shared pleonasm message
// (ServicesReglesPhrase::SignalePleonasme). In the link forms the dependant
// is the link's node.

class SArbre;
struct typCadreNoeud;

// «chaque» (lexeme 510) right before a number right before the plural noun
// N: 100 on the determiner, proposing «tous les», «toutes les» or «tou(te)s
// les» by N's gender.
void SignaleDeterminant510AvecNomPluriel(SArbre* n);
// «tel» T agrees with A, which it modifies; nothing without A.
void SignaleAccordTel(SArbre* a, SArbre* t, const typCadreNoeud* lien);
// The dependant of lexeme 946 under function 138 after a left epithet of
// lexeme 839 of the governor G: a pleonasm.
void VerifiePleonasmeLexie946(SArbre* g, const typCadreNoeud* lien);
// The dependant of lexeme 945 or 743 beside a left epithet of lexeme 1002
// of the governor G: a pleonasm.
void VerifiePleonasmeLexie945Ou743(SArbre* g, const typCadreNoeud* lien);
// The number N (worth 2) implied by A, lexeme 1175: 501 on N.
void SignalePleonasmeImplicite(SArbre* a, SArbre* n);
// The governor G and its dependant D form a pair of the pleonasm table
// (donnees/pleonasmes-paires.table) for D's node category: the first pair
// that holds is raised.
void VerifiePleonasmePaireLexies(SArbre* g, SArbre* d);
