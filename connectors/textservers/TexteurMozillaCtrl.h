#pragma once
// The host agent of a text field or editor of the browser (kind 30) or of
// a message of the mail composer (kind 29) whose connector serves the
// document through a text server of its own naming: the agent talks to it
// through the mirror InterfaceElvorinMozilla. Positions are read once a
// suspension (the first synchronisation after construction or Suspends;
// later ones only ping the mirror). In tools mode the browser agent works
// on the selected text alone (0 to its length) and leaves the host
// selection alone. A failed read or selection clears the link; a document
// found dead, or a failed synchronisation, drops the mirror: DocEstMort is
// then true. For the mail composer the identifier is the server's name
// and the whole message's text is recorded with the agent application
// when the corrector closes or the agent is suspended. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "connectors/core/AgentTexteur.h"
#include "connectors/peers/InterfaceElvorinTexteur.h"

class InterfaceElvorinMozilla;

class TexteurMozillaCtrl : public AgentTexteur {
public:
    static constexpr int kSorteCourrielleur = 29;
    static constexpr int kSorteNavigateur = 30;

    TexteurMozillaCtrl(int sorte, const UniChaine& nomServeur);
    ~TexteurMozillaCtrl() noexcept(false) override;

    // The host process and the document name (replacing the title).
    void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);

    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void EnregistreCorrection() override;
    // The corrector closes: the mail message is recorded (above).
    void EnregistreCorrection(bool enregistre) override;
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    // The mirror's answer; the document end without a mirror, on a failure
    // or when it answers −1.
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    bool PermetsRetourDeCharriot() const override;
    std::string DonneRetourDeCharriot() const override;
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    std::string DonneIdTexteur() const override;
    UniChaine DonneTexteDuCourriel() override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void Suspends() override;
    void RetourneAuTexteur() override;
    void SelectionneApresRemplace(std::int32_t n) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void RemplaceMot(const UniChaine& texte) override;
    // The name buffer's C string into `destination` (256 bytes).
    virtual void CopieNomDocument(char* destination);

    // ---- Seen by the tests
    InterfaceElvorinTexteur* DonneInterface() const { return monInterface.get(); }
    bool DonneLienValide() const { return monLienValide; }
    bool DonneModeCorrecteur() const { return monModeCorrecteur; }
    bool DonneSynchronise() const { return monSynchronise; }

private:
    bool EstCourrielleur() const { return monCodeTexteur == kSorteCourrielleur; }
    void Lache()
    {
        monInterface.reset();
        monLienValide = false;
    }

    std::unique_ptr<InterfaceElvorinTexteur> monInterface;
    bool monLienValide = false;
    bool monModeCorrecteur = true;
    bool monSynchronise = false;
    UniChaine monRetourDeCharriot;
};
