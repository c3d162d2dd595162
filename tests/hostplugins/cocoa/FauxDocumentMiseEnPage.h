#pragma once
// A fake page-layout document: its boxes (storages behind text
// controllers), what it lists as selected or to inspect, its slides and
// sheets with their search positions, and what it is asked to show.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hostplugins/cocoa/DocumentMiseEnPage.h"
#include "tests/hostplugins/cocoa/FauxMiseEnPage.h"

namespace faux {

struct Page : PageMiseEnPage {
    explicit Page(std::string n) : nom(std::move(n)) {}
    std::string nom;
};

struct Objet : ObjetTexteMiseEnPage {
    std::shared_ptr<PositionRechercheMiseEnPage> commePosition() override { return position; }
    std::shared_ptr<ControleurTexteMiseEnPage> commeControleur() override { return controleur; }
    std::shared_ptr<ControleurTexteMiseEnPage> controleurDeSonTexte() override { return controleurDuTexte; }
    std::shared_ptr<ControleurTableMiseEnPage> tableController() override { return table; }
    std::vector<std::shared_ptr<ControleurTexteMiseEnPage>> controleursDesStockages() override { return stockages; }
    bool estCadreTexte() override { return cadre; }
    std::shared_ptr<PositionRechercheMiseEnPage> position;
    std::shared_ptr<ControleurTexteMiseEnPage> controleur;
    std::shared_ptr<ControleurTexteMiseEnPage> controleurDuTexte;
    std::shared_ptr<ControleurTableMiseEnPage> table;
    std::vector<std::shared_ptr<ControleurTexteMiseEnPage>> stockages;
    bool cadre = false;
};

struct Document : DocumentMiseEnPage {
    // A text box of the document and its controller.
    std::shared_ptr<ControleurTexte> AjouteBoite(std::u16string texte)
    {
        stockages.push_back(std::make_unique<Stockage>(std::move(texte)));
        auto c = std::make_shared<ControleurTexte>(stockages.back().get());
        controleurs.push_back(c);
        return c;
    }
    static std::shared_ptr<Objet> ObjetControleur(std::shared_ptr<ControleurTexteMiseEnPage> c)
    {
        auto o = std::make_shared<Objet>();
        o->controleur = std::move(c);
        return o;
    }
    // A search position standing for a box.
    static std::shared_ptr<Position> PositionDe(std::shared_ptr<ControleurTexte> c)
    {
        auto p = std::make_shared<Position>(CoordonneesCellule{}, PlageMiseEnPage{}, c->stock);
        p->texteServices = std::move(c);
        return p;
    }

    GenreDocumentMiseEnPage genre() override { return sonGenre; }
    bool canevasEnFenetre() override { return enFenetre; }
    void amenePremierPlan() override { ++premierPlan; }
    std::shared_ptr<PositionRechercheMiseEnPage> activeSearchPosition() override { return active; }
    bool allSelectedSearchPositions(std::vector<std::shared_ptr<PositionRechercheMiseEnPage>>& p) override
    {
        if (!repondSelection) return false;
        p = selection;
        return true;
    }
    std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> textsToInspect() override { return aInspecter; }
    std::shared_ptr<ControleurTexteMiseEnPage> controleurDuRepondeur() override { return repondeur; }
    bool repondeurDeSelection() override { return repondeurSelection; }
    bool aPositionsRecherche() override { return avecPositions; }
    std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positionsDe(
        const std::shared_ptr<ControleurTexteMiseEnPage>& c) override
    {
        for (auto& cc : controleurs)
            if (cc == c) return {PositionDe(cc)};
        return {};
    }
    std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> toutesLesBoites() override { return boites; }
    std::vector<std::shared_ptr<PageMiseEnPage>> diapositives() override { return Pages(diapos); }
    std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positionsDeDiapositive(
        const std::shared_ptr<PageMiseEnPage>& d) override
    {
        return PositionsDe(diapos, d);
    }
    bool texteVisible(PositionRechercheMiseEnPage& t, PageMiseEnPage&) override { return !invisibles.count(&t); }
    std::vector<std::shared_ptr<PageMiseEnPage>> feuilles() override { return Pages(lesFeuilles); }
    std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positionsDeFeuille(
        const std::shared_ptr<PageMiseEnPage>& f) override
    {
        return PositionsDe(lesFeuilles, f);
    }
    std::shared_ptr<PageMiseEnPage> pageDeBoite(const std::shared_ptr<ControleurTexteMiseEnPage>& t,
                                                const std::shared_ptr<ControleurTableMiseEnPage>&) override
    {
        auto it = pagesDesBoites.find(t.get());
        return it == pagesDesBoites.end() ? nullptr : it->second;
    }
    std::shared_ptr<PageMiseEnPage> activeWorkspace() override { return enAvant; }
    bool setActiveWorkspace(const std::shared_ptr<PageMiseEnPage>& p) override
    {
        if (!repondEspace) return false;
        enAvant = p;
        journal.push_back("feuille " + static_cast<Page&>(*p).nom);
        return true;
    }
    void navigueVersDiapositive(const std::shared_ptr<PageMiseEnPage>& d) override
    {
        journal.push_back("diapositive " + static_cast<Page&>(*d).nom);
    }
    void rendCibleEdition(const std::shared_ptr<ControleurTexteMiseEnPage>&,
                          const std::shared_ptr<ControleurTableMiseEnPage>&, std::int32_t p) override
    {
        journal.push_back("cible " + std::to_string(p));
    }

    using Pages_ = std::vector<std::pair<std::shared_ptr<Page>, std::vector<std::shared_ptr<Position>>>>;
    static std::vector<std::shared_ptr<PageMiseEnPage>> Pages(const Pages_& v)
    {
        std::vector<std::shared_ptr<PageMiseEnPage>> r;
        for (auto& [p, _] : v) r.push_back(p);
        return r;
    }
    static std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> PositionsDe(
        const Pages_& v, const std::shared_ptr<PageMiseEnPage>& p)
    {
        for (auto& [page, positions] : v)
            if (page == p) return {positions.begin(), positions.end()};
        return {};
    }

    std::vector<std::unique_ptr<Stockage>> stockages;
    std::vector<std::shared_ptr<ControleurTexte>> controleurs;
    GenreDocumentMiseEnPage sonGenre = GenreDocumentMiseEnPage::TraitementDeTexte;
    bool enFenetre = true;
    int premierPlan = 0;
    std::shared_ptr<PositionRechercheMiseEnPage> active;
    bool repondSelection = false;
    std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> selection;
    std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> aInspecter;
    std::shared_ptr<ControleurTexteMiseEnPage> repondeur;
    bool repondeurSelection = false;
    bool avecPositions = false;
    std::vector<std::shared_ptr<ObjetTexteMiseEnPage>> boites;
    Pages_ diapos;
    Pages_ lesFeuilles;
    std::set<PositionRechercheMiseEnPage*> invisibles;
    std::map<ControleurTexteMiseEnPage*, std::shared_ptr<PageMiseEnPage>> pagesDesBoites;
    std::shared_ptr<PageMiseEnPage> enAvant;
    bool repondEspace = true;
    std::vector<std::string> journal;
};

}  // namespace faux
