#pragma once
// The logic behind the personal dictionary window: it checks what the
// person types (the written form, the four forms, a verb's ending against
// its model), decides whether a word may be added and in which state, asks
// the window to confirm, writes the word through the store, and keeps the
// journal of what changed for the open documents.
//
// Built here: the request (Demarre and its modes), the checks of the shown
// word (VerifieGraphie, VerifieFormes, ValideFiche with their sheets), the
// change of a verb's type and of a word's kind, the dependent checks, the
// title, the add button, the request to add a word (DemandeAjout,
// AjouteMotDemande, AnnuleAjout), the word list with its selection, the
// shown word written (EnregistreFiche), its duplicate, the deletion, the
// check of the words after a change of the application's version, and the
// window's opening and closing.
//
// Main thread only; the store does its own locking.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dictionaries/JournalDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"

class DicoUsagerDisque;
class FenAjoutDico;

// The state of a form in the dictionaries (EtatMotDicoPerso's ChercheEtat
// on the analyser): the form, the lexeme number whose readings do not count
// (0 none), the word's position in the list (-1 none).
using ChercheEtatForme = std::function<std::uint8_t(const char* forme, std::int32_t noLexieExclu, int position)>;

// The person's words as the dictionary lists them now (their written
// form, kind, category and state set).
using LecteurMotsDicoPerso = std::function<std::vector<MotDicoUsager>()>;

class AjoutDico {
public:
    static constexpr char kTitre[] = "Elvorin - Dictionnaire personnel";
    static constexpr char kLectureSeule[] = " (lecture seule)";

    // Messages of the application's table the sheets show.
    static constexpr int kMessageDejaConnu = 74;
    static constexpr int kMessageFormesManquantes = 77;
    static constexpr int kMessageDejaPerso = 81;
    static constexpr int kMessageGraphieIncorrecte = 85;
    static constexpr int kMessageTerminaisonVerbe = 86;
    static constexpr int kMessageAjoutImpossible = 101;
    static constexpr int kExplicationAjoutImpossible = 102;
    static constexpr int kExplicationMotsIdentiques = 105;
    static constexpr int kExplicationFormes = 106;
    static constexpr int kExplicationGraphieVide = 107;
    static constexpr int kExplicationTerminaison = 108;
    static constexpr int kMessageChangesEtElimines = 174;
    static constexpr int kMessageChanges = 176;
    static constexpr int kMessageElimines = 178;

    // How a request treats its word: shown (0, and 2 for a word the
    // corrector flagged), added (1), typed in the window (3).
    static constexpr int kModeMontre = 0;
    static constexpr int kModeAjoute = 1;
    static constexpr int kModeMontreDetection = 2;
    static constexpr int kModeTape = 3;

    AjoutDico(FenAjoutDico& fenetre, DicoUsagerDisque& dico, ChercheEtatForme chercheEtat);
    virtual ~AjoutDico() = default;
    AjoutDico(const AjoutDico&) = delete;
    AjoutDico& operator=(const AjoutDico&) = delete;

    // The window's four slots.
    // Computes the gender's missing forms from the shown written form when
    // its icon is off, erases them when it is on, then VerifieFormes.
    virtual void CliqueIconeMorpho(bool masculin);
    // VerifieFormes for a word of 45 to 150, VerifieGraphie for another.
    virtual void RevalideFiche();
    // A newline typed in the definition allows the language check (11).
    virtual void TouchePressee(char c);

    // Whether this process may change the dictionary now (the store can be
    // written and its lock is ours), and the title that says so.
    void MetsModifiable();
    bool EstModifiable() const { return estModifiable; }
    void AfficheTitre();
    void MajBoutonAjouter();

    // The governed checks: 6 governs 8, 7 governs 9, 10 governs 11.
    void ActiveCheckAssocie(int numero);
    void ChangeTypeNomPropre(int type);
    void ChangeTypeAcronyme(int type);

    // The word shown in the panel: its record as stored and as edited.
    void MontreFiche(const MotDicoUsager& mot);
    const MotDicoUsager& DonneFicheEditee() const { return maFicheEditee; }

    // A request of the application: the word (Mac Roman, may be empty), how
    // to treat it, its category (0 guessed). The request's state is reset
    // (nothing changed yet, both checks true, whether the dictionary may be
    // changed), the window shown (AfficheFenetre), then VerifieVersion.
    void Demarre(const char* mot, int mode, std::uint16_t categorie);
    // The version of the running application (at most 30 bytes), which the
    // dictionary's file records once its words were checked against it.
    void MetsVersionApplication(std::string version) { maVersionApplication = std::move(version); }
    // When the dictionary can be written and the version it records is not
    // the running one: each word's state is decided again from its written
    // form, the word itself left out; a refused word is removed, an accepted
    // one whose state changed (unless its forms were refused, state 4)
    // rewritten, each a quiet write and save of its own, so that an
    // interrupted check leaves a whole file. The running version is then
    // recorded and saved; the sheet 174/175 (changed and removed), 176/177
    // (changed) or 178/179 (removed) tells the person.
    void VerifieVersion();

    // Whether a form of the word belongs to no lexeme the person's words
    // may not take.
    bool VerifieForme(const char* forme);
    // A verb's written form must be longer than its type's default model's
    // cut and end like that model's name; another word's must not be empty.
    // Sets estGraphieValide, the duplicate button, and estPermis.
    void VerifieGraphie();
    // The four forms of a word of 45 to 150 read from the window: the icons
    // follow the present forms, the lemma is the first present one among
    // MS, FS, MP, FP; complete (FormesSontCompletes) the forms are checked
    // one by one while permitted and the state is 0.
    void VerifieFormes();
    // 1 when the shown word may be written; 2 after the sheet that says
    // why not (101/102 forbidden, 77/106 forms missing, 86/108 a verb's
    // ending, 85/107 an empty written form).
    int ValideFiche();
    bool EstGraphieValide() const { return estGraphieValide; }
    bool EstPermis() const { return estPermis; }

    // The verb's type changed in the window: the written form's ending,
    // that of the shown model's main stem, becomes the new type's.
    void ChangeModeleVerbe();

    // A request to add the typed text of category `categorie` (0 guessed):
    // refused (state 1) with sheet 101/102 and false; a new word (state 0)
    // is added at once; a word known to the lexicon (3) or already the
    // person's (2) waits for the confirmation of sheet 74 or 81 with 105.
    bool DemandeAjout(const char* texte, std::uint16_t categorie, int position = -1);
    // The requested word written as a new word, with a default definition
    // «◊ Définition de « mot ».» when it has none; false when the store did
    // not write it.
    bool AjouteMotDemande();
    // The request forgotten.
    void AnnuleAjout();

    const JournalDicoUsager& DonneJournal() const { return monJournal; }
    bool AEteModifie() const { return aEteModifie; }

    // ---- The word list

    // Where the list comes from (none: an empty list).
    void MetsLecteurMots(LecteurMotsDicoPerso lecteur) { monLecteur = std::move(lecteur); }
    // Reads the words again and shows them (the header counts them).
    void RelisListe();
    const std::vector<MotDicoUsager>& DonneMots() const { return mesMots; }
    // The row of the last word of that written form (Mac Roman); -1.
    int DonnePositionDansListe(const char* graphie) const;
    // The person selected rows: one shows its word, none (-1) or several
    // empty the panel. The word shown before is written first; when that
    // rebuilt the list, the wanted word is found again in it.
    void ChangeSelection(int rangee);
    // The panel emptied: no word shown, the delete and duplicate buttons off.
    void VideFiche();
    // The shown word's edits kept (nothing to write yet: the panel's
    // changes are written as they are made).
    void TermineEdition();
    // The add button: a request for the new-word field's text.
    void AjouteNouveauMot();
    // The delete button: the confirmation of the selected words' deletion;
    // its «Oui»: they are removed, the list read again.
    void DemandeSuppression();
    void SupprimeMotsSelectionnes();
    // Whether the window may close or lose the front: the shown word is
    // valid (its sheet says why not).
    bool PeutQuitterFiche();
    // The window shown for the current request: title, list, the requested
    // word selected.
    void AfficheFenetre();
    // The shown word written: from the window (the panel read into the
    // edited record, which replaces the stored one) or the shown record as a
    // new word. Nothing when the dictionary may not be changed, when no word
    // is shown (from the window) or when a check failed; false when nothing
    // was written (an unchanged word writes nothing). Written, the list is
    // read again; whether the dictionary may still be changed is asked again.
    bool EnregistreFiche(bool depuisFenetre);
    // The panel read into the edited record: the kind, the written form or
    // the four forms, a verb's model (the type's default, the shown one kept
    // while neither the type nor the written form changed), the definition
    // (the marker in front).
    void LisFiche();
    // The kind chosen in the pop-up: the kind's panel updated (its dependent
    // checks, a verb's model and normalised infinitive), the analysis box
    // off, the forms or the written form computed again and shown, then the
    // word written at once and shown selected.
    virtual void ChangeCategorie(std::uint16_t sorte);
    // The duplicate button: when the shown word may be written, the
    // confirmation; its «OK» (DupliqueMot): the word written, then written
    // again as a new word of state 2, shown and selected.
    void DemandeDuplication();
    bool DupliqueMot();
    // The word of row `rangee`, or a record, shown in the panel (nothing
    // written).
    void AfficheMotDeLaListe(int rangee);
    void AfficheMot(const MotDicoUsager& mot);

    // The window closed: the changed words handed to the open documents
    // (the journal's graphies), the journal emptied.
    using SignaleChangements = std::function<void(const std::vector<std::string>& graphies)>;
    void MetsSignaleChangements(SignaleChangements f) { monSignal = std::move(f); }
    void FenetreSeFerme();

private:
    // The type's default model (types 0 to 3 give models 3, 1, 0, 2).
    static std::uint8_t ModeleDuType(int type);
    // The lexeme number the dictionaries give a stored word.
    std::int32_t NoLexieDe(const MotDicoUsager& mot);
    // The row of that word in the list read again: the same record, else
    // the last of the same written form and kind; -1.
    int PositionDe(const MotDicoUsager& mot) const;
    void SelectionneEtAffiche(int rangee);
    bool EstFlechie() const;

    FenAjoutDico& maFenetre;
    DicoUsagerDisque& monDico;
    ChercheEtatForme monChercheEtat;
    std::string monMotDemande;
    std::uint16_t maCategorieDemandee = 0;
    int maPositionDemandee = -1;
    MotDicoUsager maFicheAffichee;
    MotDicoUsager maFicheEditee;
    bool estMotAffiche = false;
    bool estGraphieValide = true;
    bool estPermis = true;
    bool estModifiable = false;
    bool aEteModifie = false;
    JournalDicoUsager monJournal;
    LecteurMotsDicoPerso monLecteur;
    std::vector<MotDicoUsager> mesMots;
    // The written forms added or removed since the window opened (Mac Roman).
    std::vector<std::string> mesGraphiesChangees;
    SignaleChangements monSignal;
    int maRangeeAffichee = -1;
    int monModeDemande = kModeMontre;
    std::string maVersionApplication;
};
