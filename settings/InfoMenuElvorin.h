#pragma once
// The tools menu that the connectors add to their hosts (a context menu, a
// host menu or a plug-in menu): which tools appear, with which titles, in
// which order, and whether the dictionaries and the guides are gathered in
// submenus or in one product submenu.
//
// The description lives in the per-user tools-menu configuration file
// "ConfigurationMenuElvorin7" of the Preferences folder, written by the
// settings window and read by every connector; without a usable file the
// built-in default list applies.
//
// A connector derives a class and overrides the nine menu hooks (the virtual
// operations after the destructor), through which this class asks the host
// to create lists, elements, separators, items and submenus; it then calls
// AjouteElementsMenuElvorin with the host menu. Handles are opaque pointers
// owned by the subclass; titles are NUL-terminated Mac Roman texts.
//
// Levels: level 1 is the host menu. When the menu is not gathered, level 2 is
// the dictionaries or guides submenu; when it is gathered, the host menu
// holds only the product submenu, level 2 is that submenu and level 3 the
// dictionaries or guides submenu inside it.
//
// The configuration file: Mac Roman text; a first line holding the format
// version ("300" when written; 300 to 399 accepted), then one item per line
// (CR LF when written), each of the nine fields followed by "/": level,
// "oui"/"non", short name, long name, label, group, "oui"/"non" (submenu),
// reserved text, command id. An empty line or the end of the file ends the
// list. The file is replaced as a whole (a new file renamed over the old
// one), so that a connector reading it never sees half of it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/InfoElementMenuElvorin.h"

// The id of a tools-menu command, as stored in the id lists.
using idElementMenuElvorin = std::uint8_t;

class InfoMenuElvorin {
public:
    // Ids of the entries that open the last chosen dictionary and guide.
    static constexpr idElementMenuElvorin kIdCorrecteur = 0;
    static constexpr idElementMenuElvorin kIdDictionnaires = 1;
    static constexpr idElementMenuElvorin kIdGuides = 12;

    // Reads the configuration file (or takes the defaults) and fills the id
    // lists.
    InfoMenuElvorin();
    InfoMenuElvorin(const InfoMenuElvorin&) = default;
    InfoMenuElvorin& operator=(const InfoMenuElvorin&) = default;
    virtual ~InfoMenuElvorin();

    // ---- Menu hooks (the base versions do nothing and answer 0 or null)

    // Adds a plain item to a list. `element` is the address of an element
    // handle; `transmis` is the caller's flag of AjouteElementsMenuElvorin.
    virtual int AjouteElementMenu(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                                  std::int32_t position, long commandeHote, void* menu, void** element, bool transmis);
    // Adds an item that opens a submenu.
    virtual int AjouteElementMenuPopup(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                                       std::int32_t position, long commandeHote, void* menu, void** element,
                                       bool transmis);
    virtual int AjouteSeparateurDsMenu(void* liste, void* menu);
    virtual void* CreeElementMenu();
    virtual void* CreeListeElementsMenu();
    // The host's identifier of a command.
    virtual long DonneElementMenuCorrespondant(const char* codeCommande);
    // Binds the list handle to the sub-items of an element, or of the host
    // menu itself.
    virtual int PretesListeElementMenu(void* elementOuMenu, void* liste);
    virtual void TueListeElementsMenu(void* liste);
    virtual void TueElementMenu(void* element);

    // ---- Reading, defaults and the id lists

    // Rebuilds the default list; the current list comes from the file when
    // the file is good, else from the defaults.
    void MetsAJourListeMenuItem();
    // Reads the file into the current list and sets the modes; true only when
    // the file was read and held a D0 item and an item of the G0 id.
    bool MetsListeMenuItem();
    // Rebuilds the default list from the built-in lines; with true, also
    // makes it the current list and sets the modes.
    void MetsListeMenuItemParDefaut(bool aussiCourante);
    // Parses one line (without its LF); `ok` tells whether it parsed.
    static InfoElementMenuElvorin CreeInfoElementMenu(const char* ligne, bool& ok);
    // Counts one item among the levels.
    static void ComptabiliseNbElementsParNiveau(const InfoElementMenuElvorin& element, int& niveauCorrecteur,
                                                int& nbDictionnaires2, int& nbGuides2, int& nbDictionnaires3,
                                                int& nbGuides3);
    // Sets monMenuRassemble and the two modes from the counts.
    void MetsMenusNiveaux(int niveauCorrecteur, int nbDictionnaires2, int nbGuides2, int nbDictionnaires3,
                          int nbGuides3);
    // Rebuilds the three id lists and the two submenu flags from the current
    // list.
    void RemplisListesPreferences();
    // Rebuilds the current list from the id lists and the flags, then writes
    // the file; false when the file cannot be written.
    bool EnregistreListeMenuItem();

    // ---- Queries

    // The first item of the current (default) list whose command id converts
    // to `id`; `element` keeps its content when there is none.
    bool DonneElementMenu(idElementMenuElvorin id, InfoElementMenuElvorin& element) const;
    bool DonneElementMenuParDefaut(idElementMenuElvorin id, InfoElementMenuElvorin& element) const;
    // The long name of the corrector item (C0) of the current list; empty
    // when there is none.
    std::string DonneNomLongCorrecteur() const;
    // The id of a command id text (the whole text, case-sensitive); any
    // unknown text gives the id of G0.
    static idElementMenuElvorin ConvertisCmdIdElementMenu(const char* codeCommande);
    // The name of the tool that a connector asks the agent application to
    // open for a command id text; any unknown text gives the G0 tool.
    static const char* DonneNomCmdElementMenu(const char* codeCommande);
    // The path of the configuration file into a buffer (1,024 bytes is
    // plenty); false, with the empty text, when there is no Preferences
    // folder or the path does not fit.
    static bool DonneCheminFichierConfig(char* tampon, std::size_t taille);

    // ---- Menu building

    // Adds the items to a host menu through the hooks. `sousMenusPermis`
    // lets ordinary items open submenus; `transmis` is passed to every hook
    // that takes it.
    void AjouteElementsMenuElvorin(void* menuHote, bool sousMenusPermis, bool transmis);

    // ---- State

    bool monMenuRassemble = false;      // items gathered in one product submenu
    std::int32_t maPositionDepart = 0;  // set by the connector's subclass
    std::int32_t maPositionDepartSousMenus = 0;
    std::int32_t monModeDictionnaires = 0;  // 0 none, 1 host menu, 2 product submenu
    std::int32_t monModeGuides = 0;
    bool monSousMenuDictionnaires = false;                     // copied from D0's estSousMenu
    bool monSousMenuGuides = false;                            // copied from G0's estSousMenu
    std::vector<InfoElementMenuElvorin> mesElements;           // current list, in menu order
    std::vector<InfoElementMenuElvorin> mesElementsParDefaut;  // built-in list
    std::vector<idElementMenuElvorin> maListePrincipale;
    std::vector<idElementMenuElvorin> maListeDictionnaires;
    std::vector<idElementMenuElvorin> maListeGuides;

private:
    // The D0 and G0 items met while a list is read, for the modes.
    struct EntreesSousMenus {
        bool aD0 = false;
        bool sousMenuD0 = false;
        std::int32_t niveauD0 = 0;
        bool aG0 = false;
        bool sousMenuG0 = false;
        std::int32_t niveauG0 = 0;
        int niveauCorrecteur = 0;
        int nbDictionnaires2 = 0;
        int nbGuides2 = 0;
        int nbDictionnaires3 = 0;
        int nbGuides3 = 0;
        void Note(const InfoElementMenuElvorin& element);
    };
    void TermineModes(const EntreesSousMenus& entrees);
    void AjouteElementSiAbsent(const InfoElementMenuElvorin& element);
};
