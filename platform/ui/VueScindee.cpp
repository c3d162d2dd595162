/*
 * Lays panes along one axis from a list of sizes, and moves room between panes when a divider is
 * dragged or a pane collapses or expands. tailles_, taillesAvant_ and replies_ run parallel to the
 * subviews, one entry per pane, so panes must be added through AjoutePanneau. Operations change
 * the sizes first, then Place turns them into frames, signals the divider positions and calls
 * quandPlace_. Dragging and collapsing keep the sum of the sizes; only Ajuste rescales it to the
 * bounds. The delegate, when set, can redirect presses, change cursor rectangles and choose
 * durations.
 */
#include "platform/ui/VueScindee.h"

#include <algorithm>
#include <chrono>

#include "platform/ui/AnimationDeVues.h"
#include "platform/ui/NombreSVG.h"

namespace plat::ui {

int DelegueVueScindee::SeparateurAuPoint(const VueScindee&, Point, const Vue&, int propose)
{
    return propose;
}

void DelegueVueScindee::RectsCurseur(const VueScindee&, int, std::vector<Rect>&) {}

double DelegueVueScindee::DureeAnimation(const VueScindee&, const Vue&, double dimension)
{
    return VueScindee::DureeAnimationParDefaut(dimension);
}

VueScindee::VueScindee(Rect cadre, bool verticale) : Vue(cadre, "vuescindee"), verticale_(verticale) {}

void VueScindee::MetsEpaisseurSeparateur(double e)
{
    epaisseur_ = std::max(0.0, e);
    Ajuste();
}

Vue& VueScindee::AjoutePanneau(std::unique_ptr<Vue> panneau)
{
    // Read before the pane is moved into the subviews, since the pointer is empty afterwards.
    const double taille = Longueur(panneau->Cadre());
    Vue& v = AjouteSousVue(std::move(panneau));
    tailles_.push_back(taille);
    taillesAvant_.push_back(taille);
    replies_.push_back(false);
    Place();
    return v;
}

Vue* VueScindee::Panneau(int i) const
{
    return i >= 0 && i < NombrePanneaux() ? SousVues()[static_cast<size_t>(i)].get() : nullptr;
}

int VueScindee::IndexDePanneau(const Vue& v) const
{
    for (int i = 0; i < NombrePanneaux(); ++i)
        if (Panneau(i) == &v) return i;
    return -1;
}

void VueScindee::Ajuste()
{
    const size_t n = tailles_.size();
    if (n == 0) return;
    // Dividers beside collapsed panes keep their thickness and are subtracted too. With bounds of
    // 601, one divider of 1 and sizes 100 and 200, the room is 600 and the sizes become 200 and
    // 400.
    const double place = std::max(0.0, Longueur(Limites()) - epaisseur_ * static_cast<double>(n - 1));
    double somme = 0;
    size_t ouverts = 0;
    for (size_t i = 0; i < n; ++i) {
        if (replies_[i]) {
            tailles_[i] = 0;
            continue;
        }
        tailles_[i] = std::max(0.0, tailles_[i]);
        somme += tailles_[i];
        ++ouverts;
    }
    // Each open pane keeps its share; with none to go by, equal shares.
    for (size_t i = 0; i < n; ++i) {
        if (replies_[i]) continue;
        // ouverts can't be zero here, because reaching this line takes an open pane that was
        // counted above.
        tailles_[i] = somme > 0 ? tailles_[i] * place / somme : place / static_cast<double>(ouverts);
    }
    Place();
}

void VueScindee::Place()
{
    double debut = 0;
    const Rect& l = Limites();
    for (int i = 0; i < NombrePanneaux(); ++i) {
        const size_t k = static_cast<size_t>(i);
        Vue& v = *Panneau(i);
        v.MetsCachee(replies_[k]);
        v.MetsCadre(verticale_ ? Rect{debut, 0, tailles_[k], l.hauteur} : Rect{0, debut, l.largeur, tailles_[k]});
        debut += tailles_[k] + epaisseur_;
    }
    SignaleProprieteCalculee("separateurs", [&] { return ValeurArbre(); });
    MetsBesoinAffichage();
    // Runs last, so the callback sees the new frames of all panes.
    if (quandPlace_) quandPlace_();
}

void VueScindee::MetsCouleurFond(std::optional<Couleur> couleur)
{
    fond_ = couleur;
    MetsBesoinAffichage();
}

double VueScindee::PositionSeparateur(int i) const
{
    if (i < 0 || i >= NombreSeparateurs()) return -1;
    double p = 0;
    // With sizes 120 and 179 and a thickness of 1, divider 0 is at 120 and divider 1 at 120 + 1 +
    // 179 = 300.
    for (int k = 0; k <= i; ++k) p += tailles_[static_cast<size_t>(k)] + (k < i ? epaisseur_ : 0);
    return p;
}

Rect VueScindee::RectSeparateur(int i) const
{
    const double p = PositionSeparateur(i);
    if (p < 0) return {};
    const Rect& l = Limites();
    return verticale_ ? Rect{p, 0, epaisseur_, l.hauteur} : Rect{0, p, l.largeur, epaisseur_};
}

bool VueScindee::MetsPositionSeparateur(int i, double position)
{
    if (i < 0 || i >= NombreSeparateurs()) return false;
    const size_t a = static_cast<size_t>(i), b = a + 1;
    // The start of the pane before the divider, from which its new size is measured. With sizes
    // 120, 179 and 99 and a thickness of 1, moving divider 1 to 200 gives a start of 121, a total
    // of 278, and new sizes of 79 and 199. The total is unchanged, so the other panes stay where
    // they are.
    const double debut = PositionSeparateur(i) - tailles_[a];
    const double total = tailles_[a] + tailles_[b];
    const double avant = std::clamp(position - debut, 0.0, total);
    tailles_[a] = avant;
    tailles_[b] = total - avant;
    // Both panes count as open even if the clamp left one at size zero; otherwise Place would keep
    // hiding it.
    replies_[a] = false;
    replies_[b] = false;
    Place();
    return true;
}

bool VueScindee::EstReplie(int i) const
{
    return i >= 0 && i < NombrePanneaux() && replies_[static_cast<size_t>(i)];
}

void VueScindee::Anime(int i, double ancienne, double nouvelle, bool anime)
{
    if (!anime || ancienne == nouvelle) {
        Place();
        return;
    }
    Vue& v = *Panneau(i);
    const double dimension = std::abs(nouvelle - ancienne);
    derniereDuree_ =
        delegue_ != nullptr ? delegue_->DureeAnimation(*this, v, dimension) : DureeAnimationParDefaut(dimension);
    // The frames the panes end at, then each pane from where it stands.
    std::vector<Rect> avant;
    // Taken before Place overwrites them: these are the frames the animation starts from, and
    // Place then supplies the ones it ends at.
    for (const auto& p : SousVues()) avant.push_back(p->Cadre());
    const bool cacheAvant = v.EstCachee();
    Place();
    std::vector<AnimationDeVues::Description> d;
    for (size_t k = 0; k < avant.size(); ++k) {
        Vue* p = SousVues()[k].get();
        if (p->Cadre() != avant[k]) d.push_back({p, avant[k], p->Cadre()});
    }
    // A pane collapsing stays on screen until it has shrunk.
    const bool replie = replies_[static_cast<size_t>(i)];
    // Place has just hidden the collapsing pane, so its earlier visibility is put back for the
    // animation.
    if (replie) v.MetsCachee(cacheAvant);
    // A negative duration from the delegate is run as zero, while derniereDuree_ keeps the answer
    // as given. By default, a change of 150 points takes 150 / 750 = 0.2 seconds.
    AnimationDeVues a(std::move(d), std::chrono::duration<double>(std::max(0.0, derniereDuree_)));
    a.Demarre();
    if (replie) v.MetsCachee(true);
    // Sets the frames from the sizes once more, so an animated change calls quandPlace_ at least
    // twice.
    Place();
}

bool VueScindee::Replie(int i, bool anime)
{
    if (i < 0 || i >= NombrePanneaux() || replies_[static_cast<size_t>(i)]) return false;
    int ouverts = 0;
    for (bool r : replies_) ouverts += r ? 0 : 1;
    // At least one other pane is open past this point, so the searches below are sure to set
    // preneur before it is used as an index.
    if (ouverts < 2) return false;
    const size_t k = static_cast<size_t>(i);
    // The room goes to the nearest open pane, the next one first.
    int preneur = -1;
    for (int j = i + 1; j < NombrePanneaux() && preneur < 0; ++j)
        if (!replies_[static_cast<size_t>(j)]) preneur = j;
    for (int j = i - 1; j >= 0 && preneur < 0; --j)
        if (!replies_[static_cast<size_t>(j)]) preneur = j;
    const double ancienne = tailles_[k];
    taillesAvant_[k] = ancienne;
    // Sizes 100, 200 and 100 become 100, 0 and 300 when pane 1 collapses. Collapsed panes are
    // skipped, so the taker need not be adjacent.
    tailles_[static_cast<size_t>(preneur)] += ancienne;
    tailles_[k] = 0;
    replies_[k] = true;
    Anime(i, ancienne, 0, anime);
    return true;
}

bool VueScindee::Deplie(int i, double taille, bool anime)
{
    if (i < 0 || i >= NombrePanneaux()) return false;
    const size_t k = static_cast<size_t>(i);
    // An open pane with no size requested keeps its current one, so nothing moves.
    if (taille <= 0) taille = replies_[k] ? taillesAvant_[k] : tailles_[k];
    // The room comes from the nearest open neighbour, the next one first.
    int donneur = -1;
    for (int j = i + 1; j < NombrePanneaux() && donneur < 0; ++j)
        if (!replies_[static_cast<size_t>(j)]) donneur = j;
    for (int j = i - 1; j >= 0 && donneur < 0; --j)
        if (!replies_[static_cast<size_t>(j)]) donneur = j;
    const double ancienne = tailles_[k];
    if (donneur < 0) {
        // The only pane: it has the whole room.
        replies_[k] = false;
        // The requested size and the animation are ignored here, as there is no other open pane to
        // share the room with.
        Ajuste();
        return true;
    }
    const size_t d = static_cast<size_t>(donneur);
    const double total = tailles_[d] + ancienne;
    // The pane's own size is part of what can be shared. If it was collapsed from 100 beside a
    // neighbour of 300, the default gives 100 and 200; asking for 500 gives 300 and leaves the
    // neighbour open at 0.
    const double nouvelle = std::clamp(taille, 0.0, total);
    tailles_[k] = nouvelle;
    tailles_[d] = total - nouvelle;
    replies_[k] = false;
    Anime(i, ancienne, nouvelle, anime);
    return true;
}

int VueScindee::SeparateurAuPoint(Point p) const
{
    if (!Limites().Contient(p)) return kAucunSeparateur;
    int propose = kAucunSeparateur;
    for (int i = 0; i < NombreSeparateurs() && propose == kAucunSeparateur; ++i)
        if (RectSeparateur(i).Contient(p)) propose = i;
    if (delegue_ == nullptr) return propose;
    for (int i = 0; i < NombrePanneaux(); ++i) {
        const Vue& v = *Panneau(i);
        if (!v.EstCachee() && v.Cadre().Contient(p)) {
            // The first visible pane holding the point decides, and its answer replaces the
            // proposal. An index that is no divider counts as none. A point outside the visible
            // panes, such as on a divider between them, doesn't reach the delegate.
            const int s = delegue_->SeparateurAuPoint(*this, p, v, propose);
            return s >= 0 && s < NombreSeparateurs() ? s : kAucunSeparateur;
        }
    }
    return propose;
}

std::vector<Rect> VueScindee::RectsCurseur(int separateur) const
{
    if (separateur < 0 || separateur >= NombreSeparateurs()) return {};
    std::vector<Rect> rects{RectSeparateur(separateur)};
    // The delegate edits the list in place; if it empties the list, the divider shows no cursor.
    if (delegue_ != nullptr) delegue_->RectsCurseur(*this, separateur, rects);
    return rects;
}

bool VueScindee::SourisEnfoncee(Point p)
{
    glisse_ = SeparateurAuPoint(p);
    return glisse_ != kAucunSeparateur;
}

bool VueScindee::SourisRelachee(Point p)
{
    if (glisse_ == kAucunSeparateur) return false;
    const int i = glisse_;
    glisse_ = kAucunSeparateur;
    // The drag takes effect only on release: the divider's start goes to the pointer's coordinate
    // along the axis, within the limits of MetsPositionSeparateur.
    return MetsPositionSeparateur(i, Debut(Rect{p.x, p.y, 0, 0}));
}

std::string VueScindee::Curseur(Point p) const
{
    // Where cursor rectangles of several dividers overlap, the lowest index wins, though the
    // cursor is the same for all dividers of a view.
    for (int i = 0; i < NombreSeparateurs(); ++i)
        for (const Rect& r : RectsCurseur(i))
            if (r.Contient(p)) return verticale_ ? kCurseurGaucheDroite : kCurseurHautBas;
    return {};
}

void VueScindee::Dessine(ContexteDessin& c, const Rect&)
{
    // Painted first, or it would cover the dividers.
    if (fond_) c.Remplis(Chemin::Rectangle(Limites()), *fond_);
    for (int i = 0; i < NombreSeparateurs(); ++i)
        if (epaisseur_ > 0) c.Remplis(Chemin::Rectangle(RectSeparateur(i)), Couleur{0.75, 0.75, 0.75, 1});
}

std::string VueScindee::ValeurArbre() const
{
    std::string s;
    for (int i = 0; i < NombreSeparateurs(); ++i) {
        if (i > 0) s += ';';
        s += NombreSVG(PositionSeparateur(i));
    }
    // Collapsed panes are listed after the positions. With pane 1 of three collapsed, a first pane
    // of 120 and a thickness of 1, the text is "120;121 replie:1".
    for (int i = 0; i < NombrePanneaux(); ++i)
        if (replies_[static_cast<size_t>(i)]) s += " replie:" + std::to_string(i);
    return s;
}

}  // namespace plat::ui
