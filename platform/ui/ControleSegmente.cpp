/*
 * Splits the bounds into equal cells, which RectSegment computes for both hit testing and drawing,
 * so what is seen is what is clicked. A press remembers an enabled segment, and a release over the
 * same one chooses it and then runs the inherited Clique. The index -1 stands for none, both for
 * the chosen and for the pressed segment.
 */
#include "platform/ui/ControleSegmente.h"

namespace plat::ui {

ControleSegmente::ControleSegmente(Rect cadre) : Controle(GenreControle::Bouton, cadre, "segmente") {}

void ControleSegmente::AjouteSegment(std::string libelle, long tag)
{
    segments_.push_back(Segment{std::move(libelle), tag, true});
    SignalePropriete("segments", std::to_string(segments_.size()));
    MetsBesoinAffichage();
}

bool ControleSegmente::MetsLibelleSegment(int index, std::string libelle)
{
    if (index < 0 || index >= NombreSegments()) return false;
    segments_[static_cast<size_t>(index)].libelle = std::move(libelle);
    // The signal carries the count even though a new label leaves it unchanged; it serves as
    // notice that the segments changed.
    SignalePropriete("segments", std::to_string(segments_.size()));
    MetsBesoinAffichage();
    return true;
}

bool ControleSegmente::MetsSegmentActif(int index, bool oui)
{
    if (index < 0 || index >= NombreSegments()) return false;
    // Disabling the chosen segment leaves it chosen; it only stops clicks on it.
    segments_[static_cast<size_t>(index)].actif = oui;
    SignalePropriete("segments", std::to_string(segments_.size()));
    MetsBesoinAffichage();
    return true;
}

bool ControleSegmente::SegmentActif(int index) const
{
    return index >= 0 && index < NombreSegments() && segments_[static_cast<size_t>(index)].actif;
}

bool ControleSegmente::SelectionneSegment(int index)
{
    // A disabled segment is accepted here, as a program may show it chosen; CliqueSegment is where
    // that is refused.
    if (index < -1 || index >= NombreSegments()) return false;
    if (index == choisi_) return true;
    choisi_ = index;
    MetsValeur(index);
    // Needed beside the value: the value starts at 0, so choosing segment 0 first changes no value
    // and only this signal reports it.
    SignaleProprieteCalculee("choisi", [&] { return ValeurArbre(); });
    MetsBesoinAffichage();
    return true;
}

bool ControleSegmente::CliqueSegment(int index)
{
    if (!EstActif() || !SegmentActif(index)) return false;
    SelectionneSegment(index);
    // Runs after the choice, so the action reads the new segment. It also runs when the segment
    // was already chosen.
    Clique();
    return true;
}

Rect ControleSegmente::RectSegment(int index) const
{
    // With no segments every index fails here, which also keeps the division below from dividing
    // by zero.
    if (index < 0 || index >= NombreSegments()) return {};
    const Rect& l = Limites();
    const double largeur = l.largeur / NombreSegments();
    // Three segments in bounds 90 wide from x 0 give segment 2 the span from 60 to 90.
    return Rect{l.x + largeur * index, l.y, largeur, l.hauteur};
}

int ControleSegmente::SegmentAuPoint(Point p) const
{
    for (int i = 0; i < NombreSegments(); ++i)
        if (RectSegment(i).Contient(p)) return i;
    return -1;
}

bool ControleSegmente::SourisEnfoncee(Point p)
{
    enfonce_ = EstActif() ? SegmentAuPoint(p) : -1;
    // Covers both a disabled segment and a press outside them all, since SegmentActif(-1) is
    // false.
    if (!SegmentActif(enfonce_)) enfonce_ = -1;
    MetsBesoinAffichage();
    return enfonce_ >= 0;
}

bool ControleSegmente::SourisRelachee(Point p)
{
    // Kept aside and cleared first, so the action runs with no segment pressed.
    const int i = enfonce_;
    enfonce_ = -1;
    MetsBesoinAffichage();
    if (i < 0) return false;
    // CliqueSegment tests again that control and segment are enabled, as either may have changed
    // since the press.
    if (SegmentAuPoint(p) == i) CliqueSegment(i);
    return true;
}

void ControleSegmente::Dessine(ContexteDessin& c, const Rect&)
{
    Police p;
    p.taille = TaillePolice();
    for (int i = 0; i < NombreSegments(); ++i) {
        const Rect r = RectSegment(i);
        // The pressed shade wins over the chosen one.
        const Couleur fond = i == enfonce_  ? Couleur{0.6, 0.6, 0.6, 1}
                             : i == choisi_ ? Couleur{0.75, 0.75, 0.75, 1}
                                            : Couleur{0.95, 0.95, 0.95, 1};
        c.Remplis(Chemin::Rectangle(r), fond);
        c.Trace(Chemin::Rectangle(r), Couleur{0.5, 0.5, 0.5, 1});
        const bool actif = EstActif() && SegmentActif(i);
        c.DessineTexte(segments_[static_cast<size_t>(i)].libelle, Rect{r.x + 4, r.y + 2, r.largeur - 8, r.hauteur}, p,
                       actif ? Couleur::Noir() : Couleur{0.5, 0.5, 0.5, 1});
    }
}

std::string ControleSegmente::TitreArbre() const
{
    // A chosen index stays valid because segments are only ever added.
    return choisi_ >= 0 ? segments_[static_cast<size_t>(choisi_)].libelle : std::string();
}

std::string ControleSegmente::ValeurArbre() const
{
    // The index counts from 0: the second of three gives "1/3", and no choice gives "-1/3".
    return std::to_string(choisi_) + "/" + std::to_string(NombreSegments());
}

}  // namespace plat::ui
