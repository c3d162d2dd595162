#pragma once
// A page-layout host of the tests: its action and menu managers keep what
// the plug-in registered and placed, in order; a story's text selection;
// the view remembers the ranges it was asked to show; the alert the
// messages it showed. Each object of the context can be taken away (null)
// to stand for a host that has none.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostplugins/publication/HoteMiseEnPage.h"
#include "hostplugins/publication/MySelectionSuiteASB.h"
#include "hostplugins/publication/MySelectionSuiteCSB.h"

namespace essai_publication {

using mise_en_page::ActionID;

class FauxMenus : public mise_en_page::IMenuManager {
public:
    struct Entree {
        ActionID action;
        std::string chemin;
        double position;
    };
    void AddMenuItem(ActionID action, const std::string& chemin, double position) override
    {
        entrees.push_back({action, chemin, position});
    }
    void RemoveMenuItem(ActionID action) override
    {
        std::erase_if(entrees, [&](const Entree& e) { return e.action == action; });
    }
    // The entries under a path, in the order they were added.
    std::vector<ActionID> Sous(const std::string& chemin) const
    {
        std::vector<ActionID> r;
        for (const auto& e : entrees)
            if (e.chemin == chemin) r.push_back(e.action);
        return r;
    }
    std::vector<Entree> entrees;
};

class FauxActions : public mise_en_page::IActionManager {
public:
    struct Action {
        mise_en_page::IActionComponent* proprietaire;
        std::string nom;
        std::string zone;
    };
    bool AddAction(mise_en_page::IActionComponent* proprietaire, ActionID action, const std::string& nom,
                   const std::string& zone) override
    {
        if (refuse || actions.count(action) != 0) return false;
        actions[action] = {proprietaire, nom, zone};
        return true;
    }
    void RemoveAction(ActionID action) override { actions.erase(action); }
    mise_en_page::IMenuManager* MenuManager() override { return sansMenus ? nullptr : &menus; }

    // The host does what the user chose: the owner of the action does it.
    bool Choisis(ActionID action)
    {
        auto it = actions.find(action);
        if (it == actions.end() || it->second.proprietaire == nullptr) return false;
        it->second.proprietaire->DoAction(action);
        return true;
    }

    std::map<ActionID, Action> actions;
    FauxMenus menus;
    bool sansMenus = false;
    bool refuse = false;
};

class FauxModele : public mise_en_page::ITextModel {
public:
    std::int32_t Length() const override { return longueur; }
    std::int32_t longueur = 0;
};

// A story's selected range; `valide` false: the target has no range.
class FausseCible : public mise_en_page::ITextTarget {
public:
    bool Range(std::int32_t& d, std::int32_t& f) const override
    {
        if (!valide) return false;
        d = debut;
        f = fin;
        return true;
    }
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    bool valide = true;
};

class FausseVue : public mise_en_page::IControlView {
public:
    struct Montre {
        mise_en_page::ITextModel* modele;
        std::int32_t debut;
        std::int32_t longueur;
    };
    void ShowRange(mise_en_page::ITextModel* modele, std::int32_t debut, std::int32_t longueur) override
    {
        montres.push_back({modele, debut, longueur});
    }
    std::vector<Montre> montres;
};

// The selection: its text sides (each over a target) and the abstract
// side the plug-in registers over them.
class FausseSelection : public mise_en_page::ISelectionHote {
public:
    FausseSelection() : monAbstrait(this) {}
    void AjouteTexte(const mise_en_page::ITextTarget* cible)
    {
        mesCotes.push_back(std::make_unique<MySelectionSuiteCSB>(cible));
    }
    std::vector<IMySelectionSuite*> ConcreteSides(ActionID suite) override
    {
        std::vector<IMySelectionSuite*> r;
        if (suite != identifiantSuite) return r;
        for (auto& c : mesCotes) r.push_back(c.get());
        return r;
    }
    IMySelectionSuite* QueryIntegratorSuite(ActionID suite) override
    {
        return suite == identifiantSuite && avecSuite ? &monAbstrait : nullptr;
    }
    mise_en_page::ITextModel* QueryTextModel() override { return modele; }

    ActionID identifiantSuite = 0xCB700;
    bool avecSuite = true;
    mise_en_page::ITextModel* modele = nullptr;

private:
    MySelectionSuiteASB monAbstrait;
    std::vector<std::unique_ptr<IMySelectionSuite>> mesCotes;
};

class FausseAlerte : public mise_en_page::IAlerteHote {
public:
    struct Vue {
        std::string cle;
        std::vector<std::string> boutons;
        int defaut;
    };
    int ModalAlert(const std::string& cle, const std::vector<std::string>& boutons, int defaut) override
    {
        vues.push_back({cle, boutons, defaut});
        return defaut;
    }
    std::vector<Vue> vues;
};

class FauxContexte : public mise_en_page::IActiveContext {
public:
    mise_en_page::IActionManager* ActionManager() override { return avecActions ? &actions : nullptr; }
    mise_en_page::IActionComponent* PluginActionComponent() override { return composant; }
    mise_en_page::IControlView* ContextView() override { return avecVue ? &vue : nullptr; }
    mise_en_page::ISelectionHote* Selection() override { return avecSelection ? &selection : nullptr; }
    mise_en_page::IAlerteHote* Alerte() override { return &alerte; }

    FauxActions actions;
    FausseVue vue;
    FausseSelection selection;
    FausseAlerte alerte;
    mise_en_page::IActionComponent* composant = nullptr;
    bool avecActions = true;
    bool avecVue = true;
    bool avecSelection = true;
};

}  // namespace essai_publication
