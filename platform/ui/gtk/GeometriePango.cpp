#include "platform/ui/gtk/GeometriePango.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace plat::ui::gtk {

namespace {

double Points(int unites)
{
    return static_cast<double>(unites) / PANGO_SCALE;
}

}  // namespace

GeometriePango::GeometriePango(PangoContext* contexte) : contexte_(RefG<PangoContext>::Partage(contexte)) {}

std::shared_ptr<GeometriePango> GeometriePango::SansAffichage()
{
    auto contexte = RefG<PangoContext>::Prends(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_cairo_context_set_resolution(contexte.get(), 96);
    return std::make_shared<GeometriePango>(contexte.get());
}

PangoFontDescription* GeometriePango::DescriptionPolice(const Police& police)
{
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, police.nom == "system" ? "Sans" : police.nom.c_str());
    pango_font_description_set_absolute_size(d, police.taille * PANGO_SCALE);
    pango_font_description_set_weight(d, police.gras ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, police.italique ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

RefG<PangoLayout> GeometriePango::Mise(const std::string& utf8, const Police& police, double largeur) const
{
    auto mise = RefG<PangoLayout>::Prends(pango_layout_new(contexte_.get()));
    PangoFontDescription* d = DescriptionPolice(police);
    pango_layout_set_font_description(mise.get(), d);
    pango_font_description_free(d);
    pango_layout_set_text(mise.get(), utf8.data(), static_cast<int>(utf8.size()));
    if (largeur > 0) {
        pango_layout_set_width(mise.get(), static_cast<int>(largeur * PANGO_SCALE));
        pango_layout_set_wrap(mise.get(), PANGO_WRAP_WORD_CHAR);
    }
    return mise;
}

double GeometriePango::HauteurLigne(const Police& police) const
{
    auto mise = Mise("X", police, 0);
    PangoRectangle logique;
    pango_layout_get_extents(mise.get(), nullptr, &logique);
    return Points(logique.height);
}

std::vector<FragmentLigne> GeometriePango::FragmentsLignes(const std::string& utf8, const Police& police,
                                                           double largeur) const
{
    std::vector<FragmentLigne> lignes;
    auto mise = Mise(utf8, police, largeur);
    PangoLayoutIter* it = pango_layout_get_iter(mise.get());
    do {
        PangoLayoutLine* ligne = pango_layout_iter_get_line_readonly(it);
        PangoRectangle logique;
        pango_layout_iter_get_line_extents(it, nullptr, &logique);
        long longueur = ligne->length;
        // The line's end (a break) is no part of the fragment.
        const long debut = ligne->start_index;
        while (longueur > 0 && (utf8[static_cast<size_t>(debut + longueur - 1)] == '\n' ||
                                utf8[static_cast<size_t>(debut + longueur - 1)] == '\r'))
            --longueur;
        lignes.push_back(
            FragmentLigne{debut, longueur,
                          Rect{Points(logique.x), Points(logique.y), Points(logique.width), Points(logique.height)}});
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    return lignes;
}

std::vector<Rect> GeometriePango::RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur,
                                                    long debut, long longueur) const
{
    std::vector<Rect> r;
    auto mise = Mise(utf8, police, largeur);
    const long fin = std::min<long>(debut + longueur, static_cast<long>(utf8.size()));
    for (long i = std::max<long>(debut, 0); i < fin;) {
        PangoRectangle p;
        pango_layout_index_to_pos(mise.get(), static_cast<int>(i), &p);
        // Negative widths come from right-to-left runs.
        double x = Points(p.x), l = Points(p.width);
        if (l < 0) {
            x += l;
            l = -l;
        }
        const unsigned char c = static_cast<unsigned char>(utf8[static_cast<size_t>(i)]);
        if (c != '\n') r.push_back(Rect{x, Points(p.y), l, Points(p.height)});
        ++i;
        while (i < fin && (static_cast<unsigned char>(utf8[static_cast<size_t>(i)]) & 0xC0) == 0x80) ++i;
    }
    return r;
}

long GeometriePango::IndexEnPoint(const std::string& utf8, const Police& police, double largeur, Point p) const
{
    auto mise = Mise(utf8, police, largeur);
    int index = 0, suite = 0;
    const bool dedans = pango_layout_xy_to_index(mise.get(), static_cast<int>(p.x * PANGO_SCALE),
                                                 static_cast<int>(p.y * PANGO_SCALE), &index, &suite);
    PangoRectangle logique;
    pango_layout_get_extents(mise.get(), nullptr, &logique);
    // Past the text's end: its length.
    if (!dedans && p.y * PANGO_SCALE >= logique.y + logique.height) return static_cast<long>(utf8.size());
    return std::min<long>(index, static_cast<long>(utf8.size()));
}

}  // namespace plat::ui::gtk
