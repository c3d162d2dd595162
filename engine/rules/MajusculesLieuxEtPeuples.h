#pragma once
// The capitalisation rules of geographic words (cardinal points and the
// generic and specific elements of place names, territories), of peoples,
// their adjectives and languages, of «saint» in names of saints and streets,
// of the names of religious orders and of the city administration. They
// follow the conventions of CasseMajuscules.h.

#include <cstdint>

class SArbre;
struct typLien;

// The word has trait 996; `parent` its governor by function `f`.
void VerifieNomGeographique(SArbre* noeud, SArbre* parent, uint16_t f);
// Trait 996 or 1328 or lexeme 825, used as a noun.
void VerifieTerritoire(SArbre* noeud, SArbre* parent, bool passe);
// The link's node is a noun of semantic trait 1641.
void VerifieNomDeLangueOuDePeuple(const typLien* lien, SArbre* parent, uint16_t f);
// The link's node is an adjective of semantic trait 1641.
void VerifieGentileUni(const typLien* lien, bool passe, uint16_t f);
void SignaleMajusculeDHabitants(SArbre* noeud);
// The link's node is «saint» (lexeme 1046) under function 138 of `parent`.
void VerifieVoieOuSaint(const typLien* lien, SArbre* parent);
// `ordre` is the noun «ordre» (lexeme 904); the node its adjective under
// function 137 or its complement under function 85.
void VerifieOrdreReligieux(SArbre* noeud, SArbre* ordre);
void VerifieVilleAdministration(SArbre* noeud);
