#pragma once
// The combinations work of the tests: its list of works with the two
// side-pane controllers (definitions, locutions) it needs for the right
// pane, and the written combination records.

#include <memory>

#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

namespace ouvrages_essai {

class OuvragesCombinatoire : public CtrlOuvrages {
public:
    OuvragesCombinatoire(IFenOuvrages* fen, std::unique_ptr<SourceCombinaisons> source) : CtrlOuvrages(fen, nullptr)
    {
        panneau = new CtrlDefinitionsLocutions(this, TexoDefs::kDefinitions, nullptr);
        panneau->MetsSecondaire(true);
        panneauLocutions = new CtrlDefinitionsLocutions(this, TexoDefs::kLocutions, nullptr);
        panneauLocutions->MetsSecondaire(true);
        combinatoire = new CtrlCombinatoire(this, panneau, panneauLocutions, std::move(source));
        AjouteOuvrage(panneau);
        AjouteOuvrage(panneauLocutions);
        AjouteOuvrage(combinatoire);
    }
    CtrlDefinitionsLocutions* panneau;
    CtrlDefinitionsLocutions* panneauLocutions;
    CtrlCombinatoire* combinatoire;
};

// Score: the mantissa (below 128) times 10 to the exponent less 2.
inline ecrivain_combi::CombiEcrite Combinaison(int mantisse, ecrivain_combi::Noeud racine, int exposant = 2)
{
    ecrivain_combi::CombiEcrite c;
    c.mantisse = mantisse;
    c.exposant = exposant;
    c.racine = std::move(racine);
    return c;
}

// The records indexed, each lexeme's count of dictionary combinations
// set, the files written to the folder and read back.
inline std::unique_ptr<combi2::DonneesCombi> EcrisDonnees(ecrivain_combi::EcrivainFichiersCombi& e,
                                                          const outils_combi::DossierTemporaire& dossier)
{
    e.IndexeCombis();
    for (auto& [cle, lexie] : e.lexies) {
        std::size_t n = 0;
        for (const auto& g : lexie.groupes) n += g.size();
        lexie.nbCombisDico = static_cast<std::uint16_t>(n);
    }
    e.Ecris(dossier.Chemin());
    return std::make_unique<combi2::DonneesCombi>(dossier.URL());
}

}  // namespace ouvrages_essai
