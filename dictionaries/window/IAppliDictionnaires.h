#pragma once
// What the dictionary controllers ask of the application object: the
// dictionaries window on a word or on a consultation state, the guides at an
// article, the personal-dictionary editor on a word, the settings, and the
// help texts of the application's table. The application object implements
// it beside the settings' Appli; the controllers find it on the installed
// object (DonneInstance) and do nothing without one.

#include <cstdint>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class EtatAbstrait;
class IAgentTexteur;

class IAppliDictionnaires {
public:
    // A link to a headword: the window consults the word as a headword.
    static constexpr int kDrapeauVersVedette = 0x10000;
    // The settings panel of the dictionaries window's command.
    static constexpr int kPanneauDictionnaires = 16;

    virtual ~IAppliDictionnaires();

    // The dictionaries window on a word: the work (-1 or 0: keep the
    // current one), the word (empty without record: the word saved in the
    // settings), the host agent (null: keep the one attached), the word's
    // record (not kept; null for none), the chosen proposal and the flags.
    virtual void OuvreDictionnaires(int type, const UniChaine& mot, IAgentTexteur* agent,
                                    const InterfaceAnalexAbs::MotResultat* resultat, int indexProposition,
                                    int drapeaux) = 0;
    // The dictionaries window restores a consultation state (the caller
    // keeps and deletes it).
    virtual void AfficheEtatDictionnaires(EtatAbstrait* etat) = 0;
    // The guides at an article (0: their default one), the text to
    // highlight or the anchor.
    virtual void OuvreGuidesArticle(int article, int valeur, const UniChaine& ancre) = 0;
    // The add-word editor on a word (Mac Roman) with its option values.
    virtual void AjouteMotAuDicoPerso(const char* mot, int a, int b, int c, int d, int e, int f) = 0;
    // The engine loaded and the settings window at a panel.
    virtual void PrepareMoteur(int panneau) = 0;
    // The help text of an entry of the application's table; empty outside.
    virtual UniChaine DonneNomCommande(int index) const = 0;
    // The application's name, as its bundle gives it.
    virtual UniChaine DonneNomApplication() const = 0;

    // The installed application object's, null for none.
    static IAppliDictionnaires* DonneInstance();
};

// The help text of an entry through the installed application; empty
// without one.
UniChaine DonneNomCommande(int index);
