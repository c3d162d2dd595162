#pragma once
// The combinations tab of the tests on combination files they write: the
// records of «maison» (two epithets of equal score, a verb of the largest
// score, a weaker epithet, and as many more epithets as asked), the words
// of the combinations engine's doubles, the works with their side panes,
// and the tab that shows them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/combinatoire/TabCombinatoire.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "tests/dictionaries/window/CombinatoireEssai.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"
#include "tests/dictionaries/window/SourceCombinaisonsFactice.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

namespace onglet_essai {

using namespace ouvrages_essai;
using ecrivain_combi::N;

enum : std::uint32_t { kMaison = 1, kBlanche = 2, kGrande = 3, kAcheter = 4, kTerre = 5, kAutres = 10 };

struct OngletEssai {
    // With `epithetes` more epithets of «maison» (weaker), so that their
    // group's list is truncated.
    explicit OngletEssai(int epithetes = 0)
    {
        doubles.mots.Modele(kMaison, 45, "maison");
        doubles.mots.Modele(kBlanche, 51, "blanche");
        doubles.mots.Modele(kGrande, 51, "grande");
        doubles.mots.Modele(kAcheter, 151, "acheter");
        doubles.mots.Modele(kTerre, 45, "terre");
        services.entrees["maison"] = {2, 0, 0, {}};
        services.entrees["blanche"] = {1, 0, 0, {}};
        services.entrees["acheter"] = {1, 0, 0, {}};
        services.entrees["cabane"] = {2, 0, 0, {}};
        // Two epithets of equal score, a verb of the largest score, and a
        // third epithet, weaker.
        e.combis.push_back(Combinaison(50, N(kMaison, 0).Lie(combi2::R_Combi_Epit, 1, N(kBlanche, 1))));
        e.combis.push_back(Combinaison(50, N(kMaison, 0).Lie(combi2::R_Combi_Epit, -1, N(kGrande, 1))));
        e.combis.push_back(Combinaison(20, N(kAcheter, 2).Lie(combi2::R_Combi_COD, 1, N(kMaison, 0)), 3));
        e.combis.push_back(Combinaison(10, N(kMaison, 0).Lie(combi2::R_Combi_Epit, 1, N(kTerre, 1))));
        for (int i = 0; i < epithetes; ++i) {
            const std::uint32_t lexie = kAutres + static_cast<std::uint32_t>(i);
            doubles.mots.Modele(lexie, 51, "adjectif" + std::to_string(i));
            e.combis.push_back(Combinaison(5 + i, N(kMaison, 0).Lie(combi2::R_Combi_Epit, 1, N(lexie, 1))));
        }
    }
    CtrlCombinatoire& Ctrl()
    {
        if (ouvrages == nullptr) {
            donnees = EcrisDonnees(e, dossier);
            ouvrages = std::make_unique<OuvragesCombinatoire>(
                &fen, std::make_unique<SourceFactice>(donnees.get(), doubles.mots));
        }
        return *ouvrages->combinatoire;
    }
    // Consults the word and shows its result in the tab.
    void Montre(const char* mot)
    {
        const auto fiche = Fiche(mot);
        Ctrl().ChangeMot(&fiche, UniChaine());
        Ctrl().CalculeResultats();
        tab.afficheToi(&Ctrl());
    }
    std::vector<std::string> Lignes()
    {
        std::vector<std::string> v;
        DOutlineView& l = tab.liste();
        for (long i = 0; i < l.NombreLignes(); ++i) {
            LigneDOV* item = l.itemAtRow(i);
            ValeurDOV val = tab.dataSource().outlineViewObjectValueForTableColumn(
                l, *l.tableColumnWithIdentifier(LigneDOV::kPremiere), *item);
            v.push_back(TexteDeValeurDOV(val));
        }
        return v;
    }
    std::string Selection()
    {
        DOutlineView& l = tab.liste();
        LigneDOV* item = l.donneItemSelectionne();
        if (item == nullptr) return "<aucune>";
        return TexteDeValeurDOV(tab.dataSource().outlineViewObjectValueForTableColumn(
            l, *l.tableColumnWithIdentifier(LigneDOV::kPremiere), *item));
    }
    long LigneDe(const std::string& texte)
    {
        const auto l = Lignes();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i] == texte) return static_cast<long>(i);
        return -1;
    }

    doubles_combi::InstallationDoubles doubles;
    ServicesEssai services;
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    outils_combi::DossierTemporaire dossier;
    ecrivain_combi::EcrivainFichiersCombi e;
    std::unique_ptr<combi2::DonneesCombi> donnees;
    std::unique_ptr<OuvragesCombinatoire> ouvrages;
    TabCombinatoire tab;
};

}  // namespace onglet_essai
