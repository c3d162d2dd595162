#pragma once
// The capitalisation rules of the titles of legal texts (their complements,
// numbers and apposed names), of the particle of a proper noun, of the
// addressee and salutation of a letter and of «les trois Grâces». They
// follow the conventions of CasseMajuscules.h.

#include <cstdint>

class SArbre;

// The word has trait 1298 («code», «loi»…).
void VerifieTitreDeTexteJuridique(SArbre* titre);
void VerifieTitreJuridiqueAvecComplement(SArbre* titre, SArbre* complement);
// `chiffre`: the apposed element is a number, else a proper noun.
void SignaleTitreJuridiqueAvecAppose(SArbre* titre, SArbre* appose, bool chiffre);
// A proper noun of trait 1297.
void VerifieParticuleNomPropre(SArbre* noeud);
// Nouns of titles and forms of address, under function `f`.
void VerifieMentionDuDestinataire(SArbre* noeud, uint16_t f, bool passe);
// The node passes EstTroisGraces.
void VerifieTroisGraces(SArbre* noeud);
