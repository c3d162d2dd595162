#pragma once
// What the corrector controller asks of the host text agent of its
// document: its text cut into sentence cells, the host's kind, name and
// flags, corrections written back, the selection and the focus in the host.
// The connectors implement it; the application owns the agents.
//
// Offsets in the host are UTF-16 units, which the agent's copy of the text
// keeps one for one in the engine's 8-bit text.

#include <atomic>
#include <cstdint>
#include <string>

class CellulePhrase;
class CtrlCorrecteur;
class Liste;
class ListeD;
class Tas;

// Set while the application is not active (its host links are suspended):
// an agent resumed meanwhile does not check its host.
inline std::atomic<bool> gApplicationSuspendue{false};

class IAgentTexteur {
public:
    // Module kinds: the user bit of a tool is 1 << kind.
    static constexpr int kModuleCorrecteur = 1;

    // A host's agent may fail as it goes: the application swallows it.
    virtual ~IAgentTexteur() noexcept(false);

    virtual void AjouteModule(int sorte) = 0;
    virtual void EnleveModule(int sorte) = 0;
    virtual std::uint32_t DonneUtilisateurs() const = 0;
    // Stores the controller and resets the agent for a correction.
    virtual void AttacheCorrecteur(CtrlCorrecteur* ctrl) = 0;
    // Forgets the controller when it is the one attached.
    virtual void OublieCorrecteur(CtrlCorrecteur* ctrl) = 0;
    virtual CtrlCorrecteur* DonneCorrecteur() const = 0;
    // Prepares the host for a correction; false when the host cannot serve.
    virtual bool InitPourCorrecteur() = 0;
    // Reads the working range of the host text and cuts it into cells
    // appended to `cellules`, its marks paired into `delimiteurs` (in
    // `tas`). False when the text cannot be read.
    virtual bool DecoupeTexteEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas) = 0;
    // False when the host text of [debut, fin) differs from the agent's copy.
    virtual bool VerifieTexteInchange(std::int32_t debut, std::int32_t fin, std::int32_t finCellule) = 0;
    // The host text of tokens premier to dernier of a cell, 8-bit.
    virtual std::string DonneTexteJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier) = 0;
    // Replaces the host text of tokens premier to dernier of the cell by the
    // 8-bit text; the later cells follow a change of length. False when the
    // host refused.
    virtual bool RemplaceJetons(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier, const char* texte,
                                std::int32_t longueur) = 0;
    // Selects in the host the range of the copy.
    virtual bool SelectionneDansCopie(std::int32_t debut, std::int32_t fin, std::int32_t finCellule) = 0;
    // The host family code (2 in the base).
    virtual std::int16_t DonneSorteTexteur() const = 0;
    virtual bool AccepteCorrectionDetection() const = 0;
    // The host document is a mail message checked before sending.
    virtual bool EstVerificationCourriel() const = 0;
    // 2: a mail message whose correction is being recorded.
    virtual std::uint8_t DonneEtatCourriel() const = 0;
    // The document name (empty when the host gives none).
    virtual std::string DonneNomDocument() const = 0;
    virtual bool EstEnLectureSeule() const = 0;
    // The analysed zone ends at this host offset.
    virtual void MetsFinZoneAnalysee(std::int32_t fin) = 0;
    // The alert of a correction that cannot be written: message and detail.
    virtual void DonneMessageCorrectionImpossible(bool plusieurs, int& message, int& detail) const = 0;
    // Hands the focus back to the host unless it lives in this process.
    virtual void RendsLaMainAuTexteur(int sorte) = 0;
    // Gives the hand back to the host after a failed start.
    virtual void RetourneAuTexteur() = 0;
    virtual void EnregistreCorrection(bool enregistre) = 0;
    virtual void Suspends() = 0;
    // False when the host document is gone.
    virtual bool Reprends(int sorte) = 0;

    // ---- Writing corrections into the host
    // A series of corrections is over (the host may group its own undo).
    virtual void TermineEdition() {}
    // Prepares the host for a dictionaries or guides command. May throw: the
    // command then fails (nothing by default).
    virtual void InitPourOutils() {}

    // ---- Reading the host text again and typed edits (neutral here)

    // The host text changed since the agent last read it.
    virtual bool TexteModifieDepuisSynchro() { return false; }
    // Reads a block of the host text again, cut into new cells appended to
    // `cellules` with its marks paired into `delimiteurs` (in `tas`); the
    // agent's copy follows. False when the text cannot be read.
    virtual bool DecoupeBlocEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas)
    {
        return DecoupeTexteEnPhrases(ctrl, cellules, delimiteurs, tas);
    }
    // Reads one more block of the host text in direction `sens` (-1 the
    // block before what was read, +1 the one after, 0 the first one), cut
    // into new cells appended in text order to `cellules`; the block's marks
    // go into `delimiteurs` (in `tas`); what the agent keeps of the block
    // goes into `tasBlocs` (the caller's pool of blocks, given back once
    // the reading is over). The count of cells (0 when nothing more comes);
    // -1 when the agent reads no block on its own, as here: the caller then
    // reads the text again as a whole.
    virtual std::int32_t LisBlocEnCellules(CtrlCorrecteur* /*ctrl*/, std::int16_t /*sens*/, ListeD* /*cellules*/,
                                           Liste* /*delimiteurs*/, Tas* /*tas*/, Tas* /*tasBlocs*/)
    {
        return -1;
    }
    // How the agent's zone runs: 1 the whole text from the start of the
    // analysis, 2 from a sentence to the end of the text, 3 a range of it,
    // 4 from the start of the analysis to a sentence; 0 unknown (here).
    virtual std::uint8_t DonneModeZone() const { return 0; }
    // Pairs the segment marks of the copy's [debut, fin) into `delimiteurs`
    // (in `tas`), as a reading of that zone pairs them; false when the
    // agent cannot (as here).
    virtual bool AppaireMarquesZone(Liste* /*delimiteurs*/, Tas* /*tas*/, std::int32_t /*debut*/, std::int32_t /*fin*/)
    {
        return false;
    }
    // After a reading again: the zone follows the controller's cells
    // (`cellules`) and the host is in step with the agent (nothing here).
    virtual void DefinisZoneSelonPhrases(ListeD* /*cellules*/) {}
    // The host takes line breaks in the text it is given.
    virtual bool PermetsRetourDeCharriot() const { return true; }
    // The host's line break, 8-bit.
    virtual std::string DonneRetourDeCharriot() const { return "\r"; }
    // The characters with which the host stands for objects in its text.
    virtual std::u16string DonneCaracteresSpeciaux() const { return u"\u0007\u0011\uFFFC"; }
    // The agent's copy of the host text over [debut, fin) (empty when out
    // of it).
    virtual std::u16string DonneTexteCopie(std::int32_t /*debut*/, std::int32_t /*fin*/) const { return {}; }
    // Replaces the host text of [debut, fin) by the 8-bit text and keeps
    // the copy in step; false when the host refused or changed there.
    virtual bool RemplacePlage(std::int32_t /*debut*/, std::int32_t /*fin*/, const char* /*texte*/,
                               std::int32_t /*longueur*/)
    {
        return false;
    }
    // The host document lives in this process.
    virtual bool EstDansApplication() const { return false; }
    // Asked with a word's 8-bit text before a detection is reported on it:
    // false when the host stands for something of its own with that word,
    // which is then left unreported.
    virtual bool MotEstSignalable(const std::string& mot) const = 0;

    // Replaces the host range [debut, fin) of the cell's tokens premier to
    // dernier by the 8-bit text (`longueur` bytes; the word's own text ends
    // `finMot` bytes in, after the blanks before it moved by `blancsAvant`).
    // The cell's host offsets follow (token premier by `blancsAvant`, the
    // word's end, the later tokens and cells by the change of length). False,
    // nothing written, when the host text of the range changed or the host
    // refused.
    virtual bool RemplaceTexteHote(CellulePhrase& /*cellule*/, std::int16_t /*premier*/, std::int16_t /*dernier*/,
                                   std::int32_t /*debut*/, std::int32_t /*fin*/, const char* /*texte*/,
                                   std::int32_t /*longueur*/, std::int32_t /*finMot*/, std::int32_t /*blancsAvant*/)
    {
        return false;
    }
};
