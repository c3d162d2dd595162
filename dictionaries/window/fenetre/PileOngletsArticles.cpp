#include "dictionaries/window/fenetre/PileOngletsArticles.h"

#include "dictionaries/window/TabOuvrages.h"
#include "platform/ui/VueOnglets.h"

class PileOngletsArticles::Onglet : public OngletOuvrage {
public:
    explicit Onglet(TabOuvrages* tab) : monTab(tab) {}
    void prendsOuvrage(CtrlDictionnaires* ctrl) override { monTab->prendsOuvrage(ctrl); }
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override { monTab->ajusteOptionsDansControleur(ctrl); }
    void afficheToi(CtrlDictionnaires* ctrl) override { monTab->afficheToi(ctrl); }
    bool retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override
    {
        monTab->retablisEtat(etat, ctrl);
        return true;
    }
    bool remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override
    {
        monTab->remplisEtat(etat, ctrl);
        return true;
    }
    void prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl) override { monTab->prendsCtrlDefSecondaire(ctrl); }
    void prendsCtrlLocSecondaire(CtrlDefinitionsLocutions* ctrl) override
    {
        if (auto* r = dynamic_cast<RepondCtrlLocSecondaire*>(monTab); r != nullptr) r->prendsCtrlLocSecondaire(ctrl);
    }
    bool estEnTrainDeCharger() const override { return monTab->estEnTrainDeCharger(); }
    plat::ui::Vue* initialFirstResponder() override { return monTab->view(); }

    TabOuvrages* monTab;
};

PileOngletsArticles::PileOngletsArticles(plat::ui::VueOnglets* vue, const plat::ui::Vue* note, plat::ui::Vue* contenu)
    : maNote(note), monContenu(contenu)
{
    maPile.pileOuvragesView = vue;
    maPile.awakeFromNib();
}

PileOngletsArticles::~PileOngletsArticles() = default;

OngletOuvrage* PileOngletsArticles::ongletDe(TabOuvrages* tab)
{
    if (tab == nullptr) return nullptr;
    std::unique_ptr<Onglet>& o = mesOnglets[tab];
    if (o == nullptr) o = std::make_unique<Onglet>(tab);
    return o.get();
}

TabOuvrages* PileOngletsArticles::tabDe(const OngletOuvrage* onglet) const
{
    for (const auto& [tab, o] : mesOnglets)
        if (o.get() == onglet) return tab;
    return nullptr;
}

OngletOuvrage* PileOngletsArticles::afficheurPourTypeDico(TexoDefs::eTypeDictionnaire type)
{
    return ongletDe(maPile.afficheurPourTypeDico(type));
}

bool PileOngletsArticles::contientOnglet(const OngletOuvrage* onglet) const
{
    const TabOuvrages* tab = tabDe(onglet);
    if (tab == nullptr || maPile.view() == nullptr || tab->view() == nullptr) return false;
    return maPile.view()->IndexDeVue(*tab->view()) >= 0;
}

void PileOngletsArticles::ajouteOnglet(OngletOuvrage* onglet)
{
    if (TabOuvrages* tab = tabDe(onglet); tab != nullptr) maPile.addTabViewItem(tab);
}

void PileOngletsArticles::selectionneOnglet(OngletOuvrage* onglet)
{
    if (TabOuvrages* tab = tabDe(onglet); tab != nullptr) maPile.selectTabViewItem(tab);
}

OngletOuvrage* PileOngletsArticles::ongletChoisi()
{
    return ongletDe(maPile.selectedTabViewItem());
}

void PileOngletsArticles::espaceDisponibleChange()
{
    maPile.espaceDisponibleChange(maNote != nullptr ? maNote->Cadre().hauteur : 0, monContenu);
}
