#pragma once
// Node predicates that several grammar rules share, written by hand where a
// table row cannot say them: the node above a chain of numeral links, the
// missing final comma, the marked node, the expected conditional, the
// nominal node, the collective subject, the weighing of an analysis by the
// genders of two readings and the number by determiner or quantity. Each
// accepts null nodes and links (false, null, 0, no weighing).
//
// Under another name: SujetSuiviDeMotMarque is the rules' service
// ServicesReglesPhrase::LiaisonSujetPossible, EstCategorie51AvecComplementDeNom
// is ServicesReglesPhrase::EstAdjectifAvecComplement82Ou84, EstSansVirguleFinale
// answers ServicesReglesPhrase::VirguleManquanteApres and
// DonneAncetreHorsLiensNumeraux ServicesReglesPhrase::DonneNoeudHorsCoordination.

#include <cstdint>

class SArbre;
struct typLien;

// For a link of function 14 or 179: the node of the first record up the
// chain whose function is neither; null for another function, without a
// parent record, or when the parent record's function is 186.
SArbre* DonneAncetreHorsLiensNumeraux(const typLien* lien);
// The node neither ends with a comma nor ends the sentence nor is followed
// by one; when its rightmost word is a point of trait 1234, only with the
// setting alerterVirgulesManquantes above 1.
bool EstSansVirguleFinale(SArbre* noeud);
// Node category 437 introduced by known lexeme 284 or 335.
bool EstCategorie437IntroduitParLexie284Ou335(SArbre* noeud);
// The gender the node stands for: its subject's for a clause, 0 for
// another verbal node, else its gender for agreement.
uint16_t DonneGenreReferent(SArbre* noeud);
// When `autre` is plural for agreement: the node is a determined
// coordination, or a noun of deference without determiner with a right
// child of function 193.
bool EstCoordinationMarqueeOuAvecFonction193(SArbre* noeud, SArbre* autre);
// False with flag 0x2000; true with `force` or one of the flags 0x800,
// 0x1000 and 0x4000; a coordination with one marked conjunct is marked.
bool EstNoeudMarque(SArbre* noeud, bool force);
bool EstNoeudMarqueSimple(SArbre* noeud);
// The node's determiner has trait 1072 with possessor code 32.
bool DeterminantATrait1072Valeur32(SArbre* noeud);
// The clause's mood and tense call for a conditional in the main clause:
// the conditional; the indicative imperfect (or present for a head word of
// flag 271); the subjunctive present.
bool EstModeConditionnelAttendu(SArbre* proposition);
// Node category 355 whose head word is neither an adjective nor a
// participle.
bool EstCategorie355NonVerbal(SArbre* noeud);
// A sense names a person (semantic trait 1645), the word is not of
// category 119, and not a common noun unless it has senses 1511 and 1641.
bool UnSemeATrait1645NonNomCommun(SArbre* noeud);
// Head word of category 129 and node number 3.
bool EstCategorie129NombreIndetermine(SArbre* noeud);
// A node category of the nominal classes 632 or 638, one of 123, 286,
// 351-354, 364-367, 507, or 355 headed by an adjective or a participle.
bool EstNoeudNominal(SArbre* noeud);
bool EstNoeudNominalOuCategorie60_65_66(SArbre* noeud);
// Node category 511 headed by an ordinal (73, 75).
bool EstCategorie511Ordinal(SArbre* noeud);
// A collective subject: a colour word apposed (functions 15, 192), a noun
// complement of a place or thing right after the head, or (setting
// `parConjoints`) a coordination of conjuncts of semantic trait 1547.
bool EstSujetCollectifOuCoordonne(SArbre* noeud, bool& parConjoints);
bool EstSujetCollectif(SArbre* noeud);
// Halves the analysis weight when a feminine reading of A meets a
// masculine singular reading of B that could be a present participle, and
// (with `premier`) in a root of category 322 under function 138 when B may
// be a noun and A a conjugated verb. Nothing without a parent record.
void PenaliseAnalyseSelonGenres(const typLien* lien, SArbre* a, SArbre* b, bool drapeauPasse, bool premier,
                                bool second);
// The number of the node by its determiner, else by its amount (1 below
// 2), else 2 with a right child of function 137, 85 or 87, else 3.
uint16_t DonneNombreSelonDeterminantOuQuantite(SArbre* noeud);

// Known lexeme 794 with a right child of function 41 of node category 71
// right after it, worth 68 or 1968.
bool NoyauEstLexie794SuiviDe68Ou1968(SArbre* noeud);

// A coordination whose left child of function 110 is a determiner that
// SingulierAdmisDevantAutre admits before the coordination (a singular
// determiner the conjuncts can share).
bool EstCoordinationADeterminantCommun(SArbre* noeud);
// The node's first child of function 74, 78 or 52 (in that order) that
// passes EstComplementVerbal is a complement the node's right child of
// function 125 does not end right before: no such child, or its head word
// does not end at the token where the complement starts. False without
// such a complement.
bool EstComplementNonAdjacent(SArbre* noeud);

// Predicates of two nodes handed to the searches.

// O of node category 176 ends where the comma that closes A begins.
bool EstCategorie176AvantVirguleFinale(SArbre* o, SArbre* a);
// O, a coordination of kind 4 after A's head without flags 0x100000 and
// 0x200000, whose last conjunct has A's determiner.
bool EstCoordinationSorte4ADeterminantsEquivalents(SArbre* o, SArbre* a);
// O is an adjective or a participle of A's fixed gender.
bool EstAdjectifMemeGenre(SArbre* o, SArbre* a);
// A starts before O, O is not a personal pronoun and the code none of 47,
// 48, 49 and 187.
bool EstAvantHorsPronomEtFonctions47a49Ni187(SArbre* o, SArbre* a, uint16_t fonction);
// The span of a search of proper nouns: the first and last nodes and a
// gender mask.
struct IntervalleDeGenre {
    SArbre* premier;
    SArbre* dernier;
    uint16_t genre;
};
bool EstNomPropreDansIntervalleDeGenre(SArbre* o, const IntervalleDeGenre* intervalle);
// The last right child, level by level inside what fails or is a
// coordination, passes EstNomOuAdjectifTrait2529.
bool DescendantDroitSatisfaitTrait2529(SArbre* noeud);
