#pragma once
// One node of a parse tree: a head word (one reading of the sentence) with
// the dependants attached to it so far, each under a syntactic function.
//
// The analyser builds a new node from two adjacent ones under a binary rule;
// the new node shares the sub-trees of its parts and nothing is restructured
// once a node is in the chart (only its weight, marks, cooccurrence set and
// chart numbers change afterwards). Every rule, condition and pass questions
// nodes only through the virtual operations below, declared in the order of
// the virtual table that the coordination node overrides; same-bodied
// entries are separate operations so that a coordination can answer each
// differently (last conjunct, first conjunct, any, every, none).
//
// Nodes and their child arrays live in the sentence's pool and are never
// freed one by one. Children left of the head come first in the array (from
// the outermost inward), right ones after (from the innermost outward).
// Queries never fail: tests answer false, getters 0, searches null.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lexicon/ObjetSysto.h"
#include "engine/lexicon/PoidsCond.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"

class Analex;
class CoocDico;
class LstCondCooc;
class Liste;
class Mot;
class SArbre;
class SCoocs;
class Tas;
class typContexte;
struct RechercheCoocFils;
struct RegleBinaire;
struct typLien;
namespace bdx {
class TamponMemoire;
}

// A value handed through to a predicate or a callback.
using ValeurArbre = intptr_t;

using PredicatNoeud = bool (*)(SArbre* n);
using PredicatCode = bool (*)(SArbre* n, uint16_t code);
using PredicatAvec = bool (*)(SArbre* n, ValeurArbre valeur);
using PredicatAvecCode = bool (*)(SArbre* n, ValeurArbre valeur, uint16_t code);
using PredicatAvecCodeEtNombre = bool (*)(SArbre* n, ValeurArbre valeur, uint16_t code, int32_t nombre);
using PredicatAvecNoeud = bool (*)(SArbre* n, SArbre* autre);
using PredicatAvecNoeudEtCode = bool (*)(SArbre* n, SArbre* autre, uint8_t octet);
using PredicatMot = bool (*)(Mot* mot, void* argument);
using PredicatMotAvecNoeud = bool (*)(Mot* mot, SArbre* autre);
using PredicatMotAvec = bool (*)(Mot* mot, Mot* reference, void* argument);
using FonctionNoeudApplique = ValeurArbre (*)(SArbre* n, uint8_t octet, ValeurArbre a, ValeurArbre b, ValeurArbre c);
using FonctionApplique = ValeurArbre (*)(SArbre* n, ValeurArbre a, ValeurArbre b, ValeurArbre c, ValeurArbre d);
// Walk callback: (frame of the dependant, governor, dependant, byte).
using RappelDependant = void (*)(const typCadreNoeud* cadre, SArbre* gouverneur, SArbre* dependant, uint8_t octet);
// Functions given a frame found in the tree.
using FonctionCadre = ValeurArbre (*)(const typCadreNoeud* cadre, ValeurArbre valeur);
using FonctionCadreSeule = void* (*)(const typCadreNoeud* cadre);
using FonctionCadreFils = void (*)(const typCadreNoeud* cadre, ValeurArbre valeur, int zero, bool marque);
using PredicatFilsFonction = bool (*)(SArbre* fils, uint16_t fonction);
using FonctionFilsGauche = bool (*)(SArbre* n, SArbre* fils, uint16_t fonction, ValeurArbre donnee);
using FonctionMot = void (*)(Mot* mot, ValeurArbre valeur, ValeurArbre donnee);

// The search record of one node of a tree, for the anaphora search: the
// list the records of the walk go to, the node (for a coordination focused
// on a conjunct, that conjunct), the caller's data, the node the walk came
// from (null at the start), the caller's record and two codes.
struct CadreRecherche {
    Liste* liste;
    SArbre* noeud;
    ValeurArbre donnee;
    SArbre* parent;
    void* enregistrement;
    uint16_t codeA;
    uint16_t codeB;
};

// Member predicates and operations of the walks; a virtual member reaches
// the override of the node's class.
using MethodeCadre = bool (SArbre::*)(const typCadreNoeud* cadre);
using MethodeCadreOctet = bool (SArbre::*)(const typCadreNoeud* cadre, uint8_t octet);
using MethodeCadreValeur = bool (SArbre::*)(const typCadreNoeud* cadre, uint64_t valeur);
using OperationCadre = void (SArbre::*)(const typCadreNoeud* cadre, uint8_t octet);
using OperationCadreAvec = void (SArbre::*)(const typCadreNoeud* cadre, uint8_t octet, ValeurArbre donnee);

class SArbre : public ObjetSysto {
public:
    // Mark bits of mesMarques with a fixed role.
    static constexpr uint64_t kMarqueCoordinationSorte1 = 0x100000000ULL;      // bit 32
    static constexpr uint64_t kMarqueSansOctet = 0x200000000ULL;               // bit 33
    static constexpr uint64_t kMarqueRefuse = 0x400000000ULL;                  // bit 34
    static constexpr uint64_t kMarqueCategorie276 = 0x1000000000ULL;           // bit 36
    static constexpr uint64_t kMarqueSansRappelSansEtendue = 0x2000000000ULL;  // bit 37
    static constexpr uint8_t kMaxFils = 255;

    // The leaf of a word reading; its cooccurrence set is built in `tas`
    // (none without a pool or without cooccurrence data).
    SArbre(Mot* mot, Tas* tas);
    // A copy whose child array is copied into `tas`; cooccurrence set and
    // partner list shared; chart numbers cleared.
    SArbre(const SArbre& source, Tas* tas);
    // Head `tete` with `dependant` under `fonction`; `sorte` 0 widens the
    // span, 1 and 2 place the dependant left or right without widening it,
    // 3 keeps span and category. a-d: entry flags 0x2, 0x4 (and no candidate
    // factor), 0x8, 0x10 (and no candidate factor). The head must hold fewer
    // than 255 entries (the builders check).
    SArbre(SArbre* tete, SArbre* dependant, uint16_t fonction, uint8_t sorte, bool a, bool b, bool c, bool d, Tas* tas);

    SArbre(const SArbre&) = delete;
    SArbre& operator=(const SArbre&) = delete;

    // ---- The virtual operations, in the order of the virtual table. ----
    virtual ~SArbre();
    virtual void ParcourtDependantsDeFonction(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                              uint8_t octet);
    virtual void ParcourtLiensDeFonction(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                         uint8_t octet);
    virtual void ParcourtMotsDeDroiteAGauche(const typCadreNoeud* cadre, ValeurArbre donnee);
    virtual SArbre* AttacheSelonRegle(SArbre* dependant, const RegleBinaire* regle, Tas* tas, uint8_t octet);
    virtual SArbre* AttacheSansEtendre(SArbre* dependant, uint16_t fonction, Tas* tas);
    virtual void InitialiseCoocs();
    virtual void NoteAuxiliaire(SArbre* auxiliaire, bool copie, Tas* tas);
    virtual void ComposeMarques(SArbre* tete, SArbre* dependant, uint16_t fonction, uint64_t marquesRequises,
                                uint64_t marquesAjoutees, Tas* tas, uint8_t octet);
    virtual SArbre* Duplique(Tas* tas);
    virtual uint64_t DonneMarquesTransmises();
    virtual uint64_t DonneMarquesEtatTransmises();
    virtual bool InterrogeCoocs(SArbre* autre, uint16_t code, ValeurArbre valeur);
    // `dependant` attached under `fonction` because the dictionary entry's
    // cooccurrence was recognised in it: null when this node's children
    // leave the entry's new set empty.
    virtual SArbre* AttacheParCooccurrence(SArbre* dependant, uint16_t fonction, CoocDico* entree, uint64_t marques,
                                           uint64_t marquesEtat, bool reconnue, int sorte, const RegleBinaire* regle,
                                           Tas* tas, uint8_t sorteAttachement);
    virtual bool TousNoeudsSatisfontMethode(const typCadreNoeud* cadre, MethodeCadre methode);
    virtual bool TousNoeudsSatisfontMethodeOctet(const typCadreNoeud* cadre, uint8_t octet, MethodeCadreOctet methode);
    virtual bool TousNoeudsSatisfontMethodeValeur(const typCadreNoeud* cadre, uint64_t valeur,
                                                  MethodeCadreValeur methode);
    virtual void AppliqueMethodeATousNoeuds(const typCadreNoeud* cadre, uint8_t octet, OperationCadre methode);
    virtual void AppliqueMethodeATousNoeudsAvec(const typCadreNoeud* cadre, uint8_t octet, OperationCadreAvec methode,
                                                ValeurArbre donnee);
    virtual SArbre* DonneDernierFilsDroit(bool* marque);
    virtual SArbre* DonneDernierFilsDroitEtFonction(bool* marque, uint16_t* fonction);
    virtual SArbre* DonnePremierFilsGauche(bool* marque);
    virtual void DonneFonctionGaucheExtreme(uint16_t* fonction);
    virtual SCoocs* FiltreCoocsParFils(SCoocs* coocs, Tas* tas);
    virtual bool EvalueConditions(const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* arret,
                                  int relation, PoidsCond* poids);
    virtual bool EvalueConditionsAvec(const LstCondCooc& liste, SArbre* autre, uint16_t code, typLien* cellule,
                                      PoidsCond* poids);
    virtual void AppelleRappelDependant(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                        SArbre* gouverneur, uint8_t octet);
    virtual bool AppelleCondition(const RegleBinaire* regle, SArbre* tete);
    // The candidates of `coocs` (a set of `autre`) that this node satisfies
    // under the kind, as a new set (null: none, or no node or set given);
    // its weight becomes the candidate factor. Mode 1: the strict search.
    virtual SCoocs* ChercheCooccurrenceAvec(SArbre* autre, SCoocs* coocs, uint16_t sorte, uint16_t categorie,
                                            uint8_t octet, Tas* tas, uint8_t mode);
    virtual bool EstCombinaisonValide(SArbre* tete, const RegleBinaire* regle, bool* secondaire);
    virtual bool SatisfaitDansSousArbre(PredicatNoeud predicat);
    virtual bool SatisfaitCodeDansSousArbre(PredicatCode predicat, uint16_t code);
    virtual bool SatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool SatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur, uint16_t code);
    virtual bool SatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool SatisfaitAvecTerDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool Satisfait(PredicatNoeud predicat);
    virtual bool SatisfaitCode(PredicatCode predicat, uint16_t code);
    virtual bool SatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool SatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur, uint16_t code);
    virtual bool SatisfaitAvecBis(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool SatisfaitAvecCodeBis(PredicatAvecCode predicat, ValeurArbre valeur, uint16_t code);
    virtual bool SatisfaitAvecCodeEtNombre(PredicatAvecCodeEtNombre predicat, ValeurArbre valeur, uint16_t code,
                                           int32_t nombre);
    virtual void RecenseAnaphores(const typCadreNoeud* cadre, Liste* liste, void* enregistrement);
    // The descriptions of the syntactic functions for the analysis display:
    // the link's node (this node) described unless its head word is to be
    // skipped, then, unless `sansRecursion`, every child entry of
    // DonneNoeudDesFils in array order under a link built on the stack, a
    // child of entry flag 0x100 without its own children. A coordination
    // walks its own entries (its conjuncts, coordinators and shared
    // dependants) as any node's, after its own description.
    virtual void AttacheDescriptionsFonctions(const typLien* lien, Tas* tas, bool sansRecursion);
    virtual void PrivatiseCoocs(Tas* tas);
    // Nodes that hang `dependant` on a verbal right child by a cooccurrence
    // of it, re-hung in copies of this node, appended to `liste`.
    virtual bool RechercheRattachements(SArbre* dependant, const RegleBinaire* regle, Tas* tas, Liste* liste);
    // `dependant` attached by relation kind `sorte` of this node's set; null
    // when the set does not admit it.
    virtual SArbre* AttacheParCooccurrenceSelonRegle(SArbre* dependant, int sorte, const RegleBinaire* regle, Tas* tas,
                                                     uint8_t sorteAttachement, uint8_t mode);
    // The number-node walk's operation on this node (the pass the rules
    // install, PassesPhrase::verifieNombresNoeud; nothing without one; the
    // value: the walk's flag). Always true.
    virtual bool VerifieLienFinal(const typCadreNoeud* cadre, ValeurArbre valeur);
    virtual void VerifieNumeraux(const typCadreNoeud* cadre, uint8_t reglage);
    // A chart node equal to this node with `dependant` added on the left
    // (resp. right), of weight at least this one's × facteur / 128.
    virtual SArbre* ChercheCombinaisonExistante(SArbre* autre, SArbre* dependant, uint32_t facteur, uint16_t x,
                                                uint16_t y);
    virtual SArbre* ChercheCombinaisonExistanteDroite(SArbre* autre, SArbre* dependant, uint32_t facteur, uint16_t x,
                                                      uint16_t y);
    virtual void AppliqueAuxFilsGauches(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                                        ValeurArbre valeur);
    virtual bool FilsGauchesOuNoyauSatisfont(uint16_t code);
    virtual void AppliqueAuxFilsDroits(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                                       ValeurArbre valeur);
    virtual ValeurArbre AppliqueAuCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadre fonction,
                                          ValeurArbre valeur);
    virtual void* ChercheCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadreSeule fonction);
    virtual bool CorrespondACombinaison(const void* enregistrement);
    virtual bool FilsCorrespondentACombinaison(const void* enregistrement);
    virtual bool AppliqueAuPremierFilsSatisfaisant(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                                   FonctionCadreFils fonction, ValeurArbre valeur);
    virtual bool AppliqueAuxFilsSatisfaisants(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                              FonctionCadreFils fonction, ValeurArbre valeur);
    virtual bool ValideCombinaison(ValeurArbre valeur);
    virtual bool VerifieCombinaisonAnalysee(const void* enregistrement);
    virtual bool NoyauAdmisParCombinaisons();
    // The list forms take a counted list of codes, read again for every child.
    virtual bool CategoriesFilsDroitsParmiV(int nombre, const int32_t* codes);
    virtual bool CategoriesFilsGauchesParmiV(int nombre, const int32_t* codes);
    virtual bool CategoriesFilsGauchesVerbeParmiV(int nombre, const int32_t* codes);
    virtual bool FonctionsFilsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                                     const int32_t* codes);
    virtual bool FonctionsFilsDroitsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules,
                                           int nombre, const int32_t* codes);
    virtual bool FonctionsFilsGauchesParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules,
                                            int nombre, const int32_t* codes);
    virtual SArbre* DonneFilsParmiV(int nombre, const int32_t* codes);
    virtual uint16_t ImposeGenre(uint16_t genre);
    virtual uint16_t ImposeGenreOctet(uint8_t genre);
    virtual uint16_t ImposeMode(uint16_t modes);
    virtual uint16_t ImposeNombre(uint16_t nombre);
    virtual uint16_t ImposeNombreOctet(uint8_t nombre);
    virtual uint16_t ImposePersonne(uint8_t personnes);
    virtual uint16_t ImposeTemps(uint8_t temps);
    // The node's marks (a coordination's: those of its last conjunct),
    // inline for a node that is no coordination.
    bool AMarque(uint64_t masque) { return estCoordonnant ? AMarqueCoordination(masque) : (mesMarques & masque) != 0; }
    bool AMarqueEtat(uint64_t masque)
    {
        return estCoordonnant ? AMarqueEtatCoordination(masque) : (mesMarquesEtat & masque) != 0;
    }
    virtual bool AMarqueCoordination(uint64_t masque);
    virtual bool AMarqueEtatCoordination(uint64_t masque);
    virtual bool ACoocsOuvertes();
    virtual void MetsIndicateur128();
    virtual void MetsIndicateur64();
    virtual void MetsIndicateur32();
    virtual bool AIndicateurs(uint64_t masque);
    virtual ValeurArbre Applique(FonctionApplique fonction, ValeurArbre a, ValeurArbre b, ValeurArbre c, ValeurArbre d);
    virtual bool FilsGauchesAdmisSelon();
    virtual bool FilsGauchesAdmisSelonBis();
    virtual bool FilsDroitsTousMarques();
    virtual bool FilsDroitsTousAdmis();
    virtual uint8_t DonneOctetLexie2();
    virtual bool ASorteCoocs(uint16_t masque);
    virtual bool ADrapeauCoocs(uint16_t masque);
    virtual SArbre* CombineSelonRegle(SArbre* dependant, const RegleBinaire* regle, Tas* tas, bool* reconnue,
                                      uint8_t sorte, uint8_t octet);
    virtual SArbre* AttacheAvecFonction(SArbre* dependant, uint16_t fonction, Tas* tas);
    // The head word given the reading found again for its original lexeme
    // number (a fixed reading first, else the form analysed again): this
    // node, or null when none is found.
    virtual SArbre* RelitNoyau(Analex* analex, Tas* tas);
    virtual bool VerifieCoocsFinales(typLien* cellule);
    virtual SArbre* DonnePremierElement();
    virtual bool AMarqueAuDebut(uint64_t masque);
    virtual bool AMarqueEtatUnElement(uint64_t masque);
    virtual bool EstCompatibleAvecMarques(uint64_t marques);
    virtual bool CorrespondAEntreeDico(const void* enregistrement);
    virtual SArbre* DonneNoeudDesFils();
    // DonneNoeudDesFils without the virtual call for a node that is no
    // coordination (only a coordination answers another node than itself).
    SArbre* PorteurDesFils() { return estCoordonnant ? DonneNoeudDesFils() : this; }
    // False for a node that is no coordination (every coordination's
    // constructor sets the flag; a plain node may hold it by copy): the
    // tests asked for every rule check read it before the virtual
    // EstCoordination.
    bool PeutEtreCoordination() const { return estCoordonnant; }
    virtual int32_t DonneValeurTraitEntierB(uint16_t trait);
    virtual int32_t DonneValeurTraitEntierA(uint16_t trait);
    virtual bool AIndicateursB(uint64_t masque);
    virtual uint8_t DonneCasse();
    virtual char* DonneFormeCanonique(char* tampon);
    virtual SArbre* DonneDernierNoeud();
    virtual SArbre* DonneDernierNoeudEtFonction(uint16_t* fonction);
    virtual SArbre* DonneDernierNoeudSignificatif();
    virtual SArbre* DonnePremierNoeud();
    virtual SArbre* DonnePremierNoeudSignificatif();
    virtual SArbre* DonneNoeudSuivantDe(SArbre* fils);
    virtual uint16_t DonneDebutNoyau();
    virtual SArbre* DonneFilsDroitParCooccurrence();
    virtual uint16_t DonneFinNoyau();
    // With `sansFocus`, a coordination answers for all its conjuncts even
    // while one has the focus.
    virtual uint8_t DonneGenreOctet(bool sansFocus = false);
    virtual uint16_t DonneGenre();
    virtual const char* DonneForme();
    virtual int NonAnalyseDansSousArbre();
    virtual int NonAnalyseDansSousArbreBis();
    virtual int32_t DonneLongueurMot();
    virtual uint8_t DonneEcart();
    virtual uint8_t DonneNombreOctet(bool sansFocus = false);
    virtual uint16_t DonneNombre();
    virtual uint16_t DonneModes();
    virtual uint16_t DonnePersonnes();
    virtual bool DonneObjetAssocie(void** objet);
    virtual uint16_t DonneSorteCoocsEntiere();
    virtual SArbre* DonneFilsDroitDeRang(int rang);
    virtual SArbre* DonneFilsGaucheDeRang(int rang);
    // The leaf copy of the node (also called CopieDansTas): its head word
    // copied into `tas`, its span, marks and weight, node category 511, no
    // children; with `sansLien` the word's analysis link is dropped.
    virtual SArbre* DupliqueEnFeuille(Tas* tas, bool sansLien);
    // The leaf copy that outlives the pools of its sentence (what a sentence
    // cell keeps of an antecedent's node): as DupliqueEnFeuille, with the
    // head word's detached copy (Mot::CopieDetachee) and no cooccurrence
    // state or partner list. Null without a pool or when the head word
    // cannot be copied.
    SArbre* CopieDetachee(Tas* tas);
    virtual SArbre* DupliqueSurEtendue(Tas* tas, void* lien, SArbre* autre);
    virtual bool EstMemeNoeudQue(SArbre* autre);
    virtual bool EstDernierElement();
    virtual bool EstPremierElement();
    virtual bool ADrapeauCoordination6();
    virtual bool EstCoordinationDeSorte2();
    virtual bool EstCoordinationDeSorte4();
    virtual bool EstCoordinationDeSorte8();
    virtual bool EstCoordinationDeSorte16();
    virtual bool ADrapeauCoordination5();
    virtual bool EstCoordinationDeSorte512();
    virtual bool EstCoordinationDeSorte1024();
    virtual bool EstCoordinationDeSorte64();
    virtual bool EstCoordinationDeSorte128();
    virtual bool EstCoordinationDeSorte256();
    virtual bool EstCoordinationDeSorte1();
    // A coordination is a Coordonnant, whose constructors set the flag:
    // asked of nearly every node a rule or a condition meets, the answer is
    // the field's, without the virtual call.
    bool EstCoordination() { return estCoordonnant; }
    virtual bool ADrapeauMorpho0();
    virtual bool SansFilsSignificatif(bool virgules);
    virtual bool SansFilsDroit(bool virgules);
    virtual bool SansFilsGauche(bool virgules);
    virtual bool EstHorsAnalyse();
    virtual bool AIndicateur34();
    virtual bool AIndicateur35();
    virtual bool AIndicateur36();
    virtual bool AMotAssocie();
    virtual bool EstVerbe();
    virtual bool VerifieConditionRegle(const RegleBinaire* regle, SArbre* autre);
    virtual void VerifieAlertesCooc(typLien* cellule);
    virtual bool EvalueConditionCooc(const LstCondCooc& liste, SArbre* autre, typLien* cellule, PoidsCond* poids);
    virtual bool EtatConserveDansSousArbre(uint8_t* facteur);
    virtual bool EstFilsMarque(const SArbre* fils);
    virtual bool EstFilsMarqueOuCooc(const SArbre* fils);
    virtual bool EstFilsDrapeau7(const SArbre* fils);
    virtual void DecritFilsGauches(bdx::TamponMemoire* tampon, ValeurArbre valeurs, void* contexte);
    virtual bool EstCoordinationPartagee();
    virtual void MetsEtatBit2SiVerbe(bool v);
    virtual void MetsObjetAssocie(void* objet);
    virtual void SignaleDetectionListe0(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                        int32_t categorie, uint16_t drapeaux, uint8_t extra);
    virtual void SignaleDetection(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                  int32_t categorie, uint16_t drapeaux, uint8_t extra);
    virtual void SignaleDetectionListe3(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                        int32_t categorie, uint16_t drapeaux, uint8_t extra);
    virtual void SignaleDetectionListe2(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                        int32_t categorie, uint16_t drapeaux, uint8_t extra);
    virtual bool AdmetFilsGauchesSelon();
    virtual void MetsIndicateurs(uint64_t masque, bool v);
    virtual void AppliqueAuxMotsGauches(const typCadreNoeud* cadre, FonctionMot fonction, ValeurArbre valeur,
                                        ValeurArbre donnee);
    virtual bool PorteGenre();
    virtual bool PorteNombre();
    bool PortePersonne();
    virtual bool EstMorphoVariable();
    // A cooccurrence of the record's dependant with this head, through the
    // record's entry question: the node built and filed in the chart (or the
    // equal one already there), null when none. The coded form asks under a
    // relation code, and only while this node's set awaits its kind.
    virtual SArbre* ChercheCooccurrenceDeFils(const RechercheCoocFils* recherche);
    virtual SArbre* ChercheCooccurrenceDeFilsCode(const RechercheCoocFils* recherche, uint16_t code);
    virtual const char* DonneFormeLexie();
    virtual bool AFilsDeFonctionNonReconnu(uint16_t fonction);
    virtual bool AFilsDeFonction(uint16_t fonction, typFils* entree);
    virtual void RestaureEtatArbre();
    virtual void SauveEtatArbre(Tas* tas, bool accord);
    virtual bool UnFilsSatisfaitDansSousArbre(PredicatNoeud predicat);
    virtual bool UnFilsSatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsSatisfaitCodeDansSousArbre(PredicatCode predicat);
    virtual bool UnFilsSatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool UnFilsSatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsSatisfaitAvecTerDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsDroitSatisfaitDansSousArbre(PredicatNoeud predicat);
    virtual bool UnFilsDroitSatisfaitCodeDansSousArbre(PredicatCode predicat);
    virtual bool UnFilsDroitSatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsDroitSatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool UnFilsDroitSatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsDroitSatisfaitAvecTerDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool ChercheSurEtendue(PredicatNoeud predicat, int32_t a, int32_t b);
    virtual bool FilsDroitsSatisfont(ValeurArbre valeur, ValeurArbre donnee, bool drapeau,
                                     PredicatFilsFonction predicat, PredicatAvec predicatSousArbre);
    virtual bool UnFilsGaucheSatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsGaucheSatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool FilsGauchesSatisfont(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool AutresFilsSatisfont(PredicatAvecCode predicat, SArbre* exclu, ValeurArbre valeur);
    virtual bool UnFilsSatisfait(PredicatNoeud predicat);
    virtual bool UnFilsSatisfaitCode(PredicatCode predicat);
    virtual bool UnFilsSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsSatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool UnFilsSatisfaitAvecBis(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool UnFilsSatisfaitAvecCodeBis(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool UnFilsDroitSatisfait(PredicatNoeud predicat);
    virtual bool UnFilsDroitSatisfaitCode(PredicatCode predicat);
    virtual bool UnFilsDroitSatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool UnFilsGaucheSatisfait(PredicatNoeud predicat);
    virtual bool UnFilsGaucheSatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool UnFilsGaucheSatisfaitCode(PredicatCode predicat);
    virtual bool UnFilsGaucheSatisfaitAvecCodeBis(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual bool NoeudSatisfait(PredicatNoeud predicat);
    virtual bool NoeudSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur);
    virtual uint8_t NoeudApplique(FonctionNoeudApplique fonction, uint8_t octet, ValeurArbre a, ValeurArbre b,
                                  ValeurArbre c);
    virtual bool BordDroitSatisfait(PredicatNoeud predicat);
    virtual bool BordDroitSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool BordDroitSatisfaitAvecNoeud(PredicatAvecNoeud predicat, SArbre* autre, bool sauteVirgules);
    virtual bool BordDroitSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode predicat, SArbre* autre, uint8_t octet,
                                                   bool sauteVirgules);
    virtual bool BordDroitSatisfaitCode(PredicatCode predicat);
    virtual bool BordDroitNonMarqueSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur);
    virtual bool BordGaucheSatisfait(PredicatNoeud predicat);
    virtual bool BordGaucheSatisfaitAvecNoeud(PredicatAvecNoeud predicat, SArbre* autre, bool sauteVirgules);
    virtual bool BordGaucheSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode predicat, SArbre* autre, uint8_t octet,
                                                    bool sauteVirgules);
    virtual bool BordGaucheSatisfaitCode(PredicatCode predicat);
    virtual bool CorrespondAEntree(const void* enregistrement);
    virtual SArbre* DonneDernierFilsDroitSiFonction(uint16_t fonction);
    virtual SArbre* DonneFilsGaucheProcheDeFonction(uint16_t fonction);
    virtual SArbre* ChercheADroite(PredicatNoeud predicat);
    virtual SArbre* DonneFilsSatisfaisant(PredicatNoeud predicat);
    virtual SArbre* DonneFilsSatisfaisantCode(PredicatCode predicat);
    virtual SArbre* DonneFilsDroitSatisfaisant(PredicatNoeud predicat);
    virtual SArbre* DonneFilsDroitSatisfaisantCode(PredicatCode predicat);
    virtual SArbre* DonneFilsSansEtendue();
    virtual SArbre* DonneFilsGaucheSatisfaisant(PredicatNoeud predicat);
    virtual SArbre* DonneFilsGaucheSatisfaisantCode(PredicatCode predicat);
    virtual SArbre* DonneFilsGaucheSatisfaisantAvecCode(PredicatAvecCode predicat, ValeurArbre valeur);
    virtual SArbre* ChercheBordDroitSatisfaisant(PredicatNoeud predicat, bool sauteVirgules);
    virtual SArbre* DonneDernierDescendantDroit(bool sauteVirgules);
    // The child of the function reached first: all entries in order; left
    // ones from the outermost inward; right ones from the outermost inward.
    // Inline for a node that is no coordination (the rule checks ask them
    // several times per pair); a coordination answers through its override
    // of the ...Coordination search.
    SArbre* DonneFilsDeFonction(uint16_t fonction)
    {
        if (estCoordonnant) return DonneFilsDeFonctionCoordination(fonction);
        for (int i = 0; i < monNbFils; ++i)
            if (mesFils[i].maFonction == fonction) return mesFils[i].monFils;
        return nullptr;
    }
    SArbre* DonneFilsGaucheDeFonction(uint16_t fonction)
    {
        if (estCoordonnant) return DonneFilsGaucheDeFonctionCoordination(fonction);
        for (int i = 0; i < monNbFils && mesFils[i].A(typFils::kGauche); ++i)
            if (mesFils[i].maFonction == fonction) return mesFils[i].monFils;
        return nullptr;
    }
    SArbre* DonneFilsDroitDeFonction(uint16_t fonction)
    {
        if (estCoordonnant) return DonneFilsDroitDeFonctionCoordination(fonction);
        for (int i = monNbFils - 1; i >= 0 && mesFils[i].A(typFils::kDroite); --i)
            if (mesFils[i].maFonction == fonction) return mesFils[i].monFils;
        return nullptr;
    }
    virtual SArbre* DonneFilsDeFonctionCoordination(uint16_t fonction);
    virtual SArbre* DonneFilsGaucheDeFonctionCoordination(uint16_t fonction);
    virtual SArbre* DonneFilsDroitDeFonctionCoordination(uint16_t fonction);
    virtual SArbre* DonneFilsDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue);
    virtual SArbre* DonneFilsDroitDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue, bool* cooc,
                                                      bool* parCooccurrence);
    virtual SArbre* DonneFilsApresVerbe(uint16_t fonction);
    virtual SArbre* DonneFilsApresVerbeEtMarques(uint16_t fonction, uint16_t* drapeaux);
    virtual SArbre* DonneFilsDroitDeFonctionMarque(uint16_t fonction);
    virtual SArbre* DonneFilsGaucheDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue,
                                                       bool* parCooccurrence);
    virtual SArbre* DonneFilsGaucheDeFonctionEtDrapeaux(uint16_t fonction, bool* marque, bool* cooc);
    virtual SArbre* ChercheDescendantDeFonction(uint16_t fonction);
    virtual SArbre* ChercheDescendantDeFonctionB(uint16_t fonction);
    virtual SArbre* ChercheDescendantDroitDeFonction(uint16_t fonction);
    virtual SArbre* ChercheDescendantGaucheDeFonction(uint16_t fonction);
    virtual SArbre* DonneFilsDeFonctionMarque(uint16_t fonction);
    // The first left child of an introducer function (223, 224, 227, 229,
    // 230) that is not ignorable; inline for a node that is no coordination.
    SArbre* DonneIntroducteur()
    {
        if (estCoordonnant) return DonneIntroducteurCoordination();
        for (int i = 0; i < monNbFils && mesFils[i].A(typFils::kGauche); ++i) {
            if (!mesFils[i].A(typFils::kIgnorable) && EstFonctionIntroducteur(mesFils[i].maFonction))
                return mesFils[i].monFils;
        }
        return nullptr;
    }
    virtual SArbre* DonneIntroducteurCoordination();
    virtual SArbre* DonneNiemeFilsSatisfaisant(PredicatCode predicat, int* compteur);
    virtual SArbre* DonneNiemeFilsDeFonction(uint16_t fonction, int* compteur);
    virtual bool EstGenreVariable();
    virtual bool EstNombreVariable();
    virtual bool AdmetPersonne(uint8_t personne, uint8_t nombre);
    // Appends to `liste` the search record of this node, then those of the
    // children (a span-keeping child only when its head word has indicator
    // 0x40000); records live in `tas`. Answers this node's record (null
    // without a pool).
    virtual CadreRecherche* CreeCadreRecherche(Liste* liste, SArbre* parent, ValeurArbre donnee, void* enregistrement,
                                               uint16_t codeA, uint16_t codeB, Tas* tas);
    virtual bool AMarquePropre(uint64_t masque);
    virtual bool AMarqueEtatPropre(uint64_t masque);
    virtual bool ATraitSemantique(uint16_t trait);
    virtual bool ATrait(uint16_t trait);
    virtual uint16_t DonneCategorieLexie();
    virtual bool FormeCommenceParVoyelle();
    virtual bool AElementAssocie();
    virtual bool AIndicateursC(uint64_t masque);
    virtual uint16_t DonneDebutMotNoyau();
    virtual uint16_t DonneFinMotNoyau();
    virtual bool EstMotModifie();
    virtual bool AEtatBit0();
    virtual bool ADrapeauAnalyse5();
    virtual bool AEtatBit1();
    virtual bool AEtatBit2();
    virtual bool ADrapeauAnalyse1();
    virtual bool ADrapeauAnalyse2();
    virtual bool AVariante64();
    virtual bool AVariante4096();
    virtual bool AMajusculeInitiale();
    virtual bool AEtatBit4();
    virtual bool AEtatInitialBit4();
    virtual bool VerifieFinAssociee();
    virtual uint16_t DonneGenreCourant();
    virtual uint16_t DonneGenreInitial();
    virtual uint8_t DonneGenreFige();
    virtual bool AdmetNoyauSeul();
    virtual uint16_t DonneModesCourants();
    virtual int32_t CompteDetections(bool gravesSeules);
    virtual uint16_t DonneNombreCourant();
    virtual uint16_t DonneNombreInitial();
    virtual uint8_t DonneNombreFige();
    virtual int32_t DonneNoLexie();
    virtual uint16_t DonnePersonnesCourantes();
    virtual uint16_t DonneTempsCourants();
    // ---- End of the virtual operations. ----

    // Fields.
    Mot* DonneNoyau() const { return monNoyau; }
    void MetsNoyau(Mot* mot) { monNoyau = mot; }
    uint16_t DonneCategorie() const { return static_cast<uint16_t>(monPaquet & 0x3FF); }
    void MetsCategorie(uint16_t c) { monPaquet = (monPaquet & ~0x3FFu) | (c & 0x3FFu); }
    bool ADeterminant() const { return (monPaquet & kDeterminant) != 0; }
    bool EstFormeComposee() const { return (monPaquet & kComposee) != 0; }
    uint16_t DonneDebut() const { return static_cast<uint16_t>((monPaquet >> 12) & 0x1FF); }
    uint16_t DonneFin() const { return static_cast<uint16_t>(monPaquet >> 21); }
    void MetsEtendue(uint32_t debut, uint32_t fin);
    uint16_t DonneCategorieAnterieure() const { return maCategorieAnterieure; }
    uint8_t DonnePoids() const { return monPoids; }
    void MetsPoids(uint8_t p) { monPoids = p; }
    // monPoids × facteur / 128 (kept at most 255).
    void AppliqueFacteurPoids(uint32_t facteur);
    uint64_t DonneMarques() const { return mesMarques; }
    uint64_t DonneMarquesEtat() const { return mesMarquesEtat; }
    void MetsMarques(uint64_t m) { mesMarques = m; }
    void MetsMarquesEtat(uint64_t m) { mesMarquesEtat = m; }
    SCoocs* DonneCoocs() const { return mesCoocs; }
    void MetsCoocs(SCoocs* c) { mesCoocs = c; }
    Liste* DonnePartenairesPermis() const { return mesPartenairesPermis; }
    void MetsPartenairesPermis(Liste* l) { mesPartenairesPermis = l; }
    int32_t DonneNumero() const { return monNumero; }
    void MetsNumero(int32_t n) { monNumero = n; }
    uint8_t DonneTour() const { return monTour; }
    void MetsTour(uint8_t t) { monTour = t; }
    // This node's own child entries (a coordination's queries go through
    // DonneNoeudDesFils).
    int DonneNbFils() const { return monNbFils; }
    const typFils* DonneEntrees() const { return mesFils; }

    // ---- Builders and utilities (not virtual). ----
    static bool TesteCombinaisonReconnue(SArbre* tete, SArbre* dependant, const RegleBinaire* regle, bool* secondaire);
    bool VerifieCombinaison(SArbre* tete, const RegleBinaire* regle, bool* secondaire);
    // Refused (null) when the head already holds 255 entries.
    SArbre* AttacheSansEtendreSiPlace(SArbre* dependant, uint16_t fonction, Tas* tas);
    // The attachment mentions of the tree from this node down: every head
    // word that the word test takes for one (EstMentionPieceJointe) gives
    // its token range, packed as first token in bits 0-8 and last token + 1
    // in bits 9-17, appended in walk order (a node before its children).
    void ChercheMentionsPieceJointe(std::vector<uint32_t>& plages);
    void FinitCombinaison(SArbre* tete, SArbre* dependant, const RegleBinaire* regle, Tas* tas, uint8_t octet);
    void DevientFeuilleDe(const SArbre* autre);
    SArbre* DupliqueAvecCategorie(Tas* tas, uint16_t categorie, uint8_t facteur);
    bool AppliqueFacteurSousArbre();
    void DonneEtendueRestreinte(int32_t* debut, int32_t* fin, ValeurArbre valeur);
    bool TransmetMarquesSiCompatible(const SArbre* autre);
    void RemplaceNoyauParCopie(Tas* tas);
    void CopieCoocsEtMarques(const SArbre* source);
    void ComposeMarquesSansRegle(SArbre* tete, SArbre* dependant, uint16_t fonction, Tas* tas);
    bool DemandeCooccurrenceA(SArbre* autre, uint16_t code, ValeurArbre valeur);
    // Some candidate of this node's set (0 all, 1 still possible, 2 complete)
    // admits the code under the relation; false without a set.
    bool ACooccurrence(uint16_t code, int relation, int lequel, bool exact, bool sousRecherche) const;
    // This node's set holds, under the relation, a candidate whose relation
    // holds on `noeud` (`poids`, when given, receives its weight); false
    // without a set.
    bool ACooccurrenceAvec(int relation, typLien* cellule, SArbre* noeud, uint8_t* poids) const;
    // Mot::PeutSeConjuguer of the head word (false without one).
    bool PeutSeConjuguer(uint16_t personnes, uint16_t nombre) const;
    // Mot::MarqueASupprimer on every word of the subtree: the correction of
    // the detection raised with them removes them.
    void MarqueASupprimer();
    // Mot::MarqueSuperflu on every word of the subtree.
    void MarqueMotsSuperflus();
    // Hands the link to the receiver attached to the governor
    // (RecepteurLiens) with the function code and the rule's parent link
    // record, this node being the dependant: true; false when the governor
    // has none (nothing is done).
    bool TransmetLien(SArbre* gouverneur, uint16_t fonction, const typLien* lien);
    // The canonical form of a verb head word (categories 151, 206 and 208),
    // in the head word's pool, to quote the verb in a message; null for any
    // other node. A message piece given null writes nothing
    // (typContexteDirect::AjouteTexte).
    const char* DonneFormeCanoniqueVerbe();
    // Whether the head word constructs with the other node's head word
    // under the relation (the other node passed as the predicates' value).
    bool PeutConstruireAvec(ValeurArbre valeur, uint16_t code);
    bool PeutConstruireAvecNoeud(SArbre* autre, uint16_t code);
    Mot* CreeDoubleDe(SArbre* autre);
    Mot* CreeDoublePremierMot(SArbre* autre);
    void MetsIndicateur17EtAccord(const typCadreNoeud* cadre, uint8_t octet);
    void MetsIndicateur16EtAccord(const typCadreNoeud* cadre, uint8_t octet);

    bool EstFils(const SArbre* n);
    bool FilsDeFonctionSatisfait(uint16_t fonction, PredicatNoeud predicat);
    bool UnFilsGaucheSatisfaitFonction(FonctionFilsGauche fonction, ValeurArbre donnee);
    bool AFilsParCooccurrence();
    // Some child was attached through a record of a cooccurrence dictionary
    // (typFils::kParCooccurrenceDuDico).
    bool AFilsParCooccurrenceDuDico();
    bool AUnFilsMarque();
    bool AFilsDrapeau40();
    bool NombreFilsDroitsDeFonctionEgal(uint16_t fonction, int n);
    bool AFilsDroitDeFonctionEtCategorie(uint16_t fonction, uint16_t categorie);
    int CompteFilsGauches(bool* arret);
    int CompteMotsApres(const SArbre* fils);
    int CompteMotsADroite();
    // The nodes below this one (a span-keeping child counts 1 and is not
    // entered); every entry of function 1 met adds 1 to the counter.
    // (Named SArbre::CompteDescendants elsewhere.)
    int CompteNoeuds(int* liensFonction1);
    // The walk of the display's detection filter: `visite` gets this node,
    // then, in pre-order, every node that the search-record walk enters
    // below it (a span-keeping child only when its head word has indicator
    // 0x40000), each with its parent (null at the start), the function of
    // its child entry and the function of its parent's entry (0 at the
    // start). The conjuncts and coordinators of a coordination are visited
    // as its children, with the coordination as their parent.
    using VisiteNoeud = void (*)(void* donnee, SArbre* noeud, SArbre* parent, uint16_t fonction,
                                 uint16_t fonctionParent);
    void CollecteNoeuds(VisiteNoeud visite, void* donnee, SArbre* parent = nullptr, uint16_t fonction = 0,
                        uint16_t fonctionParent = 0);
    uint16_t DonneFonctionPremierDependant();
    int32_t DonneFinDernierMotSignificatif();
    bool MemesFilsQue(SArbre* autre);
    static bool MemesEntreesFils(const typFils* a, const typFils* b, int n)
    {
        for (int i = 0; i < n; ++i)
            if (a[i].monFils != b[i].monFils || a[i].maFonction != b[i].maFonction) return false;
        return true;
    }
    // False when the old child is not a child.
    bool RemplaceFils(const SArbre* ancien, SArbre* nouveau);
    // In place, on a fresh copy; false (nothing changed) when the node
    // already holds 255 entries.
    bool AjouteFilsEnTete(SArbre* fils, uint16_t fonction, Tas* tas, uint8_t sorte, uint16_t valeur);

    // Walks from a frame chain.
    bool AAutreLecture(PredicatMot predicat, void* argument);
    bool AAutreLectureMemeEtendue(PredicatMot predicat, void* argument);
    bool AAutreLectureRelativeMemeEtendue(PredicatMot predicat, void* argument);
    // Another reading of the head word's start and end that passes the
    // predicate with the head word and a value, or with the other node's
    // head word, as its reference.
    bool AAutreLectureAvecMemeEtendue(PredicatMotAvec predicat, void* valeur);
    bool AAutreLectureAvecMotMemeEtendue(PredicatMotAvec predicat, SArbre* autre);
    bool AMotEnglobant(PredicatMot predicat, void* argument);
    // Readings just before the node's start or after its end.
    Mot* ChercheMotPrecedent(PredicatMot predicat, void* argument);
    Mot* ChercheMotSuivant(PredicatMot predicat, void* argument);
    Mot* ChercheMotAvant(PredicatMot predicat, void* argument);
    Mot* ChercheMotApres(PredicatMot predicat, void* argument);
    Mot* ChercheMotPrecedentRelatif(Mot* mot, PredicatMot predicat);
    Mot* ChercheMotSuivantRelatif(Mot* mot, PredicatMot predicat);
    // Tokens before the node's start where some reading starts (0 when the
    // head word has no analyser).
    // (Named CompteMotsAvantNoeud elsewhere.)
    int32_t CompteJetonsAvant();
    bool FinitLaPhrase();
    bool PremierNoeudSatisfait(PredicatNoeud predicat);
    bool PremierNoeudSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur);
    bool DernierNoeudSatisfait(PredicatNoeud predicat);
    // Along the left edge: the node's first entry when it is a left child
    // that passes (child, function), else the same search in that child;
    // null when the edge ends without one.
    SArbre* ChercheFilsGaucheEnProfondeur(PredicatCode predicat);
    // The check of the sentence's first word (PassesPhrase::verifiePremierMot,
    // nothing without one) on the head word of the leftmost node.
    void VerifiePremierMot(uint8_t octet);
    // Forwarders to the head word: its form as the messages show it
    // (Mot::DonneFormeAffichage) and an inflected form (Mot::DonneFormeFlechie).
    char* DonneFormeNoyauPourMessage(const char* separateur, char* tampon, int32_t capacite);
    char* DonneFormeFlechieNoyau(uint16_t options, char* tampon);
    bool DernierNoeudSatisfaitAvec(PredicatAvecNoeud predicat, SArbre* autre);
    bool DernierNoeudSatisfaitAvecFonction(PredicatCode predicat);
    bool PremierMotEstCategorie(uint16_t categorie);
    bool DernierMotEstCategorie(uint16_t categorie);
    bool DernierNoeudEstCategorie(uint16_t categorie);
    // The last child right of the head (span-keeping entries passed over)
    // exists and its leftmost descendant satisfies the predicate.
    bool PremierNoeudDuFilsDroitSatisfait(PredicatNoeud predicat);
    SArbre* ChercheNoeudSuivantSatisfaisant(PredicatNoeud predicat, const typCadreNoeud* cadre);
    SArbre* ChercheNoeudPrecedentSatisfaisant(PredicatNoeud predicat, const typCadreNoeud* cadre);

    // ---- Searches and codes of the rule conditions (SArbreConditions.cpp). ----
    // Another reading of the head word ending where it ends (not the head
    // word itself) that passes the predicate given the head word as its
    // reference.
    bool AAutreLectureRelativeMemeFin(PredicatMotAvec predicat, void* argument);
    // A retained reading that starts at the node's first token and passes
    // the predicate (the head word may be it); null without an analyser.
    Mot* ChercheLectureAuDebut(PredicatMot predicat, void* argument);
    // A retained reading that passes the predicate among those starting in
    // the first `nombre` token positions after the node that hold readings;
    // with `sansNiveau`, readings of levels 1 to 5 passed over. Null for a
    // count below 1 or without an analyser.
    Mot* ChercheMotProcheSuivant(PredicatMot predicat, void* argument, int nombre, bool sansNiveau);
    // Among this node and the nodes below it (ignorable entries not
    // entered), the one whose head word passes the predicate and whose head
    // word ends before `jeton` nearest to it; null when none.
    SArbre* ChercheNoeudPrecedentProche(PredicatMot predicat, void* argument, int32_t jeton);
    // The same search from the root of the link chain (this node without a
    // link) for the node whose head word ends where this node's head word
    // begins, else the nearest one before it.
    SArbre* ChercheNoeudProche(PredicatMot predicat, void* argument, const typLien* lien);
    // Some non-ignorable child left of the head, or a node below it, passes
    // the predicate with the value and the function of the entry it hangs
    // under (the left-hand twin of UnFilsDroitSatisfaitAvecCodeDansSousArbre).
    bool UnFilsGaucheSatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur);
    // Mot::DonneCode117 and Mot::DonneEtat208 of the head word (0 without one).
    uint8_t DonneCodeNoyau() const;
    uint8_t MotNoyauDonneEtat208() const;

    // The referent recorded on the head word (Mot::DonneReferent,
    // Mot::MetsReferent): null, nothing recorded, without a head word.
    SArbre* DonneReferent() const;
    void MetsReferent(SArbre* referent);
    // Bit 0 of the head word's agreement byte (Mot::ADrapeauMorpho0); false
    // without a head word.
    bool NoyauATroisiemeMarque0() const;

    // The node answers the 0.6 node queries.
    bool EstParticipePasseSeul();
    SArbre* DonneNoeudVerbal();
    SArbre* DonneAuxiliaire();
    uint64_t DonneMarquesRetenues();
    // The number of the head word itself (never its auxiliary's); 0 on a
    // node re-categorised 276 whose word carries no number.
    uint8_t DonneNombreMotNoyau();
    // Number words: category 73 or an ordinal word (73-75), or an ordinal
    // value added on the right (function 14); a cardinal (69, 467, or a word
    // of 70, 71, or 69 that is not ordinal).
    bool EstOrdinal();
    bool EstCardinal();
    // The head word ends where the other's begins, also across a framing
    // punctuation child (function 159) that opens the other node.
    bool EstImmediatementAvant(SArbre* autre);
    // The leftmost descendant is headed by a comma (category 184).
    bool CommenceParVirgule();
    // The introducer child's head word is of the category.
    bool IntroducteurEstDeCategorie(uint16_t categorie);
    // The introducer child's head word is the known lexeme `lexie`.
    bool IntroducteurEstLexie(uint16_t lexie);
    // The introducer child's head word has the lexical trait.
    bool IntroducteurATrait(uint16_t trait);

    // ---- Walks and tests of the last rule conditions (SArbre.cpp, end). ----
    // The indicators that the conditions gave the candidate when the rule
    // built this node (EtatCandidat::drapeauxAnalyseur); 0 for a leaf.
    uint32_t DonneIndicateursNoeud() const { return mesIndicateursNoeud; }
    // The first retained reading ending where the node starts that passes
    // the predicate given the other node (with `sansNiveau`, readings of
    // levels 1 to 5 passed over); null without one or without an analyser.
    Mot* ChercheMotPrecedentAvec(SArbre* autre, PredicatMotAvecNoeud predicat, bool sansNiveau);
    // The attachment point of `autre` among the attachment candidates of
    // this node from `origine`: the walk of those candidates is not given
    // here, so none is found (null) and the three flags and the bool (null
    // when the first one found is flagged) are not read.
    SArbre* ChercheNoeudDeRattachement(SArbre* origine, SArbre* autre, uint8_t drapeau1, uint8_t drapeau2,
                                       uint8_t drapeau3, bool refuseMarque);
    // Scanning the children right of the head from the outer end, the first
    // whose entry was attached by a recognised cooccurrence (entry flag 2).
    SArbre* DonneFilsDroitDrapeau2();
    // Every non-ignorable, unmarked child left of the head hangs under a
    // determiner or introducer function (23, 110, 223, 224, 227) or the
    // comma pause 295, and FilsDroitsTousAdmis holds.
    bool NAQueDesFilsGauchesDeterminants();
    // The head word has word flag G (Mot::EstMarqueG).
    bool NoyauEstMarqueG() const;
    // The entry question of a cooccurrence search (RechercheCoocFils):
    // when the relation (0-15) is still open in the head's set (no fallback
    // test is given here for a relation that is not), the head
    // word's cooccurrence dictionary, kept only when the attachment filter
    // of the rule base (ServicesReglesArbre::PredicatRattachement, relations
    // 12 and 13 read as 6) lets the relation stand; null otherwise. The
    // weight record is not read.
    static CoocDico* AccepteCooccurrenceDuNoyau(SArbre* dependant, SArbre* tete, Mot* noyau, uint16_t relation,
                                                void* poids);

    // ---- Position of the node in the sentence (SArbreRequetes.cpp). ----
    // Starts at token 0, or its leftmost descendant's head word starts a
    // sentence (Mot::SuitDebutOuMarque); false without a leftmost descendant.
    bool EstEnDebutDePhrase();
    // Ends at the sentence's token count, or a retained reading starting at
    // its end closes a segment (MotFermeSegment).
    bool EstEnFinDePhrase();
    // The head word of the rightmost descendant is a comma (184).
    bool FinitParVirgule();
    // A node set apart by commas, brackets or its marks (see the body).
    // (Named EstSousPhraseDelimitee elsewhere.)
    bool EstDetache();
    // EstDetache; else, with mark 0x4000000, at the start or after a strict
    // boundary.
    bool EstDetacheOuEnDebut();
    // A verbal node whose verb word starts at the node's start token.
    bool CommenceParSonVerbe();
    // A capital of the head word that counts as the capital of a common noun
    // (Mot::AMajusculeSignificative), unless the node is a proper noun
    // without trait 1297, has a left child of function 231, or follows a
    // bracket of function 51 that opens the sentence.
    bool AMajusculeSignificative(bool selecteur);

    // ---- Morphology (the virtual masks are above). ----
    // Moods of the verb: a compound form's auxiliary's, else the head word's.
    uint16_t DonneModesVerbe();
    // Tense bits (0: none): the head word's, or for a node with an auxiliary
    // child (function 47) the auxiliary's one step up (16, 32, 64, 128),
    // except that mark 0x2 without a child of function 48 or 49 keeps the
    // auxiliary's own tense. (Formerly DonneTempsVerbe.)
    uint16_t DonneTemps();
    // A compound form's auxiliary child of node category 206 on known lexeme
    // 185, else null. (Formerly DonneAuxiliaireEllipse.)
    SArbre* DonneAuxiliaire206Lexie185();

    // ---- Numbers (SArbreNombres.cpp). ----
    // The value of a number in words has no exact 64-bit value (overflow of
    // the lexicon's powers or products).
    static constexpr int64_t kSansValeur = INT64_MIN;
    bool EstCardinalEnLettres();
    bool EstCardinalEnLettresPluriel();
    bool EstCardinalPluriel();
    // The code of the value of a number, for comparisons with small numbers
    // (a multiplier word gives a code above 999999). (Formerly DonneQuantite.)
    int64_t DonneValeurCardinal();
    // The exact value of a number in words, kSansValeur when it does not fit
    // in 64 bits.
    // (Named SArbre::DonneValeurNumerale elsewhere.)
    int64_t DonneValeurNombre();
    // The digits of the number; empty when it has none (no text, no exact
    // value, more than 40 groups of three digits, or a following part longer
    // than the digits it completes).
    std::string DonneChiffresNombre();
    // Rewrites the number in digits: its leftmost descendant's head word
    // becomes a copy of fixed reading 27 (category 71) over the same span,
    // whose form, copied into that word's pool, is the digits grouped by
    // threes from the right with the separator of the analyser's settings
    // (espaceNombreDe4Chiffres for four digits, espaceTriades for more: 0
    // none, 1 a blank, 5 the byte 5, any other a non-breaking space). The
    // node's head word is marked replaced when it is not that descendant's.
    // `gauche` (optional) receives the leftmost descendant. Null, nothing
    // changed, without digits, analyser or fixed reading; else the new word.
    // (Named EcritNombreEnChiffres elsewhere, where it answers the node that
    // `gauche` receives here.)
    Mot* RemplaceParChiffres(Analex* analex, Tas* tas, SArbre** gauche = nullptr);

    // b's head starts at or after the end of a's head.
    static bool Precede(SArbre* a, SArbre* b);
    // The member forms that the node walks call for the sentence passes: a
    // pass record handed as the walk's value, and the acceptance check of the
    // running sentence walk.
    void AppliquePassePhrase(const typCadreNoeud* cadre, uint8_t octet, ValeurArbre appel);
    bool SatisfaitVerificationPhrase(const typCadreNoeud* cadre, uint8_t octet);

    // Variadic forms of the list tests.
    template <typename... Codes>
    bool FonctionsFilsParmi(SArbre** fils, bool* marque, bool sauteVirgules, Codes... codes)
    {
        const int32_t liste[] = {static_cast<int32_t>(codes)...};
        return FonctionsFilsParmiV(true, fils, marque, sauteVirgules, sizeof...(codes), liste);
    }
    template <typename... Codes>
    bool FonctionsFilsDroitsParmi(SArbre** fils, bool* marque, bool sauteVirgules, Codes... codes)
    {
        const int32_t liste[] = {static_cast<int32_t>(codes)...};
        return FonctionsFilsDroitsParmiV(true, fils, marque, sauteVirgules, sizeof...(codes), liste);
    }
    template <typename... Codes>
    bool FonctionsFilsGauchesParmi(SArbre** fils, bool* marque, bool sauteVirgules, Codes... codes)
    {
        const int32_t liste[] = {static_cast<int32_t>(codes)...};
        return FonctionsFilsGauchesParmiV(true, fils, marque, sauteVirgules, sizeof...(codes), liste);
    }
    // The first child bearing one of the functions (the count
    // taken from the list).
    template <typename... Codes>
    SArbre* DonneFilsParmi(Codes... codes)
    {
        const int32_t liste[] = {static_cast<int32_t>(codes)...};
        return DonneFilsParmiV(sizeof...(codes), liste);
    }

protected:
    // An empty node, for the builders of derived nodes.
    SArbre() = default;

    static constexpr uint32_t kDeterminant = 1u << 10;
    static constexpr uint32_t kComposee = 1u << 11;

    // The entries of the node whose children are read.
    const typFils* Entrees(int* nombre)
    {
        SArbre* n = PorteurDesFils();
        *nombre = n->monNbFils;
        return n->mesFils;
    }
    // Index of the child's entry (-1 when none).
    int IndiceFils(const SArbre* fils);
    // ORs `drapeau` into this node's own entry of `fils` (none: nothing).
    void AjouteDrapeauEntree(const SArbre* fils, uint16_t drapeau);
    // One search record in `tas`, appended to `liste` (null without a pool).
    static CadreRecherche* NouveauCadreRecherche(Liste* liste, SArbre* noeud, SArbre* parent, ValeurArbre donnee,
                                                 void* enregistrement, uint16_t codeA, uint16_t codeB, Tas* tas);
    // Entries that the search-record walk passes over.
    static bool SauteCadreRecherche(const typFils& entree);
    void AppliquePoidsDependant(SArbre* tete, SArbre* dependant);

    Mot* monNoyau = nullptr;
    typFils* mesFils = nullptr;
    SCoocs* mesCoocs = nullptr;
    Liste* mesPartenairesPermis = nullptr;
    uint64_t mesMarques = 0;
    uint64_t mesMarquesEtat = 0;
    uint32_t monPaquet = 0;  // category 0-9, bits 10-11, start 12-20, end 21-31
    int32_t monNumero = 0;
    uint16_t maCategorieAnterieure = 0;
    uint8_t monPoids = 0;
    uint8_t monNbFils = 0;
    uint8_t monTour = 0;
    // Set by every constructor of a coordination (PorteurDesFils); a plain
    // node that holds it by copy only pays the virtual call.
    bool estCoordonnant = false;
    uint32_t mesIndicateursNoeud = 0;
};

// Multiplies the weight of the root node of the frame chain by
// percentage × 128 / 100 (kept in 8 bits) out of 128.
void AppliquePourcentagePoidsDernierNoeud(void* contexte, const typCadreNoeud* cadre, int pourcentage);
void AppliqueFacteurPoidsDernierNoeud(const typCadreNoeud* cadre, uint8_t facteur);
void MarqueMotsIndicateur17(SArbre* racine);
void MarqueMotsIndicateur16(SArbre* racine);
void RecenseAnaphoresArbre(SArbre* racine, Liste* liste, void* enregistrement);
void* ChercheCadreDepuisRacine(SArbre* cible, const typCadreNoeud* cadre, FonctionCadreSeule fonction);
ValeurArbre AppliqueAuCadreDepuisRacine(SArbre* cible, const typCadreNoeud* cadre, FonctionCadre fonction,
                                        ValeurArbre valeur);

// The descriptions of the syntactic functions of a tree attached to its
// words (from the root's link {none, root, 0, 0}), then the start tokens of
// its clauses (one per link of function 1, else the first word found)
// appended to `liste` as integer values. The pool receives the descriptions
// and must outlive their use.
void AttacheDescriptionsFonctionsArbre(SArbre* racine, Tas* tas, Liste* liste);
// The walk of the review spans over a finished tree (ExamenSpans), and its
// lighter word form: the semantic tagger in test mode on every node whose
// head word is not in state bit 1, its answers gathered in the
// ValeursSemantiques record `valeurs` (the frame may be null: a fresh root).
void EvalueConditionsArbre(SArbre* racine, Tas* tas, Liste* liste);
void EvalueConditionsMots(SArbre* noeud, const typCadreNoeud* cadre, void* valeurs);

// The category of the group a word heads: 67 for a noun or adjective of a
// people, 151 for a participle, else the word's own.
uint16_t DonneCategorieDeGroupe(const Mot* mot);
// A locution of a kind (0 any, 1 categories 12-13, 2 14-15 and 54-59, 3 16,
// 4 17, 5 10); never for a word of trait 59.
bool EstLocutionDeSorte(const Mot* mot, int sorte);
// Word tests of the tree code: the category (45, 51, 208, 151) with a gap.
bool EstNomAvecEcart(const Mot* mot);
bool EstAdjectifAvecEcart(const Mot* mot);
bool EstParticipeAvecEcart(const Mot* mot);
bool EstVerbeAvecEcart(const Mot* mot);

// A verbal node of category 276 whose mood mask is exactly 16.
bool EstSegmentInfinitif(SArbre* n);

// The combination checks along a tree: the whole tree of a node (used by
// the analyser when its retained combinations change), and the children of
// a node being filed (all of them with `valeur`, else only `autre`).
bool ValideCombinaisonsArbre(SArbre* noeud, ValeurArbre valeur);
bool VerifieCombinaisonsSousArbre(SArbre* noeud, const typCadreNoeud* cadre, ValeurArbre valeur);
bool ValideCombinaisonsFils(SArbre* noeud, SArbre* autre, ValeurArbre valeur);
// A copy of the node over the span of the record's node checked from a
// fresh frame (the anaphora search).
bool VerifieCombinaisonSurEtendue(const void* enregistrement, SArbre* noeud);
// The node's dictionary-record match on the sub-record the record holds.
bool CorrespondAEntreeDicoDe(SArbre* noeud, const void* enregistrement);
