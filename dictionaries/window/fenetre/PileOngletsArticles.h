#pragma once
// The window's tab stack over the stack of article tabs (FenPileOuvrages):
// each article tab is seen through one OngletOuvrage made on first use; the
// stack's bottom follows the note's height.

#include <functional>
#include <map>
#include <memory>

#include "dictionaries/window/FenPileOuvrages.h"
#include "dictionaries/window/fenetre/PileOuvrages.h"

namespace plat::ui {
class VueOnglets;
}  // namespace plat::ui

class IFenDictionnaires;

class PileOngletsArticles : public PileOuvrages {
public:
    // The stack shows its tabs in `vue`; the note's view and the window's
    // content view (not owned, may be null) give the room left.
    PileOngletsArticles(plat::ui::VueOnglets* vue, const plat::ui::Vue* note, plat::ui::Vue* contenu);
    ~PileOngletsArticles() override;

    FenPileOuvrages& pile() { return maPile; }
    // What gives each new stack the tabs of the works; the application
    // installs it (null, the default: the stack starts without tabs).
    using FabriqueOnglets = std::function<void(FenPileOuvrages& pile)>;
    static FabriqueOnglets InstalleFabriqueOnglets(FabriqueOnglets fabrique);
    // The window the tabs reach (not owned; null: none): every tab held now
    // and every tab seen later gets it.
    void metsFenetre(IFenDictionnaires* fenetre);
    // The face of an article tab; null for none.
    OngletOuvrage* ongletDe(TabOuvrages* tab);

    OngletOuvrage* afficheurPourTypeDico(TexoDefs::eTypeDictionnaire type) override;
    bool contientOnglet(const OngletOuvrage* onglet) const override;
    void ajouteOnglet(OngletOuvrage* onglet) override;
    void selectionneOnglet(OngletOuvrage* onglet) override;
    OngletOuvrage* ongletChoisi() override;
    double facteurTexte() const override { return maPile.textSizeMultiplier(); }
    void metsFacteurTexte(double facteur) override { maPile.setTextSizeMultiplier(static_cast<float>(facteur)); }
    void espaceDisponibleChange() override;

private:
    class Onglet;
    TabOuvrages* tabDe(const OngletOuvrage* onglet) const;

    FenPileOuvrages maPile;
    IFenDictionnaires* maFenetre = nullptr;
    const plat::ui::Vue* maNote;
    plat::ui::Vue* monContenu;
    std::map<TabOuvrages*, std::unique_ptr<Onglet>> mesOnglets;
};
