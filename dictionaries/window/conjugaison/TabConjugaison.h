#pragma once
// The conjugation tab of the dictionaries window (work type 13): the forms
// of the consulted verb in four panels (simple tenses, compound tenses with
// «avoir», with «être», periphrastic tenses) under a bar that chooses the
// verb (plain or pronominal), the tenses and the auxiliary, each a
// segmented control or a plain value when there is one choice. In the
// compound panels a pop-up of past-participle agreement cases changes the
// forms. A note goes under the forms; the text follows the window's size
// factor; printing gives one page per panel of the verb; a click on a form
// offers it as the replacement word and a double click consults it (in the
// definitions with Alt). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/LigneConjugaison.h"
#include "dictionaries/window/TabOuvrages.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/TexteAttribue.h"

class CtrlConjugaison;
class ImpressionView;
class ConjugView;
class ConjugViewAutres;
class ConjugueurMatrix;
class OptionAccordDuParticipePassay;
class PanneauConjugaison;
class RolloverLabelCell;
class ConjugueurTextFieldCell;

namespace plat::ui {
class Controle;
class ControleSegmente;
class Menu;
class Vue;
class VueOnglets;
}  // namespace plat::ui

class TabConjugaison : public TabOuvrages,
                       public RepondAjoutePanneaux,
                       public RepondTailleTexte,
                       public RepondImpression {
public:
    // The panels' indexes in the panel stack (also the state's panel code).
    enum ePanneau : std::uint8_t { kSimple = 0, kAvoir = 1, kEtre = 2, kPeriphrastique = 3 };
    // The printed page of a panel.
    static constexpr plat::ui::Taille kTailleImpression{720, 435};

    TabConjugaison();
    ~TabConjugaison() override;

    // ---- The bar and the panels (outlets of the tab's own view).
    plat::ui::Vue* toolBar = nullptr;
    plat::ui::ControleSegmente* boutonsVerbe = nullptr;
    plat::ui::ControleSegmente* boutonsTemps = nullptr;
    plat::ui::ControleSegmente* boutonsAux = nullptr;
    plat::ui::Controle *etiquetteVerbe = nullptr, *etiquetteTemps = nullptr, *etiquetteAux = nullptr;
    plat::ui::Controle *valeurVerbe = nullptr, *valeurAux = nullptr;
    plat::ui::VueOnglets* conjTabView = nullptr;
    // The header that shows the result's title.
    plat::ui::Controle* titreOuvrageView = nullptr;
    const plat::ui::TexteAttribue& titreOuvrage() const { return monTitre; }

    // ---- The tab's messages.
    // Builds the four panels (once, when the stack is loaded).
    void ajoutePanneaux() override;
    // nil changes nothing (true); the work shown already: false; otherwise
    // the work, when it is a conjugation one, else none.
    bool prendsOuvrageConj(CtrlDictionnaires* ctrl);
    void prendsOuvrage(CtrlDictionnaires* ctrl) override { prendsOuvrageConj(ctrl); }
    void afficheToi(CtrlDictionnaires* ctrl) override;
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override;
    void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void print() override;
    bool validateMenuItem(const plat::ui::ElementMenu& element) override;
    bool validateToolbarItem(const std::string& identifiant) override;
    void setTextSizeMultiplier(float facteur) override;
    float textSizeMultiplier() const { return textSizeMultiplier_; }
    // The form last clicked (object pronoun cut out, contractions written
    // out); none.
    const std::optional<std::string>& selection() const { return maSelection; }
    void resetSelection() { maSelection.reset(); }

    // ---- The bar and the panels.
    // The segmented controls' action (`parLeTab`: the tab itself asks, the
    // display left is not archived).
    void changementDOnglet(bool parLeTab);
    std::uint8_t ajusteInterface();
    void ajusteBoutonsVerbe();
    std::int32_t ajusteAuxiliaires();
    void afficheFormes();
    void afficheConjugaisons();
    // One tense table from a form list (null: every row emptied), the
    // consulted word `vedette` highlighted where it stands; `euphonie`:
    // the pronoun column carries the euphonic numbers, the forms none.
    static void prendsFormes(const ListeConjugaison* liste, ConjugueurMatrix* matrixPron, ConjugueurMatrix* matrixConj,
                             const std::u16string& vedette, bool comp, bool euphonie);
    void ajusteTailleBoutons();
    // The title (with its «<b>» markup) in the header.
    void afficheTitre(const std::string& html);
    void afficheNotes(bool pourEcran);

    bool estPanneauSimple() const;
    bool estPanneauComposay() const;
    bool estPanneauPeriphrastique() const;
    bool estPanneauAvoir() const;
    bool estPanneauEtre() const;
    bool estPanneauPronominal() const;
    bool estPanneauNonPronominal() const;
    std::uint8_t panneauConjugaisonSelectionnay() const;
    std::uint8_t ongletSelectionne() const { return panneauConjugaisonSelectionnay(); }
    void selectionneOnglet(int index);
    void selectionneOngletVerbe(int segment);
    void selectionneOngletTemps(int segment);
    void selectionneOngletAuxiliaire(int segment);
    void selectionneOngletInitial();
    void selectPronominalParDefaut();
    bool possedeConjugaisons() const { return nombreAuxiliaires != 0; }
    int accordPPSelectedIndex() const;

    // ---- The agreement.
    static long tagAvecOptionAccordPP(const OptionAccordDuParticipePassay& option);
    void ajusteMenuAccordPP();
    void setAuxiliaireAvoir();
    void setAuxiliaireEtre();

    // ---- The forms.
    // The click on a form of a matrix (`nbClics` 2: the double click;
    // Alt among the modifiers: in the definitions).
    void clicForme(ConjugueurMatrix* matrice, int nbClics, unsigned modificateurs);
    // The delegate's command of a key in a form matrix: Down becomes
    // insertTab:, Up insertBacktab:, the tabs are kept; empty for any
    // other.
    static std::string commandePourTouche(const std::string& commande);
    // The context menu of a form: the consultation items of its text first,
    // a separator, then the menu's own items.
    std::unique_ptr<plat::ui::Menu> menuNeedsUpdate(const plat::ui::Menu& menu);
    plat::ui::Menu& menuContextuel() { return *monMenuContextuel; }
    // The editing of a form ends (before a refill, a size change, a print).
    void libereFieldEditor();

    // ---- Text size.
    static void resizeAttributedStringInCell(ConjugueurTextFieldCell& cellule, double facteur);
    static void resizeAttributedStringInCell(RolloverLabelCell& titre, double facteur);
    static void fixTextResize(ConjugueurTextFieldCell& cellule, const plat::ui::Police& police);
    static void fixTextResize(RolloverLabelCell& titre, const plat::ui::Police& police);
    static double getMaxMultiplierForCell(const plat::ui::TexteAttribue& texte, plat::ui::Taille taille);
    // The size a panel needs: its pronouns and titles fitting, widened up
    // to the visible width so that its forms fit.
    static plat::ui::Taille conjViewFrameSize(const PanneauConjugaison& vue);

    // ---- Panels (tests, printing).
    ConjugView* panneauSimple() const { return monSimple; }
    ConjugView* panneauAvoir() const { return monAvoir; }
    ConjugView* panneauEtre() const { return monEtre; }
    ConjugViewAutres* panneauPeriphrastique() const { return monPeriph; }
    PanneauConjugaison* panneau(int index) const;
    CtrlConjugaison* ouvrage() const { return monOuvrage; }
    std::int32_t nombreAuxiliairesVerbe() const { return nombreAuxiliaires; }
    std::uint8_t deuxieme() const { return deuxiemeAuxiliaire; }
    std::uint8_t troisieme() const { return troisiemeAuxiliaire; }
    // The panels of the print in their order (filled by print()).
    const std::vector<int>& panneauxImprimes() const { return mesPanneauxImprimes; }
    // The pictures of the last print, one per page, as they were taken:
    // the panel's size and factor at that moment.
    struct Page {
        int panneau;
        std::string titre;
        plat::ui::Taille taille;
        float facteur;
        plat::ui::ContexteDessin image;
    };
    const std::vector<Page>& pagesImprimees() const { return mesPages; }
    // The print itself, which print() runs at the next turn of the loop.
    void imprimePanneaux(const std::vector<int>& panneaux);

private:
    void ConstruisVue();
    bool MetsOptionAccord(bool avoir, long tag, const std::string& titre);
    void InitConjugView(PanneauConjugaison& vue, bool composes);
    CtrlConjugaison* Ctrl(CtrlDictionnaires* ctrl) const;
    bool PeriphrastiquesExistent();
    std::u16string MotConsulte();

    CtrlConjugaison* monOuvrage = nullptr;
    std::optional<std::string> maSelection;
    float textSizeMultiplier_ = 1.0f;
    std::uint8_t premierAuxiliaire = 0, deuxiemeAuxiliaire = 0, troisiemeAuxiliaire = 0;
    std::int32_t nombreAuxiliaires = 0;
    ConjugView* monSimple = nullptr;
    ConjugView* monAvoir = nullptr;
    ConjugView* monEtre = nullptr;
    ConjugViewAutres* monPeriph = nullptr;
    std::unique_ptr<plat::ui::Menu> monMenuContextuel;
    plat::ui::TexteAttribue monTitre;
    std::vector<int> mesPanneauxImprimes;
    std::vector<Page> mesPages;
    std::vector<std::unique_ptr<plat::ui::Vue>> mesImages;
    std::unique_ptr<ImpressionView> monImpression;
    // The panels' tokens (a panel may go with the window before the tab).
    std::weak_ptr<bool> mesJetonsPanneaux[4];
    // Cleared when the tab goes: a print posted to the loop finds it gone.
    std::shared_ptr<bool> monJeton;
};
