#pragma once
// The text server of one document of the office suite: the protocol's 28
// messages (the base, hostplugins/protocole) answered by the document's
// texteur. The base reads the arguments, runs each operation under a
// handler and answers a message's error value when the operation fails, so
// an operation here only forwards to the texteur; without a texteur (shut
// down, or ended by its own RompsLienTexteur) every operation fails and
// every message answers its error value.
//
// The texteur is owned here and used only on the server's thread.
// "donneTexteSelectionnay:to:" and "donneTexteDuCourriel:" answer nothing:
// the suite's texteurs have no such texts.

#include <memory>

#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"
#include "hostplugins/protocole/ServeurTexoProtoTexteurOo.h"

class TexoOoInterface : public ServeurTexoProtoTexteurOo {
public:
    explicit TexoOoInterface(std::unique_ptr<InterfaceTexteurOpenOffice2> texteur);
    ~TexoOoInterface() override;

    // Destroys the texteur (its change recording given back, #293's
    // texteurs do it at destruction) and serves no more.
    void __shutdown();
    const InterfaceTexteurOpenOffice2* Texteur() const { return monObj.get(); }
    // The application's connection to this server went away: the texteur
    // is suspended (its document's change recording given back); nothing
    // throws.
    void ConnexionPerdue();

    void InitPourCorrecteur() override;
    void InitPourOutils() override;
    void ITexteur() override;
    bool SynchronisePositions() override;
    std::int32_t DonneFinDoc() override;
    std::int32_t DonneDebutSelDsTexte() override;
    std::int32_t DonneFinSelDsTexte() override;
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    std::int32_t TailleBlocDeTexte() override;
    std::int32_t DonneIdDocument() override;
    bool DonneBloc(std::int32_t debut, std::int32_t fin, UniChar* tampon) override;
    bool DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChar* tampon) override;
    std::optional<std::u16string> DonneSelection() override;
    std::optional<std::u16string> DonneTitreDoc() override;
    std::optional<std::u16string> DonneRetourDeCharriot() override;
    std::optional<std::u16string> DonneTexteDuCourriel(const UniChar* identifiant) override;
    bool PermetsRetourDeCharriot() override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChar* texte) override;
    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t delta, const UniChar* texte) override;
    void RemplaceMot(const UniChar* mot) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) override;
    void SelectionneApresRemplace(std::int32_t position) override;
    void RetourneAuTexteur() override;
    void Suspends() override;
    bool DocEstMort() override;
    // The texteur's own; a spreadsheet's texteur ends on it, and is then
    // forgotten.
    void RompsLienTexteur() override;
    void RompsLienCorrecteur() override;

private:
    // The texteur; raises when there is none (the message's error value).
    InterfaceTexteurOpenOffice2& Obj();
    // A buffer of the texteur and its length as a string, freed.
    std::optional<std::u16string> Chaine(UniChar* tampon, std::int32_t longueur);

    std::unique_ptr<InterfaceTexteurOpenOffice2> monObj;
};
