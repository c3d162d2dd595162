#pragma once
// The host text agent of the text editors and their mail programs, which
// give the text of their front window by events: kinds 11 ('R*ch', and any
// other signature of the family), 25 ('!Rch'), 15 ('BLTO'), 14 ('Cmlt') and
// 12 ('TBB6'). The corrector works on the whole text of the window, read at
// once into a local Mac Roman buffer; the tools on the text the host had
// selected, kept here.
//
// The window is designated once (by its name for kinds 12 and 14, by its
// numeric ID for the others) and always addressed that way afterwards, so
// a window renamed or closed is found lost. Corrections go through the
// host's selection: the range is selected, then the selection replaced.
// Kinds 11, 14, 15 and 25 take no empty selection as a place to write:
// an insertion rewrites the neighbouring character with it. Replacing the
// selection by a word leaves the host's selection on it: the one selection
// the corrector asks right after is not made.

#include <cstdint>
#include <memory>
#include <string>

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/StAEDescriptor.h"

class TexteurCarbon : public AgentTexteur {
public:
    static constexpr std::uint8_t kEditeur = 11;
    static constexpr std::uint8_t kEditeurTexte = 12;
    static constexpr std::uint8_t kCourrielleur = 14;
    static constexpr std::uint8_t kCourrielleurFenetres = 15;
    static constexpr std::uint8_t kEditeurLibre = 25;
    // The buffer grows by this much beyond the text.
    static constexpr std::int32_t kPasTampon = 10000;
    // The most characters of a window taken: a host that counts more gets
    // its text read up to there (a count is the host's word, the buffer
    // ours).
    static constexpr std::int32_t kLongueurMax = 1 << 24;
    // The most documents the liveness probe looks through.
    static constexpr long kNbDocumentsMax = 1000;
    // The selected text kept for the tools (its NUL apart).
    static constexpr std::size_t kTailleSelection = 99;
    // The liveness probe's time-out, in ticks.
    static constexpr long kDelaiSonde = 400;

    // The kind of a sender's signature; any other than the family's is 11.
    static std::uint8_t SortePourSignature(plat::OSType signature);

    explicit TexteurCarbon(std::uint8_t sorte);
    ~TexteurCarbon() override;

    // ---- Added
    // The host process: its address, its front window and that window's
    // ID property, and the major version of its bundle. Errors ignored.
    virtual void Initialise(const plat::ProcessSerialNumber& psn);
    // Selection from 0 to the text's length. Errors ignored.
    virtual void PrendsToutLeTexte();
    // The characters of the window's text; 0 on error.
    virtual std::int32_t DonneLongueurTexte();
    // The front window's name into `tampon` (at most taille - 1 bytes);
    // empty on error.
    void DonneNomFenetre(char* tampon, std::size_t taille);
    // The host's selected text; empty on error (and for "msng").
    void LisSelection(UniChaine& texte);
    // At most kTailleSelection bytes of `texte` kept for the tools.
    void MemoriseSelection(const char* texte);

    // ---- Overrides
    bool TexteurExiste() override;
    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    std::string DonneRetourDeCharriot() const override { return "\r"; }
    bool CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    void Suspends() override;
    void RetourneAuTexteur() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void RemplaceMot(const UniChaine& texte) override;

    // ---- What the tests look at
    std::int32_t DonneTailleTampon() const { return maTailleTampon; }
    const char* DonneTampon() const { return monTampon ? monTampon.get() : ""; }
    const std::string& DonneVersionMajeure() const { return maVersionMajeure; }
    std::uint32_t DonneIdFenetre() const { return monIdFenetre; }
    const char* DonneSelectionMemorisee() const { return maSelection; }
    bool EstSelectionPermise() const { return estSelectionPermise; }

private:
    // Designation of the window (once).
    void Designe();
    // The text read into the buffer (growing it first when needed).
    void LisTexte();
    // The buffer made large enough for n bytes and its NUL.
    void AgrandisTampon(std::int32_t n);
    // The selection written: the text replaces it in the host (no wait).
    void EcrisSelection(const std::string& macRoman);
    // The character range [debut, fin) of the window's text.
    void PlageCaracteres(std::int32_t debut, std::int32_t fin, StAEDescriptor& plage) const;
    // misc slct of an object, waiting for the reply: false when refused.
    bool Selectionne(const AEDesc& objet);
    bool EstVersion(const char* majeure) const { return maVersionMajeure == majeure; }

    bool estSelectionPermise = true;
    bool doitRelire = true;
    std::int32_t maTailleTampon = 0;
    StAEDescriptor monAdresse;
    StAEDescriptor monIdPremiereFenetre;
    bool estDesigne = false;
    std::uint32_t monIdFenetre = 0;
    StAEDescriptor monTexteHote;
    StAEDescriptor maPremiereFenetre;
    StAEDescriptor maFenetre;
    std::unique_ptr<char[]> monTampon;
    char maSelection[kTailleSelection + 1] = {};
    std::string maVersionMajeure;
};

// Registers the preparers of the family's five signatures (versions 300 to
// 399); once per process.
void EnregistreFamilleCarbon();
