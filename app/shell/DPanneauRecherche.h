#pragma once
// The application's find panel: the searched text (mirrored on the find
// pasteboard), a search type, the options ignore capitals and wrap around, a
// not-found line and a client, the object that receives the searches (a web
// view, a dictionary tab, a list of rows). One panel for the application.
//
// Also the folded matching the dictionary lists share: the typographic
// apostrophe and the oe/ae ligatures are folded before comparing, so that
// coeur finds cœur.
//
// Main thread only.

#include <optional>
#include <string>

#include "base/text/UniChaine.h"
#include "platform/ui/Fenetre.h"

namespace plat::ui {
class Controle;
}

// What a client of the panel answers; a message it does not answer gives
// nullopt (the panel then does without it).
class ClientRecherche {
public:
    virtual ~ClientRecherche();
    // Searches the UTF-8 text (direction 1 forward, 0 backward) and shows
    // the match; whether it was found.
    virtual std::optional<bool> cherche(const std::string& /*texte*/, int /*direction*/, bool /*respecterCasse*/,
                                        bool /*boucle*/, int /*typeRecherche*/)
    {
        return std::nullopt;
    }
    // Whether the client only knows the contains search.
    virtual std::optional<bool> contientSeulement() { return std::nullopt; }
    // The client's selected text, UTF-8.
    virtual std::optional<std::string> donneSelection() { return std::nullopt; }
    // The view over which "Introuvable" is shown; null for the screen.
    virtual plat::ui::Vue* VueDuClient() { return nullptr; }
};

class DPanneauRecherche : public plat::ui::Fenetre {
public:
    // The action codes (tags of the senders).
    enum : long { kMontre = 1, kSuivant = 2, kPrecedent = 3, kUtiliseSelection = 7 };
    // The frame-autosave name of the text views' own find panel.
    static constexpr const char* kNomPanneauTexte = "NSFindPanel";
    // The window property that holds a frame-autosave name.
    static constexpr const char* kProprieteAutosave = "frameAutosaveName";

    // Who sent a command: its tag, whether it is a button of this panel and
    // whether the current event is a key press.
    struct Expediteur {
        long tag = 0;
        bool boutonDuPanneau = false;
        bool evenementTouche = false;
    };

    DPanneauRecherche();
    ~DPanneauRecherche() override;

    // The application's panel (made on first use, main thread).
    static DPanneauRecherche& panneauRecherche();

    // The client (not owned; null for none).
    void initialisePourClient(ClientRecherche* client);
    ClientRecherche* DonneClient() const { return monClient; }
    void actionPanneauRecherche(const Expediteur& expediteur);
    void prendChaineRechercheDuPasteboard();

    // The searched text: reading it also writes it to the find pasteboard.
    std::string string();
    void setString(const std::optional<std::string>& texte);
    bool respecterCasse() const;
    bool boucle() const;
    void setIntrouvable(bool introuvable, bool actionVientDuPanneau);

    // The outlets, in order.
    plat::ui::Controle& formulaire;
    plat::ui::Controle& typeRech;
    plat::ui::Controle& ignorerMajuscules;
    plat::ui::Controle& boutonBoucle;
    plat::ui::Controle& suivant;
    plat::ui::Controle& msgIntrouvable;

    // The type pop-up's entries (its value is the selected index).
    int TypeChoisi() const;
    // Whether the whole text of cell 0 is selected.
    bool TexteSelectionne() const { return monTexteSelectionne; }

private:
    void __fermeNSFindPanel();
    void __ecrisSurFindPB(const std::string& texte);
    void Cherche(int direction, const Expediteur& expediteur);

    ClientRecherche* monClient = nullptr;
    bool monTexteSelectionne = false;
};

// ---- Folded matching

// Folds over the whole string, in this order: ’ → ', œ → oe, Œ → OE,
// æ → ae, Æ → Ae.
void NormaliseLigatures(UniChaine& texte);
void NormaliseLigatures(std::u16string& texte);
// Type 0: the folded text contains the folded searched text; types 1 and
// 2: it begins with it, type 2 also with the same length (equality).
// Case-insensitive unless respecterCasse.
bool ChaineCorrespond(const UniChaine& texte, const UniChaine& cherche, bool respecterCasse, int type);
// Type 3: exact equality of the texts as given. Otherwise an occurrence of
// the folded searched text: type 0 anywhere, type 1 at the start of a word,
// type 2 a whole word.
bool ChaineContientMot(const UniChaine& texte, const UniChaine& cherche, bool respecterCasse, int type);
