#pragma once
// The personal dictionary window: the new-word field with its add button,
// the word list (word, kind, state image), the category pop-up, the written
// form, the lemma, the definition, and the duplicate, delete and close
// buttons. It decides nothing: every action of the person goes to the
// editor's logic (AjoutDico), which drives the window through its bridge.
// Texts here are UTF-8; the bridge converts the logic's Mac Roman.
//
// Sheets: one at a time; the confirmation's context (1 delete, 2
// duplicate, 3 add) is the only pending state, answered by
// alertDidEnd:returnCode:contextInfo:.
//
// Main thread only. Made once with the bridge; lives for the process.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/personal/window/MotControlleur.h"
#include "platform/ui/Fenetre.h"

namespace plat::ui {
class BoutonDeroulant;
class Controle;
class VueEnTeteTable;
class VueScindee;
}  // namespace plat::ui
class AjoutDico;
class MenuCtxlControle;
class TextViewDefinition;
class FenResultatImportation;
class ResultatImportationDicoU;
class ListeMotPersoToolTipTableView;
class ProprietesMotsDicoU;
class TableViewMotsDeleguay;
class TableViewMotsSource;
class TextFieldNouveauMot;

class FenDicoPerso {
public:
    static constexpr int kContexteSupprimer = 1;
    static constexpr int kContexteDupliquer = 2;
    static constexpr int kContexteAjouter = 3;

    FenDicoPerso();
    ~FenDicoPerso();
    FenDicoPerso(const FenDicoPerso&) = delete;
    FenDicoPerso& operator=(const FenDicoPerso&) = delete;

    void MetsLogique(AjoutDico* logique);
    plat::ui::Fenetre& window() { return *maFenetre; }

    // Buttons, list and fields.
    void activeBouton(plat::ui::Controle* bouton, bool actif);
    plat::ui::Controle& boutonAjouter() { return *monBoutonAjouter; }
    plat::ui::Controle& boutonDupliquer() { return *monBoutonDupliquer; }
    plat::ui::Controle& boutonSupprimer() { return *monBoutonSupprimer; }
    plat::ui::Controle& boutonFermer() { return *monBoutonFermer; }
    ListeMotPersoToolTipTableView& liste() { return *maListeDesMots; }
    TextFieldNouveauMot& entreeNouvMot() { return *monEntreeNouvMot; }
    plat::ui::BoutonDeroulant& menuCategorie() { return *monMenuCategorie; }
    TextFieldNouveauMot& graphie() { return *maGraphie; }
    TextViewDefinition& texteDef() { return *monTexteDef; }
    // The split view of the word's forms (top) and its definition (bottom).
    plat::ui::VueScindee& splitViewDef() { return *monSplitViewDef; }
    // The context menu of the window's text fields and of the definition
    // (cut, copy, paste, select all).
    MenuCtxlControle& menuCtxlControle() { return *monMenuCtxlControle; }
    // The word's properties: the forms, the category's options, the verb
    // models (the operations of the logic on them go there unchanged).
    ProprietesMotsDicoU& proprietes() { return *mesProprietes; }

    // The list's header: a click on a column sorts the list by it,
    // ascending, a second click on the same column the other way (its
    // triangle shows which). Words and kinds in the language's order,
    // regardless of case; states by their image's priority, the highest
    // first when ascending, the rows without image last; equal rows in
    // the editor's order. The sort stays when the list is rebuilt and
    // keeps the words selected; the logic is told nothing of it: it
    // knows its rows by their place in its own list, which the window
    // maps each shown row to and from.
    plat::ui::VueEnTeteTable& enTete() { return *monEnTete; }
    void trieSelon(const std::string& identifiant);
    const std::string& colonneTri() const { return monTriColonne; }

    // The list rebuilt from the rows, the logic not told of the selection
    // meanwhile.
    void MetsListeMots(std::vector<MotControlleur> lignes);
    void videLaListe();
    const std::vector<MotControlleur>& lignes() const { return mesLignes; }
    // «Mot (N)» below two rows, «Mots (N)» from two.
    void ajusteEnTeteColonne();
    void selectionneItemDsListe(int rangee);
    void enleveSelectionDsListe();
    int donneNbMotsSelectionnay() const;
    int donnePosDernierMotSelectionnay() const;
    void donneIndexMotsSelectionnes(std::vector<int>& rangees) const;

    void afficheVedette(const std::string& texte);
    void effaceLaVedette();
    void metsTargetSurVedette();
    // Without leading and trailing white space and line ends.
    std::string donneTexteVedette() const;
    void afficheLemme(const std::string& texte);
    void afficheTitre(const std::string& texte);
    bool estOuvert() const;
    // The definition shown, with the web addresses the typography split
    // («http ://», «https ://», «ftp ://» with a no-break space) mended.
    void afficheDef(const std::string& texte);
    void effaceDef();
    std::string donneDefinition() const;
    void afficheLaGraphie(const std::string& texte, bool actif);
    std::string donneLaGraphie() const;

    // The category: the item tagged categorie - 1 chosen (category 5 or any
    // other number outside 1 to 8: the proper noun's); the written form's
    // label «Graphie», or «Forme à l’infinitif» for a verb, the field's left
    // edge 5 points after the label. True when the category changed.
    bool afficheCateg(std::uint16_t categorie, bool actif);
    std::uint16_t donneCateg() const;
    // The written form's panel (its label and field) or the forms' panel
    // (the four inflected forms), one at a time where the word's kind
    // wants it: a word of inflected forms is edited in its forms, any
    // other in its written form. Showing the panel already shown, or
    // hiding the one not shown, does nothing. At first the written form's.
    enum class PanneauGM { Aucun, Graphie, Morpho };
    void affichePanneauGraphie();
    void affichePanneauMorpho();
    void cachePanneauGraphie();
    void cachePanneauMorpho();
    PanneauGM panneauGMCourant() const { return monPanneauGMCourant; }
    plat::ui::Vue& panneauGraphie() { return *monPanneauGraphie; }
    const std::string& etiquetteGraphie() const;
    plat::ui::Rect cadreGraphie() const;

    // Sheets.
    void afficheFeuilletGeneral(int message, int explication);
    void afficheFeuilletConfirmationSupprimer(int nombre);
    void afficheFeuilletConfirmationDupliquer();
    void afficheFeuilletConfirmationAjouter(int message, int explication, const std::string& mot);
    void alertDidEnd(long reponse, int contexte);
    // An import's result: nothing to report but added words, the short
    // alert (none when no word was added); else the full sheet.
    void afficheResultatImpBref(const ResultatImportationDicoU& resultat);
    void afficheResultatImp(const ResultatImportationDicoU& resultat);
    void afficheResultat(const ResultatImportationDicoU& resultat);
    FenResultatImportation& fenResultat() { return *maFenResultat; }
    // The report of an import saved where the person chooses (UTF-8, no
    // byte-order mark), the file replaced whole; false when cancelled or
    // when the write failed.
    static bool EnregistreRapport(const ResultatImportationDicoU& resultat, plat::ui::Fenetre* parent);

    // The file panel of an export (save, the name proposed, a text file:
    // «.txt» added to a name without it) or of an import (open, a file of
    // type txt or text; another is refused with its alert); the chosen
    // path, none when cancelled or refused.
    std::optional<std::string> demandeFichierEtCodage(bool pourEnregistrer);
    // The category's options shown (true) or hidden.
    void rafraichisAttributs(bool montres);
    AjoutDico* logique() const { return maLogique; }

    // Items tagged 100 need a selected word, 101 exactly one.
    bool validateMenuItem(long tag) const;

    // Which button the person's Return means, shown by its bold title: the
    // add button while the new word is typed (each change, the field taking
    // the keys), the close button otherwise (the field losing them, and at
    // first).
    void montreBoutonAjouterEnGras(bool ajouter);

    // Actions.
    void AjouterNouveauMot();
    void SupprimerMot();
    void DupliquerMot();
    void ChangementCategorie();
    // A key no field of the window edits goes into the new-word field,
    // which takes the keys: typing anywhere in the window types the new
    // word. Control and Command combinations go on to the menus.
    bool redirigeTouche(const plat::ui::EvenementClavier& e);
    bool windowShouldClose();
    void windowWillClose();

    void Montre();

private:
    void Construis();
    void MontrePanneauGM(PanneauGM panneau);
    void AppliqueTri();
    // The editor's row of a row shown, and the row showing an editor's row
    // (-1 when none does).
    int RangeeLogique(long affichee) const;
    long RangeeAffichee(int logique) const;
    void FeuilleAlerte(const std::string& titre, const std::string& information,
                       const std::vector<std::string>& boutons, int contexte);

    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    AjoutDico* maLogique = nullptr;
    std::vector<MotControlleur> mesLignes;
    std::unique_ptr<TableViewMotsSource> monTableViewMotsSource;
    std::unique_ptr<TableViewMotsDeleguay> monTableViewMotsDeleguay;
    ListeMotPersoToolTipTableView* maListeDesMots = nullptr;
    plat::ui::VueEnTeteTable* monEnTete = nullptr;
    std::string monTriColonne;
    bool monTriAscendant = true;
    TextFieldNouveauMot* monEntreeNouvMot = nullptr;
    plat::ui::Controle* monBoutonAjouter = nullptr;
    plat::ui::Controle* monBoutonDupliquer = nullptr;
    plat::ui::Controle* monBoutonSupprimer = nullptr;
    plat::ui::Controle* monBoutonFermer = nullptr;
    plat::ui::BoutonDeroulant* monMenuCategorie = nullptr;
    plat::ui::Vue* monPanneauGraphie = nullptr;
    PanneauGM monPanneauGMCourant = PanneauGM::Graphie;
    plat::ui::Controle* monEtiquetteGraphie = nullptr;
    TextFieldNouveauMot* maGraphie = nullptr;
    plat::ui::Controle* monEtiquetteFCanon2 = nullptr;
    TextViewDefinition* monTexteDef = nullptr;
    plat::ui::VueScindee* monSplitViewDef = nullptr;
    std::unique_ptr<MenuCtxlControle> monMenuCtxlControle;
    std::unique_ptr<FenResultatImportation> maFenResultat;
    std::unique_ptr<ProprietesMotsDicoU> mesProprietes;
    plat::ui::Vue* maVueOptionCategorie = nullptr;
    bool monDelegueAttache = true;
    bool maFeuilleOuverte = false;
    bool monRenvoiEnCours = false;
};
