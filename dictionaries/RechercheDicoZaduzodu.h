#pragma once
// The searches of the main word list "Zaduzodu.03.psi": a word automaton at
// offset 0, then the records of its word numbers (a FichierIndexe at the
// automaton's length), each a count and that many stored InfoPourFormeDico.
//
// Recherche is the proposal search: it returns at once, the automaton's
// search thread completes the text (accents, case, blanks and punctuation
// ignored; "St" and "Saint" asked for each other) and RecoisResultats groups
// the forms found by their representative, keeps one per group and hands
// the best monNombre to the receiver, on that thread. A newer request
// cancels the one under way, which delivers nothing.
//
// ChercheMot, DonneFormesParNumero: synchronous, on the caller's thread.
// The search thread reads its records through a record table of its own over
// the file's shared read-only mapping, so the two threads never share a read
// position.
//
// A file that cannot be opened or fails its checks leaves the search empty:
// EstOuvert is then false and every search finds nothing (the receiver is
// still called, with no record).

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/io/AutomateAcycliqueMin.h"
#include "base/io/AutomateAcycliqueMinReceveur.h"
#include "base/io/FichierIndexe.h"
#include "base/text/UniChemin.h"
#include "dictionaries/RechercheDico.h"

namespace bdx {

class RechercheDicoZaduzodu : public RechercheDico, public AutomateAcycliqueMinReceveur {
public:
    // Search flags of ChercheMot above the automaton's comparison flags.
    static constexpr uint32_t kMasqueComparaison = 0x1f;
    static constexpr uint32_t kSeulementCourantes = 0x20;
    static constexpr uint32_t kAvecCachees = 0x80;

    RechercheDicoZaduzodu(const UniChemin& chemin, ReceveurRechercheDico* receveur, int nombre);
    ~RechercheDicoZaduzodu() override;

    bool EstOuvert() const { return monFichier != nullptr && monAutomate->EstOuvert(); }

    // Asynchronous: the answer comes through the receiver, on the search
    // thread.
    void Recherche(const UniChaine& texte, uint32_t categorieFavorisee) override;
    // The records of the words that match the joker pattern, appended (no
    // bound: the caller bounds its totals). "{w}" (more than the two braces)
    // asks for the words that differ from w at one position at most; its
    // collection of words stops once it holds max words (max 0: no bound).
    // Flags: 0x20 keeps only the records with booleens 0x008; 0x80 keeps
    // every record, hidden ones included (0x20 is then not applied).
    void ChercheMot(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux, uint32_t max) override;
    // On the search thread: groups, chooses and ranks the forms found, then
    // calls the receiver unless the request was superseded.
    void RecoisResultats(const ListeT<UniChaine>& mots, const ListeMotsTrouves& resultats) override;
    // The records of a word number, its word as their form, hidden ones
    // included; false when the list has no such number.
    virtual bool DonneFormesParNumero(uint32_t numero, ListeInfoPourFormeDico& sortie);

    // Whether the rectified spelling is preferred in a group of forms; read
    // from the settings in force by each Recherche unless set here
    // (tests and programs without settings).
    void ImposeRectifieePreferee(bool rectifiee);

private:
    // The records of a number, in file order (their frequency defaulted by
    // category); false when the number has no readable record.
    static bool LisEnregistrements(FichierIndexe& fichier, uint32_t numero, ListeInfoPourFormeDico& sortie);
    bool RectifieePreferee() const;

    std::unique_ptr<AutomateAcycliqueMin> monAutomate;
    std::unique_ptr<FichierIndexe> monFichier;     // the caller's thread
    std::unique_ptr<FichierIndexe> monFichierFil;  // the search thread
    std::atomic<uint32_t> maCategorieFavorisee{0};
    // -1: from the settings; 0 or 1 imposed.
    std::atomic<int> maRectifieeImposee{-1};
    // The preference of the request under way.
    std::atomic<bool> maRectifieePourRecherche{false};
};

}  // namespace bdx
