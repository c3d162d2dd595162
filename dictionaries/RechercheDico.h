#pragma once
// The common base of the dictionaries' word searches: a proposal search
// (Recherche) that reports at most monNombre records to a receiver, and a
// pattern search (ChercheMot) that fills the caller's list.

#include <cstdint>

#include "base/text/UniChaine.h"
#include "dictionaries/AjouteFormeResultat.h"
#include "dictionaries/ReceveurRechercheDico.h"

namespace bdx {

class RechercheDico {
public:
    // The receiver (not owned) and the bound of the proposals.
    RechercheDico(ReceveurRechercheDico* receveur, int nombre) : monReceveur(receveur), monNombre(nombre) {}
    virtual ~RechercheDico() = default;
    RechercheDico(const RechercheDico&) = delete;
    RechercheDico& operator=(const RechercheDico&) = delete;

    // The proposals for what the user typed, favouring a category (0 for
    // none); they go to the receiver.
    virtual void Recherche(const UniChaine& texte, uint32_t categorieFavorisee) = 0;
    // The records of the words that match the pattern, appended to the list.
    virtual void ChercheMot(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux,
                            uint32_t max) = 0;

    // A record the searches show: none of booleens 0x004, 0x010, 0x040 and
    // not of category 38.
    static bool EstFormeVisible(const InfoPourFormeDico& info);

    int DonneNombre() const { return monNombre; }

protected:
    ReceveurRechercheDico* monReceveur;
    int monNombre;
    ListeInfoPourFormeDico mesResultats{16};
    UniChaine monMotif;
};

}  // namespace bdx
