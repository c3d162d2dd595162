/*
 * Keeps an ordered list of slices with their running total, draws them as a pie and lets the user
 * select one. Angles are derived from values and total on each use, for drawing and hit testing
 * alike. A click is turned into an index at once, but the selection is made in deferred work,
 * which then defers the animations in turn. Those animations write the slice's extraction and ask
 * the pie to redraw. The shared flag monVivant tells deferred work and animations whether the pie
 * still exists.
 */
#include "controls/QCTarte.h"

#include <algorithm>
#include <cassert>

#include "platform/foundation/CentreNotifications.h"

using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

namespace {

constexpr Couleur kGrisClair{2.0 / 3, 2.0 / 3, 2.0 / 3, 1};

}  // namespace

QCTarte::QCTarte(Rect cadre) : Vue(cadre, "tarte")
{
    mesPointes.reserve(8);
}

// The flag is cleared first, since animations and work already running may outlive the pie and
// hold only a raw pointer to it; work still waiting is then cancelled.
QCTarte::~QCTarte()
{
    *monVivant = false;
    for (auto id : mesTravaux) plat::ui::Minuteur::Installe().Annule(id);
}

void QCTarte::initTarte()
{
    mesPointes.clear();
    monTotal = 0;
    maSelection = -1;
}

void QCTarte::ajoutePointe(std::shared_ptr<QCPointeDeTarte> pointe)
{
    if (!pointe) return;
    // monTotal must stay the sum of the slices' values, because angles divides by it; adding,
    // removing and setValeur each adjust it.
    monTotal += pointe->valeur();
    mesPointes.push_back(std::move(pointe));
    MetsBesoinAffichage();
}

void QCTarte::enlevePointe(const QCPointeDeTarte* pointe)
{
    auto it = std::find_if(mesPointes.begin(), mesPointes.end(), [pointe](const auto& p) { return p.get() == pointe; });
    if (it == mesPointes.end()) return;
    monTotal -= (*it)->valeur();
    mesPointes.erase(it);
    MetsBesoinAffichage();
}

QCPointeDeTarte& QCTarte::pretePointe(std::size_t index) const
{
    assert(index < mesPointes.size());
    return *mesPointes[index];
}

void QCTarte::setValeur(std::int64_t valeur, std::size_t deLaPointe)
{
    QCPointeDeTarte& p = pretePointe(deLaPointe);
    // The old value must be read before it is overwritten: with a total of 100, going from 20 to
    // 50 adds 30 and gives 130.
    monTotal += valeur - p.valeur();
    p.setValeur(valeur);
    MetsBesoinAffichage();
}

Point QCTarte::centre() const
{
    return {Limites().largeur / 2, Limites().hauteur / 2};
}

double QCTarte::rayon() const
{
    // The margin of 5 plus the extraction distance of 8 leaves room for a slice that is pulled
    // out. A 200 by 100 view gives 50 - 13 = 37.
    return std::min(Limites().largeur, Limites().hauteur) / 2 - 5 - kDistanceExtraction;
}

std::vector<std::pair<float, float>> QCTarte::angles() const
{
    std::vector<std::pair<float, float>> a;
    a.reserve(mesPointes.size());
    float debut = 0;
    for (const auto& p : mesPointes) {
        // Each slice starts where the previous one ends: values 1 and 3 give 0 to 90 and 90 to
        // 360. A zero total gives empty spans instead of a division by zero.
        const float fin =
            debut + (monTotal != 0 ? static_cast<float>(p->valeur()) / static_cast<float>(monTotal) * 360.0f : 0.0f);
        a.emplace_back(debut, fin);
        debut = fin;
    }
    return a;
}

std::int64_t QCTarte::indexPointeAtLocation(Point p) const
{
    const auto a = angles();
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Slices are tested at their resting place, without extraction. A point on a shared edge
        // goes to the slice with the lower index.
        if (QCPointeDeTarte::contient(p, centre(), rayon(), a[i].first, a[i].second)) {
            return static_cast<std::int64_t>(i);
        }
    }
    return -1;
}

QCPointeDeTarte* QCTarte::pointeAtLocation(Point p) const
{
    const std::int64_t i = indexPointeAtLocation(p);
    return i < 0 ? nullptr : mesPointes[static_cast<std::size_t>(i)].get();
}

void QCTarte::programme(std::function<void()> travail)
{
    // The work needs its own id to leave mesTravaux, but the id is known only once Programme
    // returns, so both share it through a pointer.
    auto id = std::make_shared<plat::ui::Minuteur::Id>(0);
    *id = plat::ui::Minuteur::Installe().Programme(std::chrono::steady_clock::duration::zero(),
                                                   [this, id, vivant = monVivant, travail = std::move(travail)] {
                                                       if (!*vivant) return;
                                                       // The id is removed before the work runs, because
                                                       // the work may schedule more or end the pie's life;
                                                       // no member is touched afterwards.
                                                       std::erase(mesTravaux, *id);
                                                       travail();
                                                   });
    mesTravaux.push_back(*id);
}

bool QCTarte::SourisEnfoncee(Point p)
{
    // An empty pie takes the click without changing the selection. Otherwise a click outside the
    // slices gives -1 and clears it.
    if (monTotal == 0) return true;
    const std::int64_t index = indexPointeAtLocation(p);
    programme([this, index] { setSelectedIndex(index); });
    return true;
}

void QCTarte::setSelectedIndex(std::int64_t n)
{
    std::int64_t nouvelle = n;
    // Choosing the selected slice again deselects it: with 2 selected, a call with 2 stores -1. An
    // index past the end also means none.
    if (nouvelle == maSelection || nouvelle >= static_cast<std::int64_t>(mesPointes.size())) nouvelle = -1;
    // A negative index is stored as none.
    if (nouvelle < 0) nouvelle = -1;
    auto& centre = plat::CentreNotifications::ParDefaut();
    centre.Poste(plat::Notification{kTarteSelectionWillChange, this, InfosSelectionTarte{nouvelle, this}});

    std::shared_ptr<QCPointeDeTarte> ancienne;
    // The range is checked because slices may have been removed since the selection was made.
    if (maSelection >= 0 && maSelection < static_cast<std::int64_t>(mesPointes.size())) {
        ancienne = mesPointes[static_cast<std::size_t>(maSelection)];
    }
    // Both start on the next pass, the retracting one first. They run in one
    // piece of work: a blocking animation runs the loop, which must not
    // start the other one inside it.
    std::shared_ptr<QCTranslationAnimation> retour, sortie;
    if (ancienne) {
        retour = std::make_shared<QCTranslationInverseAnimation>(std::chrono::duration<double>(0.125));
        retour->setTarte(this, monVivant);
        retour->setPointe(ancienne);
    }
    if (nouvelle >= 0) {
        sortie = std::make_shared<QCTranslationAnimation>(std::chrono::duration<double>(0.25));
        sortie->setTarte(this, monVivant);
        sortie->setPointe(mesPointes[static_cast<std::size_t>(nouvelle)]);
    }
    if (retour || sortie) {
        programme([retour, sortie, vivant = monVivant] {
            if (retour) retour->Demarre();
            // The first animation blocks while the loop runs, and the pie may be destroyed
            // meanwhile, so the flag is read again before the second starts.
            if (sortie && *vivant) sortie->Demarre();
        });
    }
    // Observers of the first notification still see the old selection in the pie, and those of the
    // second see the new one.
    maSelection = nouvelle;
    centre.Poste(plat::Notification{kTarteSelectionDidChange, this, InfosSelectionTarte{maSelection, this}});
}

void QCTarte::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    const double r = rayon();
    const Point m = centre();
    const Rect carre{m.x - r, m.y - r, 2 * r, 2 * r};
    const auto a = angles();
    auto pointes = [&] {
        for (std::size_t i = 0; i < mesPointes.size(); ++i) {
            const float span = a[i].second - a[i].first;
            // Slices under 0.1 degree either way are too thin to show and are skipped, here and
            // for the labels.
            if (span > -0.1f && span < 0.1f) continue;
            mesPointes[i]->drawAvecCentre(c, m, r, a[i].first, a[i].second);
        }
    };
    c.Sauve();
    c.MetsOmbre(plat::ui::Ombre{2, -2, 5, Couleur::Noir(2.0 / 3)});
    if (monTotal == 0) {
        c.Remplis(plat::ui::Chemin::Ovale(carre), kGrisClair);
    } else {
        pointes();
    }
    c.Restaure();
    if (monTotal == 0) {
        c.Remplis(plat::ui::Chemin::Ovale(carre), kGrisClair);
        return;
    }
    // The second pass, without shadow, covers the shadows that slices cast on their neighbours, so
    // only the shadow around the pie remains. Labels come last so that no slice hides them.
    pointes();
    const Rect cadre{0, 0, Limites().largeur, Limites().hauteur};
    for (std::size_t i = 0; i < mesPointes.size(); ++i) {
        const float span = a[i].second - a[i].first;
        if (span > -0.1f && span < 0.1f) continue;
        mesPointes[i]->drawEtiquetteAvecCentre(c, m, r, a[i].first, a[i].second, cadre);
    }
}

QCTranslationAnimation::QCTranslationAnimation(std::chrono::duration<double> duree, bool inverse)
    : AnimationMinutee(duree), monInverse(inverse)
{
    MetsBloquante(true);
}

// The pie is not owned: the raw pointer may be used only while the shared flag is true.
void QCTranslationAnimation::setTarte(QCTarte* tarte, std::shared_ptr<bool> vivante)
{
    maTarte = tarte;
    maTarteVivante = std::move(vivante);
}

void QCTranslationAnimation::MetsProgression(double p)
{
    AnimationMinutee::MetsProgression(p);
    if (!maPointeAnimee) return;
    const double v = ValeurCourante();
    // The inverse animation runs the same curve backwards: a current value of 0.25 leaves the
    // slice 0.75 out.
    maPointeAnimee->setPourcentageExtraction(static_cast<float>(monInverse ? 1 - v : v));
    if (maTarte != nullptr && maTarteVivante && *maTarteVivante) maTarte->MetsBesoinAffichage();
}
