#pragma once
// The settings window as a model without a toolkit: a user interface drives
// it (and tests do) through the same operations its controls would call.
//
// The window never edits the settings store while it is open: its controls
// are bound to the values (ValeursPreferences) filled from the store when the
// window is filled and copied back when it is confirmed. Cancelling discards
// the edits. Only restoring a font or colour default and closing the
// administrator lock act at once.
//
// Its parts: the category list (two headings, "LINGUISTIQUE" and
// "INTERFACE", and their categories) with the selection and the arrow keys;
// the indicators of the recommended values and of the predefined sets; the
// validation of a panel before leaving it; the font and colour defaults; the
// linking of the pronoun settings; the help texts of the controls; the
// context-menu editor with its preview; the silenced words of the writing
// profile; the strings ignored by the mail check; the encyclopedia lock.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/ItemMenuContextuel.h"
#include "settings/MotTuFenPref.h"
#include "settings/PoliceEtCouleur.h"
#include "settings/PrefsMacCocoa.h"
#include "settings/Profil.h"
#include "settings/ValeursPreferences.h"

// One entry of the category list.
struct GroupePref {
    std::string nom;
    // Section code of the recommended values; 0 for none.
    std::uint8_t type = 0;
    bool estUnSeparateur = false;
};

// One entry of the context-menu preview.
struct EntreeApercu {
    std::string titre;
    bool aSousMenu = false;
    std::vector<EntreeApercu> sousMenu;
};

// The message number of "Il doit y avoir au minimum une case cochée dans la
// boite «Guillemets»."
inline constexpr int kMessageGuillemetsRequis = 60;
// The address of the page that lists the mail programs the mail check
// supports.
inline constexpr const char* kAdresseLogicielsCompatibles = "https://www.quorel.ca/elvorin/ulvani/compatibles";

class FenPreferences {
public:
    enum Table { kAucuneTable = -1, kTablePrincipale = 0, kTableDictionnaires = 1, kTableGuides = 2 };
    enum OperationGlisser { kGlisserAucune = 0, kGlisserDeplacer = 1 };
    static constexpr char32_t kFlecheHaut = 0xF700;
    static constexpr char32_t kFlecheBas = 0xF701;

    // The window over the store and the profile (both kept alive by the
    // caller); selects "Locuteurs" and fills the values.
    FenPreferences(PrefsMacCocoa& prefs, Profil& profil, bool autorisationOuverte = false);
    ~FenPreferences();
    FenPreferences(const FenPreferences&) = delete;
    FenPreferences& operator=(const FenPreferences&) = delete;

    // ---- Opening, confirming, cancelling

    // Fills the window before it is shown: values, silenced words.
    void metsValeurDansFenetre();
    // Confirms: true when the window closed; false when it stays open (a
    // panel that may not be left, or the store's question cancelled).
    bool cliqueOK();
    void cancel();
    bool estOuverte() const { return monEstOuverte; }

    // ---- Categories

    const std::vector<GroupePref>& mesCategories() const { return mesCategoriesListe; }
    // The selected row; -1 for none.
    int ligneSelectionnee() const { return maLigne; }
    // Selects the row when n > 0.
    void changePanneau(int n);
    // A click on a row: true when the selection moved there.
    bool cliqueLigne(int ligne);
    // A key press; true when handled (the arrows without modifiers).
    bool toucheClavier(char32_t touche, bool modificateurs);

    // ---- Values, indicators, presets, validation

    ValeursPreferences& valeursUsagers() { return mesValeursUsagers; }
    const ValeursPreferences& etatsValeursConseillees() const { return mesEtatsValeursConseillees; }
    void rempliVueAvecDonneesPref();
    void rempliDonneesPrefAvecVue();
    // The corrector settings of the values, starting from the store's block.
    _Reglages reglagesSelonVue() const;
    void vueSelonReglages(const _Reglages& reglages);
    void mettreAJourInterfaceValCons();
    void cliqueValeursConseillees();
    void changementJeu(int niveau);
    bool donneesValidesPourGroupePrefs(const GroupePref& groupe);

    // ---- Fonts and colours
    static std::string clePourTag(int tag);
    void metsDefautActifPourCle(const std::string& cle, const plat::ValeurPref* valeur);
    // The restore-default flag of the key ("actif_defaut_" + key).
    bool defautActif(const std::string& cle) const;
    void cliqueRemettreDefaut(int tag);
    // Remembers the button's key and gives its current font (what the font
    // panel starts from).
    Police cliqueChoisirPolice(int tag);
    // The font panel's choice for the remembered key.
    void changeFont(const Police& police);

    // ---- Help texts (Mac Roman, marked styled text)
    static std::string messageDescrNo(int tag, int valeur);
    // Nothing for tag 0.
    static std::optional<std::string> messageDescrSiPresentNo(int tag, int valeur);
    // What lies under the pointer, as the user interface's hit test found
    // it: nothing (or a label), a matrix (with or without a cell there), a
    // pop-up button (its selected index as the value) or another control.
    struct SousLeCurseur {
        enum Sorte { kRien, kMatrice, kMenuLocal, kControle } sorte = kRien;
        bool celluleTrouvee = false;
        int tag = 0;
        int valeur = 0;
    };
    // Refreshes the description field for what is under the pointer (the
    // user interface calls it three times a second) and returns it: empty
    // over nothing, a label or a gap of a matrix.
    const std::string& retablisDescription(const SousLeCurseur& sous);
    const std::string& description() const { return maDescription; }
    // The accessibility help of a control: the plain text (style markers
    // removed) of its help; nothing for tag 0.
    static std::optional<std::string> texteAideAccessibilite(int tag, int valeur);
    // The value transformer "EtatChoixAmbiguiteSelectionnay" of the
    // window's bindings: the number 0 for no value, else true when the
    // value's integer is 2.
    static plat::ValeurPref EtatChoixAmbiguiteSelectionnay(const plat::ValeurPref* valeur);
    // The window that exists (the last one built and not yet destroyed);
    // null when none.
    static FenPreferences* donneFenPartageeSiExiste();

    // ---- Context-menu editor
    void lireStructureMenuContextuel();
    void ecrireStructureMenuContextuel();
    std::vector<EntreeApercu> construireMenuContextuelApercu() const;
    const std::vector<EntreeApercu>& apercu() const { return monApercu; }
    void cliqueMCtxlCheckRassembler(bool coche);
    void cocheSousMenuDictionnaires(bool coche) { monCheckSousMenuDictionnaires = coche; }
    void cocheSousMenuGuides(bool coche) { monCheckSousMenuGuides = coche; }
    bool rassembler() const { return monCheckRassembler; }
    const std::vector<idElementMenuElvorin>& table(Table t) const;
    void selectionneDansTable(Table t, std::set<std::size_t> rangees);
    const std::set<std::size_t>& selection(Table t) const;
    bool boutonEnleverActif() const { return monBoutonEnleverActif; }
    bool boutonAjouterActif() const { return monBoutonAjouterActif; }
    void cliqueMCtxlEnleverMenuPrincipal();
    void cliqueMCtxlAjouterMenuPrincipal();
    bool sousMenuDictionnairesNestPasVide() const { return !mesTables[kTableDictionnaires].empty(); }
    bool sousMenuGuidesNestPasVide() const { return !mesTables[kTableGuides].empty(); }
    // Drag from a table: the archive of the dragged entries; nothing when
    // the source is not one of the tables.
    std::optional<std::vector<std::uint8_t>> ecrisRangees(Table source, const std::vector<std::size_t>& rangees) const;
    OperationGlisser valideDepot(Table source, Table cible, int rangee, const std::vector<std::uint8_t>& donnees) const;
    bool accepteDepot(Table source, Table cible, int rangee, const std::vector<std::uint8_t>& donnees);
    const ItemMenuContextuel& item(idElementMenuElvorin valeur) const { return mesItemsMenuContextuel.at(valeur); }

    // ---- Silenced words, ignored strings, the lock, the mail options
    const std::vector<std::unique_ptr<MotTuFenPref>>& motsTus() const { return mesMotsTus; }
    bool motsTusOntChange() const { return mesMotsTusOntChangay; }
    void selectionneMotsTus(std::set<std::size_t> rangees) { maSelectionMotsTus = std::move(rangees); }
    void cliqueReactiverMotsTus();
    void cliqueAjouteMotExclu();
    void authorizationViewDidAuthorize();
    void authorizationViewReleasedAuthorization();
    bool authorizationViewShouldDeauthorize();
    bool autorisation() const { return mesValeursUsagers.DonneBooleen("ReglageWikipediaAutorise"); }
    void activerBundlesMail(bool verifiePiecesJointes, bool corrigerCourriel);
    bool listeDesLogicielsCompatiblesUlvani();

private:
    void ConstruisCategories();
    bool EstSelectionnable(int ligne) const;
    void Selectionne(int ligne);
    void RempliMotsTus();
    void LiePronoms(const std::string& cle);
    void CalculeChoixCombines();

    PrefsMacCocoa& mesPrefs;
    Profil& monProfil;
    std::vector<GroupePref> mesCategoriesListe;
    int maLigne = -1;
    bool monEstOuverte = true;
    ValeursPreferences mesValeursUsagers;
    ValeursPreferences mesEtatsValeursConseillees;
    std::map<std::string, bool> mesDefautsActifs;
    std::string maCleChangementPoliceCourante;
    bool onFaitChangementClef = false;
    // Context-menu editor.
    std::map<idElementMenuElvorin, ItemMenuContextuel> mesItemsMenuContextuel;
    std::vector<idElementMenuElvorin> mesTables[3];
    std::set<std::size_t> mesSelections[3];
    bool monCheckRassembler = false;
    bool monCheckSousMenuDictionnaires = false;
    bool monCheckSousMenuGuides = false;
    bool monBoutonEnleverActif = false;
    bool monBoutonAjouterActif = false;
    std::vector<EntreeApercu> monApercu;
    std::string maDescription;
    // Silenced words.
    std::vector<std::unique_ptr<MotTuFenPref>> mesMotsTus;
    std::set<std::size_t> maSelectionMotsTus;
    bool mesMotsTusOntChangay = false;
};
