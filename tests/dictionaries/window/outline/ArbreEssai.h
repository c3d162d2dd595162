#pragma once
// Small trees of outline rows for the tests: headings holding leaves named
// by their text in "Premiere", and a view with its data source and
// delegate over one of them.

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/outline/DOutlineView.h"
#include "dictionaries/window/outline/DOutlineViewDataSource.h"
#include "dictionaries/window/outline/DOutlineViewDelegate.h"
#include "dictionaries/window/outline/LigneDOV.h"
#include "platform/ui/VueDefilement.h"

namespace essai_dov {

inline std::unique_ptr<LigneDOV> Feuille(const std::string& texte, double force = 0)
{
    return LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, texte}, {"Force", force}});
}

// A heading whose children are leaves of the texts, truncatable or not.
inline std::unique_ptr<LigneDOV> Titre(const std::string& texte, const std::vector<std::string>& feuilles,
                                       bool tronque = true)
{
    LigneDOV::Enfants e;
    double force = 1;
    for (const std::string& f : feuilles) e.push_back(Feuille(f, force /= 2));
    return LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, plat::ui::TexteAttribue(texte)}}, std::move(e),
                                     tronque);
}

inline std::unique_ptr<LigneDOV> Racine(std::vector<std::unique_ptr<LigneDOV>> enfants)
{
    return LigneDOV::ligneDOVAvecDic(std::nullopt, std::move(enfants));
}

inline std::vector<std::string> Noms(const std::string& prefixe, int n)
{
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back(prefixe + std::to_string(i));
    return v;
}

inline std::string Texte(const LigneDOV* l)
{
    return l ? TexteDeValeurDOV(l->objectForKey(LigneDOV::kPremiere)) : std::string("<null>");
}

// A view of two columns ("Premiere" and "Force") in a scroll view, with its
// data source and delegate.
struct Vue {
    DOutlineViewDataSource source;
    DOutlineViewDelegate delegue;
    plat::ui::VueDefilement defilement{plat::ui::Rect{0, 0, 300, 120}};
    DOutlineView* vue = nullptr;

    Vue()
    {
        auto v = std::make_unique<DOutlineView>(plat::ui::Rect{0, 0, 300, 2000});
        vue = v.get();
        defilement.MetsVueDocument(std::move(v));
        ColonneDOV premiere;
        premiere.table = ColonneTable{LigneDOV::kPremiere, "Cooccurrence", 200, 50, 1000};
        ColonneDOV force;
        force.table = ColonneTable{"Force", "Force", 100, 100, 100};
        force.cellule = ColonneDOV::Cellule::Niveau;
        vue->ajouteColonne(premiere);
        vue->ajouteColonne(force);
        vue->setDataSource(&source);
        vue->setDelegate(&delegue);
        delegue.awakeFromNib();
    }
    void Prends(std::unique_ptr<LigneDOV> racine)
    {
        source.prendsRacine(std::move(racine));
        vue->reloadData();
    }
    LigneDOV* Racine() const { return source.donneRacine(); }
    // The texts of the shown rows.
    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> v;
        for (long l = 0; l < vue->NombreLignes(); ++l) v.push_back(Texte(vue->itemAtRow(l)));
        return v;
    }
    std::string Selection() const { return Texte(vue->donneItemSelectionne()); }
    long LigneDe(const std::string& texte) const
    {
        for (long l = 0; l < vue->NombreLignes(); ++l)
            if (Texte(vue->itemAtRow(l)) == texte) return l;
        return -1;
    }
    void Clique(long ligne, int nb = 1)
    {
        const plat::ui::Rect r = vue->RectDeLigne(ligne);
        vue->CliqueEnPoint(plat::ui::Point{150, r.y + r.hauteur / 2}, nb, 0);
    }
};

}  // namespace essai_dov
