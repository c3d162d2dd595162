#pragma once
// The editor of one browser window as the window's text server sees it:
// this process's stand-in for the editor that the extension's content
// script works on in the page. It keeps what the last synchronisation
// read (the text, the selected text, monDebutSel, maFinSel, maFinDoc) and
// whether the window's text is still there (monEstVivant); every other
// operation is a request to the content script (CanalComposant), waited
// for before it answers. The requests are the relay's ("_d54" synchronise, "_d5D" can correct, "_d7B"
// correct, "_d7z" replace the word, "_d7l" select, "_d7m" select after a
// replacement, "_d58" open, "DonneTexteDuCourriel"), and four of this road,
// which the page's editor decides: "DonneBloc" and "DonneTexteSelectionnay"
// (a range "_d2I" to "_d2W"; the latter selects it), "DonneRetourDeCharriot"
// and "PermetsRetourDeCharriot". The script answers the synchronisation
// with ReponseSynchronisePositions_c, the texts with
// EnregistreReponseChaine_c and the others with EnregistreReponseEntier_c
// (the opening: 0 when it found a field or a selection, else its code); the
// README of this folder lists them whole. Each request also carries
// "fenetre" and "numero" (CanalComposant).
//
// What the editor answers when the script does not answer in time:
// DonneBloc the range of the last synchronisation's text, the texts empty
// ("\r\n" for the line end), PeutCorriger and PermetsRetourDeCharriot 0,
// an opening kEchecSansReponse; the positions stay as they were. A range
// whose end lies beyond the text of the last synchronisation is not asked:
// its block is empty. CorrigeDansTexteur moves the document end by the
// real length of the text put in (the delta the application computed is
// not used), SelectionneIntervalle sets the selection it asked for.
//
// The requests stop waiting when the window closes meanwhile (the editor
// marked not alive). Texts go to the script as UTF-8 and come back from it
// in UTF-8, positions are in UTF-16 units of the page's text.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"
#include "hostplugins/navigateur/CanalComposant.h"

namespace navigateur {

class EditeurDistant {
public:
    // An opening the script did not answer.
    static constexpr std::int32_t kEchecSansReponse = -2;

    // The editor of `fenetre` (the extension's "<tab>-<frame>"), whose
    // server is registered under `nomConnexion`; the channel outlives it.
    EditeurDistant(CanalComposant& canal, std::string fenetre, std::string nomConnexion);

    // Opens the editor for a tool: the script finds the field or the
    // selection to work on; 0 when it did (the editor is then alive, with
    // the title given), else the script's failure code.
    std::int32_t Initialise(const UniChaine& titre, const std::string& outil);

    bool SynchronisePositions();
    UniChaine DonneBloc(std::int32_t debut, std::int32_t fin);
    UniChaine DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin);
    UniChaine DonneRetourDeCharriot();
    bool PermetsRetourDeCharriot();
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte);
    void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte);
    void RemplaceMot(const UniChaine& mot);
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin);
    void SelectionneApresRemplace(std::int32_t position);
    UniChaine DonneTexteDuCourriel(bool enleveTexteRepris);

    const std::string& DonneFenetre() const { return maFenetre; }
    const std::string& DonneNomConnexion() const { return monNomConnexion; }
    const UniChaine& DonneTitre() const { return monTitre; }
    const UniChaine& DonneTexte() const { return monTexte; }

    std::int32_t monDebutSel = 0;
    std::int32_t maFinSel = 0;
    std::int32_t maFinDoc = 0;
    bool monEstVivant = false;

private:
    std::optional<plat::ValeurPref> Demande(plat::ValeurPref requete);
    // The integer answer of the request; `parDefaut` without one.
    std::int32_t DemandeEntier(plat::ValeurPref requete, std::int32_t parDefaut);
    std::optional<UniChaine> DemandeChaine(plat::ValeurPref requete);

    CanalComposant& monCanal;
    std::string maFenetre;
    std::string monNomConnexion;
    UniChaine monTitre;
    UniChaine monTexte;
    UniChaine monTexteSelection;
};

}  // namespace navigateur
