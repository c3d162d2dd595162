#pragma once
// The history of the consultations of a window: an ordered list of states
// (oldest first, at most kNbEtatsMax, owned) with a current index, the rules
// for archiving the display as it changes, going back and forward, and
// trimming. The state of what is shown now comes from its source.
//
// Consulting goes: MetsArchivageActif(false) before the display changes (the
// display shown is set aside), the change, MetsArchivageActif(true): the
// display set aside enters the history only when it differs from the new
// one by work, chosen proposal or word. Back and Forward first store the
// display at the current index (flagged current), then move; the window
// restores the target with archiving suspended, and since the last change
// came from the history, suspending then captures nothing.
//
// Every state the history takes is deleted exactly once: by the history
// (trimmed, replaced, dropped ahead of the current one, or at destruction),
// or, for the display set aside, by whichever of MetsArchivageActif's two
// directions finds it not archived.

#include <cstdint>
#include <deque>
#include <vector>

#include "dictionaries/window/EtatAbstrait.h"
#include "dictionaries/window/SourceEtats.h"

class CtrlEtats {
public:
    static constexpr std::size_t kNbEtatsMax = 30;

    explicit CtrlEtats(SourceEtats* source = nullptr);
    // Deletes every state, last first.
    ~CtrlEtats();
    CtrlEtats(const CtrlEtats&) = delete;
    CtrlEtats& operator=(const CtrlEtats&) = delete;

    std::uint32_t DonneNbEtats() const { return static_cast<std::uint32_t>(maListeEtats.size()); }
    // The state at that index; null out of range.
    const EtatAbstrait* DonneEtat(std::uint32_t index) const;
    std::uint32_t DonneIndexEtatCourant() const { return monIndexEtatCourant; }
    bool EstArchivageActif() const { return monArchivageActif; }

    // Appends a state (taken): the states ahead of the current one go, a
    // last state flagged current is replaced, the oldest go past the limit;
    // the new state is current. Nothing for null.
    void AjouteEtat(EtatAbstrait* etat);
    // Stores the state of the display at the current index (flagged
    // current): the source's state while archiving, else a plain copy of the
    // display set aside; nothing without a source or a state.
    void ArchiveEtatCourant();
    // Appends the source's state while archiving (nothing when it gives
    // none).
    void ArchiveEtatSource();
    // Makes the state at that index current and returns it; null, nothing
    // changed, out of range.
    const EtatAbstrait* VaAEtat(std::uint32_t index);
    // The state to restore for Back / Forward, or null.
    const EtatAbstrait* Precedent();
    const EtatAbstrait* Suivant();
    bool PeutReculer() const;
    bool PeutAvancer() const { return monIndexEtatCourant + 1 < maListeEtats.size(); }
    // Archives the display, then the titles of every state, oldest first.
    void DonneTitres(std::vector<const UniChaine*>& titres);
    // Suspends (false) or resumes (true) archiving around a change of the
    // display; true when a state entered the history (the arrows change).
    bool MetsArchivageActif(bool actif);
    // The most recent earlier state of that work for the same word (and
    // category), walking back from the current index; null when a state of
    // another word or category comes first, or none is found.
    const EtatAbstrait* CherchePrecedentPourOuvrage(TexoDefs::eTypeDictionnaire type);

private:
    void SupprimeDernierEtat();
    void OublieDernierEtat();

    std::deque<const EtatAbstrait*> maListeEtats;
    std::uint32_t monIndexEtatCourant = 0;
    bool monArchivageActif = true;
    // The last change came from moving in the history.
    bool onRetablitUnEtat = false;
    // The display set aside while archiving is suspended.
    EtatAbstrait* monDernierEtat = nullptr;
    // monDernierEtat now belongs to the list.
    bool monDernierEtatArchivay = false;
    SourceEtats* maSource;
};
