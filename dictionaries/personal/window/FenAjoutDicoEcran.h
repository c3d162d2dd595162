#pragma once
// The bridge between the editor's logic and the personal dictionary window:
// each member sends one message to the window controller, the logic's Mac
// Roman texts decoded for it, the window's texts copied into the logic's
// buffers. A text that does not fit its buffer, or holds a character
// outside Mac Roman, leaves the buffer empty: nothing is ever written past
// it.

#include <memory>

#include "app/shell/FabriquesAppli.h"
#include "base/text/UniChaine.h"
#include "dictionaries/personal/FenAjoutDico.h"

class FenDicoPerso;

class FenAjoutDicoEcran : public FenAjoutDico, public ObjetAppli {
public:
    FenAjoutDicoEcran();
    ~FenAjoutDicoEcran() override;
    FenDicoPerso& DonneFenetre() { return *maFenetre; }

    // The window's text into the logic's buffer (see above).
    static void CopieMacRoman(const std::string& utf8, char* tampon, std::size_t taille);

    void AfficheTitre(const char* titre) override;
    void AfficheFeuilletGeneral(int message, int explication) override;
    void AfficheFeuilletConfirmationAjouter(int message, int explication, const char* mot) override;
    void ActiveBoutonAjouter() override;
    void DesactiveBoutonAjouter() override;
    void ActiveBoutonDupliquer() override;
    void DesactiveBoutonDupliquer() override;
    void DegriseCheck(int numero) override;
    void GriseCheck(int numero) override;
    bool DonneCheck(int numero) override;
    void AllumeCheck(int numero) override;
    void EteintCheck(int numero) override;
    void DonneTexteVedette(char* tampon, std::size_t taille) override;
    void EffaceLaVedette() override;
    void AfficheVedette(const char* texte) override;
    void MetsTargetSurVedette() override;
    void DonneLaGraphieFiltray(char* tampon, std::size_t taille) override;
    void AfficheLaGraphie(const char* texte, bool active) override;
    void DonneMorphoFiltree(int code, char* tampon, std::size_t taille) override;
    void AfficheMorpho(int code, const char* texte, bool active) override;
    void EffaceMorpho(int code) override;
    void AfficheLemme(const char* texte) override;
    void AllumeIcone(bool masculin) override;
    void EteintIcone(bool masculin) override;
    bool IconeEteint(bool masculin) override;
    int DonneTypeModeleVerbeU() override;
    void AfficheModeleVerbeU(std::uint8_t modele) override;
    void MetsListeMots(const std::vector<LigneListeMots>& lignes) override;
    void AjusteEnTeteColonne() override;
    void SelectionneItemDsListe(int rangee) override;
    void EnleveSelectionDsListe() override;
    void DonneIndexMotsSelectionnes(std::vector<int>& rangees) override;
    int DonneNbMotsSelectionnay() override;
    void ActiveBoutonSupprimer() override;
    void DesactiveBoutonSupprimer() override;
    void AfficheFeuilletConfirmationSupprimer(int nombre) override;
    void AfficheFeuilletConfirmationDupliquer() override;
    bool AfficheCateg(std::uint16_t categorie, bool active) override;
    std::uint16_t DonneCateg() override;
    void AffichePanneauGraphie() override;
    void AffichePanneauMorpho() override;
    void AfficheAttributs(std::uint16_t categorie, std::uint16_t attributs) override;
    std::uint16_t DonneAttributs(std::uint16_t categorie, std::uint16_t attributs) override;
    void AfficheDef(const char* texte) override;
    void EffaceDef() override;
    void DonneDefinition(char* tampon, std::size_t taille) override;
    void Montre() override;
    bool EstOuvert() override;

    // The members of several steps the editor's application side calls.
    // The four forms of a block of four 200-byte Mac Roman fields (MS, MP,
    // FS, FP; each read up to its NUL or its 200th byte).
    static constexpr std::size_t kTailleChampMorpho = 200;
    void AfficheLes4Morpho(const char* bloc, bool active);
    // The flag kept (the new-word field reads it), the options shown or
    // hidden with it.
    void RafraichisAttributs(bool rafraichir);
    bool DonneRafraichir() const { return monRafraichir; }
    // The window of the current request shown by the logic.
    void Ouvre();
    // The file chosen to save: its folder (the root folder for a file in
    // it), its whole name and the encoding the export writes (always
    // UTF-8); false, nothing set, when cancelled or when the answer names
    // no file (a folder).
    bool DemandeFichierPourEnregistrer(std::string& dossier, std::string& nom, UniChaine::eCodage& codage);
    // The file chosen to open; false, nothing set, when cancelled.
    bool DemandeFichierPourOuvrir(std::string& chemin);

private:
    std::unique_ptr<FenDicoPerso> maFenetre;
    bool monRafraichir = true;
};
