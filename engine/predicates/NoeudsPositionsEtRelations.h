#pragma once
// Node tests written by hand: where a node stands in the sentence (commas
// around it, the readings just before and after it) and how two nodes relate
// (adjacency, order, category, gender), the members of
// NoeudsPositionsEtRelations.membres that the rows cannot say, and those of
// three arguments. Each is false for no node (first argument) unless its
// comment says otherwise; a second node that the test reads is asked to
// exist.
//
// Positions: a node's start and end tokens are those of its category field
// (the end one past its last token); "ends where the other starts" compares
// them. The previous and next readings of a node are SArbre::ChercheMotPrecedent
// and ChercheMotSuivant, of a word Mot::ChercheMotPrecedent and
// ChercheMotSuivant.

#include <cstdint>

class SArbre;

// Position and neighbours.
// False with the first mark word's bit 21, 25 or 26, a comma or a reading of
// mark 2 just before the node, or a comma, dash or parenthesis heading its
// leftmost descendant; then true when the setting alerterVirgulesManquantes
// is 2 or more, else true unless the reading before is a point (180) of
// trait 1234.
bool SansVirguleNiPonctuationAvant(SArbre* noeud);
// The node that holds the child array opens with a comma (or the node is a
// coordination whose child of function 3 is a comma ending where it starts)
// and closes with one (or that comma starts where it ends): a closing comma
// at the sentence's start, or both; an opening comma at the sentence's end.
bool EncadreDeVirgules(SArbre* noeud);
// The node set off by commas between the node before it and the node after
// it, either of them null: with both null, a comma reading precedes the
// node's head word.
bool EntreVirgules(SArbre* noeud, SArbre* avant, SArbre* apres);
bool PresentatifEnDebutAvecFils134Capitalise(SArbre* noeud, SArbre* autre);
bool ParticipeApresAuxiliaireAdjacentSansVirgule(SArbre* noeud, SArbre* autre);
bool AdverbeAutreLectureAdjacent(SArbre* noeud, SArbre* autre);
bool Semantique1711SansFilsGaucheEtJourEnFin(SArbre* noeud, SArbre* autre);
// By the final characters that the head word admits after it
// (Mot::AccepteCaractere) and the words under the node: a node with
// children must admit "!" or "?"; one that admits "." must hold at most 4
// words; one that admits the ellipsis (201) fewer than 4. The lexicon keeps
// no such characters yet: then a bare node passes and one with children
// does not.
bool PonctuationFinaleAcceptee(SArbre* noeud);

// Two nodes.
bool MemeCategorieArbre(SArbre* noeud, SArbre* autre);
// Both have a left determiner (function 110). A determiner head word of
// category 53 asks for the same node category of the two determiners and
// the same lexeme; any other asks for the same category of the head words.
bool OntDeterminantsEquivalents(SArbre* noeud, SArbre* autre);
// Punctuation heads: categories 176-180, 189, 191, 196, 197. A node headed by
// one asks the other not to be; any other node passes.
bool PonctuationsNonConsecutives(SArbre* noeud, SArbre* autre);
// Genders other than 3 and unequal, the other node's left determiner's
// written-form gender 3, and another reading of the other node's head word
// of the gender the node has (masculine noun for a feminine other node,
// noun or region that may be feminine for a masculine one).
bool GenresOpposesAvecDeterminantAmbigu(SArbre* noeud, SArbre* autre);
bool FinitOuComplement137MarqueFinitAvant(SArbre* noeud, SArbre* autre);
bool Complement137Fils30SuiviAdjectifDetermine63(SArbre* noeud, SArbre* autre);
bool Fils139SuiviDeNomPropre68Ou511(SArbre* noeud, SArbre* autre);
bool Complement85Ou87SuiviDeLexie116_117_118(SArbre* noeud, SArbre* autre);
bool PrecedeDeVirguleEtCoordinationAdjacente(SArbre* noeud, SArbre* autre);
bool NomMarque4PrecedeDeDescendantAdjacent(SArbre* noeud, SArbre* autre);
bool HorsPronom112_113Personne3EtDemonstratifFeminin(SArbre* noeud);
bool PronomPersonnel109Personne2IntroduitEloigne(SArbre* noeud, SArbre* autre);
// The head word starts at or after the token `position`.
bool VerbeConjugueApresPositionAvecSujet(SArbre* noeud, uint16_t position);
bool NoyauPeutAvoir1677NomPropreDeLieu(SArbre* noeud);
bool Lexie1062Ou185AvecNoyauCompatible(SArbre* noeud, SArbre* autre);
bool Lexie200MasculinAvecMarque4(SArbre* noeud, SArbre* autre);
bool Categorie489AvecSemantique1511Lexie110(SArbre* noeud, SArbre* autre);
bool Lexie184PrecedeDePreposition6Participe(SArbre* noeud, SArbre* autre);
bool SujetLexie250Ou366AvecLexie882Ou1167(SArbre* noeud, SArbre* autre);
// The head word ends where the other node starts, and the other's head word
// lacks second mark 4 (Mot::AMarqueB4): a proper noun (68), else a
// significant capital (SArbre::AMajusculeSignificative with false).
bool FinitAvantNomPropreOuMajuscule(SArbre* noeud, SArbre* autre);
bool SansMarque2OuSujetLexie200Masculin(SArbre* noeud);
bool Indefini131IntroduitParLexie284Adjacent(SArbre* noeud);
// A personal pronoun 113 before another node; with `admet`, a coordination
// without a subject child passes too.
bool PronomPersonnel113AvantAutre(SArbre* noeud, SArbre* autre, bool admet);

// Place names of a node's head word (a sense of the lexeme may carry the
// trait).
// Number exactly 2 and not variable; then an island (1647), or a region
// (1811) that is not 1560 and lacks trait 1219.
bool EstIleOuRegionPlurielle(SArbre* noeud);
// A proper noun (68) of a region (1811, not 1560), gender exactly 1, number
// with bit 1 or variable, whose form does not begin with a vowel.
bool EstNomDeRegionMasculin(SArbre* noeud);
// A proper noun (68) of a country (1560) or a region (1811) without trait
// 346, number with bit 1 or variable, that is feminine or begins with a
// vowel («y» only without trait 1230).
bool EstPaysOuRegionFeminin(SArbre* noeud);
// A locality (1524); else an island (1647) of number with bit 1 or variable.
bool NoyauEstLocaliteOuIleSinguliere(SArbre* noeud);
