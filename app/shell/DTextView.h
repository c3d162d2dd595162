#pragma once
// The text view of the application's documents and the base of the
// corrector's text view: a text storage, a selection counted in UTF-16
// units, a delegate asked before a change and told after it, French
// typographic quotes typed from the previous character, the pinch gesture
// forwarded as a zoom, and the find commands with "Introuvable" when nothing
// more is found.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/GestionnaireAnnulations.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/Vue.h"
#include "platform/ui/VueTexte.h"

namespace plat {
class PreferencesUtilisateur;
}

// What the text view asks of its delegate (the document).
class DelegueTexte {
public:
    virtual ~DelegueTexte();
    // Whether the range (UTF-16 units) may become the text.
    virtual bool shouldChangeTextInRange(std::int32_t /*debut*/, std::int32_t /*longueur*/,
                                         const std::u16string& /*texte*/)
    {
        return true;
    }
    virtual void textDidChange() {}
    // A command of the key bindings ("insertNewline:"...) with the key event
    // that made it; true when the delegate handled it.
    virtual bool doCommandBySelector(const std::string& /*commande*/, const plat::ui::EvenementClavier& /*evenement*/)
    {
        return false;
    }
    // The pinch gesture's magnification.
    virtual void gesteZoom(double /*magnification*/) {}
};

class DTextView : public plat::ui::Vue, public plat::ui::VueTexte {
public:
    // The Enter character (the numeric keypad's Enter key).
    static constexpr char kCaractereEntree = '\x03';

    explicit DTextView(plat::ui::Rect cadre = {});

    plat::ui::StockageTexte& Stockage() { return *monStockage; }
    const plat::ui::StockageTexte& Stockage() const { return *monStockage; }
    // The text view uses another storage (a text read before the view
    // existed).
    void MetsStockage(std::shared_ptr<plat::ui::StockageTexte> stockage);
    std::shared_ptr<plat::ui::StockageTexte> PartageStockage() const { return monStockage; }

    // The text in UTF-16 units and its length.
    std::u16string Texte() const;
    std::int32_t Longueur() const;
    // The selection (UTF-16 units), never clamped here.
    std::int32_t DebutSelection() const { return monDebut; }
    std::int32_t LongueurSelection() const { return maLongueur; }
    virtual void MetsSelection(std::int32_t debut, std::int32_t longueur);
    std::u16string TexteSelectionne() const;

    // Copy: the selection to the general pasteboard, its plain text with
    // the desktop's line ends (CR LF, CR and the Unicode line and paragraph
    // separators each become one LF) and beside it its RTF, whose
    // paragraphs end the same way. False, the pasteboard untouched, when
    // nothing is selected.
    bool copy();
    bool PeutCopier() const { return maLongueur > 0; }
    // A UTF-8 text's line ends made LF as above.
    static std::string AvecFinsDeLigneLF(const std::string& utf8);

    DelegueTexte* Delegue() const { return monDelegue; }
    void MetsDelegue(DelegueTexte* delegue) { monDelegue = delegue; }
    // The preferences read at each key ("smartQuotes"); null: quotes on.
    void MetsPreferences(const plat::PreferencesUtilisateur* prefs) { mesPrefs = prefs; }

    // Asks the delegate; false when it refuses.
    bool shouldChangeTextInRange(std::int32_t debut, std::int32_t longueur, const std::u16string& texte);
    // Replaces the characters of the range (clamped to the text) without
    // announcing the change.
    void replaceCharactersInRange(std::int32_t debut, std::int32_t longueur, const std::u16string& texte);
    // Announces a change: one undo step (the text as it was at the first
    // accepted change since the last announcement), the delegate told.
    void didChangeText();
    // The undo manager of the text (the view's own).
    plat::GestionnaireAnnulations& undoManager() { return monUndo; }
    // The changes announced so far.
    int NombreChangementsAnnonces() const { return monNbAnnonces; }

    // A key: smart quotes, Return and Enter as "insertNewline:" (offered to
    // the delegate first), the Delete keys as "deleteBackward:" and
    // "deleteForward:" (the delegate first, else the selection or the
    // character beside the caret deleted), other characters typed over the
    // selection. Never typed: a key with Command held (a key equivalent,
    // offered to the delegate as "performKeyEquivalent:") and
    // a function key (arrows, Home, End, Escape), offered to the delegate as
    // its command, else the left and right arrows, Home and End move the
    // caret and the others are left to the caller; false when the key was
    // left.
    bool keyDown(const plat::ui::EvenementClavier& evenement);
    void magnifyWithEvent(double magnification);
    // The find commands of the menus (tags 2 and 3: next and previous); the
    // search itself is the platform's text find panel, given as a function
    // of the view. "Introuvable" when the selection did not move.
    void actionPanneauRecherche(long tag, const std::function<void(DTextView&)>& rechercheTexte);

    bool EstRiche() const { return estRiche; }
    void MetsRiche(bool oui) { estRiche = oui; }
    bool UtiliseRegle() const { return estRiche; }
    // The scale of the view's unit square.
    double Echelle() const { return monEchelle; }
    void MultiplieEchelle(double facteur) { monEchelle *= facteur; }

    // The quote that a straight quote typed after `precedent` becomes (0 at
    // the start of the text).
    static char16_t GuillemetPour(char16_t tape, bool debutTexte, char16_t precedent);

    // The font of the text and the text container's inset (the text is laid
    // out at the frame's width less twice the inset's width).
    const plat::ui::Police& Police() const { return maPolice; }
    void MetsPolice(const plat::ui::Police& police) { maPolice = police; }
    plat::ui::Taille Marge() const { return maMarge; }
    void MetsMarge(plat::ui::Taille marge) { maMarge = marge; }
    // The lines of the text as laid out (text-container coordinates).
    virtual std::vector<plat::ui::FragmentLigne> Lignes() const;

    // Draws the text, one text run a line at the inset, in the colour of
    // the line's first character (black by default).
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

    // ---- As a text view of the model (bytes of the storage)
    plat::ui::VueTexte* CommeVueTexte() override { return this; }
    plat::ui::StockageTexte& StockageVue() override { return *monStockage; }
    plat::ui::Police PoliceTexte() const override { return maPolice; }
    plat::ui::Taille MargeTexte() const override { return maMarge; }
    long DebutSelectionOctets() const override;
    long LongueurSelectionOctets() const override;
    void MetsSelectionOctets(long debut, long longueur) override;
    bool TapeTexte(const std::string& utf8) override;
    bool ToucheTexte(const plat::ui::EvenementClavier& e) override { return keyDown(e); }
    bool SourisTexte(const plat::ui::EvenementSouris&) override { return false; }
    plat::GestionnaireAnnulations* AnnulationsTexte() override { return &monUndo; }
    bool CopieTexte() override { return copy(); }

    std::string TitreArbre() const override { return "DTextView"; }
    std::string ValeurArbre() const override { return monStockage->Texte(); }

private:
    // Types over the selection; false when the delegate refused.
    bool Tape(const std::u16string& texte);
    // Moves the caret (or, extending, the selection's end on that side) by
    // a character or to its paragraph's start or end; false for a key that
    // is not one of those.
    bool DeplaceCurseur(const std::string& touche, bool etend);
    // Deletes the selection, else the character before (or after) the
    // caret; false when there is nothing to delete or the delegate refused.
    bool Efface(bool enArriere);
    // Puts back a text and its selection, registering the way back.
    void Restaure(const plat::ui::TexteAttribue& texte, std::int32_t debut, std::int32_t longueur);

    std::shared_ptr<plat::ui::StockageTexte> monStockage;
    std::int32_t monDebut = 0;
    std::int32_t maLongueur = 0;
    DelegueTexte* monDelegue = nullptr;
    const plat::PreferencesUtilisateur* mesPrefs = nullptr;
    int monNbAnnonces = 0;
    bool estRiche = true;
    double monEchelle = 1.0;
    plat::ui::Police maPolice{};
    plat::ui::Taille maMarge{};
    plat::GestionnaireAnnulations monUndo;
    // A UTF-16 position known in bytes, to count from it rather than from
    // the start; shared with the storage's observer, which moves it back
    // when an edit comes before it.
    struct RepereUnite {
        std::int32_t unite = 0;
        long octet = 0;
    };
    std::shared_ptr<RepereUnite> monRepere = std::make_shared<RepereUnite>();
    void ObserveStockage();
    long Octet(std::int32_t unite);
    // The text before the changes not yet announced.
    std::optional<plat::ui::TexteAttribue> monAvant;
    std::int32_t monDebutAvant = 0, maLongueurAvant = 0;
};

// UTF-16 positions over a UTF-8 text: the byte where the unit begins (the
// text's size past the end).
long OctetDeUnite(const std::string& utf8, std::int32_t unite);
// The same counting on from a byte known to begin that unit.
long OctetDeUnite(const std::string& utf8, std::int32_t unite, long depuisOctet, std::int32_t depuisUnite);
