#pragma once
// The redundancies and pleonasms that the node rules recognise in the
// finished tree: «actuellement en cours (de)», two synonymous expressions
// in one clause, a word whose definition already holds its complement,
// «à un certain moment donné», and three fixed pleonasms, which the rules'
// pleonasm remark (ServicesReglesPhrase::SignalePleonasme) raises. Every
// detection is a redundancy remark (type 12, number 501, category 298). A
// null node or link makes every builder do nothing.

class SArbre;
struct typLien;

void VerifieRedondanceEnCoursDe(SArbre* noeud);
void VerifieExpressionsRedondantes(SArbre* noeud);
void VerifieSensImplicite(SArbre* noeud);
void VerifieCertainMomentDonne(const typLien* lien);
void VerifiePleonasmeLexie528(SArbre* noeud);
void VerifiePleonasmeGroupe153(SArbre* noeud);
void VerifiePleonasmeCategorie167(SArbre* noeud);
