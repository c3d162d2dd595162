#pragma once
// The logic behind the personal dictionary window: it checks what the
// person types (the written form, the four forms, a verb's ending against
// its model), decides whether a word may be added and in which state, asks
// the window to confirm, writes the word through the store, and keeps the
// journal of what changed for the open documents.
//
// Built here: the checks of the shown word (VerifieGraphie, VerifieFormes,
// ValideFiche with their sheets), the change of a verb's type, the
// dependent checks, the title, the add button, the request to add a word
// (DemandeAjout, AjouteMotDemande, AnnuleAjout), the word list with its
// selection, the deletion and the window's opening and closing.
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
    // empty the panel.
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
    // The window closed: the changed words handed to the open documents
    // (the journal's graphies), the journal emptied.
    using SignaleChangements = std::function<void(const std::vector<std::string>& graphies)>;
    void MetsSignaleChangements(SignaleChangements f) { monSignal = std::move(f); }
    void FenetreSeFerme();

private:
    // The type's default model (types 0 to 3 give models 3, 1, 0, 2).
    static std::uint8_t ModeleDuType(int type);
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
};
