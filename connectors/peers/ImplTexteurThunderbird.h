#pragma once
// A message being written in the mail client, through the text server of
// the client's peer library ("ElvorinThunderbird"). The whole message is
// read once per synchronisation into a local copy; blocks are cut from the
// copy, and corrections and replacements are applied to it as they are
// sent (also once the peer no longer answers), so that the copy is the
// corrected message that the host agent records. A suspension makes the
// next synchronisation read the message again.

#include <cstdint>
#include <string>

#include "connectors/peers/ImplPairCommun.h"
#include "connectors/peers/InterfaceAgentCourrielleur.h"

class ImplTexteurThunderbird : public ImplPairCommun<InterfaceAgentCourrielleur> {
public:
    static constexpr const char* kNomPair = "ElvorinThunderbird";

    // `idDocument`: the message's document identifier (UTF-8 bytes).
    explicit ImplTexteurThunderbird(std::string idDocument);
    // The same with another server name (tests).
    ImplTexteurThunderbird(std::string idDocument, std::string nomPair);
    ~ImplTexteurThunderbird() override;

    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte, bool sansSelection) override;
    UniChaine DonneBloc(std::int32_t debut, std::int32_t fin) override;
    // Never known: the message is one box.
    std::int32_t DonnePosFinBoite(std::int32_t /*pos*/) override { return -1; }
    void RemplaceMot(const UniChaine& texte) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) override;
    void Suspends() override { monSynchronise = false; }
    void SynchronisePositions() override;
    UniChaine DonneIdDocument() override;
    UniChaine DonneTexteDuCourriel() override;

    const UniChaine& DonneCopie() const { return maCopieCourriel; }

private:
    // Replaces [debut, fin) of the copy when the copy holds it.
    void RemplaceDansCopie(std::int32_t debut, std::int32_t fin, const UniChaine& texte);

    bool monSynchronise = false;
    UniChaine maCopieCourriel;
    std::int32_t monDebutSel = 0;
    std::int32_t monFinSel = 0;
};
