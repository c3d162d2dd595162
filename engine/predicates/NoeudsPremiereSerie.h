#pragma once
// Node tests written by hand: the members of NoeudsPremiereSerie.membres
// whose test reads the neighbouring readings of a node, its persons, moods
// and tenses, the conjunct count of a coordination, or a second node, and
// the members that return a code, a node or walk a list. Each is false (or
// 0, or null) for no node unless its comment says otherwise.

#include <cstdint>

struct Cellule;
class Liste;
class SArbre;
struct MaillonParcours;

// Bit 14 (0x4000) of the first mark word; else, with bit 11 set, some left
// child has bit 11.
bool ArbreAMarque14OuFilsGaucheMarque11(SArbre* noeud);
// Members that read the conjunct count or the shared-head index: false for
// a node that is not a coordination (the count lives only there).
bool ArbreTailleEgale2(SArbre* noeud);
bool ArbreTailleSuperieureA2(SArbre* noeud);
bool CoordinationPartageLeDernier(SArbre* noeud);
// A coordination of kind 16 whose every conjunct has a left child of
// function 3 of node category 168.
bool EstCoordinationDeSorte16TousFils3DeCategorie168(SArbre* noeud);
bool AvecFils3DeCategorie168(SArbre* noeud);
// A coordination whose flag word has bit 5 (SArbre::ADrapeauCoordination5,
// false for a plain node) with a left child of function 3 whose head word
// has trait 1365 (FonctionEst3EtNoyauATrait1365 given each left child's
// function).
bool CoordinationAFlag5EtFilsGauche3Trait1365(SArbre* noeud);
// For a coordination: CoordinationPartageLeDernier and a child (the
// coordinators included) of head word category 164; for any other node
// its last right child's head word is of category 164.
bool CoordinationAvecConjonction164(SArbre* noeud);
bool ArbreSansFils(SArbre* noeud);
// Another reading at the head word's first token reads its tokens otherwise
// (EstAutreLectureDistincte).
bool NoyauAAutreLectureDistincte(SArbre* noeud);
// The left child of function 110 (déterminant) and its number mask (bit 2,
// bit 1) or node category 255.
bool DeterminantPeutEtrePluriel(SArbre* noeud);
bool DeterminantPeutEtreSingulier(SArbre* noeud);
bool DeterminantEstCategorieArbre255(SArbre* noeud);
bool AvecFils184OuDeterminantCardinal(SArbre* noeud);
bool EstNombreDeJourArbre(SArbre* noeud);
bool EstVerbalInfinitifOuCategorieArbre456_464_469_494(SArbre* noeud);
bool EstVerbalAvecMarque2(SArbre* noeud);
bool EstInfinitifAvecFilsGauche66DeCategorie41(SArbre* noeud);
bool EstImperatifAvecPronomEtFils24Ou245(SArbre* noeud);
bool EstInfinitifSousMarque17AvecFils245(SArbre* noeud, SArbre* autre);
bool EstPresentIndicatif3eSingulierArbre(SArbre* noeud);
// Reads the writer's skill of the sentence under analysis.
bool EstPasseSimpleAccordable(SArbre* noeud);
// Reads the writer's region of the sentence under analysis.
bool EstConditionnelOuFuturRegional(SArbre* noeud);
bool SujetEstPronom113PremierePersonneSingulier(SArbre* noeud);
bool SujetSatisfaitTest1718(SArbre* noeud);
// 1 for a mood mask of 16 or node category 469 or 464; else the gender mask
// of the left child of function 270 (sujet); 3 without one (and for no
// node).
uint16_t DonneGenreSujet(SArbre* noeud);
// The agreement the node imposes: gender 1 and number 1 (2 for a
// coordination) for the node categories of fixed agreement, else the node's
// gender and number masks. Both outputs are written (0 for no node).
void DonneAccordFixe(SArbre* noeud, uint16_t* genre, uint16_t* nombre);
uint16_t DonneGenreAccordFixe(SArbre* noeud);
uint16_t DonneNombreAccordFixe(SArbre* noeud);
bool EstCategorieArbre108TroisiemePersonne(SArbre* noeud);
bool EstCategorieArbre407SansMarques(SArbre* noeud);
bool EstCategorieArbre35Ou36SansMarques(SArbre* noeud);
bool ArbreAMarquesDeDiscours(SArbre* noeud);
bool EstPropositionRelativeAvecMarques(SArbre* noeud);
bool EstCategorieArbre511AvecDeterminant(SArbre* noeud, bool admet254);
bool EstCategorieArbre63SansFilsMasculinSingulier(SArbre* noeud, uint16_t code);
bool FonctionAdmisePourCategorie(SArbre* noeud, uint16_t fonction);
bool EstFonction248_206_85_87OuFilsDe(SArbre* noeud, uint16_t fonction);
bool AvecFils165OuFils162DeCategorie139_140_399_401OuFils77DeCategorie149(SArbre* noeud);
bool AvecFils67Ou77DeCategorie150OuFils162DeCategorie139_140_402_400(SArbre* noeud);
// Both nodes have a child of the function, or neither has (a null node has
// none).
bool OntTousDeuxOuAucunFilsDeFonction(SArbre* noeud, SArbre* autre, uint16_t fonction);
bool AvecFilsDroit87OuSelonBool(SArbre* noeud, bool option);
// The outputs are always written (null when absent).
void DonneFilsGauche58Ou53Et64Ou55(SArbre* noeud, SArbre** premier, SArbre** second);
SArbre* DonneFilsGauche184Ou197Ou110(SArbre* noeud);
SArbre* DonneFilsGauche138Ou137(SArbre* noeud);
bool EstEncadreParPonctuation159Et160(SArbre* noeud);
// Neighbour tests: a retained reading ending where the node begins (before)
// or beginning where it ends (after).
bool EstPrecedeDeVirgule(SArbre* noeud);
bool EstEnDebutOuApresVirgule(SArbre* noeud);
// No comma before and no bit 21: false; a comma after: true; a comma
// before: bit 20; else false.
bool EstEntreVirgules(SArbre* noeud);
bool EstSuiviDeVirgule(SArbre* noeud);
bool EstSuiviDeVirguleFinale(SArbre* noeud);
bool EstPrecedeDeMotDeSorte(SArbre* noeud, uint16_t sorte);
bool EstSuiviDeMotDeSorte(SArbre* noeud, uint16_t sorte);
bool EstPrecedeDeMotMarque2(SArbre* noeud);
bool EstPrecedeDeDeuxPoints(SArbre* noeud);
bool EstPrecedeDeLexie117Ou118(SArbre* noeud);
bool EstPrecedeDeConjonction157Ou167EnDebut(SArbre* noeud);
bool EstPrecedeDe1280Et1289ApresPronom148(SArbre* noeud);
bool EstPrecedeDeRaisonSocialeOuSuiviDeNomPropre(SArbre* noeud);
bool EstSuiviDeConjonction157Ou164(SArbre* noeud);
bool EstParticipeSeulOuPrecede(SArbre* noeud, SArbre* autre);
// The same node (two nulls included).
bool MemeNoeud(SArbre* noeud, SArbre* autre);
bool ArbreAMajusculeSignificative(SArbre* noeud);
bool ToujoursVraiPointeur(void* quelconque);

// From the given link on, the first whose node passes ArbreAMarque7Ou8:
// true, with that link in *trouve (left as it is otherwise).
bool ListeAUnNoeudMarque7Ou8(Cellule* maillon, Cellule** trouve);

// Links of a root-to-node tree walk.
// The link's entry flags have 0x40; else some child entry of the node has.
bool MaillonMarque40OuFilsMarque(SArbre* noeud, const MaillonParcours* maillon);
// The link, its node, its parent link and the parent's node exist, and the
// parent's node has an introducer child.
bool ParentAIntroducteur(const MaillonParcours* maillon);
// The last link before null up the parent links (the walk's root); null for
// no link.
const MaillonParcours* DonneMaillonRacine(const MaillonParcours* maillon);
// The weight of the root link's node scaled by the percentage (nothing for
// no link or no node).
void PondereNoeudRacine(const MaillonParcours* maillon, int pourcentage);
// The conditions stored with dictionary entries hold for the link's node
// (EvalueConditionLexicaleA, EvalueConditionLexicaleB, without an output
// list); false for no link.
bool ConditionLexicaleDuMaillonA(const MaillonParcours* maillon);
bool ConditionLexicaleDuMaillonB(const MaillonParcours* maillon);

// The quantity-group analysis of the sentence-level rules, reached through
// an installable seam (installed at start-up by InitialiseReglesPhrase,
// engine/rules/ReglesPhrase.h): without one, no node is a quantity group.
using AnalyseurGroupeDeQuantite = bool (*)(SArbre* noeud, bool etendu, bool option, bool sorties[5]);
void InstalleAnalyseGroupeDeQuantite(AnalyseurGroupeDeQuantite analyse);
// The analysis with its five out flags (all written false first).
bool AnalyseGroupeDeQuantite(SArbre* noeud, bool etendu, bool option, bool sorties[5]);
bool EstGroupeDeQuantite(SArbre* noeud, bool etendu);
bool EstGroupeDeQuantiteSimple(SArbre* noeud);
bool EstGroupeDeQuantiteEtendu(SArbre* noeud);
bool EstGroupeDeQuantiteSelon(SArbre* noeud, bool etendu);

// Walkers over lists of nodes (a null list is empty).
using PredicatNoeudAvec = bool (*)(SArbre* noeud, void* extra);
using PredicatNoeudSeul = bool (*)(SArbre* noeud);
using PredicatElement = bool (*)(void* element);
// True when the list is not empty and every node passes (stops at the first
// that fails).
bool TousLesNoeudsSatisfontAvec(const Liste* liste, PredicatNoeudAvec predicat, void* extra);
bool UnNoeudSatisfaitAvec(const Liste* liste, PredicatNoeudAvec predicat, void* extra);
SArbre* PremierNoeudNeSatisfaisantPas(const Liste* liste, PredicatNoeudSeul predicat);
bool UnElementSatisfait(const Liste* liste, PredicatElement predicat);
