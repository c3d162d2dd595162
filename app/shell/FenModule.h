#pragma once
// The interface of every module window: the corrector windows, the
// dictionaries window and the guides window. A module window holds the host
// agent attached to it; the application object keeps the list of module
// windows, and a window leaves that list from its destructor.

#include "app/shell/FenAlerte.h"
#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class AgentTexteur;
class EtatAbstrait;

class FenModule : public FenAlerte {
public:
    // Module kinds; a host agent keeps the user bit 1 << kind of each tool
    // that uses it.
    static constexpr int kCorrecteur = 1;
    static constexpr int kDictionnaires = 2;
    static constexpr int kGuides = 3;

    explicit FenModule(int sorte) : maSorte(sorte) {}
    // Leaves the application's list (a window other than a corrector window
    // releases its host first).
    ~FenModule() override;
    FenModule(const FenModule&) = delete;
    FenModule& operator=(const FenModule&) = delete;

    // ---- Operations, in slot order after those of FenAlerte

    // Brings the window forward and makes it key.
    virtual void Montre() = 0;
    // Closes the window as by its close button.
    virtual void Ferme() = 0;
    // The window is the main window.
    virtual bool EstPrincipale() = 0;
    // The tool can be used (the guides window: the guides data are there).
    virtual bool EstUtilisable() { return true; }
    // 1, 2 or 3.
    virtual int DonneSorte() const { return maSorte; }
    // Adapts to new settings.
    virtual void ReglagesChanges() {}
    // Refreshes after the personal dictionary changed.
    virtual void Rafraichis() {}
    // The application releases the host for the window's kind, without
    // handing the focus back; then the window forgets it.
    virtual void LibereTexteur();
    // Clears the attached agent.
    virtual void OublieTexteur() { monTexteur = nullptr; }
    // Attaches an agent.
    virtual void AttacheTexteur(AgentTexteur* agent) { monTexteur = agent; }

    AgentTexteur* DonneTexteur() const { return monTexteur; }

protected:
    AgentTexteur* monTexteur = nullptr;

private:
    int maSorte;
};

// The dictionaries window (kind 2), as the application object drives it.
class FenModuleDictionnaires : public FenModule {
public:
    FenModuleDictionnaires() : FenModule(kDictionnaires) {}
    // Shows a word on a tab (0 with `ouvrageSauve`: the saved work), or the
    // history state when one is given; `passe` is handed on.
    virtual void MontreMot(const UniChaine& mot, EtatAbstrait* etat, int onglet, bool ouvrageSauve, int passe) = 0;
    // Restores a consultation state.
    virtual void RetablisEtat(EtatAbstrait* etat) = 0;
    // Consults a word with its record (not kept; null for none) on a work
    // (0: the current one), the chosen proposal and the flags (0x10000: a
    // link to a headword). A window that knows no record shows the word by
    // its text on that work, the flags handed on.
    virtual void Consulte(int type, const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat,
                          int indexProposition, int drapeaux)
    {
        static_cast<void>(resultat);
        static_cast<void>(indexProposition);
        MontreMot(mot, nullptr, type, type == 0, drapeaux);
    }
};

// The guides window (kind 3), as the application object drives it. It never
// holds a host agent.
class FenModuleGuides : public FenModule {
public:
    FenModuleGuides() : FenModule(kGuides) {}
    // The search text shown.
    virtual void MetsTexteRecherche(const UniChaine& texte) = 0;
    // Shows the guide of a number with a text.
    virtual void MontreGuide(int guide, const UniChaine& texte) = 0;
    // Shows an article with a text to highlight.
    virtual void MontreArticle(int article, const UniChaine& surlignage) = 0;
};
