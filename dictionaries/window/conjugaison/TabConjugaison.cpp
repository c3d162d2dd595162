/*
 * Drives the conjugation tab: three segment controls choose one of four panels, and the
 * controller's forms fill the panels' tables. Showing a verb goes through `afficheFormes`, which
 * counts the auxiliaries, lets `ajusteInterface` settle the bar and the panel, then has
 * `afficheConjugaisons` pour each list into its matrices. `ajoutePanneaux` must have built the
 * panels before there is anything to fill. The tab view owns them; the tab keeps bare pointers
 * paired with life tokens, which `panneau` checks. Text size and printing walk the same four
 * panels.
 */
#include "dictionaries/window/conjugaison/TabConjugaison.h"

#include <algorithm>
#include <cmath>

#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/ImpressionView.h"
#include "app/shell/UtilitairesImpression.h"
#include "base/text/UniChaine.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/EtatConjugaison.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/conjugaison/ConjugView.h"
#include "dictionaries/window/conjugaison/ConjugViewAutres.h"
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "dictionaries/window/conjugaison/InterfaceConjugueur.h"
#include "dictionaries/window/conjugaison/RolloverLabelCell.h"
#include "dictionaries/window/conjugaison/TextViewSelectionTotale.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueOnglets.h"
#include "platform/web/VueWeb.h"

using plat::ui::Rect;
using plat::ui::Taille;

namespace {

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

UniChaine Uni(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// A picture of a panel, the page the print view lays out.
class VueImage : public plat::ui::Vue {
public:
    // The drawing is replayed into a context of the view's own, so the picture is drawn from there
    // and not from the panel.
    VueImage(Rect cadre, const plat::ui::ContexteDessin& image) : Vue(cadre, "image") { image_.Rejoue(image); }
    void Dessine(plat::ui::ContexteDessin& c, const Rect&) override { c.Rejoue(image_); }

private:
    plat::ui::ContexteDessin image_;
};

// The labels of a segment control and a plain value beside it.
plat::ui::Controle* Etiquette(plat::ui::Vue& parent, Rect cadre, const std::string& texte)
{
    auto& e = parent.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, cadre);
    e.MetsTitre(texte);
    e.MetsTaillePolice(11);
    return &e;
}

double LargeurTexte(const std::string& texte, double taille)
{
    plat::ui::AttributsTexte a;
    a.police = plat::ui::Police{"system", taille, false, false};
    return plat::ui::TailleTexteAttribue(plat::ui::TexteAttribue(texte, a)).largeur;
}

// A control fitted to its text (a label) or its segments.
void AjusteLargeur(plat::ui::Controle& c)
{
    const Rect r = c.Cadre();
    double l = LargeurTexte(c.Titre(), c.TaillePolice()) + 6;
    if (auto* s = dynamic_cast<plat::ui::ControleSegmente*>(&c); s != nullptr) {
        double plus = 0;
        // All segments get the width the widest one needs: if the longest label measures 40, each
        // is 56 and three of them take 168. This replaces the width worked out from the control's
        // title.
        for (const auto& seg : s->Segments()) plus = std::max(plus, LargeurTexte(seg.libelle, 11) + 16);
        l = plus * s->NombreSegments();
    }
    c.MetsCadre(Rect{r.x, r.y, l, r.hauteur});
}

// A null view counts as ending at 0.
double Droite(const plat::ui::Vue* v)
{
    return v != nullptr ? v->Cadre().x + v->Cadre().largeur : 0;
}

}  // namespace

TabConjugaison::TabConjugaison()
    : TabOuvrages("conjugaison", "Conjugaison", std::make_unique<plat::ui::Vue>(Rect{0, 0, 660, 540})),
      monMenuContextuel(std::make_unique<plat::ui::Menu>("conjugaison")),
      monJeton(std::make_shared<bool>(true))
{
    // Builds the bar and an empty tab view only; the panels come with `ajoutePanneaux`.
    ConstruisVue();
}

TabConjugaison::~TabConjugaison()
{
    // No cell of a panel going with the tab stays registered.
    GestionnaireFormesEuphoniques::reset();
    // A print posted to the loop holds a weak copy of this token and gives up once it has expired.
    monJeton.reset();
    // The panels that outlive the tab no longer reach it.
    for (int i = 0; i < 4; ++i) {
        // Also true for a slot that never received a panel. The bare pointer may be used only past
        // this test.
        if (mesJetonsPanneaux[i].expired()) continue;
        PanneauConjugaison* p = panneau(i);
        for (ConjugueurMatrix* m : p->matriceConj()) {
            if (m == nullptr) continue;
            m->termineEdition();
            // The callbacks installed by `InitConjugView` capture the tab, so a click in a
            // surviving panel would otherwise call into a destroyed object.
            m->setAction({});
            m->setDoubleAction({});
            m->setDelegueCommande({});
            m->setQuandSortie({});
            m->setPreparationMenu({});
            // The cells point to the contextual menu, which the tab owns and frees with itself.
            for (const auto& c : m->cells()) c->setMenu(nullptr);
        }
        if (auto* cv = dynamic_cast<ConjugView*>(p); cv != nullptr) cv->setCibleAccordPP({});
    }
    // The field editor is shared by the matrices rather than held by a panel, so its click
    // callback, which captures the tab as well, is cleared even when no panel is left.
    ConjugueurMatrix::fieldEditor().setClicForme({});
}

void TabConjugaison::ConstruisVue()
{
    plat::ui::Vue& v = *view();
    v.MetsInversee(true);
    titreOuvrageView = Etiquette(v, Rect{0, 0, 660, 20}, "");
    auto& barre = v.AjouteNouvelle<plat::ui::Vue>(Rect{0, 20, 660, 30}, "barre");
    toolBar = &barre;
    etiquetteVerbe = Etiquette(barre, Rect{0, 7, 40, 17}, "Verbe :");
    boutonsVerbe = &barre.AjouteNouvelle<plat::ui::ControleSegmente>(Rect{44, 4, 200, 22});
    boutonsVerbe->AjouteSegment("", 0);
    boutonsVerbe->AjouteSegment("", 1);
    boutonsVerbe->SelectionneSegment(0);
    // Sits at the same left edge as the segments above it; `ajusteBoutonsVerbe` shows one of the
    // two at a time.
    valeurVerbe = Etiquette(barre, Rect{44, 7, 120, 17}, "");
    etiquetteTemps = Etiquette(barre, Rect{250, 7, 50, 17}, "Temps :");
    boutonsTemps = &barre.AjouteNouvelle<plat::ui::ControleSegmente>(Rect{300, 4, 240, 22});
    for (const char* t : {"Simples", "Composés", "Périphrastiques"}) boutonsTemps->AjouteSegment(t);
    boutonsTemps->SelectionneSegment(0);
    etiquetteAux = Etiquette(barre, Rect{550, 7, 60, 17}, "Auxiliaire :");
    boutonsAux = &barre.AjouteNouvelle<plat::ui::ControleSegmente>(Rect{612, 4, 100, 22});
    boutonsAux->AjouteSegment("avoir", 0);
    boutonsAux->AjouteSegment("être", 1);
    boutonsAux->SelectionneSegment(0);
    valeurAux = Etiquette(barre, Rect{612, 7, 60, 17}, "");
    // The three controls share one action. False says that the change comes from the user, which
    // makes `changementDOnglet` post the archive notification first.
    for (plat::ui::ControleSegmente* s : {boutonsVerbe, boutonsTemps, boutonsAux})
        s->MetsAction([this](plat::ui::Controle&) { changementDOnglet(false); });
    conjTabView = &v.AjouteNouvelle<plat::ui::VueOnglets>(Rect{0, 50, 660, 490});
    // The tab strip stays hidden because the panel is chosen from the bar, through
    // `ajusteInterface`.
    conjTabView->MetsOngletsVisibles(false);
}

// ---- Algorithms 1: the panels.

void TabConjugaison::ajoutePanneaux()
{
    // New panels come at their base size with a last multiplier of 1, so the tab's own factor has
    // to start again from 1 too.
    textSizeMultiplier_ = 1.0f;
    // The registry and the field editor let go of the old cells while these still exist; the tabs
    // that hold them are removed just after.
    GestionnaireFormesEuphoniques::reset();
    libereFieldEditor();
    monSimple = monAvoir = monEtre = nullptr;
    monPeriph = nullptr;
    while (conjTabView->NombreOnglets() > 0) conjTabView->RetireOnglet(conjTabView->NombreOnglets() - 1);

    // The local owners keep the panels until the scroll views take them over below; the bare
    // pointers stay valid across the moves, since only ownership passes.
    std::unique_ptr<ConjugView> simples = interface_conjugueur::ChargeConjugueur();
    std::unique_ptr<ConjugView> avoir = interface_conjugueur::ChargeConjugueur();
    std::unique_ptr<ConjugView> etre = interface_conjugueur::ChargeConjugueur();
    std::unique_ptr<ConjugViewAutres> periph = interface_conjugueur::ChargeConjugueurAutres();
    monSimple = simples.get();
    monAvoir = avoir.get();
    monEtre = etre.get();
    monPeriph = periph.get();
    // Each token goes with the pointer of the same index. A panel without its token would be
    // treated by `panneau` as already gone.
    mesJetonsPanneaux[kSimple] = monSimple->jeton();
    mesJetonsPanneaux[kAvoir] = monAvoir->jeton();
    mesJetonsPanneaux[kEtre] = monEtre->jeton();
    mesJetonsPanneaux[kPeriphrastique] = monPeriph->jeton();

    monSimple->setPrintLabel("Temps simples");
    monAvoir->setPrintLabel("Temps composés avec « avoir »");
    monEtre->setPrintLabel("Temps composés avec « être »");
    monPeriph->setPrintLabel("Temps périphrastiques");

    monAvoir->setTempsComposes();
    monEtre->setTempsComposes();
    // Each compound panel reports a choice in its agreement pop-up to the method that reads that
    // same panel's pop-up.
    monAvoir->setCibleAccordPP([this](ConjugView&) { setAuxiliaireAvoir(); });
    monEtre->setCibleAccordPP([this](ConjugView&) { setAuxiliaireEtre(); });
    monAvoir->setAuxiliaire(1);
    monEtre->setAuxiliaire(2);

    InitConjugView(*monSimple, false);
    InitConjugView(*monAvoir, true);
    InitConjugView(*monEtre, true);
    InitConjugView(*monPeriph, false);

    // The order has to be that of the panel constants: `selectionneOnglet` receives those
    // constants as tab indexes, and `panneauConjugaisonSelectionnay` converts the index back.
    std::unique_ptr<plat::ui::Vue> panneaux[] = {std::move(simples), std::move(avoir), std::move(etre),
                                                 std::move(periph)};
    const Rect contenu = conjTabView->RectContenu();
    for (int i = 0; i < 4; ++i) {
        // One scroll view per panel. `conjViewFrameSize` later looks for it around the panel to
        // know how much width is visible.
        auto defile = std::make_unique<plat::ui::VueDefilement>(Rect{0, 0, contenu.largeur, contenu.hauteur});
        defile->MetsVueDocument(std::move(panneaux[i]));
        conjTabView->AjouteOnglet(std::to_string(i), std::to_string(i), std::move(defile));
    }
}

void TabConjugaison::InitConjugView(PanneauConjugaison& vue, bool)
{
    if (auto* cv = dynamic_cast<ConjugView*>(&vue); cv != nullptr) {
        cv->setNotesColor();
        if (cv->notesWebView != nullptr) AttacheVueWeb(*cv->notesWebView);
    }
    // Gives the titles, and then the pronoun cells, uniform attributes over their whole text,
    // built on their own font, which the text size changes then scale.
    for (RolloverLabelCell* t : vue.matriceTitres())
        if (t != nullptr) fixTextResize(*t, t->font());
    for (ConjugueurMatrix* m : vue.matricePron()) {
        if (m == nullptr) continue;
        for (const auto& c : m->cells()) fixTextResize(*c, c->font());
        m->refuseFirstResponder = true;
    }
    // A copy, because the Tab callback below captures the list by value and outlives this method.
    // The pointers in it are matrices of the same panel as the one that holds the callback.
    const std::vector<ConjugueurMatrix*> formes = vue.matriceConj();
    for (size_t i = 0; i < formes.size(); ++i) {
        ConjugueurMatrix* m = formes[i];
        if (m == nullptr) continue;
        m->setTexoModeSouris(true);
        m->setDoubleAction([this](TexoMatrix& t, long, int n, unsigned mods) {
            clicForme(static_cast<ConjugueurMatrix*>(&t), n, mods);
        });
        // A single click edits the form (its whole text selected); the
        // editor's click is the form's click.
        m->setAction([this](TexoMatrix& t, long ligne, int n, unsigned mods) {
            auto* cm = static_cast<ConjugueurMatrix*>(&t);
            cm->editeCellule(ligne);
            // The editor is shared, so its click callback is replaced at each click by one naming
            // this matrix, click count and modifiers. It has to be set before `mouseDown`, which
            // would otherwise find the callback of an earlier click.
            ConjugueurMatrix::fieldEditor().setClicForme([this, cm, n, mods] { clicForme(cm, n, mods); });
            ConjugueurMatrix::fieldEditor().mouseDown(1);
        });
        m->setDelegueCommande([](ConjugueurMatrix&, const std::string& c) { return commandePourTouche(c); });
        // Tab past a matrix's end goes on to the next form matrix shown.
        m->setQuandSortie([formes, i](ConjugueurMatrix&, int sens) {
            // `sens` is the step: from matrix 2, going back tries 1 and then 0. Null and hidden
            // matrices are passed over, and if no cell qualifies the loop simply ends, without
            // wrapping round to the other end.
            for (long j = static_cast<long>(i) + sens; j >= 0 && j < static_cast<long>(formes.size()); j += sens) {
                ConjugueurMatrix* autre = formes[static_cast<size_t>(j)];
                if (autre == nullptr || autre->EstCachee()) continue;
                // Enters at the first row going forward and at the last going back, then takes the
                // first selectable cell that has text, so the rows a tense leaves empty are
                // skipped.
                for (long l = sens > 0 ? 0 : autre->numberOfRows() - 1; l >= 0 && l < autre->numberOfRows(); l += sens)
                    if (autre->cellAtRow(l)->isSelectable() && !autre->cellAtRow(l)->stringValue().empty()) {
                        autre->editeCellule(l);
                        return;
                    }
            }
        });
        for (const auto& c : m->cells()) c->setMenu(monMenuContextuel.get());
        // The cells share one menu; `menuNeedsUpdate` returns a fresh one for each display and
        // leaves the shared one unchanged.
        m->setPreparationMenu([this](const plat::ui::Menu& menu) { return menuNeedsUpdate(menu); });
    }
}

PanneauConjugaison* TabConjugaison::panneau(int index) const
{
    // The only sound way to a panel when it may have been freed: the bare pointers are not cleared
    // when that happens, and only the token tells. Callers have to accept a null.
    if (index < 0 || index > 3 || mesJetonsPanneaux[index].expired()) return nullptr;
    switch (index) {
        case kSimple: return monSimple;
        case kAvoir: return monAvoir;
        case kEtre: return monEtre;
        case kPeriphrastique: return monPeriph;
        default: return nullptr;
    }
}

// ---- The tab's messages.

CtrlConjugaison* TabConjugaison::Ctrl(CtrlDictionnaires* ctrl) const
{
    // A null argument stands for the current controller; one of another class gives null.
    return ctrl != nullptr ? dynamic_cast<CtrlConjugaison*>(ctrl) : monOuvrage;
}

bool TabConjugaison::prendsOuvrageConj(CtrlDictionnaires* ctrl)
{
    // True when the controller was replaced or none was given, false when it is already the
    // current one. A null leaves the current controller in place, whereas one of another class
    // replaces it by null.
    if (ctrl == nullptr) return true;
    if (ctrl == monOuvrage) return false;
    monOuvrage = dynamic_cast<CtrlConjugaison*>(ctrl);
    return true;
}

void TabConjugaison::afficheToi(CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    // Returns before anything changes, so this type of controller leaves the tab as it was.
    if (c != nullptr && c->DonneTypeDictionnaire() == 16) return;
    prendsOuvrageConj(c);
    // Runs even without a controller: the auxiliary count is then 0 and `ajusteInterface` hides
    // the bar and the tabs.
    afficheFormes();
    if (monOuvrage == nullptr) return;
    afficheTitre(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true)));
    afficheMotRemplacement();
    // With no result, the alert is laid over the tab view; with results, one left by an earlier
    // search is cancelled.
    if (monOuvrage->DonneNbResultats() == 0)
        DAlerteTranslucide::AlerteAvecTitre(Utf8(monOuvrage->DonneTitreResultats(0)), "", "",
                                            static_cast<plat::ui::Vue*>(conjTabView), true);
    else
        DAlerteTranslucide::AnnuleAlerte();
}

void TabConjugaison::ajusteOptionsDansControleur(CtrlDictionnaires*)
{
    resetSelection();
    selectPronominalParDefaut();
}

void TabConjugaison::remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    CtrlConjugaison* c = Ctrl(ctrl);
    auto* e = dynamic_cast<EtatConjugaison*>(etat);
    if (c == nullptr || etat == nullptr) return;
    // The panel and the pronominal setting come from the tab view and the controller, not from the
    // segments, which may already show the user's next choice.
    const std::uint8_t panneau = panneauConjugaisonSelectionnay();
    // A state of another class takes the title only.
    etat->monTexte = c->DonneTitreEtat(c->EstPronominal(), panneau);
    if (e == nullptr) return;
    e->monPanneau = panneau;
    e->estPronominal = c->EstPronominal();
}

// ---- Algorithms 6: a state restored.

void TabConjugaison::retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    CtrlConjugaison* c = Ctrl(ctrl);
    if (c != nullptr) afficheTitre(Utf8(c->DonneTexteResultat(UniChaine(), true)));
    const auto* e = dynamic_cast<const EtatConjugaison*>(etat);
    if (e == nullptr) return;
    // The segments are set first as a request; `changementDOnglet` then corrects them for the verb
    // and selects the panel. True keeps the restoration from posting an archive request of its
    // own.
    boutonsVerbe->SelectionneSegment(e->estPronominal ? 1 : 0);
    switch (e->monPanneau) {
        case kSimple: boutonsTemps->SelectionneSegment(0); break;
        case kPeriphrastique: boutonsTemps->SelectionneSegment(2); break;
        case kAvoir:
        case kEtre:
            boutonsTemps->SelectionneSegment(1);
            boutonsAux->SelectionneSegment(e->monPanneau == kAvoir ? 0 : 1);
            break;
        default: break;
    }
    changementDOnglet(true);
    // The agreement is set only now because it goes to the selected panel, whose pop-up menu
    // `ajusteMenuAccordPP` has just refilled.
    if (e->monPanneau == kAvoir || e->monPanneau == kEtre)
        if (auto* cv = dynamic_cast<ConjugView*>(panneau(panneauConjugaisonSelectionnay())); cv != nullptr)
            cv->setAccordPP(tagAvecOptionAccordPP(e->monOption));
    // This second pass through `ajusteInterface` reads the restored agreement from the panel,
    // hands it to the controller and refills the tables.
    afficheFormes();
}

// ---- The bar.

void TabConjugaison::changementDOnglet(bool parLeTab)
{
    // Posted before the interface is adjusted: the segments have moved, but the tab view and the
    // controller still hold the panel and pronominal setting being left. A state filled by
    // `remplisEtat` at this moment therefore describes the view the user is leaving.
    if (!parLeTab) plat::CentreNotifications::ParDefaut().Poste("TexoDicoArchiveEtatCourantNotification", this);
    ajusteInterface();
}

std::int32_t TabConjugaison::ajusteAuxiliaires()
{
    if (monOuvrage == nullptr) {
        premierAuxiliaire = deuxiemeAuxiliaire = troisiemeAuxiliaire = 0;
        return nombreAuxiliaires = 0;
    }
    // The count includes the simple tenses: 1 means no compound panel, 2 one auxiliary, held in
    // the second value, and 3 both. In the second and third values 1 is « avoir » and 2 is « être
    // ».
    nombreAuxiliaires = monOuvrage->DonneAuxiliaires(premierAuxiliaire, deuxiemeAuxiliaire, troisiemeAuxiliaire);
    return nombreAuxiliaires;
}

void TabConjugaison::afficheFormes()
{
    // The count has to be fresh, since `ajusteInterface` decides from it what to hide.
    ajusteAuxiliaires();
    changementDOnglet(true);
    afficheConjugaisons();
}

bool TabConjugaison::PeriphrastiquesExistent()
{
    if (monOuvrage == nullptr) return false;
    if (monOuvrage->EstCalculRequis()) monOuvrage->CalculeResultats();
    // One non-empty form in any of the four tenses is enough. Null lists, null rows and null forms
    // are passed over.
    for (int temps = 12; temps <= 15; ++temps)
        if (const ListeConjugaison* l = monOuvrage->DonneConjugaison(1, 0, temps); l != nullptr)
            for (const auto& ligne : *l)
                if (ligne && ligne->maForme && ligne->maForme->Longueur() > 0) return true;
    return false;
}

// ---- Algorithms 3.

std::uint8_t TabConjugaison::ajusteInterface()
{
    const std::int32_t n = nombreAuxiliaires;
    std::uint8_t panneau = kSimple;
    // A count of 0 means there is nothing to conjugate; the bar and the panels are hidden, and the
    // first panel stays selected underneath.
    conjTabView->MetsCachee(n == 0);
    toolBar->MetsCachee(n == 0);
    if (n != 0) {
        // Goes before the pronominal segment is read, because it forces that segment for a verb
        // with a single infinitive to show.
        ajusteBoutonsVerbe();
        const bool p = estPanneauPronominal();
        // The segment decides and the controller follows. The auxiliaries are recounted and the
        // tables refilled because both depend on this setting; when it already agrees, nothing is
        // recomputed.
        if (monOuvrage != nullptr && p != monOuvrage->EstPronominal()) {
            monOuvrage->MetsPronominal(p);
            ajusteAuxiliaires();
            afficheConjugaisons();
        }
        const bool periph = PeriphrastiquesExistent();
        // A choice kept from the previous verb may not exist for this one: compound tenses need an
        // auxiliary and periphrastic ones need at least one form. Either way the bar falls back on
        // the simple tenses.
        if ((n == 1 && estPanneauComposay()) || (!periph && estPanneauPeriphrastique()))
            boutonsTemps->SelectionneSegment(0);
        bool simplesSeuls = false;
        if (p && monOuvrage != nullptr) {
            CtrlDictionnaires::Fiche m = monOuvrage->DonneMotResultat();
            simplesSeuls = monOuvrage->DonneInterfaceAnalex().VerbeATrait2109(m);
        }
        // For such a verb in its pronominal use only the simple tenses stay available, whatever
        // the count says, so the compound and periphrastic segments are disabled.
        if (simplesSeuls) {
            boutonsTemps->SelectionneSegment(0);
            boutonsTemps->MetsSegmentActif(1, false);
            boutonsTemps->MetsSegmentActif(2, false);
        } else {
            boutonsTemps->MetsSegmentActif(1, n > 1);
            boutonsTemps->MetsSegmentActif(2, periph);
        }
        // The auxiliary part has four cases: hidden outside the compound tenses or without an
        // auxiliary, plain text for a pronominal verb, plain text for a single auxiliary, and the
        // two segments when the verb takes both.
        const bool sansAux = !estPanneauComposay() || n == 1;
        etiquetteAux->MetsCachee(sansAux);
        if (sansAux) {
            boutonsAux->MetsCachee(true);
            valeurAux->MetsCachee(true);
        } else if (p) {
            boutonsAux->MetsCachee(true);
            valeurAux->MetsCachee(false);
        } else {
            boutonsAux->MetsCachee(n == 2);
            valeurAux->MetsCachee(n == 3);
        }
        // There is no choice to make here: a pronominal use goes to « être », and otherwise the
        // single auxiliary decides. With a count of 2 and a second value of 1, the text becomes
        // that of segment 0, « avoir », and the panel is kAvoir.
        if (estPanneauComposay() && (n == 2 || p)) {
            if (deuxiemeAuxiliaire == 2 || p) {
                // The text is read from the segment, so the plain value and the button show the
                // same word.
                valeurAux->MetsTitre(boutonsAux->Segments()[1].libelle);
                boutonsAux->SelectionneSegment(1);
                panneau = kEtre;
            } else if (deuxiemeAuxiliaire == 1) {
                valeurAux->MetsTitre(boutonsAux->Segments()[0].libelle);
                boutonsAux->SelectionneSegment(0);
                panneau = kAvoir;
            } else {
                valeurAux->MetsTitre("Erreur");
                panneau = kSimple;
            }
        } else if (estPanneauComposay() && n == 3) {
            // With both auxiliaries the user's segment decides.
            panneau = estPanneauEtre() ? kEtre : estPanneauAvoir() ? kAvoir : kSimple;
        } else if (!estPanneauComposay()) {
            panneau = estPanneauPeriphrastique() ? kPeriphrastique : kSimple;
        }
    }
    // The order matters: the agreement menu reads the settled segments, the layout reads which
    // controls are hidden, and the note goes to the panel of the selected tab, hence after the
    // selection.
    ajusteMenuAccordPP();
    ajusteTailleBoutons();
    selectionneOnglet(panneau);
    afficheNotes(true);
    return panneau;
}

// ---- Algorithms 4.

void TabConjugaison::ajusteBoutonsVerbe()
{
    if (monOuvrage == nullptr) return;
    InterfaceAnalex& ia = monOuvrage->DonneInterfaceAnalex();
    CtrlDictionnaires::Fiche m = monOuvrage->DonneMotResultat();
    bool uneSeule = true;
    // Three cases: the pronominal infinitive alone, the plain infinitive alone, or both as
    // segments. In the first two the segment is still selected although hidden, because
    // `estPanneauPronominal` reads it.
    if (ia.VerbeATrait2671(m)) {
        boutonsVerbe->SelectionneSegment(1);
        valeurVerbe->MetsTitre(Utf8(ia.DonneInfinitif(m, true)));
    } else if (!ia.VerbeATrait2026(m) && !ia.VerbeATrait2025(m)) {
        boutonsVerbe->SelectionneSegment(0);
        valeurVerbe->MetsTitre(Utf8(ia.DonneInfinitif(m, false)));
    } else {
        boutonsVerbe->MetsLibelleSegment(0, Utf8(ia.DonneInfinitif(m, false)));
        boutonsVerbe->MetsLibelleSegment(1, Utf8(ia.DonneInfinitif(m, true)));
        uneSeule = false;
    }
    // The segments and the plain value share one place, so exactly one of them is shown.
    boutonsVerbe->MetsCachee(uneSeule);
    valeurVerbe->MetsCachee(!uneSeule);
}

// ---- Algorithms 5.

void TabConjugaison::ajusteTailleBoutons()
{
    // The heights are read once so that labels and buttons keep their own lines while only their
    // horizontal places change.
    const double yEtiquette = etiquetteVerbe->Cadre().y, yBoutons = boutonsVerbe->Cadre().y;
    // Fits the width before placing, since the next control starts from this one's right edge. The
    // bar is therefore laid out from left to right, and a control placed out of turn would be
    // measured from an old edge.
    auto place = [](plat::ui::Controle& c, double x, double y) {
        AjusteLargeur(c);
        c.MetsCadre(Rect{x, y, c.Cadre().largeur, c.Cadre().hauteur});
    };
    AjusteLargeur(*etiquetteVerbe);
    const double xVerbe = Droite(etiquetteVerbe) + 2;
    double x = 0;
    if (!boutonsVerbe->EstCachee()) {
        place(*boutonsVerbe, xVerbe, yBoutons);
        x = Droite(boutonsVerbe);
    } else if (!valeurVerbe->EstCachee()) {
        place(*valeurVerbe, xVerbe, yEtiquette);
        x = Droite(valeurVerbe);
    }
    // Gaps of 10 separate the groups and of 2 a label from its control: if the verb ends at 150,
    // this label starts at 160.
    place(*etiquetteTemps, x + 10, yEtiquette);
    place(*boutonsTemps, Droite(etiquetteTemps) + 2, yBoutons);
    place(*etiquetteAux, Droite(boutonsTemps) + 10, yEtiquette);
    if (!boutonsAux->EstCachee())
        place(*boutonsAux, Droite(etiquetteAux) + 2, yBoutons);
    else if (!valeurAux->EstCachee())
        place(*valeurAux, Droite(etiquetteAux) + 2, yEtiquette);
    view()->MetsBesoinAffichage();
}

void TabConjugaison::afficheTitre(const std::string& html)
{
    // The attributed title is kept because `print` passes it on when there is no result; the view
    // itself takes only the plain text.
    monTitre = AttrStringPourHTMLRapide(html, 2, 5);
    titreOuvrageView->MetsTitre(monTitre.Texte());
    titreOuvrageView->MetsBesoinAffichage();
}

void TabConjugaison::afficheNotes(bool pourEcran)
{
    const std::uint8_t p = panneauConjugaisonSelectionnay();
    // Notes go to the first three panels only. The periphrastic panel, whose constant is higher,
    // carries a fixed text set when it is built.
    if (p > kEtre || monOuvrage == nullptr) return;
    auto* cv = dynamic_cast<ConjugView*>(panneau(p));
    if (cv == nullptr) return;
    cv->afficheNote(Utf8(monOuvrage->DonneNotes(monOuvrage->EstPronominal(), pourEcran, p, 0)));
}

// ---- The queries of the segments.

bool TabConjugaison::estPanneauSimple() const
{
    return boutonsTemps->SegmentChoisi() == 0;
}
bool TabConjugaison::estPanneauComposay() const
{
    return boutonsTemps->SegmentChoisi() == 1;
}
bool TabConjugaison::estPanneauPeriphrastique() const
{
    return boutonsTemps->SegmentChoisi() == 2;
}
bool TabConjugaison::estPanneauAvoir() const
{
    // The auxiliary control keeps its choice while hidden, so its segment counts only together
    // with the compound one.
    return estPanneauComposay() && boutonsAux->SegmentChoisi() == 0;
}
bool TabConjugaison::estPanneauEtre() const
{
    return estPanneauComposay() && boutonsAux->SegmentChoisi() == 1;
}
bool TabConjugaison::estPanneauPronominal() const
{
    return boutonsVerbe->SegmentChoisi() == 1;
}
bool TabConjugaison::estPanneauNonPronominal() const
{
    return boutonsVerbe->SegmentChoisi() == 0;
}

std::uint8_t TabConjugaison::panneauConjugaisonSelectionnay() const
{
    const int i = conjTabView->IndexChoisi();
    // A tab view with nothing chosen gives a negative index, read here as panel 0; without the
    // bound, -1 would become 255 in the byte.
    return static_cast<std::uint8_t>(std::max(0, i));
}

void TabConjugaison::selectionneOnglet(int index)
{
    conjTabView->ChoisisOnglet(index);
}

void TabConjugaison::selectionneOngletVerbe(int segment)
{
    boutonsVerbe->SelectionneSegment(segment);
}
void TabConjugaison::selectionneOngletTemps(int segment)
{
    boutonsTemps->SelectionneSegment(segment);
}
void TabConjugaison::selectionneOngletAuxiliaire(int segment)
{
    boutonsAux->SelectionneSegment(segment);
}

void TabConjugaison::selectionneOngletInitial()
{
    selectPronominalParDefaut();
    boutonsTemps->SelectionneSegment(0);
}

void TabConjugaison::selectPronominalParDefaut()
{
    boutonsVerbe->SelectionneSegment(monOuvrage != nullptr && monOuvrage->EstPronominal() ? 1 : 0);
}

int TabConjugaison::accordPPSelectedIndex() const
{
    // The periphrastic panel and a freed one both give null here, hence index 0.
    auto* cv = dynamic_cast<ConjugView*>(panneau(panneauConjugaisonSelectionnay()));
    return cv != nullptr ? cv->accordPPSelectedIndex() : 0;
}

// ---- Algorithms 2: the tables filled.

std::u16string TabConjugaison::MotConsulte()
{
    std::u16string w(monOuvrage->DonneMotParDefaut().Vue());
    // The straight apostrophe becomes U+2019 before the word is searched for in the forms: « l'a »
    // becomes « l’a ». Callers have checked that there is a controller.
    std::replace(w.begin(), w.end(), u'\'', u'\u2019');
    return w;
}

void TabConjugaison::afficheConjugaisons()
{
    ajusteAuxiliaires();
    // An edit in progress ends before its cell gets a new text, and the registry is emptied before
    // the cells receive the new verb's euphonic numbers.
    libereFieldEditor();
    GestionnaireFormesEuphoniques::reset();
    if (nombreAuxiliaires == 0 || monOuvrage == nullptr || panneau(kSimple) == nullptr) return;
    const std::u16string w = MotConsulte();
    if (monOuvrage->EstCalculRequis()) monOuvrage->CalculeResultats();
    auto liste = [this](int plan, int mode, int temps) { return monOuvrage->DonneConjugaison(plan, mode, temps); };

    // The simple tenses.
    ConjugView& s = *monSimple;
    // Pointers to members let one table of rows serve the simple panel and both compound panels,
    // which are of the same class. The first mode and tense are for the simple panel, the other
    // two for the compound ones.
    struct Ligne {
        ConjugueurMatrix* ConjugView::*pron;
        ConjugueurMatrix* ConjugView::*conj;
        int mode, temps, modeComp, tempsComp;
    };
    // The first row puts mode 0, tense 1 in the first indicative table of the simple panel, and
    // mode 0, tense 6 in the same table of a compound panel. A mode of -1 means that the table has
    // no compound list.
    static constexpr Ligne kTables[] = {
        {&ConjugView::indicatif1Pron, &ConjugView::indicatif1Conj, 0, 1, 0, 6},
        {&ConjugView::indicatif2Pron, &ConjugView::indicatif2Conj, 0, 2, 0, 7},
        {&ConjugView::indicatif3Pron, &ConjugView::indicatif3Conj, 0, 3, 0, 8},
        {&ConjugView::indicatif4Pron, &ConjugView::indicatif4Conj, 0, 4, 0, 9},
        {&ConjugView::subjonctif1Pron, &ConjugView::subjonctif1Conj, 1, 1, 1, 5},
        {&ConjugView::subjonctif2Pron, &ConjugView::subjonctif2Conj, 1, 2, 1, 7},
        {&ConjugView::conditionnelPron, &ConjugView::conditionnelConj, 2, 1, 2, 10},
        {nullptr, &ConjugView::imperatifConj, 3, 1, 3, 5},
        {nullptr, &ConjugView::participe1Conj, 4, 1, 4, 6},
        {nullptr, &ConjugView::participe2Conj, 4, 5, -1, -1},
        {nullptr, &ConjugView::infinitifConj, 5, 1, 5, 5},
    };
    for (const Ligne& l : kTables)
        prendsFormes(liste(0, l.mode, l.temps), l.pron != nullptr ? s.*l.pron : nullptr, s.*l.conj, w, false, false);
    // The euphony table passes its labels in the place of the pronouns; the last flag puts the
    // euphonic number on those labels rather than on the forms.
    prendsFormes(liste(0, 6, 0), s.euphonieEtiquettes, s.euphonieConj, w, false, true);

    // The periphrastic tenses.
    if (panneau(kPeriphrastique) != nullptr) {
        ConjugViewAutres& a = *monPeriph;
        prendsFormes(liste(1, 0, 12), a.autre1Pron, a.autre1Conj, w, true, false);
        prendsFormes(liste(1, 0, 13), a.autre3Pron, a.autre3Conj, w, true, false);
        prendsFormes(liste(1, 0, 14), a.autre2Pron, a.autre2Conj, w, true, false);
        prendsFormes(liste(1, 0, 15), a.autre4Pron, a.autre4Conj, w, true, false);
        a.setFrameSize({});
    }
    // Comes after the fill because the size is measured on the texts now in the cells.
    s.setFrameSize({});

    // The compound tenses of each auxiliary.
    auto composes = [&](std::uint8_t aux) {
        ConjugView* v = aux == 1 ? monAvoir : aux == 2 ? monEtre : nullptr;
        if (v == nullptr) return;
        for (const Ligne& l : kTables) {
            ConjugueurMatrix* pron = l.pron != nullptr ? v->*l.pron : nullptr;
            // A table without a compound list still goes through `prendsFormes`, with a null list,
            // so that its rows are emptied and its matrix redrawn.
            prendsFormes(l.modeComp < 0 ? nullptr : liste(aux, l.modeComp, l.tempsComp), pron, v->*l.conj, w, true,
                         false);
        }
        prendsFormes(liste(aux, 6, 0), v->euphonieEtiquettes, v->euphonieConj, w, true, true);
        v->setFrameSize({});
    };
    // Only the panels of the verb's own auxiliaries are filled. With a count of 2 and a second
    // value of 2, « être » is refilled and « avoir » keeps its old texts, but `ajusteInterface`
    // does not select it.
    if (nombreAuxiliaires > 1) composes(deuxiemeAuxiliaire);
    if (nombreAuxiliaires > 2) composes(troisiemeAuxiliaire);
}

void TabConjugaison::prendsFormes(const ListeConjugaison* liste, ConjugueurMatrix* matrixPron,
                                  ConjugueurMatrix* matrixConj, const std::u16string& vedette, bool, bool euphonie)
{
    // A null matrix makes the call do nothing; a null list empties the rows instead.
    if (matrixConj == nullptr) return;
    const UniChaine mot(vedette.data(), static_cast<int>(vedette.size()));
    long i = 0;
    const long n = liste != nullptr ? static_cast<long>(liste->size()) : 0;
    // Stops at the shorter of the list and the matrix, so forms beyond the last row are not shown.
    for (; i < n && i < matrixConj->numberOfRows(); ++i) {
        const LigneConjugaison* e = (*liste)[static_cast<size_t>(i)].get();
        ConjugueurTextFieldCell* c = matrixConj->cellAtRow(i);
        const UniChaine forme = e != nullptr && e->maForme ? *e->maForme : UniChaine();
        int debut = 0, longueur = 0;
        // An empty word is not searched. When the word is not in the form, the highlight is set to
        // the not-found mark, so that none is left from the previous verb.
        if (!mot.EstVide() && CtrlConjugaison::ChercheForme(&debut, &longueur, forme, mot))
            c->setSurlignay({debut, longueur});
        else
            c->setSurlignay({ConjugueurTextFieldCell::kNonTrouve, 0});
        // A negative length is raised to 0 first; cast directly to unsigned, -1 would become a
        // huge ending.
        c->setLongueurTerminaison(e != nullptr ? static_cast<unsigned>(std::max(0, e->maLongueurTerminaison)) : 0);
        c->setRangeCOD(e != nullptr ? ConjugueurTextFieldCell::Plage{e->monDebutCod, e->maLongueurCod}
                                    : ConjugueurTextFieldCell::Plage{0, 0});
        c->setStringValue(Utf8(forme));
        // The number belongs to the form in an ordinary tense table and to the label beside it in
        // the euphony table. That is how a form and its variant come to carry the same number.
        if (!euphonie) c->setFormeEuphonique(e != nullptr ? e->monNoFormeEuphonique : 0);
        if (ConjugueurTextFieldCell* p = matrixPron != nullptr ? matrixPron->cellAtRow(i) : nullptr; p != nullptr) {
            if (euphonie) p->setFormeEuphonique(e != nullptr ? e->monNoFormeEuphonique : 0);
            p->setStringValue(e != nullptr && e->monPronom != nullptr ? Utf8(*e->monPronom) : std::string());
        }
    }
    // `i` goes on from the first loop: a list of 3 in a matrix of 6 rows leaves rows 3 to 5 to
    // empty here, so that no form of the previous verb stays.
    for (; i < matrixConj->numberOfRows(); ++i) {
        ConjugueurTextFieldCell* c = matrixConj->cellAtRow(i);
        c->setStringValue({});
        c->setSurlignay({ConjugueurTextFieldCell::kNonTrouve, 0});
        c->setLongueurTerminaison(0);
        c->setRangeCOD({0, 0});
        if (ConjugueurTextFieldCell* p = matrixPron != nullptr ? matrixPron->cellAtRow(i) : nullptr; p != nullptr) {
            p->setFormeEuphonique(0);
            p->setStringValue({});
        }
    }
    // A pronoun matrix longer than the forms' is emptied too.
    if (matrixPron != nullptr)
        for (long j = matrixConj->numberOfRows(); j < matrixPron->numberOfRows(); ++j) {
            matrixPron->cellAtRow(j)->setFormeEuphonique(0);
            matrixPron->cellAtRow(j)->setStringValue({});
        }
    // The matrices are reloaded once, after the last cell has changed.
    matrixConj->Recharge();
    matrixConj->MetsBesoinAffichage();
    if (matrixPron != nullptr) {
        matrixPron->Recharge();
        matrixPron->MetsBesoinAffichage();
    }
}

// ---- The agreement (Algorithms 7).

long TabConjugaison::tagAvecOptionAccordPP(const OptionAccordDuParticipePassay& o)
{
    // Packs the option into bits: 1 feminine, 2 plural, 0x40 agreement with the subject, 0x80
    // object before, 0x100 object after. A feminine plural with the object before gives 3 | 0x80 =
    // 0x83.
    long tag = (o.estFeminin ? 1 : 0) | (o.estPluriel ? 2 : 0);
    // Agreement with the subject takes the plural bit away: a feminine plural, 3, becomes 1 | 0x40
    // = 0x41.
    if (o.estAccordayAvecLeSujet) tag = (tag & ~2L) | 0x40;
    if (o.maPositionCOD == OptionAccordDuParticipePassay::kCODAvant) tag |= 0x80;
    if (o.maPositionCOD == OptionAccordDuParticipePassay::kCODApres) tag |= 0x100;
    return tag;
}

bool TabConjugaison::MetsOptionAccord(bool avoir, long tag, const std::string& titre)
{
    if (monOuvrage == nullptr) return false;
    // The option is rebuilt from its title and its tag, the two things a menu entry keeps of it.
    return monOuvrage->ChoisisOptionAccord(avoir ? CtrlConjugaison::kAvoir : CtrlConjugaison::kEtre,
                                           OptionAccordDuParticipePassay(Uni(titre), static_cast<unsigned>(tag)));
}

void TabConjugaison::ajusteMenuAccordPP()
{
    if (monOuvrage == nullptr || panneau(kAvoir) == nullptr || panneau(kEtre) == nullptr) return;
    // A pronominal verb uses the « être » panel and options even if the auxiliary segment is on «
    // avoir ».
    const bool avoir = estPanneauAvoir() && !monOuvrage->EstPronominal();
    ConjugView& v = avoir ? *monAvoir : *monEtre;
    const auto aux = avoir ? CtrlConjugaison::kAvoir : CtrlConjugaison::kEtre;
    plat::ui::Menu menu;
    for (const OptionAccordDuParticipePassay& o : monOuvrage->DonneOptionsAccord(aux))
        menu.AjouteElement(Utf8(o.monNom), tagAvecOptionAccordPP(o));
    v.setMenuAccordPP(menu);
    // These four are the panel's values, read once its menu has been replaced. The controller's
    // values that follow are read before `MetsOptionAccord`, because afterwards the two sides
    // could no longer be compared.
    const bool sujetVue = v.donneVerbeAccordayEnNbAvecLeSujet();
    const int positionVue = v.donnePositionCOD();
    const long genreVue = v.donneGenreEtNombreAccordPP();
    const long tag = v.accordPP();
    const bool sujetAvant = monOuvrage->EstAccordAvecSujet();
    const int positionAvant = avoir ? monOuvrage->DonnePositionCODAvoir() : monOuvrage->DonnePositionCODEtre();
    const long genreAvant = avoir ? monOuvrage->DonneAccordAvoir() : monOuvrage->DonneAccordEtre();
    const plat::ui::ElementMenu* e = menu.ElementDeTag(tag);
    // If the panel's tag matches no entry of the new menu, the controller keeps its option and
    // nothing is refilled.
    if (e == nullptr) return;
    MetsOptionAccord(avoir, tag, e->Titre());
    // Refills only when the subject agreement, the object's place or the gender and number differ.
    // The mask keeps the feminine and plural bits, so 0x83 compares as 3. There is no endless
    // loop, since `afficheConjugaisons` does not come back to this method.
    if (sujetVue != sujetAvant || positionVue != positionAvant || genreVue != (genreAvant & 3)) afficheConjugaisons();
}

void TabConjugaison::setAuxiliaireAvoir()
{
    if (panneau(kAvoir) == nullptr || monAvoir->sujetSelect == nullptr) return;
    // The panel's own pop-up is read, not the bar. The option goes to the controller first,
    // because the refill takes its forms from there.
    const auto* e = monAvoir->sujetSelect->ElementChoisi();
    if (e == nullptr) return;
    MetsOptionAccord(true, e->tag, e->titre);
    afficheConjugaisons();
}

void TabConjugaison::setAuxiliaireEtre()
{
    if (panneau(kEtre) == nullptr || monEtre->sujetSelect == nullptr) return;
    const auto* e = monEtre->sujetSelect->ElementChoisi();
    if (e == nullptr) return;
    MetsOptionAccord(false, e->tag, e->titre);
    afficheConjugaisons();
}

// ---- The forms (Algorithms 10).

void TabConjugaison::clicForme(ConjugueurMatrix* matrice, int nbClics, unsigned modificateurs)
{
    // The selection is cleared first, so a null matrix or one without a selected cell sends an
    // empty text to the controller instead of the previous word.
    maSelection.reset();
    if (matrice != nullptr)
        if (const ConjugueurTextFieldCell* c = matrice->selectedCell(); c != nullptr)
            maSelection = c->donneChaineSansContraction();
    if (monOuvrage != nullptr) monOuvrage->ChangeSelection(nullptr, Uni(maSelection.value_or(std::string())));
    afficheMotRemplacement();
    // A single click only updates the selection and the replacement word; the definition is asked
    // for on exactly two clicks.
    if (nbClics != 2) return;
    libereFieldEditor();
    // The tag tells the window whether Option was held: 1 if so, otherwise 0. The word travels
    // both as the title and as the represented object.
    plat::ui::ElementMenu element(maSelection.value_or(std::string()),
                                  (modificateurs & plat::ui::kModOption) != 0 ? 1 : 0);
    const std::u16string texte(Uni(maSelection.value_or(std::string())).Vue());
    element.MetsObjetRepresente(texte);
    view()->MetsBesoinAffichage();
    if (ctrlFen != nullptr) ctrlFen->motCliquePourDef(element);
}

std::string TabConjugaison::commandePourTouche(const std::string& commande)
{
    // The vertical arrows are treated as Tab and Shift-Tab, so they move from form to form.
    // Another command gives an empty string.
    if (commande == "moveDown:" || commande == "insertTab:") return "insertTab:";
    if (commande == "moveUp:" || commande == "insertBacktab:") return "insertBacktab:";
    return {};
}

std::unique_ptr<plat::ui::Menu> TabConjugaison::menuNeedsUpdate(const plat::ui::Menu& menu)
{
    // Built afresh at each display: entries added to the shared menu would pile up from one
    // opening to the next. The menu's title is the text handed to `ajouteElementsMenu`.
    auto nouveau = std::make_unique<plat::ui::Menu>(menu.Titre());
    plat::web::ElementsMenuWeb elements;
    ajouteElementsMenu(elements, std::u16string(Uni(menu.Titre()).Vue()));
    for (const auto& e : elements) {
        plat::ui::ElementMenu& n = nouveau->AjouteElement(e->Titre(), e->Tag());
        n.MetsAction(e->DonneAction());
        n.MetsObjetRepresente(e->ObjetRepresente());
    }
    // The separator is added only when there are entries above it to separate.
    if (!elements.empty()) nouveau->AjouteElement("-");
    for (const auto& e : menu.Elements()) {
        plat::ui::ElementMenu& n = nouveau->AjouteElement(e->Titre(), e->Tag());
        n.MetsAction(e->DonneAction());
        n.MetsObjetRepresente(e->ObjetRepresente());
    }
    return nouveau;
}

void TabConjugaison::libereFieldEditor()
{
    // Goes through the four panels, not just the selected one, and ends the edit in each form
    // matrix. The pronoun matrices are left out, since they refuse the focus.
    for (int i = 0; i < 4; ++i)
        if (PanneauConjugaison* p = panneau(i); p != nullptr)
            for (ConjugueurMatrix* m : p->matriceConj())
                if (m != nullptr) m->termineEdition();
}

// ---- Text size (Algorithms 8).

void TabConjugaison::setTextSizeMultiplier(float facteur)
{
    // A factor of 0 keeps the current one and applies it again, for example to panels that have
    // not received it yet.
    if (facteur != 0) textSizeMultiplier_ = facteur;
    const float m = textSizeMultiplier_;
    if (m == 0) return;
    libereFieldEditor();
    for (int i = 0; i < 4; ++i) {
        PanneauConjugaison* v = panneau(i);
        if (v == nullptr) continue;
        v->setTextSizeMultiplier(m);
        const float dernier = v->lastTextSizeMultiplier();
        // The cells already hold scaled fonts, so only the ratio to the last factor applies. Going
        // from 1.5 to 2 multiplies by 1.333: a font of 11, now 16.5, becomes 22. Using the whole
        // factor would compound at each change.
        const double r = dernier > 0 ? m / dernier : 1;
        for (RolloverLabelCell* t : v->matriceTitres())
            if (t != nullptr) resizeAttributedStringInCell(*t, r);
        for (ConjugueurMatrix* mat : v->matricePronConj()) {
            if (mat == nullptr) continue;
            for (const auto& c : mat->cells()) {
                // The font is copied before the text is resized, so the cell's font and its text
                // are both scaled from their old sizes.
                plat::ui::Police p = c->font();
                p.taille *= r;
                resizeAttributedStringInCell(*c, r);
                c->setFont(p);
            }
            // The row height follows the text and the frame follows the rows: 14 at 1.5 gives 21,
            // so six rows take 126. The matrix keeps its width; the panel's new size is worked out
            // afterwards.
            mat->MetsHauteurLigne(mat->HauteurLigne() * r);
            const Rect cadre = mat->Cadre();
            mat->MetsCadre(Rect{cadre.x, cadre.y, cadre.largeur, mat->HauteurLigne() * mat->numberOfRows()});
        }
        v->setFrameSize({});
        // Recorded last, because the ratio above needs the old value until all the cells have been
        // resized.
        v->setLastTextSizeMultiplier(m);
    }
}

namespace {

// A text whose every run with a font keeps that font alone, its size
// multiplied by the factor.
plat::ui::TexteAttribue Redimensionne(const plat::ui::TexteAttribue& t, double facteur)
{
    plat::ui::TexteAttribue copie = t;
    // Walks the runs of the original while changing the copy, so the list being read does not
    // shift under the loop.
    for (const plat::ui::PlageAttributs& p : t.Plages()) {
        if (!p.Attributs().police.has_value()) continue;
        plat::ui::AttributsTexte a;
        a.police = *p.Attributs().police;
        a.police->taille *= facteur;
        copie.MetsAttributs(p.debut, p.longueur, a);
    }
    return copie;
}

}  // namespace

void TabConjugaison::resizeAttributedStringInCell(ConjugueurTextFieldCell& cellule, double facteur)
{
    if (cellule.attributedStringValue().Texte().empty()) return;
    cellule.setAttributedStringValue(Redimensionne(cellule.attributedStringValue(), facteur));
}

void TabConjugaison::resizeAttributedStringInCell(RolloverLabelCell& titre, double facteur)
{
    if (titre.attributedTitle().Texte().empty()) return;
    plat::ui::Police p = titre.font();
    p.taille *= facteur;
    // The title's font grows with its text; otherwise the next `setTitle` would fall back to the
    // old size.
    titre.setFont(p);
    titre.setAttributedTitle(Redimensionne(titre.attributedTitle(), facteur));
}

namespace {

plat::ui::AttributsTexte AttributsFixes(const plat::ui::Police& police)
{
    plat::ui::AttributsTexte a;
    // No superscript, and a text too long for its cell is cut in the middle, so both its start and
    // its end stay visible.
    a.exposant = 0;
    a.coupure = plat::ui::ModeCoupure::TronqueMilieu;
    a.police = police;
    return a;
}

}  // namespace

void TabConjugaison::fixTextResize(ConjugueurTextFieldCell& cellule, const plat::ui::Police& police)
{
    plat::ui::TexteAttribue t = cellule.attributedStringValue();
    t.MetsAttributs(0, t.Longueur(), AttributsFixes(police));
    cellule.setAttributedStringValue(std::move(t));
}

void TabConjugaison::fixTextResize(RolloverLabelCell& titre, const plat::ui::Police& police)
{
    plat::ui::TexteAttribue t = titre.attributedTitle();
    t.MetsAttributs(0, t.Longueur(), AttributsFixes(police));
    titre.setAttributedTitle(std::move(t));
}

double TabConjugaison::getMaxMultiplierForCell(const plat::ui::TexteAttribue& texte, Taille taille)
{
    const Taille s = plat::ui::TailleTexteAttribue(texte);
    // Ratio of the room to the need, with a slack of up to 2 units ignored: 102 for 100 gives 1,
    // while 150 for 100 gives 1.5 and 50 for 100 gives 0.5. An empty text gives 1.
    auto facteur = [](double dispo, double besoin) {
        if (besoin <= 0) return 1.0;
        const double f = dispo / besoin;
        const double reste = dispo - besoin;
        return reste >= 0 && reste <= 2 && f > 1 ? 1.0 : f;
    };
    // The tighter dimension decides, with 4 taken off the width first.
    return std::min(facteur(taille.largeur - 4, s.largeur), facteur(taille.hauteur, s.hauteur));
}

Taille TabConjugaison::conjViewFrameSize(const PanneauConjugaison& vue)
{
    const double W = vue.Cadre().largeur, H = vue.Cadre().hauteur;
    // `d` is the factor that pronouns and titles need and enlarges both dimensions. `g` is the one
    // the forms need and can only widen the panel. Both start at 1, so the panel never gets
    // smaller than the frame it is given.
    double d = 1, g = 1;
    for (ConjugueurMatrix* m : vue.matricePron()) {
        if (m == nullptr) continue;
        // The usable width is 2 less than the matrix. Widths or heights of zero or less are
        // skipped below, which avoids a division by zero.
        const double lc = m->Limites().largeur - 2, hc = m->HauteurLigne();
        for (const auto& c : m->cells()) {
            if (c->stringValue().empty()) continue;
            const Taille t = plat::ui::TailleTexteAttribue(c->attributedStringValue());
            if (lc > 0) d = std::max(d, t.largeur / lc);
            if (hc > 0) d = std::max(d, t.hauteur / hc);
        }
    }
    for (RolloverLabelCell* b : vue.matriceTitres()) {
        if (b == nullptr || b->Limites().largeur <= 0) continue;
        d = std::max(d, plat::ui::TailleTexteAttribue(b->attributedTitle()).largeur / b->Limites().largeur);
    }
    for (ConjugueurMatrix* m : vue.matriceConj()) {
        if (m == nullptr) continue;
        const double lc = m->Limites().largeur - 2;
        if (lc <= 0) continue;
        for (const auto& c : m->cells())
            if (!c->stringValue().empty())
                g = std::max(g, plat::ui::TailleTexteAttribue(c->attributedStringValue()).largeur / lc);
    }
    // The room the enclosing scroll view shows (the panel's own width
    // outside one).
    const plat::ui::VueDefilement* defile = plat::ui::VueDefilement::Englobante(vue);
    const double visible = defile != nullptr ? defile->TailleClip().largeur : W;
    // The forms widen the panel only as far as the visible room. With W = 639 and d = 1.1 the
    // width is 702.9; if 800 is visible and g = 1.3, k is 800 / 702.9 = 1.138 and the width
    // becomes 800. With g = 1.05 it stops at about 738.
    const double k = std::min(d * W > 0 ? visible / (d * W) : 1, g);
    // When the panel is already wider than the visible room, k is below 1 and is ignored: the
    // panel keeps its width and scrolls.
    return Taille{k > 1 ? d * W * k : d * W, d * H};
}

// ---- Printing (Algorithms 9).

bool TabConjugaison::validateMenuItem(const plat::ui::ElementMenu&)
{
    return monOuvrage != nullptr;
}

bool TabConjugaison::validateToolbarItem(const std::string&)
{
    return monOuvrage != nullptr;
}

void TabConjugaison::print()
{
    if (monOuvrage == nullptr) return;
    plat::ui::Fenetre* fenetre = view()->FenetreDeVue();
    // With no result there are no panels to lay out; the window prints its title alone, if there
    // is a window.
    if (monOuvrage->DonneNbResultats() == 0) {
        if (fenetre != nullptr) UtilitairesImpression::imprimeFenetreSansContenu(*fenetre, monTitre, true);
        return;
    }
    std::vector<int> panneaux{kSimple};
    // The pages follow the verb's own order of auxiliaries. With a count of 3 and a second value
    // of 2, they are simple, « être », « avoir » and periphrastic.
    if (nombreAuxiliaires >= 2) panneaux.push_back(deuxiemeAuxiliaire == 1 ? kAvoir : kEtre);
    if (nombreAuxiliaires >= 3) panneaux.push_back(deuxiemeAuxiliaire == 1 ? kEtre : kAvoir);
    panneaux.push_back(kPeriphrastique);
    const int avant = conjTabView->IndexChoisi();
    // `afficheNotes` writes into the selected panel, so each tab is selected in turn to receive
    // the printed version of its note; the user's tab comes back just after.
    for (int p : panneaux) {
        selectionneOnglet(p);
        afficheNotes(false);
    }
    selectionneOnglet(avant);
    mesPanneauxImprimes = panneaux;
    // At the next turn of the loop, once the panels are laid out.
    std::weak_ptr<bool> jeton = monJeton;
    // The block captures the tab itself, which may be gone by then, so the token is tested before
    // any member is touched.
    plat::Boucle::Principale().Poste([this, jeton, panneaux] {
        if (jeton.expired()) return;
        imprimePanneaux(panneaux);
    });
}

void TabConjugaison::imprimePanneaux(const std::vector<int>& panneaux)
{
    const int avant = conjTabView->IndexChoisi();
    // Saved now, since the loop sets the factor to 1 for each page and has to give this value
    // back.
    const float facteur = textSizeMultiplier_;
    // Each factor change resizes every panel: all of them get their size
    // back at the end.
    std::vector<std::pair<PanneauConjugaison*, Rect>> cadres;
    for (int i = 0; i < 4; ++i)
        if (PanneauConjugaison* v = panneau(i); v != nullptr) cadres.emplace_back(v, v->Cadre());
    mesPages.clear();
    libereFieldEditor();
    std::vector<std::unique_ptr<plat::ui::Vue>> images;
    std::vector<std::string> titres;
    for (int p : panneaux) {
        PanneauConjugaison* v = panneau(p);
        if (v == nullptr) continue;
        const Rect cadre = v->Cadre();
        selectionneOnglet(p);
        // The frame is set twice on purpose: `setTextSizeMultiplier` ends in `setFrameSize`, which
        // replaces it by the size computed from the text. The second call restores the paper size
        // before the drawing.
        v->MetsCadre(Rect{cadre.x, cadre.y, kTailleImpression.largeur, kTailleImpression.hauteur});
        setTextSizeMultiplier(1);
        v->MetsCadre(Rect{cadre.x, cadre.y, kTailleImpression.largeur, kTailleImpression.hauteur});
        Page page{p, v->printLabel(), {v->Cadre().largeur, v->Cadre().hauteur}, textSizeMultiplier_, {}};
        // The paper mode is shared by the matrices, so it is on only while this panel is drawn;
        // left on, it would also change the screen.
        ConjugueurMatrix::MetsDessinPapier(true);
        v->DessineTout(page.image);
        ConjugueurMatrix::MetsDessinPapier(false);
        // The picture replays `page.image` here, before the page is moved into `mesPages`.
        images.push_back(
            std::make_unique<VueImage>(Rect{0, 0, kTailleImpression.largeur, kTailleImpression.hauteur}, page.image));
        titres.push_back(v->printLabel());
        mesPages.push_back(std::move(page));
        // The screen's factor comes back at once: nothing of the print
        // operation, cancelled or not, depends on it.
        setTextSizeMultiplier(facteur);
    }
    // The factor changes have resized all four panels, including those that were not printed.
    for (const auto& [v, cadre] : cadres) v->MetsCadre(cadre);
    selectionneOnglet(avant);
    plat::ui::Fenetre* fenetre = view()->FenetreDeVue();
    // Without a window or a picture nothing is printed, but the panels have already been put back
    // as they were.
    if (fenetre == nullptr || images.empty()) return;
    std::string principal = fenetre->Titre() + " - " + Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true));
    auto remplace = [&principal](const std::string& de, const std::string& par) {
        // The search resumes after the inserted text, so a replacement is never scanned again.
        for (size_t i = principal.find(de); i != std::string::npos; i = principal.find(de, i + par.size()))
            principal.replace(i, de.size(), par);
    };
    // The title's bold marks become French quotation marks with no-break spaces: « <b>aimer</b> »
    // is printed as the word between guillemets.
    remplace("<b>", "«\u00a0");
    remplace("</b>", "\u00a0»");
    std::vector<plat::ui::Vue*> vues;
    // Bare pointers for the print view. They stay valid when the vector is moved into `mesImages`,
    // since only the owning pointers move and the pictures keep their addresses.
    for (auto& i : images) vues.push_back(i.get());
    // The print view and its pictures live until the next print (the print
    // runs as a sheet on the window).
    mesImages = std::move(images);
    monImpression = std::make_unique<ImpressionView>(vues, titres, principal, kTailleImpression);
    monImpression->setFenetre(fenetre);
    monImpression->print();
}
