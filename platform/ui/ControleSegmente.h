#pragma once
// A segmented control: a row of segments of equal width, each a label, a
// tag and whether it is enabled; one segment at most is chosen. A click on
// a segment chooses it and runs the control's action; SelectionneSegment
// only shows a segment chosen (a program's setting, no action).

#include <string>
#include <vector>

#include "platform/ui/Controle.h"

namespace plat::ui {

class ControleSegmente : public Controle {
public:
    struct Segment {
        std::string libelle;
        long tag = 0;
        bool actif = true;
    };

    explicit ControleSegmente(Rect cadre = {});

    void AjouteSegment(std::string libelle, long tag = 0);
    int NombreSegments() const { return static_cast<int>(segments_.size()); }
    const std::vector<Segment>& Segments() const { return segments_; }
    // False for a segment that is not there.
    bool MetsLibelleSegment(int index, std::string libelle);
    bool MetsSegmentActif(int index, bool oui);
    bool SegmentActif(int index) const;

    // The chosen segment; -1 for none.
    int SegmentChoisi() const { return choisi_; }
    // Shows a segment chosen (-1: none), without the action; false, and
    // nothing changed, for an index past the segments.
    bool SelectionneSegment(int index);
    // The person clicked a segment: chosen, then the action runs. False,
    // and nothing done, for no such segment, a disabled one or a disabled
    // control.
    bool CliqueSegment(int index);

    // A segment's place in the bounds; empty for none.
    Rect RectSegment(int index) const;
    // The segment under a point; -1 for none.
    int SegmentAuPoint(Point p) const;

    bool SourisEnfoncee(Point p) override;
    // The release over the pressed segment clicks it.
    bool SourisRelachee(Point p) override;
    void Dessine(ContexteDessin& c, const Rect& rect) override;
    // The chosen segment's label; its place among the segments, as "1/3".
    std::string TitreArbre() const override;
    std::string ValeurArbre() const override;

private:
    std::vector<Segment> segments_;
    int choisi_ = -1;
    int enfonce_ = -1;
};

}  // namespace plat::ui
