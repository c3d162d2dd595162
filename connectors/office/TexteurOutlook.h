#pragma once
// The host text agent of a message open in the office mail program, for the
// dictionaries and guides only (kind 16). It never reads the message: the
// word comes with the request (the text the user had selected), and the
// only thing it writes is a replacement of the program's selection. The
// corrector does not use it: a message is corrected through the document
// link of the mail program's own path.
//
// The request server builds it for a tools request of the program whose
// version lies in [400, 500), on the window the request names, with the
// request's word; and, once the program's mail module is in, for a tools
// command on the message window, with the window's name and the selected
// text the server read (EnregistreFamilleOutlook). Either way an agent of
// kind 16 on that window is looked for first.

#include <cstdint>
#include <string>

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/StAEDescriptor.h"

class TexteurOutlook : public AgentTexteur {
public:
    static constexpr std::uint8_t kCodeTexteur = 16;
    // The word's buffer (its NUL apart); a request's word is read up to one
    // byte less.
    static constexpr std::size_t kTailleMot = 100;

    TexteurOutlook();
    ~TexteurOutlook() override;

    // ---- Overrides: nothing is read, the word is the request's
    void SynchronisePositions() override {}
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    // Nothing is written: false, no correction went into the message.
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    // Selects the message window (which also brings it to the front of the
    // program); dead when the program answers an error or cannot be reached.
    bool DocEstMort() override;
    const char* DonneMotSelectionne() override { return monMot; }
    void RetourneAuTexteur() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    // The program's selection replaced by the word, followed by one space
    // when the selected word ended with one; every error ignored (the
    // message then stays as it was).
    void RemplaceMot(const UniChaine& texte) override;

    // ---- Added
    // The program's process and the window named `nom` (at most 255
    // bytes), which becomes the document's name. The toolkit's error is
    // thrown when the address or the specifier cannot be made.
    void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);
    // The word of the request's parameter 'mot ' as text, at most
    // kTailleMot - 1 bytes (Mac Roman). The toolkit's error is thrown when
    // the parameter is absent or cannot be read.
    void LisMotRequete(const AppleEvent& requete);
    // The word: the first min(longueur, kTailleMot) bytes of `texte` (Mac
    // Roman).
    void MetsMot(const char* texte, int longueur);

private:
    char monMot[kTailleMot + 1] = {};
    StAEDescriptor monAdresse;
    StAEDescriptor maFenetreMessage;
};

// Registers the program's preparer ('OPIM', kind 16) with the request
// server; once per process.
void EnregistreFamilleOutlook();
