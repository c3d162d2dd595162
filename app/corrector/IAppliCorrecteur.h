#pragma once
// What the corrector asks of the application object to open the other tools
// on its text: the guides at an article or on a text, the dictionaries on a
// word, the personal-dictionary editor, the settings window, and the alert
// of a command that failed. The application object implements it beside the
// settings' Appli; the corrector finds it on the installed object
// (DonneInstance), and does nothing without one.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class IAgentTexteur;

class IAppliCorrecteur {
public:
    virtual ~IAppliCorrecteur();

    // The guides at an article (0: their default one), the text highlighted.
    virtual void OuvreGuidesArticle(int article, int valeur, const UniChaine& surlignage) = 0;
    // The guides on a text (guide 0: the search); an empty text opens them
    // where they were.
    virtual void OuvreGuidesTexte(int guide, const UniChaine& texte) = 0;
    // The dictionaries in a dictionary (tab) on a word, with the host agent
    // and the word's result record (not kept; null for none).
    virtual void OuvreDictionnairesSurMot(int dictionnaire, const UniChaine& mot, IAgentTexteur* agent,
                                          const InterfaceAnalexAbs::MotResultat* resultat, int a, int b) = 0;
    // The add-word editor on a word (Mac Roman, empty for none) with its
    // mode, category, attributes and list values.
    virtual void AjouteMotAuDicoPerso(const char* mot, int a, int b, int c, int d, int e, int f) = 0;
    // The editor imports the text: lines of a word, a tab (9), a category
    // label and a carriage return (13), Mac Roman.
    virtual void ImporteDansDicoPerso(const std::string& texte) = 0;
    // The settings window at a panel; the settings applied and written when
    // the user confirms.
    virtual void PrepareMoteur(int panneau) = 0;
    // "La commande a échoué."
    virtual void AfficheCommandeEchouee() = 0;
    // The works the corrector's commands open.
    static constexpr int kOuvrageDictionnaires = 2;
    static constexpr int kOuvrageGuides = 3;
    static constexpr int kOuvrageDicoPerso = 5;
    static constexpr int kOuvrageReglages = 6;
    // Why a work cannot open (its window is not in this program), the
    // sentence its disabled commands show; empty when it can (the default:
    // an application without the notion opens everything it is asked).
    virtual std::string RaisonOuvrageIndisponible(int ouvrage) const;

    // The installed application object's, null for none.
    static IAppliCorrecteur* DonneInstance();
};
