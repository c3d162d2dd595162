#pragma once
// The host text agent of an application that calls the checker through the
// word-services suite: the host sends a batch ('WSrv'/'Btch') whose direct
// parameter lists the objects to check, gets its answer at once, and the
// agent then works on the first object by standard events sent back to the
// host: getd to read its text, setd to write corrections into character
// ranges, a selection or a highlight property to show a range, and for
// some hosts the host's own script "TexoCorrManu" run before a word is
// selected. Positions are bytes of the object's text as 'TEXT'.
//
// Host kinds: 3, 4, 9, 10 or 13 for 'BOBO' (by its version), 5 'MiKe',
// 6 'NISI' (which counts ranges from the end of the text), 7 'CSOm' (which
// takes the last item of the batch), 3 any other host. Events whose reply
// is awaited wait 400 ticks.

#include <cstdint>
#include <string>

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/StAEDescriptor.h"

class TexteurWS : public AgentTexteur {
public:
    static constexpr std::int16_t kSorteTexteurWS = 57;
    static constexpr long kDelai = 400;
    // The bytes of an object's text used at most, and of the selected word.
    static constexpr std::int32_t kTailleTexte = 65399;
    static constexpr std::size_t kTailleMot = 100;
    // The button of the dictionaries' question that closes the check.
    static constexpr int kBoutonDictionnaires = 8;

    explicit TexteurWS(std::uint8_t sorte);
    ~TexteurWS() override;

    // The batch event: its sender and its list of objects. 0, or the error
    // (-1703 with the alert of message 22 when the direct parameter is not a
    // list).
    plat::OSErr AccepteLot(const AppleEvent& evenement);
    // Takes the batch's object (kind 7: its last one) and reads it: 0
    // nothing to check, 1 an object with text, 2 an object whose text is
    // one word.
    virtual int PrepareObjetSuivant();
    // The batch taken for its command, once (PrepareObjetSuivant the first
    // time): the command kind it asks (0, 1 or 2, as PrepareObjetSuivant).
    int PrepareLot();
    // The dictionaries' question was answered by its button 8: the tools
    // are to let the host go (the shared agent's close request).
    bool DemandeFermeture() const { return estFermetureDemandee; }

    // ---- Overrides
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool PeutCorriger(std::int32_t, std::int32_t, const UniChaine&) override { return true; }
    void SelectionneMotDansPhrase(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    bool CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool suite) override;
    void RemplaceMot(const UniChaine& texte) override;
    std::int16_t DonneSorteTexteur() const override { return kSorteTexteurWS; }
    bool DocEstMort() override;
    const char* DonneMotSelectionne() override;
    void RetourneAuTexteur() override;
    // Before the batch's command (the first request only): the batch's
    // object is taken.
    void PrepareRequete(int sorte, int a, int b, int c) override;
    // The "TexoCorrManu" step, then the word's range selected.
    void SelectionneMot(std::int32_t debut, std::int32_t fin);

    // ---- What the tests look at
    const char* DonneMotObjet() const { return monMotSelectionne; }
    long DonneNbObjets() const { return static_cast<long>(monNbObjets); }

private:
    bool EstSorte(std::initializer_list<int> sortes) const;
    // The object's text, at most kTailleTexte bytes; `question`: the read
    // of the preparation (its errors asked or shown), else the block's.
    bool LisTexteObjet(std::string& texte, bool question);
    std::int32_t LongueurObjet();
    // Character range [debut, fin) of the object (kinds 5 and 6 from the end).
    void Plage(std::int32_t debut, std::int32_t fin, StAEDescriptor& plage) const;
    void Selectionne(const AEDesc& objet);
    bool PrepareObjet();
    // A batch that brings no object may still have a command waiting for
    // it: the one for which the menu launcher clicked this host's menu
    // item on the user's behalf (its done flag, set for this sender). True,
    // and the flag cleared, when there is one; the empty batch is then not
    // an error to tell.
    bool PrendsCommandeEnAttente();
    // The body of the application's first message ('eBod' of 'euMS' 1) as
    // 'TEXT', at most kTailleTexte bytes; empty when the host gives none.
    std::string LisCorpsMessage();
    // A range's bound (its key: an index or an ordinal) as a position.
    std::int32_t Borne(const AEDesc& cle, bool fin, std::int32_t longueur) const;

    // The object's first bytes for the tools (hides the base's UTF-8 word).
    char monMotSelectionne[kTailleMot + 1] = {};
    StAEDescriptor monObjet;
    StAEDescriptor monConteneur;
    StAEDescriptor monAdresse;
    StAEDescriptor monLot;
    std::int64_t monNbObjets = 0;
    std::int64_t monIndexObjet = 0;
    // The batch was taken for its command, and the kind it asked.
    bool monLotPrepare = false;
    int maSorteLot = 0;
};

// Gives the request server its word-services factory (an agent for a
// batch, which it accepts) and the question its deferred step asks the
// agent (the kind of command the batch asks); once per process.
void EnregistreFabriqueTexteurWS();
