#pragma once
// The controller behind one dictionaries window (no window code): it runs
// the searches typed in the search field, keeps the near words a search
// gives, applies the line the user picks to every work, feeds the proposals
// shown while the user types, draws random words, makes the usage note of
// the chosen word, gives the window's history the state of what is shown
// (it is the source of the history of its set of works) and hands the rest
// to the active work.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ReceveurDonnePropositions.h"
#include "dictionaries/window/CtrlNote.h"
#include "dictionaries/window/CtrlOuvragesDictionnaires.h"
#include "dictionaries/window/ReceveurChangeProposition.h"
#include "dictionaries/window/SourceEtats.h"

class CtrlBibliotheque : public SourceEtats, public bdx::ReceveurDonnePropositions {
public:
    using Fiche = InterfaceAnalexAbs::MotResultat;

    // One line of the near-words list, owning its record.
    class MotResultat {
    public:
        // Display flags, from the record's format bits.
        static constexpr std::int32_t kRouge = 0x1;          // 0x4 or 0x10: unknown, or a correction
        static constexpr std::int32_t kBleu = 0x2;           // 0x8
        static constexpr std::int32_t kTrait1 = 0x4;         // 0x1
        static constexpr std::int32_t kTrait2 = 0x8;         // 0x2
        static constexpr std::int32_t kVert = 0x10;          // 0x100: a plain reading
        static constexpr std::int32_t kAlerteSonore = 0x20;  // red, and the sound setting on
        static constexpr std::int32_t kMultiMots = 0x40;     // 0x200

        // Takes the record; `alerteSonore` the setting of the sound on an
        // unknown word.
        MotResultat(Fiche* fiche, bool alerteSonore);
        ~MotResultat();
        MotResultat(const MotResultat&) = delete;
        MotResultat& operator=(const MotResultat&) = delete;

        // "*" before the form with its affixes for a record flagged 0x10.
        UniChaine monTexte;
        UniChaine monCanon;
        UniChaine monEtiquette;
        UniChaine maCategorie;
        UniChaine maCategoriePourTri;
        std::int32_t mesDrapeaux = 0;
        std::int32_t monNoInsertion = -1;
        Fiche* monMotResultat;
    };

    // The alert numbers of a pattern refused as too variable.
    static constexpr int kMessageTropVariable = 113;
    static constexpr int kDetailTropVariable = 121;
    // The option byte that searches a pattern as a word.
    static constexpr std::uint32_t kRechercheCommeMot = 0xFF000000u;

    // The window (not owned) its works tell what changed.
    explicit CtrlBibliotheque(IFenOuvrages* fenetre);
    ~CtrlBibliotheque() override;
    CtrlBibliotheque(const CtrlBibliotheque&) = delete;
    CtrlBibliotheque& operator=(const CtrlBibliotheque&) = delete;

    // The application's name and " - Dictionnaires".
    UniChaine DonneTitreFenetre() const;
    // Whether the typed text may be searched: both numbers 0 and false for
    // the text already shown when `noRepeat` asks not to search it again
    // (unless the anagrams are shown); false with 113 and 121 for a pattern
    // the pattern search refuses; true otherwise.
    bool VerifieRecherche(const UniChaine& texte, int* message, int* detail, bool noRepeat);
    // A search of a typed text: a pattern goes to the pattern search
    // (unless the high option byte asks for a word search); a word fills
    // the near words with the forms the query interface finds, ordered
    // (the low option byte; "!" at the end of a text of two characters or
    // more favours interjections), and tracks the line to select.
    void LanceRechercheTexte(const UniChaine& texte, std::uint32_t options);
    // The same from a record (a proposal chosen): the line of its word
    // and category is the one to select.
    void LanceRechercheMot(const Fiche& fiche, std::uint32_t options);
    // The user picked a line: every work gets its word, the unknown-word
    // work shows a word the dictionaries do not know (unless the anagrams
    // are shown) or a multi-word entry, and the note is made again.
    void ChoisisMotProche(MotResultat* ligne);
    // Asks for the proposals of a typed prefix (verbs only when the chosen
    // word is a verb and the conjugation is shown); they arrive later on the
    // main thread.
    void DemandePropositions(const UniChaine& texte);
    // The proposals arrived: one line each, handed to the receiver.
    void RecoisPropositions(const UniChaine& texte, bdx::ListePropositions propositions) override;
    // A random word (the caller owns it): 1 a person, 2 a town, 3 a country,
    // a region or an island, 4 a rare word, any other kind the weighted
    // draw over the eight classes; null when none comes.
    Fiche* ChoisisMotHasard(int sorte);

    // The history of the set of works; RetablisEtat nothing for null.
    const EtatAbstrait* Precedent();
    const EtatAbstrait* Suivant();
    const EtatAbstrait* VaAEtat(std::uint32_t index);
    void ArchiveEtatSource();
    void RetablisEtat(const EtatAbstrait* etat);

    // The active work's state with the headword, the line to select and,
    // when it has none, the title «chosen text - work»; null without a
    // chosen word and a headword.
    EtatAbstrait* DonneEtatCourant() override;
    void SupprimeEtatCourant() override;
    // The active work's replacement words, in the capitals of the text
    // searched; nothing without an active work.
    void DonneMotsRemplacement(std::int32_t* indexDefaut, std::list<UniChaine>& formes);

    // Delegations to the active work (0, empty or null without one).
    std::int32_t DonneNbResultats();
    UniChaine DonneMotSelectionne();
    void ChangeSelection(const UniChaine& texte);
    Fiche* DonneMotResultatSelectionne();

    void MetsReceveurPropositions(ReceveurChangeProposition* receveur) { monReceveurPropositions = receveur; }
    const std::vector<MotResultat*>& DonneMotsProches() const { return mesMotsProches; }
    std::int32_t DonneIndexChoisi() const { return monIndexChoisi; }
    const UniChaine& DonneTexteChoisi() const { return monTexteChoisi; }
    const UniChaine& DonneVedette() const { return maVedette; }
    const Fiche* DonneMotChoisi() const { return monMotChoisi; }
    const CtrlNote& DonneNote() const { return monCtrlNote; }
    CtrlOuvragesDictionnaires& DonneOuvrages() { return mesOuvrages; }

    // A pattern: "*", "?", "#" or "&" in it, or braces around more than two
    // characters.
    static bool EstMotif(const UniChaine& texte);
    // The "!" ordering flag: a text of two characters or more ending with
    // "!".
    static bool FinitParExclamation(const UniChaine& texte);

private:
    void VideMotsProches();
    void EcrisMotPrefs(const UniChaine& mot);
    // One line per form, in order (the forms are taken); with `suivie`, the
    // tracked line becomes the last of its word and category.
    void AjouteMotsProches(InterfaceAnalex::ListeMotsResultat& formes, const Fiche* suivie);
    // The forms of the headword, ordered.
    InterfaceAnalex::ListeMotsResultat DonneFormesOrdonnees(std::uint32_t options, int* general, int* verbe);

    UniChaine monTexteChoisi;
    std::vector<MotResultat*> mesMotsProches;
    ReceveurChangeProposition* monReceveurPropositions = nullptr;
    std::unique_ptr<InterfaceAnalex> monInterfacePropositions;
    UniChaine maVedette;
    CtrlNote monCtrlNote;
    CtrlOuvragesDictionnaires mesOuvrages;
    std::unique_ptr<InterfaceAnalex> monInterfaceRecherche;
    Fiche* monMotChoisi = nullptr;
    std::int32_t monIndexChoisi = -1;
};
