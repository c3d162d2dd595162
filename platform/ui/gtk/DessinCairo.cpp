#include "platform/ui/gtk/DessinCairo.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>

#include "platform/ui/DecodeurJPEG.h"
#include "platform/ui/Images.h"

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
            case SegmentChemin::Cubique: cairo_curve_to(cr, s.cx, s.cy, s.cx2, s.cy2, s.x, s.y); break;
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

// A cairo surface of a decoded image, its reference held, and the bytes it
// was decoded from (kept so that their address names them in the cache).
struct SurfaceImage {
    cairo_surface_t* surface = nullptr;
    std::shared_ptr<const std::string> octets;
    ~SurfaceImage()
    {
        if (surface != nullptr) cairo_surface_destroy(surface);
    }
};

// The pixels of a decoded image as a cairo surface (premultiplied ARGB).
cairo_surface_t* SurfaceDe(GdkPixbuf* pixbuf)
{
    const int l = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    const int canaux = gdk_pixbuf_get_n_channels(pixbuf), pas = gdk_pixbuf_get_rowstride(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf) != FALSE;
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || canaux < (alpha ? 4 : 3)) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
    unsigned char* dest = cairo_image_surface_get_data(s);
    const int pasDest = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        const guchar* p = source + static_cast<size_t>(y) * pas;
        auto* q = reinterpret_cast<uint32_t*>(dest + static_cast<size_t>(y) * pasDest);
        for (int x = 0; x < l; ++x, p += canaux) {
            const uint32_t a = alpha ? p[3] : 255;
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            q[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// The image of bytes held in memory at its own size: a JPEG through the
// registry's decoder, a PNG through gdk-pixbuf's loader. Null when they
// cannot be decoded (a damaged JPEG is an empty image).
GdkPixbuf* PixbufDOctets(const std::string& octets)
{
    if (DecodeurJPEG::EstJPEG(octets)) {
        const PixelsImage pixels = DecodeurJPEG::Decode(octets);
        if (pixels.EstVide()) return nullptr;
        GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, pixels.largeur, pixels.hauteur);
        if (p == nullptr) return nullptr;
        const size_t rangee = static_cast<size_t>(pixels.largeur) * 3;
        guchar* dest = gdk_pixbuf_get_pixels(p);
        const int pas = gdk_pixbuf_get_rowstride(p);
        for (int y = 0; y < pixels.hauteur; ++y)
            std::memcpy(dest + static_cast<size_t>(y) * pas, pixels.rgb.data() + y * rangee, rangee);
        return p;
    }
    GdkPixbufLoader* chargeur = gdk_pixbuf_loader_new();
    GdkPixbuf* p = nullptr;
    const bool lu = gdk_pixbuf_loader_write(chargeur, reinterpret_cast<const guchar*>(octets.data()), octets.size(),
                                            nullptr) != FALSE;
    if (gdk_pixbuf_loader_close(chargeur, nullptr) != FALSE && lu) {
        p = gdk_pixbuf_loader_get_pixbuf(chargeur);
        if (p != nullptr) g_object_ref(p);
    }
    g_object_unref(chargeur);
    return p;
}

// The image of a file, or of bytes held in memory, decoded at a size in
// pixels; kept for the next drawings (the screen is drawn on the main
// thread only). Null when it cannot be decoded.
cairo_surface_t* ImageDecodee(const std::string& fichier, const std::shared_ptr<const std::string>& octets, int largeur,
                              int hauteur)
{
    static std::map<std::tuple<std::string, int, int>, SurfaceImage> cache;
    // The few icons of the windows at their few sizes: a cache this large
    // only holds images of a run that draws many names.
    if (cache.size() > 256) cache.clear();
    // Bytes are named by their address, which stays theirs while the cache
    // holds them.
    const std::string cle =
        octets ? "\x01octets:" + std::to_string(reinterpret_cast<std::uintptr_t>(octets.get())) : fichier;
    auto [it, nouveau] = cache.try_emplace({cle, largeur, hauteur});
    if (nouveau) {
        it->second.octets = octets;
        GdkPixbuf* pixbuf = nullptr;
        if (octets) {
            if (GdkPixbuf* entier = PixbufDOctets(*octets)) {
                pixbuf = gdk_pixbuf_scale_simple(entier, largeur, hauteur, GDK_INTERP_BILINEAR);
                g_object_unref(entier);
            }
        } else {
            GError* erreur = nullptr;
            pixbuf = gdk_pixbuf_new_from_file_at_scale(fichier.c_str(), largeur, hauteur, FALSE, &erreur);
            g_clear_error(&erreur);
        }
        if (pixbuf != nullptr) {
            it->second.surface = SurfaceDe(pixbuf);
            g_object_unref(pixbuf);
        }
    }
    return it->second.surface;
}

cairo_operator_t OperateurDe(OperationComposition op)
{
    switch (op) {
        case OperationComposition::Copie: return CAIRO_OPERATOR_SOURCE;
        case OperationComposition::DestinationDedans: return CAIRO_OPERATOR_DEST_IN;
        case OperationComposition::SourceHors: return CAIRO_OPERATOR_OUT;
        case OperationComposition::SourceSurDestination: return CAIRO_OPERATOR_ATOP;
        case OperationComposition::PlusFonce: return CAIRO_OPERATOR_DARKEN;
        default: return CAIRO_OPERATOR_OVER;
    }
}

// An image by name in its rectangle, decoded at the rectangle's size in
// device pixels; a name without a file or bytes, or one that cannot be decoded,
// draws nothing and is named once in the log.
void DessineImage(cairo_t* cr, const ElementAffichage& e);

// An image made by drawing: its display list replayed into a group, scaled
// from the image's size to the rectangle, then composited as a decoded image
// is (its operator and fraction) within the rectangle. A drawing may draw
// other drawn images; one that comes back to itself stops at a depth of 8.
void DessineImageDessinee(cairo_t* cr, const ElementAffichage& e, const ContexteDessin& dessin, Taille taille)
{
    if (!(taille.largeur > 0) || !(taille.hauteur > 0)) return;
    thread_local int profondeur = 0;
    if (profondeur >= 8) return;
    ++profondeur;
    cairo_save(cr);
    cairo_rectangle(cr, e.rect.x, e.rect.y, e.rect.largeur, e.rect.hauteur);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_translate(cr, e.rect.x, e.rect.y);
    cairo_scale(cr, e.rect.largeur / taille.largeur, e.rect.hauteur / taille.hauteur);
    RejoueSurCairo(cr, dessin);
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, OperateurDe(e.operation));
    if (e.fraction < 1)
        cairo_paint_with_alpha(cr, std::max(0.0, e.fraction));
    else
        cairo_paint(cr);
    cairo_restore(cr);
    --profondeur;
}

void DessineImage(cairo_t* cr, const ElementAffichage& e)
{
    if (e.rect.largeur <= 0 || e.rect.hauteur <= 0) return;
    const std::string fichier = Images::Fichier(e.texte);
    const std::shared_ptr<const std::string> octets = fichier.empty() ? Images::Octets(e.texte) : nullptr;
    double pl = e.rect.largeur, ph = e.rect.hauteur;
    cairo_user_to_device_distance(cr, &pl, &ph);
    const int largeur = std::clamp(static_cast<int>(std::lround(std::fabs(pl))), 1, 4096);
    const int hauteur = std::clamp(static_cast<int>(std::lround(std::fabs(ph))), 1, 4096);
    cairo_surface_t* s = fichier.empty() && !octets ? nullptr : ImageDecodee(fichier, octets, largeur, hauteur);
    if (s == nullptr && fichier.empty() && !octets) {
        if (const std::shared_ptr<const ContexteDessin> dessin = Images::Dessin(e.texte)) {
            DessineImageDessinee(cr, e, *dessin, Images::Taille(e.texte));
            return;
        }
    }
    if (s == nullptr) {
        Images::SignaleAbsente(e.texte);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, e.rect.x, e.rect.y);
    cairo_scale(cr, e.rect.largeur / largeur, e.rect.hauteur / hauteur);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_set_operator(cr, OperateurDe(e.operation));
    cairo_rectangle(cr, 0, 0, largeur, hauteur);
    cairo_clip(cr);
    if (e.fraction < 1)
        cairo_paint_with_alpha(cr, std::max(0.0, e.fraction));
    else
        cairo_paint(cr);
    cairo_restore(cr);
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
            case ElementAffichage::Image: DessineImage(cr, e); break;
        }
    }
    while (!niveaux.empty()) {
        for (int i = 0; i < niveaux.back(); ++i) cairo_restore(cr);
        niveaux.pop_back();
    }
}

bool RendPixelsRVB(const ContexteDessin& contexte, int w, int h, std::vector<unsigned char>& rvb)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    RejoueSurCairo(cr, contexte);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* p = cairo_image_surface_get_data(s);
    const std::size_t pas = static_cast<std::size_t>(cairo_image_surface_get_stride(s));
    const std::size_t largeur = static_cast<std::size_t>(w);
    rvb.resize(largeur * static_cast<std::size_t>(h) * 3);
    for (std::size_t y = 0; y < static_cast<std::size_t>(h); ++y)
        for (std::size_t x = 0; x < largeur; ++x) {
            // A pixel of the surface: a 32-bit word, red in its third byte.
            std::uint32_t px;
            std::memcpy(&px, p + y * pas + 4 * x, 4);
            unsigned char* d = &rvb[(y * largeur + x) * 3];
            d[0] = static_cast<unsigned char>(px >> 16);
            d[1] = static_cast<unsigned char>(px >> 8);
            d[2] = static_cast<unsigned char>(px);
        }
    cairo_surface_destroy(s);
    return true;
}

}  // namespace plat::ui::gtk
