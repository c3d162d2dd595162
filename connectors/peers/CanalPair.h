#pragma once
// The link to one peer's text server that both peer implementations share:
// the server's name, the communication identifier the peer gave, whether
// the peer still answers, the tools mode and the skipped first selection;
// the messages and the waits for their late answers. Once a synchronisation
// went unanswered the link is invalid for good: every message but the
// opening ones gives its default at once and sends nothing. Main thread
// only.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"

class CanalPair {
public:
    // Waits, in slices of 0.25 s.
    static constexpr int kTranchesCourtes = 10;
    static constexpr int kTranchesLongues = 50;

    // Makes the reply box (and its server) when it does not exist yet.
    explicit CanalPair(std::string nomPair);

    const std::string& DonneNomPair() const { return monNomPair; }
    const UniChaine& DonneIdentCommunication() const { return monIdentCommunication; }
    bool EstValide() const { return monEstValide; }
    bool ModeOutils() const { return monModeOutils; }

    // initialiseCommunication:, synchronisePositions, then the long wait;
    // without an answer the link becomes invalid. Whether it answered.
    // Asked while another wait runs, nothing is sent and the link is left
    // as it is (false).
    bool Synchronise();
    // Another wait runs: a synchronisation cannot be asked now (a log
    // line).
    bool SynchronisationImpossible() const;
    bool DocEstMort();
    // The block [debut, fin) asked of the peer; empty for a range that is
    // not one.
    UniChaine DonneBlocPair(std::int32_t debut, std::int32_t fin);
    // In tools mode the selection when there is one, else the peer's block.
    UniChaine DonneBloc(std::int32_t debut, std::int32_t fin);
    UniChaine DonneTexteSelectionnay();
    std::int32_t DonneDebutSelDsTexte();
    std::int32_t DonneFinDoc();
    std::int32_t DonneFinSelDsTexte();
    std::int32_t DonnePosFinBoite(std::int32_t pos);
    UniChaine DonneRetourDeCharriot();
    UniChaine DonneTitreDoc();
    void InitPour(int mode);
    bool InitialiseTexteur();
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte);
    void Reprends() { monModeOutils = false; }
    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte);
    void RemplaceMot(const UniChaine& texte);
    void RetourneAuTexteur();
    void RompsLienCorrecteur();
    void SelectionneApresRemplace(std::int32_t n);
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin);

private:
    bool monEstValide = false;
    bool monModeOutils = false;
    bool monIgnoreSelection = false;
    std::string monNomPair;
    UniChaine monIdentCommunication;
};
