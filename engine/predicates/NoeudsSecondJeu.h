#pragma once
// Node tests of the second set written by hand: the members of
// NoeudsSecondJeu.membres whose test reads a cardinal value, a conjunct
// count, an introducer, the child-set tests, other readings of the head
// word or of a child, or a second (third) node; and the members that take
// out parameters or two nodes and a code. Each is false for no node unless
// its comment says otherwise.

#include <cstdint>

class SArbre;

bool EstCategorieArbre529a572Ou134(SArbre* noeud);
// False for a gender of 3 (both); then the node category, or else the head
// word's bare category, belongs to class 613.
bool GenreNonDoubleEtClasse613(SArbre* noeud);
bool EstCategorieArbre370Indefini133IntroduitPar6(SArbre* noeud);
// A cardinal value (SArbre::DonneValeurCardinal) from 1 to 31; otherwise the
// head word is lexeme 89 and the node a coordination.
bool EstValeur1a31OuLexie89Coordonne(SArbre* noeud);
// Node category 347, of class 637, or 433; then complete: determined, or a
// head word with semantic trait 1664 or 1711, or by the head word's bare
// category and the node's children (subject pronoun 130, functions 248,
// 108, 91, 137, 206 for category 121, 159 with 160).
bool EstCategorieArbre347_433OuClasse637Complete(SArbre* noeud);
bool EstCategorieArbre437IntroduitPar263(SArbre* noeud);

// A verbal infinitive (mood 16) coordination of kind 4 of at least `taille`
// conjuncts.
bool EstInfinitifCoordonneDeSorte4ATaille(SArbre* noeud, uint16_t taille);
// The left child of function 110 of class 583 is a coordination of kind 4 or
// 8: true. Otherwise the node is such a coordination: false for node
// category 369, true for 467, else every conjunct passes
// AvecFils184OuDeterminantCardinal.
bool DeterminantDeClasse583OuCoordinationSorte4Ou8(SArbre* noeud);
// Lexeme 882 or 883: true. Otherwise a coordination whose shared head is its
// first conjunct and one of whose conjuncts is lexeme 249, 250, 882 or 883,
// or else 837 or 838.
bool CoordinationDeLexie882_883(SArbre* noeud);
bool EstConjugueAvecCooccurrenceEtFilsMarque11(SArbre* noeud);
// A coordination of two conjuncts whose own node is of node category 334;
// then its first conjunct, when it is not the node itself, passes
// EstConjugueAvecCooccurrenceEtFilsMarque11 or
// EstInfinitifVerbalAvecFilsMarque11.
bool CoordinationDeDeuxVerbesMarques(SArbre* noeud);

bool EstDeterminantATrait1064EtNombre(SArbre* noeud, uint16_t nombre);
bool EstAdjectifSansDroitAutreLecture690SuiviNom1711(SArbre* noeud);
// Another reading over the head's span passes
// MotEstNom45HorsTraits1223a1227EtLexie926; the left child of function 74
// is a personal pronoun (148) whose gender and number another noun reading
// of the head can take.
bool NomAAutreLectureEtDeterminantPronom148(SArbre* noeud);
bool EstNombreDeValeur8Ou15IntroduitParLexie166(SArbre* noeud);
// Node category 405; 403 or 407 (lexeme 944, or an undetermined noun)
// unless the code is 2291. Then true when a left child has a function other
// than 227; with left children of function 227 only (or none), the head
// word has neither semantic trait 1664 nor passes
// NoyauASemantique1711Ou1828.
bool EstCategorie405_403_407AvecIntroducteur227(SArbre* noeud, uint16_t code);
bool EstLexie286_140PlurielDeterminantPluriel(SArbre* noeud, SArbre* autre);
// The node's first mark word without bit 2 and no child of function 49;
// then the head word of its child of function 48, or without one the other
// node's head word, is lexeme 110.
bool SansFils49Lexie110(SArbre* noeud, SArbre* autre);
// Lexeme 110; its last right descendant passes FonctionAdmisePourCategorie
// with the function of its link, or else a right child (or a node inside
// one) passes PronomAttributEnFonction271Ou74 with the node.
bool EstLexie110AvecFilsAttributs(SArbre* noeud);
// Lexeme 926 with a left child of function 110 whose head word can also be
// read as category 129 or 69: a node built on the other node's leftmost word
// has another reading that is an adjective or a participle (false without
// the other node). Without a determiner but with a left child of function
// 227: the child of function 138 must be lexeme 226, and then `*vu` is set
// (the only write). Otherwise true without a 138 child or when neither of
// its entry flags (bits 0 and 5) is set, else when it is lexeme 475.
bool EstLexie926AvecDeterminantOu138(SArbre* noeud, bool* vu, SArbre* autre);
bool EstNomSingulierEnDebutSansFils(SArbre* noeud);
bool EstLexie252DeSorte3AvecDeterminant1072(SArbre* noeud);
bool AutreLectureLexie798EtAutreLexie357Avec227(SArbre* noeud, SArbre* autre);
bool EstLexie628Avec463FemininEt209Marque2(SArbre* noeud, SArbre* second, SArbre* troisieme);
bool EstOrdinalIntroduit(SArbre* noeud);
// A noun whose right child of function 85 (else 87) starts where the head
// word ends: the category sought is 12 (class 634 or 390) or 14 (class 636
// or 405) for 85, 13 (420) or 15 (424) for 87. Without the bool, another
// reading over exactly the head word has it; with the bool, a reading around
// the head word passes the matching MotEstPreposition12 to 15.
bool Nom45AvecComplement85Ou87LecturePreposition(SArbre* noeud, bool englobante);
// Node category 131, 132 or 120; both nodes end at the same token; every
// child of the first has function 104; and the function is 271 or 74.
bool PronomAttributEnFonction271Ou74(SArbre* noeud, SArbre* autre, uint16_t fonction);
