#pragma once
// The combinations tab of the tests on combination files they write: the
// records of «maison» (two epithets of equal score, a verb of the largest
// score, a weaker epithet, and as many more epithets as asked), the words
// of the combinations engine's doubles, the works with their side panes,
// and the tab that shows them.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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
        // third epithet, weaker; each with its example sentences, the two
        // words' positions in each.
        ecrivain_combi::SourceEcrite livre;
        livre.sorte = 1;
        livre.annee = 1990;
        livre.textes[1] = UniChaine("Anne Delorme", UniChaine::kCodageUTF8);
        livre.textes[2] = UniChaine("Souvenirs de village", UniChaine::kCodageUTF8);
        e.sources.push_back(livre);
        e.combis.push_back(
            Combinaison(50, Lie(kMaison, 0, {{4, 0}, {1, 0}}, combi2::R_Combi_Epit, 1, kBlanche, 1, {{5, 0}, {2, 0}})));
        e.combis.back().phrases =
            Phrases({"Nous avons repeint la maison blanche au printemps.", "Une maison blanche domine le petit port."});
        e.combis.push_back(Combinaison(50, Lie(kMaison, 0, {{4, 0}}, combi2::R_Combi_Epit, -1, kGrande, 1, {{3, 0}})));
        e.combis.back().phrases = Phrases({"Ils habitent une grande maison au bord du fleuve."});
        e.combis.push_back(
            Combinaison(20, Lie(kAcheter, 2, {{2, 0}}, combi2::R_Combi_COD, 1, kMaison, 0, {{4, 0}}), 3));
        e.combis.back().phrases = Phrases({"Elle voudrait acheter une maison dans les collines."});
        e.combis.push_back(Combinaison(10, Lie(kMaison, 0, {{4, 0}}, combi2::R_Combi_Epit, 1, kTerre, 1, {{6, 0}})));
        e.combis.back().phrases = Phrases({"Ils ont construit une maison de terre et de paille."});
        for (int i = 0; i < epithetes; ++i) {
            const std::uint32_t lexie = kAutres + static_cast<std::uint32_t>(i);
            doubles.mots.Modele(lexie, 51, "adjectif" + std::to_string(i));
            e.combis.push_back(Combinaison(5 + i, N(kMaison, 0).Lie(combi2::R_Combi_Epit, 1, N(lexie, 1))));
        }
    }
    // Two words linked, each with its position in every example sentence.
    static ecrivain_combi::Noeud Lie(std::uint32_t lexie, int classe, std::vector<std::pair<int, int>> exemples,
                                     int relation, int position, std::uint32_t autre, int classeAutre,
                                     std::vector<std::pair<int, int>> exemplesAutre)
    {
        ecrivain_combi::Noeud racine = N(lexie, classe);
        racine.exemples = std::move(exemples);
        ecrivain_combi::Noeud lie = N(autre, classeAutre);
        lie.exemples = std::move(exemplesAutre);
        return racine.Lie(relation, position, std::move(lie));
    }
    // The sentences added to the files' sentences (from the first source),
    // their numbers.
    std::vector<std::int32_t> Phrases(std::vector<std::string> textes)
    {
        std::vector<std::int32_t> numeros;
        for (auto& t : textes) {
            numeros.push_back(static_cast<std::int32_t>(e.phrases.size()));
            e.phrases.push_back({std::move(t), 1});
        }
        return numeros;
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
