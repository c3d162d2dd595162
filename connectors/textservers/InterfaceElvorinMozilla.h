#pragma once
// The text-host mirror over a browser's or mail composer's text server: a
// handle on the server given by name, every operation one protocol
// message, except DonneIdDocument (0), EstValide (true) and
// TailleBlocDeTexte (0), answered without asking. Without a handle an
// operation answers its default: empty texts, false flags, DocEstMort true.

#include <memory>

#include "base/text/UniChaine.h"
#include "connectors/peers/ConnexionTexteurOo.h"
#include "connectors/peers/InterfaceElvorinTexteur.h"

class InterfaceElvorinMozilla : public InterfaceElvorinTexteur {
public:
    explicit InterfaceElvorinMozilla(const UniChaine& nom);
    ~InterfaceElvorinMozilla() override;

    UniChaine DonneNomServeur() const { return monNomServeur; }
    // The whole text of the mail message, asked of the server registered
    // under the identifier (for these agents, the server's name).
    UniChaine DonneTexteDuCourriel(const UniChaine& identifiant);

    // Sends delta = length of texte + debut − fin and the whole text.
    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte, bool suite) override;
    bool DocEstMort() override;
    // Keeps up to fin − debut + 1 units of the reply.
    UniChaine DonneBloc(std::int32_t debut, std::int32_t fin) override;
    std::int32_t DonneDebutSelDsTexte() override;
    std::int32_t DonneFinDoc() override;
    std::int32_t DonneFinSelDsTexte() override;
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    // The selection's bounds, then its text: the first e − s units.
    UniChaine DonneTexteSelection() override;
    UniChaine DonneRetourDeCharriot() override;
    UniChaine DonneTitreDoc() override;
    std::int32_t DonneIdDocument() override { return 0; }
    void InitPourCorrecteur() override;
    void InitPourOutils() override;
    bool EstValide() override { return true; }
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte) override;
    bool PermetsRetourDeCharriot() override;
    void RemplaceMot(const UniChaine& mot) override;
    void RetourneAuTexteur() override;
    void RompsLienCorrecteur() override;
    void RompsLienTexteur() override;
    void SelectionneApresRemplace(std::int32_t longueur) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) override;
    void SynchronisePositions() override;
    std::int32_t TailleBlocDeTexte() override { return 0; }

private:
    std::unique_ptr<ConnexionTexteurOo> maConnexion;
    UniChaine monNomServeur;
};
