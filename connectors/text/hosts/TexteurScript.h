#pragma once
// The host text agent (kind 13) of an application that answers the
// standard text suite: a document addressed by name, its text and
// characters, its selection ('ofse', 'leng') and its footnotes.
//
// The whole host text is kept here as Mac Roman bytes, read in slices of
// kTrancheHote characters, and a map ties each local position (a byte of
// that text) to its host position (a character of the document), because a
// host character may give more or fewer than one byte as 'TEXT'. The map is
// filled lazily around the positions asked: entry p holds p minus the host
// character of byte p (1-based both), and runs of one-byte characters are
// recognised from two known entries a few places apart. Footnote reference
// numbers (superscript digits) are masked as bytes of value 7 in every
// block given out, so that they are not taken for words.
//
// Every request catches the toolkit's errors: a text that cannot be read
// counts as empty and a count as 0, so the slices simply stop.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/containers/Tas.h"
#include "base/io/TableauDyn.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/StAEDescriptor.h"

class TexteurScript : public AgentTexteur {
public:
    static constexpr std::uint8_t kCodeTexteur = 13;
    // Host characters asked for by one slice.
    static constexpr std::int32_t kTrancheHote = 25000;
    // Spare room of a slice's buffer (small corrections are made in place).
    static constexpr std::int32_t kMargeTranche = 500;
    // Entries of a block of the map.
    static constexpr std::uint32_t kBlocDecalages = 16384;
    // The most bytes a host character is taken to give (a longer answer is
    // cut there).
    static constexpr std::int32_t kOctetsParCaractere = 4;

    TexteurScript();
    ~TexteurScript() override;

    // ---- Added
    // The host process and the document named `nom` (at most 255 bytes).
    virtual void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);
    // Local bytes [debut, fin) into `tampon`, at most taille - 1 of them,
    // NUL-terminated; the count copied.
    virtual std::int32_t CopieTexte(std::int32_t debut, std::int32_t fin, char* tampon, std::int32_t taille) const;

    // ---- Overrides
    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void SynchronisePositions() override;
    bool DecoupeTexteEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas) override;
    using AgentTexteur::DecoupeBlocEnPhrases;
    std::int32_t DecoupeBlocEnPhrases(Tas* tas, PhraseBloc*** phrases, int sens, Liste* marques, Tas* tasMarques,
                                      bool zoneConnue) override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool PeutCorriger(std::int32_t, std::int32_t, const UniChaine&) override { return true; }
    void SelectionneMotDansPhrase(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier) override;
    bool CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    // 'pidx' of the document: unreadable, dead; 0 or 1, alive; 2 or more,
    // the document is selected (waiting for the reply) and alive.
    bool DocEstMort() override;
    void RetourneAuTexteur() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    // The document's selection set to the text (no wait); errors ignored.
    void RemplaceMot(const UniChaine& texte) override;
    std::int32_t TailleBlocDeTexte() override { return 30000; }

    // ---- The position map (local positions and host characters 1-based)
    // The bytes of host characters 1..min(n, host length), read from the host.
    std::int32_t LongueurLocale(std::int32_t n);
    // The last local byte of host character h (recorded in the map).
    std::int32_t LocalPour(std::int32_t h);
    // The host character of local byte p.
    std::int32_t HotePour(std::int32_t p);
    // Every entry from n on (all with -1) unset; entries 0 and document end set.
    void ReinitialiseDecalages(std::int32_t n);

    // ---- Footnote references
    // The count of footnotes of the document (0 when it gives none).
    void CompteNotes();
    // The references in `bloc` (local bytes [debut, debut + n)) made bytes 7.
    void MasqueAppelsNotes(char* bloc, std::int32_t debut, std::int32_t n);

    // ---- What the tests look at
    std::int32_t DonneNbTranches() const { return static_cast<std::int32_t>(mesTranches.size()); }
    std::int32_t DonneLongueurTranche(std::int32_t i) const;
    std::int32_t DonneLongueurHote() const { return maLongueurHote; }
    std::int32_t DonneLongueurLocaleTotale() const;
    const std::vector<std::int32_t>& DonneAppelsNotes() const { return mesAppelsNotes; }
    std::uint32_t DonneNbNotes() const { return monNbNotes; }
    std::uint32_t DonneVersionHote() const { return maVersionHote; }

private:
    struct Tranche {
        char* octets = nullptr;
        std::int32_t longueur = 0;
        std::int32_t capacite = 0;
    };
    // The host text read again into slices; maLongueurHote counted first.
    void LisTexte(std::list<Tranche>& tranches, Tas& tas);
    // Both preparations.
    void Prepare();
    // The text of host characters [i, j] as 'TEXT' (empty on error), at
    // most kOctetsParCaractere bytes a character.
    std::string LisCaracteres(std::int32_t i, std::int32_t j);
    bool EstExposant(std::int32_t h);
    std::uint32_t NombreDe(std::int32_t h);
    std::int32_t CherchePosHote(std::int32_t p);
    void Enregistre(std::int32_t p, std::int64_t e);
    bool EstPose(std::int32_t p);
    std::int64_t Entree(std::int32_t p);
    void MetsEntree(std::int32_t p, std::int64_t e);
    std::int32_t FinLocale() const { return DonneLongueurLocaleTotale(); }

    StAEDescriptor monAdresse;
    StAEDescriptor monDocument;
    std::uint32_t monNbNotes = 0;
    std::uint32_t monNumeroNote = 0;
    std::vector<std::int32_t> mesAppelsNotes;
    std::int32_t maLongueurHote = 0;
    TableauDyn mesDecalages{kBlocDecalages};
    // Entries of the map actually made (document end + 1 at the last reset).
    std::int32_t monNbDecalages = 0;
    // LongueurLocale's answers since the map was last reset, by host
    // character: the map's own knowledge from the host side, so that a
    // position asked again costs no reading.
    std::unordered_map<std::int32_t, std::int32_t> mesLongueursLocales;
    std::list<Tranche> mesTranches;
    std::unique_ptr<Tas> monTasTranches;
    std::uint32_t maVersionHote = 0;
};

// Registers the scriptable applications' preparer (kind 13, any signature
// that has no preparer of its own, versions 300 to 399); once per process.
void EnregistreFamilleScript();
