/*
 * Adapts the stack of article tabs to the interface the window's controllers use. Calls arrive
 * with an OngletOuvrage, tabDe turns it back into its article tab and the inner stack does the
 * work; answers go the other way through ongletDe, which makes the face once and keeps it. Both
 * directions rest on the map mesOnglets, so a face that did not come from this object is ignored.
 */
#include "dictionaries/window/fenetre/PileOngletsArticles.h"

#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/onglets/TabAnagrammes.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "dictionaries/window/onglets/TabSynonymes.h"
#include "dictionaries/window/onglets/TabWikipedia.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/VueOnglets.h"

// The face of one article tab, which it points to without owning. Common calls are passed straight
// on; abilities that only some tabs have are found by dynamic_cast, and a tab without one gets a
// refusal, a null or no effect. A new ability therefore needs no change in the tabs that lack it.
class PileOngletsArticles::Onglet : public OngletOuvrage {
public:
    explicit Onglet(TabOuvrages* tab) : monTab(tab) {}
    void prendsOuvrage(CtrlDictionnaires* ctrl) override { monTab->prendsOuvrage(ctrl); }
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override { monTab->ajusteOptionsDansControleur(ctrl); }
    void afficheToi(CtrlDictionnaires* ctrl) override { monTab->afficheToi(ctrl); }
    bool retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override
    {
        // The tab's own call reports nothing used here; true only says that the tab was asked.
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
        // A tab without this interface simply does not receive the second controller.
        if (auto* r = dynamic_cast<RepondCtrlLocSecondaire*>(monTab); r != nullptr) r->prendsCtrlLocSecondaire(ctrl);
    }
    bool estEnTrainDeCharger() const override { return monTab->estEnTrainDeCharger(); }
    plat::ui::Vue* initialFirstResponder() override { return monTab->view(); }
    bool performKeyEquivalent(const plat::ui::EvenementClavier& e) override { return monTab->performKeyEquivalent(e); }
    bool peutImprimer() const override { return dynamic_cast<RepondImpression*>(monTab) != nullptr; }
    bool imprime() override
    {
        auto* r = dynamic_cast<RepondImpression*>(monTab);
        // A tab that cannot print now (nothing shown) does not.
        if (r == nullptr || !r->validateMenuItem(plat::ui::ElementMenu("print:"))) return false;
        r->print();
        return true;
    }
    bool devoileurActif(bool* ouvert) const override
    {
        auto* r = dynamic_cast<RepondDevoileur*>(monTab);
        // False covers both a tab without a disclosure control and one whose control is inactive;
        // *ouvert is then left untouched, so the caller must not read it.
        if (r == nullptr || !r->devoileurActif()) return false;
        if (ouvert != nullptr) *ouvert = r->devoileurOuvert();
        return true;
    }
    bool basculeDevoileur() override
    {
        auto* r = dynamic_cast<RepondDevoileur*>(monTab);
        if (r == nullptr) return false;
        r->basculeDevoileur();
        return true;
    }
    plat::ui::Vue* clientRecherche() override
    {
        auto* r = dynamic_cast<RepondClientRecherche*>(monTab);
        return r != nullptr ? r->clientRecherche() : nullptr;
    }
    ClientRecherche* clientPanneauRecherche() override
    {
        // Only while the list holds the search: a side page is searched as
        // a page.
        auto* client = dynamic_cast<ClientRecherche*>(monTab);
        return client != nullptr && client->VueDuClient() == clientRecherche() ? client : nullptr;
    }
    std::optional<bool> valideImpression(const plat::ui::ElementMenu* element, const std::string& outil) override
    {
        auto* r = dynamic_cast<RepondImpression*>(monTab);
        // No value means the tab cannot print at all, while false means it can but not at this
        // moment. A menu item, when given, is preferred to the toolbar identifier.
        if (r == nullptr) return std::nullopt;
        return element != nullptr ? r->validateMenuItem(*element) : r->validateToolbarItem(outil);
    }

    TabOuvrages* monTab;
};

namespace {
PileOngletsArticles::FabriqueOnglets& Fabrique()
{
    // Made on first use, so a factory can be installed however early the call comes.
    static PileOngletsArticles::FabriqueOnglets fabrique;
    return fabrique;
}
}  // namespace

PileOngletsArticles::FabriqueOnglets PileOngletsArticles::InstalleFabriqueOnglets(FabriqueOnglets fabrique)
{
    // After the swap the parameter holds the former factory, which the caller can keep and install
    // again later.
    std::swap(Fabrique(), fabrique);
    return fabrique;
}

PileOngletsArticles::PileOngletsArticles(plat::ui::VueOnglets* vue, const plat::ui::Vue* note, plat::ui::Vue* contenu)
    : maNote(note), monContenu(contenu)
{
    maPile.pileOuvragesView = vue;
    // The tabs of the works, laid out in the stack's content; then those
    // the application gives each stack.
    const plat::ui::Rect cadre = vue != nullptr ? vue->RectContenu() : plat::ui::Rect{0, 0, 679, 500};
    maPile.prendsTab(FenPileOuvrages::kTabDefs, std::make_unique<TabDefinitions>(cadre));
    maPile.prendsTab(FenPileOuvrages::kTabSyns, std::make_unique<TabSynonymes>(cadre));
    maPile.prendsTab(FenPileOuvrages::kTabAnag, std::make_unique<TabAnagrammes>(cadre));
    maPile.prendsTab(FenPileOuvrages::kTabWikipedia, std::make_unique<TabWikipedia>(cadre));
    // Runs after the four tabs above are in place and before awakeFromNib, so the factory's tabs
    // are already held when the stack wakes.
    if (Fabrique()) Fabrique()(maPile);
    maPile.awakeFromNib();
}

PileOngletsArticles::~PileOngletsArticles() = default;

OngletOuvrage* PileOngletsArticles::ongletDe(TabOuvrages* tab)
{
    if (tab == nullptr) return nullptr;
    // Repeated at each call, so a tab that joined the stack after metsFenetre gets the window as
    // soon as it is asked for.
    if (maFenetre != nullptr) tab->ctrlFen = maFenetre;
    // One face per tab address: asking twice gives the same pointer, which tabDe needs since it
    // compares faces by address.
    std::unique_ptr<Onglet>& o = mesOnglets[tab];
    if (o == nullptr) o = std::make_unique<Onglet>(tab);
    return o.get();
}

void PileOngletsArticles::metsFenetre(IFenDictionnaires* fenetre)
{
    maFenetre = fenetre;
    // The stack's tabs now; a tab replaced in the stack since its face was
    // made is gone and is not reached.
    for (TabOuvrages* tab : {maPile.tabDefs(), maPile.tabSyns(), maPile.tabAnag(), maPile.tabConj(), maPile.tabCombi(),
                             maPile.tabIllus(), maPile.tabWikipedia()})
        if (tab != nullptr) tab->ctrlFen = fenetre;
}

TabOuvrages* PileOngletsArticles::tabDe(const OngletOuvrage* onglet) const
{
    // The map is keyed by tab, so the way back is a walk through its few entries; an unknown face
    // gives null.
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
    // Being known in the map is not enough: the tab counts as contained only when its view has an
    // index in the tab view.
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
    // With no tab chosen the null goes through ongletDe and comes back as null.
    return ongletDe(maPile.selectedTabViewItem());
}

void PileOngletsArticles::espaceDisponibleChange()
{
    // Without a note view its height counts as 0, so nothing is set aside for it.
    maPile.espaceDisponibleChange(maNote != nullptr ? maNote->Cadre().hauteur : 0, monContenu);
}
