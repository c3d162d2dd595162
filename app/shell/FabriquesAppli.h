#pragma once
// The makers of the windows and objects of other subsystems that the
// application object creates: each subsystem installs its own at start-up
// (FabriquesInstallees), tests install recording ones. A missing maker of a
// module window makes nothing, without an alert; a missing maker of the
// corrector window is a failed creation.

#include <functional>
#include <memory>
#include <string>

class CtrlCorrecteur;
class FenModule;
class FenModuleDictionnaires;
class FenModuleGuides;
class ITexoDocument;
class PrefsMacCocoa;
class Profil;

// A process-wide object that the application object only creates and
// deletes (the System Events helper, the script-host helper, the
// visual-dictionary bridge, the personal-dictionary window).
class ObjetAppli {
public:
    virtual ~ObjetAppli();
};

// The logic of the personal-dictionary editor.
class IAjoutDico : public ObjetAppli {
public:
    // Shows the personal-dictionary window, with the word (Mac Roman)
    // prepared for adding when it is not empty.
    virtual void OuvreEditeur(const char* mot, int a, int b, int c, int d, int e, int f, int g) = 0;
    // Imports a text of lines of a word, a tab, a category label and a
    // carriage return (Mac Roman) into the editor's list (nothing by
    // default).
    virtual void ImporteTexte(const std::string& /*texte*/) {}
};

struct FabriquesAppli {
    // The settings object and the writing profile (by default the
    // application's store and profile).
    std::function<PrefsMacCocoa*()> prefs;
    std::function<Profil*()> profil;
    // The corrector controller (by default a plain CtrlCorrecteur).
    std::function<CtrlCorrecteur*()> correcteur;
    // The corrector window of a controller: it gives the controller its
    // window (CtrlCorrecteur::MetsFenetre) and answers its module part.
    // May throw.
    std::function<FenModule*(CtrlCorrecteur& ctrl)> fenCorrecteur;
    // The dictionaries and guides windows. May throw.
    std::function<FenModuleDictionnaires*()> fenDictionnaires;
    std::function<FenModuleGuides*()> fenGuides;
    // The personal-dictionary editor's logic and window. May throw.
    std::function<IAjoutDico*()> ajoutDico;
    std::function<ObjetAppli*()> fenAjoutDico;
    // The visual-dictionary bridge (made with the value 1), the System
    // Events helper, the launcher of the mail client's menu item (made
    // after the helper it uses, deleted before it) and the script-host
    // helper. By default (FabriquesInstallees) the helper and the launcher
    // are the connectors' process-wide ones.
    std::function<ObjetAppli*(int valeur)> pontPanorel;
    std::function<ObjetAppli*()> utilSystemEvents;
    std::function<ObjetAppli*()> lanceurMenuServices;
    std::function<ObjetAppli*()> hoteScripts;
    // Loads the engine's process-wide data; true when loaded (by default
    // the engine's start-up and a lexical analyser's initialisation).
    std::function<bool()> chargeMoteur;
    // Frees the engine's process-wide data at teardown (by default the
    // word-combination data and the trie walk's trace object).
    std::function<void()> libereDonneesMoteur;
    // Shows the preferences window at a panel and answers the end of its
    // modal session (-1000 when the user confirmed).
    std::function<int(int panneau)> preferences;
    // The application's document controller.
    std::function<ITexoDocument*(const std::string& pressePapiers)> ouvreDocumentPressePapiers;
    std::function<ITexoDocument*(const std::string& url, bool* ouvert)> ouvreDocumentURL;
    std::function<void()> ouvreNouveauDocument;
    std::function<void(ITexoDocument* document)> imprimeDocument;
};

// The makers installed by the subsystems, which an application object made
// without makers of its own takes (main thread, before it is made).
FabriquesAppli& FabriquesInstallees();
