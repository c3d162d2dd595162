#include "platform/ui/gtk/DessinCairo.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>

namespace plat::ui::gtk {

namespace {

void Source(cairo_t* cr, const Couleur& c)
{
    cairo_set_source_rgba(cr, c.rouge, c.vert, c.bleu, c.alpha);
}

void TraceChemin(cairo_t* cr, const Chemin& chemin)
{
    cairo_new_path(cr);
    for (const SegmentChemin& s : chemin.Segments()) {
        switch (s.genre) {
            case SegmentChemin::Deplace: cairo_move_to(cr, s.x, s.y); break;
            case SegmentChemin::Ligne: cairo_line_to(cr, s.x, s.y); break;
            case SegmentChemin::Ferme: cairo_close_path(cr); break;
            case SegmentChemin::Quadratique: {
                // Raised to the cubic cairo draws, from the current point.
                double x0 = s.x, y0 = s.y;
                if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
                cairo_curve_to(cr, x0 + 2.0 / 3 * (s.cx - x0), y0 + 2.0 / 3 * (s.cy - y0), s.x + 2.0 / 3 * (s.cx - s.x),
                               s.y + 2.0 / 3 * (s.cy - s.y), s.x, s.y);
                break;
            }
            case SegmentChemin::Arc: {
                const double a0 = s.angleDebut * std::numbers::pi / 180;
                const double a1 = s.angleFin * std::numbers::pi / 180;
                if (s.angleFin >= s.angleDebut)
                    cairo_arc(cr, s.x, s.y, s.rayon, a0, a1);
                else
                    cairo_arc_negative(cr, s.x, s.y, s.rayon, a0, a1);
                break;
            }
        }
    }
}

void DessineTexte(cairo_t* cr, const ElementAffichage& e)
{
    PangoLayout* mise = pango_cairo_create_layout(cr);
    PangoFontDescription* police = pango_font_description_new();
    pango_font_description_set_family(police, e.police.nom == "system" ? "Sans" : e.police.nom.c_str());
    pango_font_description_set_absolute_size(police, e.police.taille * PANGO_SCALE);
    pango_font_description_set_weight(police, e.police.gras ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(police, e.police.italique ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(mise, police);
    pango_layout_set_text(mise, e.texte.data(), static_cast<int>(e.texte.size()));
    // The run's baseline is one font size below the rectangle's top, as in
    // the SVG.
    const double ligneDeBase = static_cast<double>(pango_layout_get_baseline(mise)) / PANGO_SCALE;
    Source(cr, e.couleur);
    cairo_move_to(cr, e.rect.x, e.rect.y + e.police.taille - ligneDeBase);
    pango_cairo_show_layout(cr, mise);
    pango_font_description_free(police);
    g_object_unref(mise);
}

}  // namespace

void RejoueSurCairo(cairo_t* cr, const ContexteDessin& contexte)
{
    // Each Sauve saves the state, and so does each clip and transform, until
    // the next Restaure, as the SVG writer nests its groups.
    std::vector<int> niveaux{0};
    auto sauve = [&] {
        cairo_save(cr);
        ++niveaux.back();
    };
    for (const ElementAffichage& e : contexte.Liste()) {
        switch (e.genre) {
            case ElementAffichage::Sauve:
                niveaux.push_back(0);
                sauve();
                break;
            case ElementAffichage::Restaure:
                if (niveaux.size() > 1) {
                    for (int i = 0; i < niveaux.back(); ++i) cairo_restore(cr);
                    niveaux.pop_back();
                }
                break;
            case ElementAffichage::Translation:
                sauve();
                cairo_translate(cr, e.p0.x, e.p0.y);
                break;
            case ElementAffichage::Echelle:
                sauve();
                cairo_scale(cr, e.p0.x, e.p0.y);
                break;
            case ElementAffichage::Decoupe:
                sauve();
                TraceChemin(cr, e.chemin);
                cairo_clip(cr);
                break;
            case ElementAffichage::MetsOmbre: break;
            case ElementAffichage::Remplis:
                TraceChemin(cr, e.chemin);
                Source(cr, e.couleur);
                cairo_fill(cr);
                break;
            case ElementAffichage::Trace:
                TraceChemin(cr, e.chemin);
                Source(cr, e.couleur);
                cairo_set_line_width(cr, e.epaisseur);
                cairo_stroke(cr);
                break;
            case ElementAffichage::DegradeAxial: {
                cairo_pattern_t* degrade = cairo_pattern_create_linear(e.p0.x, e.p0.y, e.p1.x, e.p1.y);
                cairo_pattern_add_color_stop_rgba(degrade, 0, e.couleur.rouge, e.couleur.vert, e.couleur.bleu,
                                                  e.couleur.alpha);
                cairo_pattern_add_color_stop_rgba(degrade, 1, e.couleur2.rouge, e.couleur2.vert, e.couleur2.bleu,
                                                  e.couleur2.alpha);
                cairo_set_source(cr, degrade);
                if (e.chemin.EstVide()) {
                    cairo_paint(cr);
                } else {
                    TraceChemin(cr, e.chemin);
                    cairo_fill(cr);
                }
                cairo_pattern_destroy(degrade);
                break;
            }
            case ElementAffichage::Texte: DessineTexte(cr, e); break;
            case ElementAffichage::Image: break;
        }
    }
    while (!niveaux.empty()) {
        for (int i = 0; i < niveaux.back(); ++i) cairo_restore(cr);
        niveaux.pop_back();
    }
}

}  // namespace plat::ui::gtk
