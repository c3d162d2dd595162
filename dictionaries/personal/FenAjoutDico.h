#pragma once
// The personal dictionary window as the editor's logic (AjoutDico) drives
// it: each member sends one message to the window, or answers what the
// window shows. The logic knows nothing of the toolkit; the window's bridge
// implements these members at start-up, the tests a recording window.
//
// Texts are Mac Roman; a text asked of the window goes into the caller's
// buffer of `taille` bytes, NUL-ended, and is empty when it does not fit.
//
// Check numbers: 0 town, 1 island, 2 region, 4 street, 3 language (proper
// nouns); 5 animal, 6 thing, 7 person, 8 uncountable, 9 social function
// (nouns); 10 inhabitant, 11 language spoken (adjectives); 12 place, 13
// time, 14 manner (adverbs); 15 entity, 16 social function (acronyms); 17
// definition only. Form codes: 0 MS, 1 MP, 2 FS, 3 FP. Icons: masculine or
// feminine.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One row of the window's word list: the written form and the kind's label
// (Mac Roman), the insertion number (the row's place in the editor's list)
// and the word's state (0 to 4).
struct LigneListeMots {
    std::string mot;
    std::string categorie;
    std::int32_t noInsertion = 0;
    std::int32_t noEtat = 0;
};

class FenAjoutDico {
public:
    virtual ~FenAjoutDico() = default;

    virtual void AfficheTitre(const char* titre) = 0;
    // The sheet of a message and its explanation (message table numbers).
    virtual void AfficheFeuilletGeneral(int message, int explication) = 0;
    // The confirmation of an add: message, explanation, the word (answered
    // later by AjoutDico::AjouteMotDemande or AjoutDico::AnnuleAjout).
    virtual void AfficheFeuilletConfirmationAjouter(int message, int explication, const char* mot) = 0;

    virtual void ActiveBoutonAjouter() = 0;
    virtual void DesactiveBoutonAjouter() = 0;
    virtual void ActiveBoutonDupliquer() = 0;
    virtual void DesactiveBoutonDupliquer() = 0;

    virtual void DegriseCheck(int numero) = 0;
    virtual void GriseCheck(int numero) = 0;
    virtual bool DonneCheck(int numero) = 0;
    virtual void AllumeCheck(int numero) = 0;
    virtual void EteintCheck(int numero) = 0;

    // The new-word field, trimmed.
    virtual void DonneTexteVedette(char* tampon, std::size_t taille) = 0;
    virtual void EffaceLaVedette() = 0;
    // The new-word field shown with a text; the keys given to it.
    virtual void AfficheVedette(const char* texte) = 0;
    virtual void MetsTargetSurVedette() = 0;
    // The written form field (trimmed), shown.
    virtual void DonneLaGraphieFiltray(char* tampon, std::size_t taille) = 0;
    virtual void AfficheLaGraphie(const char* texte, bool active) = 0;
    // One of the four forms (trimmed), shown.
    virtual void DonneMorphoFiltree(int code, char* tampon, std::size_t taille) = 0;
    virtual void AfficheMorpho(int code, const char* texte, bool active) = 0;
    virtual void EffaceMorpho(int code) = 0;
    virtual void AfficheLemme(const char* texte) = 0;
    virtual void AllumeIcone(bool masculin) = 0;
    virtual void EteintIcone(bool masculin) = 0;
    virtual bool IconeEteint(bool masculin) = 0;
    // The row of the verb type chosen (0 to 3).
    virtual int DonneTypeModeleVerbeU() = 0;
    // The verb model shown: the row of its type (0 to 3) and that row's note.
    virtual void AfficheModeleVerbeU(std::uint8_t modele) = 0;

    // The word list: rebuilt without telling the logic of the selection
    // meanwhile; its header counts the rows; one row selected alone (the
    // logic not told), none selected (the logic told).
    virtual void MetsListeMots(const std::vector<LigneListeMots>& lignes) = 0;
    virtual void AjusteEnTeteColonne() = 0;
    virtual void SelectionneItemDsListe(int rangee) = 0;
    virtual void EnleveSelectionDsListe() = 0;
    // The selected rows in ascending order (one -1 when none is).
    virtual void DonneIndexMotsSelectionnes(std::vector<int>& rangees) = 0;
    virtual int DonneNbMotsSelectionnay() = 0;
    virtual void ActiveBoutonSupprimer() = 0;
    virtual void DesactiveBoutonSupprimer() = 0;
    // The confirmations of a deletion of `nombre` words and of a duplicate
    // (answered by AjoutDico::SupprimeMotsSelectionnes and DupliqueMot).
    virtual void AfficheFeuilletConfirmationSupprimer(int nombre) = 0;
    virtual void AfficheFeuilletConfirmationDupliquer() = 0;
    // The category shown (1 to 8) and whether its panel may be changed;
    // true when the panel shown changed. The category chosen (1 to 8).
    virtual bool AfficheCateg(std::uint16_t categorie, bool active) = 0;
    virtual std::uint16_t DonneCateg() = 0;
    // The written form's panel, or the four forms' panel, in place of the
    // other.
    virtual void AffichePanneauGraphie() = 0;
    virtual void AffichePanneauMorpho() = 0;
    // The options of a kind's panel (1 to 6; the others have none): shown
    // from a word's attribute bits (B0 the low byte, B1 the high one);
    // asked, `attributs` with the bits that panel shows replaced by the
    // panel's, the other bits (those the panel does not show) kept.
    virtual void AfficheAttributs(std::uint16_t categorie, std::uint16_t attributs) = 0;
    virtual std::uint16_t DonneAttributs(std::uint16_t categorie, std::uint16_t attributs) = 0;
    // The definition (Mac Roman text), emptied, asked (trimmed).
    virtual void AfficheDef(const char* texte) = 0;
    virtual void EffaceDef() = 0;
    virtual void DonneDefinition(char* tampon, std::size_t taille) = 0;
    // The window brought to the front with the keys; whether it is shown.
    virtual void Montre() = 0;
    virtual bool EstOuvert() = 0;
};
