/*
 * Builds and drives the nested rows of the standard details panel: a row stands for one prism and
 * may have a box listing its sub-prisms with their counts, and a settings pane. creeBoite comes
 * before ajouteLigne, which fills the box, and finalise then lays the views out, hands them to the
 * panel and restores the choices kept in Prefs. From there clicks enter through choixPrisme, which
 * shows or hides children, records the choice and tells the panel. Views start in a unique_ptr and
 * end up owned by the panel, while plain pointers keep following them.
 */
#include "app/corrector/window/LignePrisme.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/window/CaseRadio.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/IndicateurProgres.h"
#include "app/corrector/window/MatriceCellules.h"
#include "app/corrector/window/PanneauDetailsStandard.h"
#include "app/corrector/window/TexoPanneauReglages.h"
#include "controls/QCCheckboxColoray.h"
#include "controls/QCRectangleArrierePlan.h"
#include "engine/parse/TableInfoPrismes.h"
#include "platform/defaults/ListeProprietes.h"
#include "platform/defaults/ValeurPref.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Minuteur.h"
#include "settings/Prefs.h"

using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::GenreControle;
using plat::ui::Rect;
using plat::ui::Vue;

namespace {

constexpr double kHauteurCellule = 16;
constexpr double kMargeBoite = 8;

const InfoPrisme& Info(std::uint16_t prisme)
{
    // A shared empty entry stands in for an unknown prism, so callers read its fields without
    // testing for null.
    static const InfoPrisme vide{};
    const InfoPrisme* i = DonneInfoPrisme(prisme);
    return i != nullptr ? *i : vide;
}

std::uint16_t IdUniqueDePrisme(std::uint16_t prisme)
{
    return Info(prisme).idUnique;
}

plat::ValeurPref LisDescriptions()
{
    std::string chemin = plat::Paquet::Principal().CheminRessource("ReglPrismes", "plist");
#ifdef ELVORIN_RESSOURCES_CORRECTEUR
    if (chemin.empty()) chemin = plat::Paquet(ELVORIN_RESSOURCES_CORRECTEUR).CheminRessource("ReglPrismes", "plist");
#endif
    // A missing or unreadable file gives this dictionary, in which no identifier is found, and the
    // rows then have no settings pane.
    plat::ValeurPref v = plat::ValeurPref::DeDictionnaire();
    if (chemin.empty()) return v;
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << f.rdbuf();
    const std::string texte = contenu.str();
    plat::ValeurPref lu;
    if (f && plat::LisListeProprietes(texte.data(), texte.size(), &lu) && lu.EstDictionnaire()) return lu;
    return v;
}

void Place(Vue& v, double x, double y)
{
    const Rect& c = v.Cadre();
    v.MetsCadre(Rect{x, y, c.largeur, c.hauteur});
}

double Droite(const Vue& v)
{
    return v.Cadre().x + v.Cadre().largeur;
}

double Haut(const Vue& v)
{
    return v.Cadre().y + v.Cadre().hauteur;
}

}  // namespace

const plat::ValeurPref& LignePrisme::DescriptionsReglages()
{
    static std::once_flag fait;
    static plat::ValeurPref descriptions;
    // The file is read once for all rows, and the function that gives Prefs a prism's unique
    // identifier is installed in the same step.
    std::call_once(fait, [] {
        descriptions = LisDescriptions();
        Prefs::InstalleIdUniqueDePrisme(&IdUniqueDePrisme);
    });
    return descriptions;
}

// The member choixMultiple hides the free function of the same name, hence the :: in the
// initialiser.
LignePrisme::LignePrisme(std::uint16_t prisme, LignePrisme* parent, PanneauDetailsStandard* panneau)
    : monPrisme(prisme), monParent(parent), monPanneau(panneau), choixMultiple(::choixMultiple(Info(prisme)))
{
    // Called for its effect, not its value: initReglages skips it for a prism without an
    // identifier, yet the function given to Prefs has to be in place before a row reads or writes
    // a choice.
    DescriptionsReglages();
    initReglages();
}

LignePrisme::~LignePrisme()
{
    // The callback captures this, so a pending timer must not outlive the row.
    if (monMinuteurReglages != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurReglages);
    // Children go while this row's box still exists, since their monParent and progress indicators
    // point into it.
    mesEnfants.clear();
    // A pane never placed has no superview and is freed by mesReglagesTenus; a placed one is taken
    // off the panel here. Both pointers are read, so rows have to be destroyed before the panel's
    // views.
    if (mesReglages != nullptr && mesReglages->SuperVue() != nullptr) mesReglages->RetireDeSuperVue();
    if (maBoite != nullptr && maBoite->SuperVue() != nullptr) maBoite->RetireDeSuperVue();
}

std::string LignePrisme::donneTitre() const
{
    const char* l = Info(monPrisme).libelle;
    return l != nullptr ? l : "";
}

std::string LignePrisme::donneExplication() const
{
    CtrlCorrecteur* ctrl = monPanneau != nullptr ? monPanneau->ctrlCorrecteur() : nullptr;
    if (ctrl == nullptr) return {};
    return ctrl->DonneAidePrisme(monPrisme).PreteCString(UniChaine::kCodageUTF8);
}

void LignePrisme::initReglages()
{
    const char* id = Info(monPrisme).identifiant;
    const plat::ValeurPref* d = id != nullptr ? DescriptionsReglages().Cherche(id) : nullptr;
    // No identifier, no entry or an entry that is not an array leaves mesReglages null, which the
    // other methods take to mean no pane.
    if (d == nullptr || !d->EstTableau()) return;
    mesReglagesTenus = std::make_unique<TexoPanneauReglages>(Rect{0, 0, 100, 100});
    mesReglages = mesReglagesTenus.get();
    // A multiple-choice row without a parent leaves its pane untitled; in the other cases the pane
    // bears the row's label.
    mesReglages->setTitle(monParent == nullptr && choixMultiple ? std::string() : donneTitre());
    mesReglages->construirePanneau(*d, monPanneau != nullptr ? monPanneau->fenCorrecteur() : nullptr);
}

std::unique_ptr<MatriceCellules> LignePrisme::creeMatricePrismes()
{
    const bool multiple = choixMultiple;
    auto m = std::make_unique<MatriceCellules>(
        Rect{0, 0, 100, 100}, multiple ? MatriceCellules::Mode::Surbrillance : MatriceCellules::Mode::Radio,
        [multiple]() -> std::unique_ptr<Controle> {
            std::unique_ptr<Controle> c;
            if (multiple)
                c = std::make_unique<QCCheckboxColoray>();
            else
                c = std::make_unique<CaseRadio>();
            c->MetsTaillePolice(11);
            return c;
        },
        kHauteurCellule);
    // The action captures this, so the matrix must not take clicks once the row is gone; the
    // destructor takes the box off the panel.
    m->setAction([this](MatriceCellules& expediteur) { choixPrisme(&expediteur); });
    return m;
}

std::unique_ptr<MatriceCellules> LignePrisme::creeMatriceComptes(const MatriceCellules& m)
{
    // The cell height is taken from the prism matrix, which keeps each count level with its prism.
    return std::make_unique<MatriceCellules>(
        Rect{0, 0, 100, 100}, MatriceCellules::Mode::Suivi,
        [] {
            auto c = std::make_unique<Controle>(GenreControle::Etiquette);
            c->MetsTaillePolice(11);
            return c;
        },
        m.hauteurCellule(), 40);
}

std::unique_ptr<Controle> LignePrisme::creeBoutonReglages()
{
    auto b = std::make_unique<Controle>(GenreControle::Bouton, Rect{0, 0, 80, 17});
    b->MetsTaillePolice(11);
    b->MetsTitre("Réglages…");
    b->MetsAction([this](Controle&) { reglages(); });
    return b;
}

void LignePrisme::creeBoite()
{
    maBoiteTenue = std::make_unique<QCRectangleArrierePlan>(Rect{});
    maBoite = maBoiteTenue.get();
    maBoite->MetsIdentifiant(monParent != nullptr ? donneTitre() : std::string());
    auto prismes = creeMatricePrismes();
    auto comptes = creeMatriceComptes(*prismes);
    maMatricePrismes = &static_cast<MatriceCellules&>(maBoite->AjouteSousVue(std::move(prismes)));
    maMatriceComptes = &static_cast<MatriceCellules&>(maBoite->AjouteSousVue(std::move(comptes)));
    // -2 means nothing chosen yet, -1 the row for all prisms, and 0 or more an index into
    // mesEnfants.
    maRangeeSelectionnee = -2;
}

void LignePrisme::ajouteLigne(std::unique_ptr<LignePrisme> s)
{
    // Without creeBoite there is no matrix to add to, and the row passed in is destroyed.
    if (s == nullptr || maMatricePrismes == nullptr) return;
    // Cell, count and child are added together, so one index names the same sub-prism in
    // maMatricePrismes, maMatriceComptes and mesEnfants. Adding to one alone would shift the
    // counts and the choices.
    Controle& c = maMatricePrismes->ajouteRangee(s->donneTitre());
    maMatricePrismes->setAide(maMatricePrismes->nombreRangees() - 1, s->donneExplication());
    if (const auto couleur = FenCorrecteurCocoa::couleurParPrisme(s->prisme()); couleur.has_value())
        if (auto* coloree = dynamic_cast<QCCheckboxColoray*>(&c); coloree != nullptr) coloree->setCouleur(*couleur);
    maMatriceComptes->ajouteRangee();
    mesEnfants.push_back(std::move(s));
}

void LignePrisme::finalise()
{
    // The box is placed before the pane because, in a multiple-choice row without a parent, the
    // pane hangs under the box's final frame.
    if (!mesEnfants.empty()) finaliseEnfants();
    if (mesReglages != nullptr) ajustePosBoite(*mesReglages);
}

void LignePrisme::finaliseEnfants()
{
    const InfoPrisme& info = Info(monPrisme);
    // The box's content starts after its margins.
    double y0 = 0;
    if (monPrisme == 188 || monPrisme == 194 || monPrisme == 327) {
        monBoutonReglages = &static_cast<Controle&>(maBoite->AjouteSousVue(creeBoutonReglages()));
        // With the button 17 high at the origin, y0 becomes 0 + 17 + 8 = 25.
        y0 = monBoutonReglages->Cadre().y + monBoutonReglages->Cadre().hauteur + 8;
    }
    // The row for all prisms exists only in single choice, and only when the prism's flags do not
    // rule it out.
    if ((info.drapeaux & kPrismeSansChoixTous) == 0 && !choixMultiple) {
        auto tous = creeMatricePrismes();
        tous->ajouteRangee((info.drapeaux & kPrismeToutesFeminin) != 0 ? "Toutes" : "Tous");
        tous->sizeToCells();
        Place(*tous, 0, y0);
        auto total = creeMatriceComptes(*tous);
        total->ajouteRangee();
        total->sizeToCells();
        Place(*total, tous->Cadre().x + tous->Cadre().largeur, tous->Cadre().y - 2);
        maMatriceTous = &static_cast<MatriceCellules&>(maBoite->AjouteSousVue(std::move(tous)));
        maMatriceTotal = &static_cast<MatriceCellules&>(maBoite->AjouteSousVue(std::move(total)));
        // If the row for all prisms ends at 41, the separator lies at 47 and the list starts at
        // 54.
        const double ys = Haut(*maMatriceTous) + 6;
        monSeparateur = &maBoite->AjouteNouvelle<Vue>(
            Rect{0, ys, maMatriceTous->Cadre().largeur + maMatriceTotal->Cadre().largeur, 1}, "separateur");
        y0 = ys + 7;
    }
    maMatricePrismes->sizeToCells();
    maMatriceComptes->sizeToCells();
    Place(*maMatricePrismes, 0, y0);
    Place(*maMatriceComptes, Droite(*maMatricePrismes), y0 - 2);
    // The box fits its content (in content coordinates, then the margins).
    double largeur = 0;
    double hauteur = 0;
    for (const auto& v : maBoite->SousVues()) {
        largeur = std::max(largeur, Droite(*v));
        hauteur = std::max(hauteur, Haut(*v));
    }
    // The button can only be placed once the height is known: in content 100 high, a 17-high
    // button goes to y = 83.
    if (monBoutonReglages != nullptr)
        Place(*monBoutonReglages, monBoutonReglages->Cadre().x, hauteur - monBoutonReglages->Cadre().hauteur);
    // The margins are added after measuring, or they would count in the extents. Content of 150 by
    // 60 gives a box of 166 by 76.
    for (const auto& v : maBoite->SousVues()) Place(*v, v->Cadre().x + kMargeBoite, v->Cadre().y + kMargeBoite);
    maBoite->MetsCadre(Rect{0, 0, largeur + 2 * kMargeBoite, hauteur + 2 * kMargeBoite});
    // This has to precede the loop below: each child hangs its own box and pane from this box's
    // frame while it is finalised.
    ajustePosBoite(*maBoite);

    bool unChoisi = false;
    const Prefs* prefs = Prefs::DonneInstance();
    for (std::size_t i = 0; i < mesEnfants.size(); ++i) {
        LignePrisme& s = *mesEnfants[i];
        s.finalise();
        const bool choisi = prefs != nullptr && prefs->SousPrismeEstChoisi(s.prisme());
        // Multiple choice ticks the cell of each chosen child at once; single choice notes the
        // first one and ticks it after the loop.
        if (choisi) {
            unChoisi = true;
            if (choixMultiple)
                maMatricePrismes->selectCellAtRow(static_cast<long>(i));
            else if (maRangeeSelectionnee < 0)
                maRangeeSelectionnee = static_cast<std::int64_t>(i);
        } else {
            s.cache();
        }
    }
    // A remembered choice only has its cell selected. The two defaults also go through
    // choixPrisme, as a click would, so that the panel learns the prism.
    if (maRangeeSelectionnee >= 0) {
        maMatricePrismes->selectCellAtRow(static_cast<long>(maRangeeSelectionnee));
    } else if (maMatriceTous != nullptr) {
        maRangeeSelectionnee = -1;
        maMatriceTous->selectCellAtRow(0);
        choixPrisme(maMatriceTous);
    } else if (!unChoisi) {
        // In single choice, choixPrisme deselects the row held here before selecting the clicked
        // one; both are 0, so the child ends up chosen and shown.
        maRangeeSelectionnee = 0;
        maMatricePrismes->selectCellAtRow(0);
        choixPrisme(maMatricePrismes);
    }
}

void LignePrisme::ajustePosBoite(Vue& v)
{
    if (monPanneau == nullptr) return;
    const double h = v.Limites().hauteur;
    const double w = v.Limites().largeur;
    const Rect& p = monPanneau->Limites();
    // t is the top edge wanted for the view, with y growing upwards. In a panel 470 high from y =
    // 0, a box 76 high has t = 460 and lies at 384; the box of a child, 40 high, then has t = 384
    // - 25 = 359 and lies at 319.
    double t = 0;
    if (monParent != nullptr && monParent->maBoite != nullptr)
        t = monParent->maBoite->Cadre().y - 25;
    else if (choixMultiple && &v == mesReglages && maBoite != nullptr)
        t = maBoite->Cadre().y - 25;
    else
        t = p.y + p.hauteur - 10;
    // A panel 200 wide gives a width of 180, unless the view is already wider.
    v.MetsCadre(Rect{10, t - h, std::max(p.largeur - 20, w), h});
    // The first placement moves ownership to the panel; on a later call the unique_ptr is empty
    // and only the frame changes.
    if (&v == maBoite && maBoiteTenue != nullptr)
        monPanneau->AjouteSousVue(std::move(maBoiteTenue));
    else if (&v == mesReglages && mesReglagesTenus != nullptr)
        monPanneau->AjouteSousVue(std::move(mesReglagesTenus));
}

long LignePrisme::IndexDe(const LignePrisme* l) const
{
    for (std::size_t i = 0; i < mesEnfants.size(); ++i)
        if (mesEnfants[i].get() == l) return static_cast<long>(i);
    return -1;
}

void LignePrisme::choixPrisme(MatriceCellules* expediteur)
{
    if (choixMultiple) {
        if (expediteur == nullptr || expediteur != maMatricePrismes) return;
        const long r = expediteur->selectedRow();
        Controle* c = expediteur->cellule(r);
        if (c == nullptr || r >= static_cast<long>(mesEnfants.size())) return;
        // The state of the clicked cell decides, and the other children are left alone. The panel
        // is given this row's prism, not the child's, as several children may be on at once.
        if (c->Etat() == EtatControle::Allume)
            mesEnfants[static_cast<std::size_t>(r)]->selectionne();
        else
            mesEnfants[static_cast<std::size_t>(r)]->deselectionne();
        if (monPanneau != nullptr) monPanneau->selectionnePrisme(monPrisme);
        return;
    }
    // The old child is deselected before the index is overwritten, as nothing else tells which one
    // to hide. The values -1 and -2 fail the test and deselect nothing.
    if (maRangeeSelectionnee >= 0 && maRangeeSelectionnee < static_cast<std::int64_t>(mesEnfants.size()))
        mesEnfants[static_cast<std::size_t>(maRangeeSelectionnee)]->deselectionne();
    if (expediteur != nullptr && expediteur == maMatricePrismes) {
        maRangeeSelectionnee = expediteur->selectedRow();
        // The list and the row for all prisms are separate matrices that act as one radio group,
        // so a choice in one clears the other.
        if (maMatriceTous != nullptr) maMatriceTous->deselectAllCells();
        if (maRangeeSelectionnee >= 0 && maRangeeSelectionnee < static_cast<std::int64_t>(mesEnfants.size())) {
            LignePrisme& s = *mesEnfants[static_cast<std::size_t>(maRangeeSelectionnee)];
            s.selectionne();
            // The child may have a choice of its own, so the panel receives the prism at the end
            // of that chain.
            if (monPanneau != nullptr) monPanneau->selectionnePrisme(s.prismeSelectionne());
        }
    } else if (expediteur != nullptr && expediteur == maMatriceTous) {
        maRangeeSelectionnee = -1;
        maMatricePrismes->deselectAllCells();
        if (monPanneau != nullptr) monPanneau->selectionnePrisme(monPrisme);
    }
}

void LignePrisme::selectionne()
{
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) prefs->MetsSousPrismeChoisi(monPrisme, true);
    montre();
}

void LignePrisme::deselectionne()
{
    cache();
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) prefs->MetsSousPrismeChoisi(monPrisme, false);
}

void LignePrisme::montre()
{
    if (maBoite != nullptr && !mesEnfants.empty()) maBoite->MetsCachee(false);
    if (mesReglages != nullptr) mesReglages->MetsCachee(false);
}

void LignePrisme::cache()
{
    if (maBoite != nullptr && !mesEnfants.empty()) maBoite->MetsCachee(true);
    if (mesReglages != nullptr) mesReglages->MetsCachee(true);
}

std::uint16_t LignePrisme::prismeSelectionne() const
{
    // The descent stops at a row without children, in multiple choice or set to all prisms (-1),
    // which answers with its own prism.
    if (!choixMultiple && !mesEnfants.empty() && maRangeeSelectionnee >= 0 &&
        maRangeeSelectionnee < static_cast<std::int64_t>(mesEnfants.size()))
        return mesEnfants[static_cast<std::size_t>(maRangeeSelectionnee)]->prismeSelectionne();
    return monPrisme;
}

void LignePrisme::panneauEstAffichay()
{
    // The same descent as in prismeSelectionne: the rows on the way return early and only the last
    // one calls the controller.
    if (!choixMultiple && !mesEnfants.empty() && maRangeeSelectionnee >= 0 &&
        maRangeeSelectionnee < static_cast<std::int64_t>(mesEnfants.size())) {
        mesEnfants[static_cast<std::size_t>(maRangeeSelectionnee)]->panneauEstAffichay();
        return;
    }
    CtrlCorrecteur* ctrl = monPanneau != nullptr ? monPanneau->ctrlCorrecteur() : nullptr;
    if (ctrl != nullptr) ctrl->MontrePrisme(monPrisme, false);
}

void LignePrisme::ajusteStatsPrisme()
{
    if (mesEnfants.empty() || monPanneau == nullptr) return;
    CtrlCorrecteur* ctrl = monPanneau->ctrlCorrecteur();
    // Without a controller the counts read 0 rather than keeping their old text.
    auto compte = [ctrl](std::uint16_t p) { return ctrl != nullptr ? ctrl->DonneNbOccurrencesPrisme(p) : 0; };
    if (maMatriceTotal != nullptr)
        if (Controle* c = maMatriceTotal->cellule(0); c != nullptr) c->MetsTitre(std::to_string(compte(monPrisme)));
    for (std::size_t i = 0; i < mesEnfants.size(); ++i) {
        LignePrisme* s = mesEnfants[i].get();
        metsValeur(compte(s->prisme()), maMatriceComptes, static_cast<long>(i), s);
        // The recursion updates nested boxes too, and ends at rows without children.
        s->ajusteStatsPrisme();
    }
}

void LignePrisme::metsValeur(std::int32_t valeur, MatriceCellules* matrice, long rangee, LignePrisme* ligne)
{
    Controle* c = matrice != nullptr ? matrice->cellule(rangee) : nullptr;
    if (c == nullptr || ligne == nullptr) return;
    // -1 puts a spinner in place of the number; the next call with another value hides it and
    // writes the count.
    if (valeur == -1) {
        c->MetsTitre({});
        // The cell's frame is relative to its matrix but the spinner is placed in the box, so the
        // matrix's origin is added: a cell at y = 32 in a matrix at 62 gives 94.
        Rect r = matrice->cadreCellule(rangee);
        r.x += matrice->Cadre().x;
        r.y += matrice->Cadre().y;
        ligne->afficheProgressIndicator(r);
        return;
    }
    ligne->cacheProgressIndicator();
    c->MetsTitre(std::to_string(valeur));
}

void LignePrisme::afficheProgressIndicator(const Rect& cadre)
{
    // The spinner is made on first use and lives in the parent's box, beside this row's count; a
    // row without a parent gets none.
    if (monProgressIndicator == nullptr && monParent != nullptr && monParent->maBoite != nullptr) {
        // The spinner is a square at the right end of the cell: for x = 100, width 40 and height
        // 16 it starts at 124.
        const double cote = cadre.hauteur;
        auto& p = monParent->maBoite->AjouteNouvelle<IndicateurProgres>(
            Rect{cadre.x + cadre.largeur - cote, cadre.y, cote, cote});
        p.MetsIdentifiant("spinner");
        p.MetsCachee(true);
        monProgressIndicator = &p;
    }
    if (monProgressIndicator == nullptr) return;
    monProgressIndicator->MetsCachee(false);
    monSpinnerEnMarche = true;
}

void LignePrisme::cacheProgressIndicator()
{
    if (monProgressIndicator != nullptr) monProgressIndicator->MetsCachee(true);
    monSpinnerEnMarche = false;
}

void LignePrisme::reglages()
{
    // One timer is pending at a time, so further clicks before it fires add nothing.
    if (monMinuteurReglages != 0) return;
    // With a zero delay the work still runs from the timer and not inside the button's action.
    monMinuteurReglages = plat::ui::Minuteur::Installe().Programme(std::chrono::steady_clock::duration::zero(), [this] {
        // Cleared before the early returns, so that a later click can start a new timer whatever
        // happens below.
        monMinuteurReglages = 0;
        const std::uint16_t groupe = Info(monPrisme).groupeReglages;
        if (groupe == 0) return;
        if (IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance(); appli != nullptr) appli->PrepareMoteur(groupe);
    });
}
