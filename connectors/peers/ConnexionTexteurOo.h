#pragma once
// The link to one document's text server of the text-host protocol: the
// server's registered name and one method a message, each forwarding to
// its plain function (EnvoisTexoProtoTexteurOo.h) with that name. A handle
// without a name behaves in every call as a server nobody registered.
// Held through a pointer by its owner, never copied. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "base/text/UniChaine.h"

class ConnexionTexteurOo {
public:
    // The name is the C string read as Mac Roman; null gives no name.
    explicit ConnexionTexteurOo(const char* nom);
    // The server the office suite's factory opens on its current document
    // of that kind (32 Calc, 33 Draw, 34 Impress, 35 Writer): the name it
    // answers, when not empty. Any other kind, or no answer, gives no name.
    explicit ConnexionTexteurOo(int sorte);
    ~ConnexionTexteurOo();
    ConnexionTexteurOo(const ConnexionTexteurOo&) = delete;
    ConnexionTexteurOo& operator=(const ConnexionTexteurOo&) = delete;

    bool ANom() const { return monNomServeur.has_value(); }
    // The name (empty when there is none).
    std::string DonneNom() const { return monNomServeur.value_or(std::string()); }

    void InitPourCorrecteur();
    void InitPourOutils();
    void ITexteur();
    void SynchronisePositions();
    void RompsLienCorrecteur();
    void RompsLienTexteur();
    void RetourneAuTexteur();
    void Suspends();
    std::int32_t DonneFinDoc();
    std::int32_t DonneDebutSelDsTexte();
    std::int32_t DonneFinSelDsTexte();
    std::int32_t TailleBlocDeTexte();
    std::int32_t DonnePosFinBoite(std::int32_t position);
    bool PermetsRetourDeCharriot();
    bool DocEstMort();
    // Sends fin − debut + 1 units (the range's and a 0).
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChar* unites);
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin);
    void SelectionneApresRemplace(std::int32_t longueur);
    void RemplaceMot(const UniChar* unites, std::int32_t nombre);
    // Sends fin − debut + delta units; `suite` is not sent.
    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t delta, const UniChar* unites,
                            bool suite);
    // Into a buffer of max(1, fin − debut + 1) units.
    void DonneBloc(UniChar* tampon, std::int32_t debut, std::int32_t fin);
    void DonneTexteSelectionnay(UniChar* tampon, std::int32_t debut, std::int32_t fin);
    // Into a buffer of 256 units.
    void DonneTitreDoc(UniChar* tampon, std::int32_t& longueur);
    // The reply strings (empty when there is none).
    UniChaine DonneRetourDeCharriot();
    UniChaine DonneListePosFinBoite();
    UniChaine DonneSelection();
    // The mail text of a message, asked of the server `nom` (this handle's
    // own name is not used).
    UniChaine DonneTexteDuCourriel(const std::string& nom, const std::string& identifiant);
    UniChaine DonneTexteDuCourrielThunderbird(const std::string& identifiant);

private:
    const char* Nom() const { return monNomServeur ? monNomServeur->c_str() : nullptr; }

    // The registered name (UTF-8 on this platform); absent: none.
    std::optional<std::string> monNomServeur;
};
