#pragma once
// A document of the application: one window with a text view (`DTextView`)
// and a zoom slider, read from and written to RTF, RTFD (a package folder:
// the text and its attached files) or plain text, and
// reached by the corrector through the text-host protocol served in this
// process under its connection identifier ("!!local!!-" and the object's
// address, padded with spaces to 56 characters).
//
// A document of a file (OuvreFichier) is saved to it (saveDocument) or to
// another chosen in the save panel (saveDocumentAs), written whole or not at
// all (plat::EcrisFichierAtomique): plain text in the encoding it was read
// in, with its line ends and its byte-order mark as they were. A failed
// save shows why in an alert and leaves the document modified. The window's
// title shows the modified state; closing a modified document asks whether
// to save it, cancel or discard its changes.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DTextView.h"
#include "app/shell/ITexoDocument.h"
#include "connectors/core/TexoProtoTexteur.h"
#include "platform/ui/Fenetre.h"

class DMenuBouton;
class TexoSliderZoom;
class UniChaine;

namespace plat {
class PreferencesUtilisateur;
}
namespace plat::ui {
class BarreOutils;
class ElementBarreOutils;
class ObjetUI;
class PressePapiers;
}  // namespace plat::ui

class TexoDocument : public TexoProtoTexteur, public DelegueTexte {
public:
    // The document types.
    static constexpr const char* kTypeRTF = "public.rtf";
    static constexpr const char* kTypeRTFD = "com.apple.rtfd";
    static constexpr const char* kTypeTexte = "public.plain-text";
    static constexpr const char* kCreateur = "TeQX";
    static constexpr const char* kNomNib = "TexoDocument";
    static constexpr const char* kIdBarreOutils = "toolbar.document";
    static constexpr const char* kCleZoom = "agrandissementDocument";
    static constexpr std::size_t kLongueurIdConnexion = 56;
    // The user-cancelled error of a file that cannot be read.
    static constexpr int kErreurAnnuleeParUtilisateur = 3072;
    static constexpr const char* kDomaineErreur = "NSCocoaErrorDomain";

    // What a command of the document asks of the application: the kind (1
    // corrector, 2 dictionaries) and the command code. By default the
    // application object's ExecuteCommandeSurDocument.
    using Lanceur = std::function<void(ITexoDocument*, int sorte, int code)>;
    // The guides on a text (by default the application object's
    // OuvreGuidesTexte) and a word for the personal dictionary, in Mac Roman
    // (by default its AjouteMotAuDicoPerso).
    using LanceurGuides = std::function<void(int code, const UniChaine& texte)>;
    using LanceurDicoPerso = std::function<void(const std::string& motMacRoman)>;

    // The toolbar items' identifiers.
    static constexpr const char* kIdCorrecteur = "Corr";
    static constexpr const char* kIdDictionnaires = "Dico";
    static constexpr const char* kIdGuides = "Gram";
    static constexpr const char* kIdZoom = "Zoom";
    static constexpr const char* kIdImprimer = "Impr";

    explicit TexoDocument(plat::PreferencesUtilisateur* prefs = nullptr);
    ~TexoDocument() override;
    TexoDocument(const TexoDocument&) = delete;
    TexoDocument& operator=(const TexoDocument&) = delete;

    static const std::vector<std::string>& IdentifiantsParDefaut();
    static const std::vector<std::string>& IdentifiantsPermis();

    // The window (made by windowControllerDidLoadNib).
    void windowControllerDidLoadNib();
    plat::ui::Fenetre* Fenetre() const { return maFenetre.get(); }
    // Closing the window or the document: from then on every operation of
    // the protocol fails.
    void close();
    void windowWillClose() { textView = nullptr; }

    const std::string& connID() const { return myConnID; }
    ITexoDocument* controleur() const { return monControleur.get(); }
    void MetsLanceur(Lanceur lanceur) { monLanceur = std::move(lanceur); }
    void MetsLanceurGuides(LanceurGuides lanceur) { monLanceurGuides = std::move(lanceur); }
    void MetsLanceurDicoPerso(LanceurDicoPerso lanceur) { monLanceurDicoPerso = std::move(lanceur); }

    // ---- Reading and writing
    // False with the user-cancelled error (code 3072) when the file cannot
    // be read.
    bool readFromURL(const std::string& chemin, const std::string& type, int* erreur);
    // The first of RTF and plain string; false (and a log line) when the
    // pasteboard has neither.
    bool readFromPasteboard(plat::ui::PressePapiers& pb);
    // The bytes of the document in that type; none for another type.
    std::optional<std::string> dataRepresentationOfType(const std::string& type) const;
    // Writes the file, or the package folder for RTFD (the creator code in
    // its attributes); false on failure.
    // Plain text and RTF are written whole or not at all; `erreur`, when
    // given, receives the system's error number of a failure (0 when the
    // type cannot be written).
    bool writeToURL(const std::string& chemin, const std::string& type, int* erreur = nullptr) const;
    std::vector<std::string> writableTypesForSaveOperation(bool enregistrerSous) const;
    static bool typeCorrespondAuType(const std::string& type, const std::string& autre);
    const std::map<std::string, std::string>& AttributsDocument() const { return mesDocAttrs; }

    // The name shown for the document (the platform's: "Sans titre" until it
    // is given one).
    virtual std::string displayName() const { return monNom; }
    // Names the document (and its window).
    void MetsNomFichier(std::string nom);
    // A file's UTF-8 text read by the program, put in the document's text
    // (its selection at the start) and the document named after the file:
    // the last component of `chemin` ("lettre.txt" for "/a/b/lettre.txt"),
    // the path itself when it has none. Made by windowControllerDidLoadNib
    // first; does nothing once closed.
    void OuvreTexteDeFichier(const std::string& texte, const std::string& chemin);
    // Whether the text changed since it was read or saved.
    bool isDocumentEdited() const { return estEdite; }
    void MetsEdite(bool oui);

    // ---- The document of a file
    // The type a file is read as: RTFD for a folder or a ".rtfd" name, RTF
    // for a ".rtf" name, else plain text (whose reader still takes RTF
    // content for RTF).
    static std::string TypeDuChemin(const std::string& chemin);
    // Reads the file into the document (before or after the window is
    // made), which is then named after it, unmodified, and saved to it.
    // False, the document unchanged, when the file cannot be read.
    bool OuvreFichier(const std::string& chemin);
    const std::string& CheminFichier() const { return monChemin; }
    const std::string& TypeFichier() const { return monTypeFichier; }
    // Save: to the document's file (Save As when it has none). True once
    // the file holds the text.
    bool saveDocument();
    // Save As: the save panel at the file's folder with its name; the
    // type follows the chosen name's extension (".rtf", ".rtfd", ".txt"),
    // else it stays. True once saved; false when cancelled or failed.
    bool saveDocumentAs();
    // Writes the document to a path in a type; on success the document
    // belongs to that file and is unmodified. On failure the alert says why
    // (unless `alerte` is false) and nothing changes.
    bool EnregistreDansFichier(const std::string& chemin, const std::string& type, bool alerte = true);
    // The alert's message and information of a failed save.
    static std::string MessageEchecEnregistrement(const std::string& nom);
    static std::string CauseEchecEnregistrement(int erreur);
    // The title of the window: the name, and "— modifié" after it while
    // the document is modified (documents that are saved to files).
    std::string TitreFenetre() const;
    static constexpr const char* kMarqueModifie = " — modifié";

    // ---- Closing a document
    // Whether the document may close: at once when unmodified; otherwise
    // the alert asks, "Enregistrer" (Return: saved, then closed when the
    // save succeeded), "Annuler" (Escape: kept open) or "Ne pas
    // enregistrer" (closed, the changes lost). The answer goes to
    // `reponse`.
    virtual void canCloseDocument(const std::function<void(bool)>& reponse);
    static std::string QuestionFermeture(const std::string& nom);
    // Closes the document and its window.
    virtual void FermeDocument() { close(); }
    virtual bool EstFermeDocument() const { return maFenetre == nullptr || textView == nullptr; }
    // Every document of the process not yet destroyed, oldest first.
    static std::vector<TexoDocument*> Documents();

    // ---- Commands
    void doCmdCorrecteur(int code = 0);
    void doCmdDictionnaire(int code = 0);
    // The same with the command code of the sender (a menu item's; 0 for
    // any other sender).
    void doCmdCorrecteur(const plat::ui::ObjetUI* sender);
    void doCmdDictionnaire(const plat::ui::ObjetUI* sender);
    // The guides on the selected text (empty when nothing is selected).
    void doCmdGuides(const plat::ui::ObjetUI* sender = nullptr);
    // The selected word, in Mac Roman, to the personal dictionary.
    void doCmdDicoPersonnel();
    // Prints the text view in its window (no print panel in the model).
    void print();
    void printShowingPrintPanel(bool panneau);
    void changerTaille();
    void gesteZoom(double magnification) override;
    TexoSliderZoom* SliderZoom() const { return sliderZoom.get(); }
    float TextSizeMultiplier() const { return textSizeMultiplier; }

    // ---- The toolbar "toolbar.document" (made with the window)
    plat::ui::BarreOutils* BarreOutilsFenetre() const { return maBarre.get(); }
    // A new item of an identifier (null for an unknown one), for the
    // toolbar or for its customisation palette.
    std::unique_ptr<plat::ui::ElementBarreOutils> toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                               bool pourInsertion);
    bool validateToolbarItem(const plat::ui::ElementBarreOutils&) const { return true; }
    DMenuBouton* BoutonCorrecteur() const { return monBoutonCorr.get(); }
    DMenuBouton* BoutonDictionnaires() const { return monBoutonDico.get(); }
    DMenuBouton* BoutonGuides() const { return monBoutonGram.get(); }

    // ---- Text view delegate
    // Besides the Enter key, Command-S (Save) and Command-Shift-S (Save
    // As) of a document saved to files.
    bool doCommandBySelector(const std::string& commande, const plat::ui::EvenementClavier& evenement) override;
    void textDidChange() override;

    // ---- The text-host protocol
    std::int32_t textLength() override;
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override;
    bool bringWindowToFront() override;
    bool bringAppToFront() override;
    void finaliseEdition() override;
    bool texteModifieDepuisSynchro() override { return texteModifieDepuisSynchro_; }
    void synchroFinie() override { texteModifieDepuisSynchro_ = false; }
    void texteurMeurt() override;

    // The members, in order.
    DTextView* textView = nullptr;

protected:
    // The working document is never saved to a file: its window asks its
    // own question and its title carries no modified mark.
    void MetsEnregistrable(bool oui) { estEnregistrable = oui; }
    // The working document makes its own interface.
    void MetsControleur(std::unique_ptr<ITexoDocument> controleur) { monControleur = std::move(controleur); }
    std::string myConnID;

private:
    std::unique_ptr<ITexoDocument> monControleur;
    std::shared_ptr<plat::ui::StockageTexte> monTextStorage;
    std::map<std::string, std::string> mesDocAttrs;
    bool texteModifieDepuisSynchro_ = false;
    std::shared_ptr<DMenuBouton> monBoutonCorr;
    std::shared_ptr<DMenuBouton> monBoutonDico;
    std::shared_ptr<DMenuBouton> monBoutonGram;
    // Shared with the zoom item's view, which a customisation palette may
    // keep after the document.
    std::shared_ptr<TexoSliderZoom> sliderZoom;
    float textSizeMultiplier = 1.0f;
    bool enEdition = false;
    // After the slider and the buttons, whose views its items show.
    std::unique_ptr<plat::ui::BarreOutils> maBarre;

    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    plat::PreferencesUtilisateur* mesPrefs;
    Lanceur monLanceur;
    LanceurGuides monLanceurGuides;
    LanceurDicoPerso monLanceurDicoPerso;
    bool estEnregistre = false;
    bool estEdite = false;
    bool estEnregistrable = true;
    std::string monNom = "Sans titre";
    std::string monChemin;
    std::string monTypeFichier = kTypeTexte;
    void MajTitre();
};
