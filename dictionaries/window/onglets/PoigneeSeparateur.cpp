/*
 * Tells a split view where its divider can be caught and where the cursor changes. Both answers
 * bring the handle into the split view's coordinates through DansAncetre, and the handle counts
 * for divider 0 alone.
 */
#include "dictionaries/window/onglets/PoigneeSeparateur.h"

plat::ui::Rect PoigneeSeparateur::DansAncetre(const plat::ui::Vue& v, const plat::ui::Vue& ancetre)
{
    // Frames are relative to the parent: a handle at x 190 in a header at x 5 lies at 195.
    plat::ui::Rect r = v.Cadre();
    for (const plat::ui::Vue* s = v.SuperVue(); s != nullptr && s != &ancetre; s = s->SuperVue()) {
        r.x += s->Cadre().x;
        r.y += s->Cadre().y;
    }
    return r;
}

// Side by side: the pane's last column; one above the other: its last row.
int PoigneeSeparateur::SeparateurAuPoint(const plat::ui::VueScindee& vue, plat::ui::Point p,
                                         const plat::ui::Vue& panneau, int)
{
    if (maPoignee.EstCachee() || vue.NombreSeparateurs() == 0) return plat::ui::VueScindee::kAucunSeparateur;
    // The handle is tested before the edge and counts over its whole area.
    if (DansAncetre(maPoignee, vue).Contient(p)) return 0;
    const plat::ui::Rect r = DansAncetre(panneau, vue);
    const bool bord = vue.EstVerticale()
                          ? p.y >= r.y && p.y < r.y + r.hauteur && p.x >= r.x + r.largeur - 1 && p.x < r.x + r.largeur
                          : p.x >= r.x && p.x < r.x + r.largeur && p.y >= r.y + r.hauteur - 1 && p.y < r.y + r.hauteur;
    return bord ? 0 : plat::ui::VueScindee::kAucunSeparateur;
}

void PoigneeSeparateur::RectsCurseur(const plat::ui::VueScindee& vue, int separateur,
                                     std::vector<plat::ui::Rect>& rects)
{
    if (maPoignee.EstCachee()) return;
    if (!rects.empty()) {
        // A divider at x 200, 1 wide, becomes x 199, 2 wide.
        if (vue.EstVerticale()) {
            rects[0].x -= 1;
            rects[0].largeur += 1;
        } else {
            rects[0].y -= 1;
            rects[0].hauteur += 1;
        }
    }
    if (separateur == 0) rects.push_back(DansAncetre(maPoignee, vue));
}
