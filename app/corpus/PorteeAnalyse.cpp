#include "app/corpus/PorteeAnalyse.h"

#include "engine/parse/SArbre.h"
#include "engine/words/CellulePhrase.h"

std::map<std::int32_t, PorteeAnalyse::Resultat> PorteeAnalyse::DonneResultats() const
{
    const std::lock_guard<std::mutex> verrou(monVerrou);
    return mesResultats;
}

std::int32_t PorteeAnalyse::CompteMorceaux(const SArbre* racine)
{
    if (racine == nullptr) return 0;
    std::int32_t n = 1;
    const typFils* fils = racine->DonneEntrees();
    for (int i = 0; fils != nullptr && i < racine->DonneNbFils(); ++i)
        if (fils[i].maFonction == 1) ++n;
    return n;
}

void PorteeAnalyse::AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                                  std::uint8_t rapportPoids)
{
    if (cellule != nullptr) {
        const std::lock_guard<std::mutex> verrou(monVerrou);
        Resultat& r = mesResultats[cellule->monDebut];
        if (partielle == 0)
            r.complete = true;
        else
            r.morceaux = CompteMorceaux(racine);
    }
    CtrlCorrSimple::AjouteAnalyse(cellule, racine, partielle, detections, rapportPoids);
}
