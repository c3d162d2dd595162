/*
 * Lets code that knows a node only through the ServicesArbre interface work on SArbre nodes. Calls
 * about a node go on to the node itself, except a few that walk its children's entries or compare
 * head positions here. Calls about the candidate read and write the state that
 * DonneCandidatCourant gives, so a value set by MetsPoidsCandidat is what DonnePoidsCandidat next
 * returns for that candidate. InstalleServicesArbreSArbre has to run before the interface is used.
 */
#pragma once
// The parse-tree node behind the lexicon's node interface: the cooccurrence
// conditions of the lexicon reach SArbre (and through its virtual
// operations a coordination) by this adapter. The analyser's side answers
// from the calling thread's candidate state; the cell chain of the analyser
// is not known here and answers neutrally.

#include "engine/lexicon/ServicesArbre.h"

// The class declares no fields, so one shared object can serve several threads; what changes lies
// in the nodes and in the candidate state.
class ServicesArbreSArbre : public ServicesArbre {
public:
    int DonneCategorie(const SArbre* n) const override;
    int DonneDebut(const SArbre* n) const override;
    int DonneFin(const SArbre* n) const override;
    bool ADrapeau(const SArbre* n, uint64_t drapeau) const override;
    // Adds bits to the node's marks by OR; it never clears one.
    void MetsDrapeau(SArbre* n, uint64_t drapeau) override;
    bool ADrapeauOctet2(const SArbre* n, uint8_t drapeau) const override;
    bool EstFormeComposee(const SArbre* n) const override;
    uint8_t DonnePoids(const SArbre* n) const override;
    Mot* DonneNoyau(const SArbre* n) const override;

    SArbre* DonneFilsDeFonction(const SArbre* n, int fonction) const override;
    SArbre* DonneFilsDroitDeFonction(const SArbre* n, int fonction) const override;
    SArbre* DonneFilsGaucheDeFonction(const SArbre* n, int fonction) const override;
    SArbre* DonneIntroducteur(const SArbre* n) const override;
    SArbre* DonneAuxiliaire(const SArbre* n) const override;
    bool FilsEstMarque(const SArbre* n, const SArbre* fils) const override;
    bool AUnFilsMarque(const SArbre* n) const override;
    // The predicate travels in a thread-local pointer, saved before the search and restored after
    // it, so a predicate may itself start another search.
    bool UnFilsSatisfait(const SArbre* n, bool (*predicat)(const SArbre*)) const override;
    bool PremierNoeudSatisfait(const SArbre* n, bool (*predicat)(const SArbre*)) const override;
    bool FonctionsFilsParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const override;
    bool FonctionsFilsDroitsParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const override;
    bool FonctionsFilsGauchesParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const override;
    bool UnFilsDePoids(const SArbre* n, uint8_t poids) const override;

    int DonneModes(const SArbre* n) const override;
    int DonneNombre(const SArbre* n) const override;
    int DonnePersonnes(const SArbre* n) const override;
    int DonneGenre(const SArbre* n) const override;
    // Reads the head word without a test, so the node must have one.
    int DonneNombreLexical(const SArbre* n) const override;
    bool EstVerbe(const SArbre* n) const override;
    bool EstCoordonnant(const SArbre* n) const override;
    bool EstNombreVariable(const SArbre* n) const override;
    // With a head ending at 5, a right child ending at 7 counts 2 positions: refused with argument
    // 1, admitted with 2. A null node, a missing head or a negative argument gives false.
    bool TestePosition(const SArbre* n, int argument) const override;
    bool TestePositionAutre(const SArbre* n, int argument) const override;
    bool TesteNoeud93(const SArbre* n, int argument) const override;
    // Compares head words, not whole nodes; touching heads count, so an end of 3 and a start of 3
    // give true.
    bool Precede(const SArbre* n, const SArbre* autre) const override;

    void AccordeEnNombre(SArbre* n, int nombre) override;
    void AccordeEnGenre(SArbre* n, int genre) override;
    void SignaleDetection(SArbre* n, int type, int gravite, int numero, typContexte* contexte, int categorie,
                          int drapeaux, int extra) override;
    bool EvalueConditions(SArbre* n, const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* arret,
                          int relation, PoidsCond* poids) override;
    // A node without cooccurrences gives false.
    bool ACooccurrence(const SArbre* n, int relation, uint16_t code, int lequel, bool exact,
                       bool sousRecherche) const override;

    uint8_t DonnePoidsCandidat() const override;
    void MetsPoidsCandidat(uint8_t poids) override;
    void AjouteDrapeauAnalyseur(uint32_t drapeau) override;
    int DonneCategorieAnalyseur() const override;
    uint8_t DonneOctetAnalyseur() const override;
    uint8_t DonneOctetCooc() const override;
    void MetsOctetCooc(uint8_t valeur) override;
    void AppliquePourcentagePoidsDernierNoeud(SArbre* n, typLien* cellule, int pourcentage) override;

    // This call and the four after it return null whatever they are given, so callers must accept
    // null.
    SArbre* DonneNoeudDeCellule(const typLien* cellule) const override;
    SArbre* DonneDependantDeRelation(SArbre* tete, int* relation, typLien* cellule, int nombre, int mode) override;
    SArbre* DonneNoeudDeCode(Mot* noyau, uint16_t code, typLien* cellule) override;
    SArbre* DonneNoeudDAccord(SArbre* n, SArbre* tete, typLien* cellule, uint32_t valeur) override;
    SArbre* DonnePossesseur(SArbre* determinant, SArbre* n, typLien* cellule, bool option) override;
    void ChangeLectureNoyau(SArbre* n, int connue, int categorie) override;
};

// Installs one process-wide adapter as the lexicon's node services.
void InstalleServicesArbreSArbre();
