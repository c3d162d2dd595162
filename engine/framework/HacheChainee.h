#pragma once
// A chained hash table over caller-supplied hash and comparison functions,
// in malloc memory (plain C functions of the framework's utility module).
// The table owns its buckets and nodes, not the keys and values. A new table
// has 97 buckets; new nodes go at the head of their chain, and lookups stop
// at the first node whose key compares equal (the comparison returns 0).

#include <cstdint>

struct TableauPtr;

using ComparaisonCles = int (*)(const void* a, const void* b);
using FonctionHache = uint32_t (*)(const void* cle, uint32_t nbSeaux);

struct NoeudHacheChainee {
    void* maCle;
    void* maValeur;
    NoeudHacheChainee* monSuivant;
};

struct HacheChainee {
    uint32_t maTaille;
    NoeudHacheChainee** mesSeaux;
    ComparaisonCles maComparaison;
    FonctionHache maFonctionHache;
    uint32_t monNombre;
};

HacheChainee* CreeHacheChainee(ComparaisonCles comparaison, FonctionHache fonctionHache);
// Replaces the buckets by `taille` empty ones, only when the table holds no
// node and `taille` is not 0 (a table without buckets could place no key).
void DefinisTaille(HacheChainee* table, uint32_t taille);
// The value (or the stored key) of the node whose key compares equal to
// `cle`; null when there is none.
void* ChercheValeur(const HacheChainee* table, const void* cle);
void* ChercheCle(const HacheChainee* table, const void* cle);
// 1 and a new node at the head of its chain; 0 and nothing changed when an
// equal key is present.
int AjouteEntree(HacheChainee* table, void* cle, void* valeur);
// The previous value, replaced; null after adding a node for a new key.
void* RemplaceValeur(HacheChainee* table, void* cle, void* valeur);
// 1 after unlinking and freeing the node of the key; 0 when absent.
int RetireCle(HacheChainee* table, const void* cle);
// Calls fonction (key, value, user value) for every node, bucket after
// bucket from bucket 0, each chain from its head.
void PourChaque(const HacheChainee* table, void (*fonction)(void* cle, void* valeur, void* usager), void* usager);
uint32_t DonneNombreElements(const HacheChainee* table);
// Appends every key to `cles` and every value to `valeurs` (each only when
// given), in the order of PourChaque.
void DonneClesEtValeurs(const HacheChainee* table, TableauPtr* cles, TableauPtr* valeurs);
// Frees the nodes, the buckets and the table (nothing for null).
void LibereHacheChainee(HacheChainee* table);

// Hash functions: the bucket of a key among n (0 when n is 0).
// HacheChaine: for each byte, h rotated left by one bit then XORed with the
// byte taken as signed; HacheChaineSansCasse the same on the lower-case
// bytes (the locale's classes); HacheEntier: the key's value as an unsigned
// 32-bit number.
uint32_t HacheChaine(const void* chaine, uint32_t nbSeaux);
uint32_t HacheChaineSansCasse(const void* chaine, uint32_t nbSeaux);
uint32_t HacheEntier(const void* entier, uint32_t nbSeaux);
// Comparisons: strcmp, strcasecmp, and 0 for equal pointers (1 otherwise).
int CompareChaines(const void* a, const void* b);
int CompareChainesSansCasse(const void* a, const void* b);
int ComparePointeurs(const void* a, const void* b);
