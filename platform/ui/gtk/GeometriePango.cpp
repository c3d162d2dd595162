/*
 * Measures text with Pango: from a UTF-8 string, a font and a width it works out line boxes,
 * character rectangles or the byte index under a point. The text is cut into paragraphs, each with
 * its own layout, byte start and pixel top, so that an edit lays out again only the paragraphs
 * near the change. Those three queries go through Paragraphes, which picks a kept list of
 * paragraphs, has Remets bring it up to date and moves it to the front. The kept lists change
 * inside const methods, so queries on one object share state.
 */
#include "platform/ui/gtk/GeometriePango.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>

namespace plat::ui::gtk {

GeometriePango::GeometriePango(PangoContext* contexte) : contexte_(RefG<PangoContext>::Partage(contexte)) {}

std::shared_ptr<GeometriePango> GeometriePango::SansAffichage()
{
    auto contexte = RefG<PangoContext>::Prends(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_cairo_context_set_resolution(contexte.get(), 96);
    // Hinted metrics would round each line's ascent and descent up: lines
    // two pixels taller than the text views draw them.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_MEDIUM);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(contexte.get(), options);
    // The context has copied the options by now.
    cairo_font_options_destroy(options);
    return std::make_shared<GeometriePango>(contexte.get());
}

std::shared_ptr<GeometriePango> GeometriePango::DesVuesTexte()
{
    // A text view never shown lends its context: the toolkit sets it up as
    // for every text view of the display.
    GtkWidget* vue = gtk_text_view_new();
    // A new widget carries a floating reference; sinking it makes it ours, so the unref below
    // destroys the view.
    g_object_ref_sink(vue);
    // This context is a new object of its own, not the view's, and outlives the view.
    auto contexte = RefG<PangoContext>::Prends(gtk_widget_create_pango_context(vue));
    g_object_unref(vue);
    return std::make_shared<GeometriePango>(contexte.get());
}

// The caller frees the description. The size is absolute, in device units times PANGO_SCALE (13
// gives 13312), so the context's resolution does not scale it.
PangoFontDescription* GeometriePango::DescriptionPolice(const Police& police)
{
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, police.nom == "system" ? "Sans" : police.nom.c_str());
    pango_font_description_set_absolute_size(d, police.taille * PANGO_SCALE);
    pango_font_description_set_weight(d, police.gras ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, police.italique ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// Lays out one piece of text in a fresh layout. A width of zero or less leaves Pango's default, no
// wrapping; otherwise lines break between words, or inside a word too long for the line.
RefG<PangoLayout> GeometriePango::Mise(const std::string& utf8, const Police& police, double largeur) const
{
    auto mise = RefG<PangoLayout>::Prends(pango_layout_new(contexte_.get()));
    PangoFontDescription* d = DescriptionPolice(police);
    pango_layout_set_font_description(mise.get(), d);
    // The layout keeps its own copy of the description.
    pango_font_description_free(d);
    pango_layout_set_text(mise.get(), utf8.data(), static_cast<int>(utf8.size()));
    if (largeur > 0) {
        pango_layout_set_width(mise.get(), static_cast<int>(largeur * PANGO_SCALE));
        pango_layout_set_wrap(mise.get(), PANGO_WRAP_WORD_CHAR);
    }
    return mise;
}

namespace {

// The end of the paragraph that starts at `debut` (a line feed, a return
// with the line feed after it, or U+2029), and where the next one starts
// (the text's length for the last one).
void FinParagraphe(const std::string& utf8, long debut, long& fin, long& apres)
{
    const long n = static_cast<long>(utf8.size());
    fin = debut;
    apres = n;
    // Scanning byte by byte is sound because in UTF-8 a line feed or return byte never occurs
    // inside a longer character.
    while (fin < n) {
        const char c = utf8[static_cast<size_t>(fin)];
        if (c == '\n') {
            apres = fin + 1;
            return;
        }
        if (c == '\r') {
            // In "a\r\nb" from 0, the paragraph ends at 1 and the next starts at 3; taking the
            // pair as two ends would add an empty paragraph.
            apres = fin + 1 < n && utf8[static_cast<size_t>(fin) + 1] == '\n' ? fin + 2 : fin + 1;
            return;
        }
        // Other characters also begin with this byte, hence the comparison of all three.
        if (c == '\xE2' && utf8.compare(static_cast<size_t>(fin), 3, "\xE2\x80\xA9") == 0) {
            apres = fin + 3;
            return;
        }
        ++fin;
    }
}

// The bytes a paragraph's end takes (none for the text's last one).
long LongueurFin(const std::string& utf8, long fin)
{
    const long n = static_cast<long>(utf8.size());
    if (fin >= n) return 0;
    if (utf8[static_cast<size_t>(fin)] == '\r')
        return fin + 1 < n && utf8[static_cast<size_t>(fin) + 1] == '\n' ? 2 : 1;
    // Anything else is counted as the three bytes of U+2029, so `fin` must be an end found by
    // FinParagraphe.
    return utf8[static_cast<size_t>(fin)] == '\n' ? 1 : 3;
}

}  // namespace

// Brings a kept list from its old text to `utf8`, reusing the layouts the change did not touch.
// From "ab\ncd\nef\ngh" to "ab\ncXd\nef\ngh" the common start is 4 bytes and the common end 7:
// "ab" is kept from the start, "gh" from the end with its start moved from 9 to 10, and "cXd" and
// "ef" are laid out. A new entry has no text and no paragraphes, so everything is laid out.
void GeometriePango::Remets(Mise_& m, const std::string& utf8) const
{
    const std::string& ancien = m.texte;
    const long na = static_cast<long>(ancien.size()), n = static_cast<long>(utf8.size());
    // The common start and end of the two texts.
    long prefixe = 0;
    while (prefixe < na && prefixe < n && ancien[static_cast<size_t>(prefixe)] == utf8[static_cast<size_t>(prefixe)])
        ++prefixe;
    // The bounds stop the common end from overlapping the common start: from "aa" to "aaa" the
    // start takes 2 bytes and the end none.
    long suffixe = 0;
    while (suffixe < na - prefixe && suffixe < n - prefixe &&
           ancien[static_cast<size_t>(na - 1 - suffixe)] == utf8[static_cast<size_t>(n - 1 - suffixe)])
        ++suffixe;
    std::vector<Paragraphe> anciens = std::move(m.paragraphes);
    std::vector<Paragraphe> nouveaux;
    nouveaux.reserve(anciens.size() + 1);
    // A paragraph is kept from the start when it and its end lie in the
    // common start; from the end when it and the end before it lie in the
    // common end (a paragraph's start is made by the end before it).
    size_t i = 0;
    for (; i < anciens.size(); ++i) {
        const Paragraphe& p = anciens[i];
        const long apres = p.debut + p.longueur + LongueurFin(ancien, p.debut + p.longueur);
        // The last paragraph has no end: kept only when the text is the same.
        if (apres > prefixe || p.debut + p.longueur >= na) break;
        nouveaux.push_back(std::move(anciens[i]));
    }
    const long decalage = n - na;
    size_t premierGarde = anciens.size();
    while (premierGarde > i) {
        const Paragraphe& p = anciens[premierGarde - 1];
        // Three bytes is the longest paragraph end, so this much before the start must be
        // unchanged too. For a shorter end it may lay out one paragraph more than needed.
        if (p.debut - 3 < na - suffixe || p.debut - 3 < prefixe) break;
        --premierGarde;
    }
    int haut = nouveaux.empty() ? 0 : nouveaux.back().haut + nouveaux.back().hauteur;
    // The end is measured in the new text, since it may have grown: from "a\rb" to "a\r\nb" the
    // paragraph "a" is kept, but the next one starts at 3, not 2.
    long debut = nouveaux.empty() ? 0 : [&] {
        const Paragraphe& p = nouveaux.back();
        return p.debut + p.longueur + LongueurFin(utf8, p.debut + p.longueur);
    }();
    size_t garde = premierGarde;
    for (;;) {
        // Past the change, the kept paragraphs from their new start.
        while (garde < anciens.size() && anciens[garde].debut + decalage < debut) ++garde;
        // Meeting a kept start exactly means the rest of the text is unchanged: only byte starts
        // and tops move, and the old last paragraph closes the list.
        if (garde < anciens.size() && anciens[garde].debut + decalage == debut) {
            for (; garde < anciens.size(); ++garde) {
                Paragraphe p = std::move(anciens[garde]);
                p.debut += decalage;
                p.haut = haut;
                haut += p.hauteur;
                nouveaux.push_back(std::move(p));
            }
            break;
        }
        long fin = 0, apres = 0;
        FinParagraphe(utf8, debut, fin, apres);
        Paragraphe p{
            debut, fin - debut, haut, 0,
            Mise(utf8.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), m.police, m.largeur)};
        PangoRectangle logique;
        pango_layout_get_extents(p.mise.get(), nullptr, &logique);
        // Heights are rounded to whole pixels before being summed, so each paragraph's top is a
        // whole pixel.
        p.hauteur = PANGO_PIXELS(logique.height);
        haut += p.hauteur;
        nouveaux.push_back(std::move(p));
        // Tested after the paragraph is added, so an empty text yields one empty paragraph and
        // "a\n" yields a second, empty one at 2. The list is therefore never empty.
        if (fin >= n) break;
        debut = apres;
    }
    m.paragraphes = std::move(nouveaux);
    m.texte = utf8;
}

// The reference points into the front entry of the kept lists: use it before the next call, which
// may reorder or rewrite them.
const std::vector<GeometriePango::Paragraphe>& GeometriePango::Paragraphes(const std::string& utf8,
                                                                           const Police& police, double largeur) const
{
    constexpr size_t kMisesGardees = 4;
    const auto ecart = [&](const Mise_& x) {
        return std::labs(static_cast<long>(x.texte.size()) - static_cast<long>(utf8.size()));
    };
    size_t choisie = mises_.size();
    bool memeTexte = false;
    for (size_t i = 0; i < mises_.size() && !memeTexte; ++i) {
        const Mise_& m = mises_[i];
        // Layouts depend on font and width, so an entry differing in either cannot be reused.
        if (m.largeur != largeur || !(m.police == police)) continue;
        memeTexte = m.texte == utf8;
        // Otherwise the one nearest in length, most likely the same text
        // before its change.
        if (memeTexte || choisie == mises_.size() || ecart(m) < ecart(mises_[choisie])) choisie = i;
    }
    // A text far from every kept one in length is another text: it gets a
    // place of its own, the least recent one going.
    if (choisie < mises_.size() && !memeTexte &&
        ecart(mises_[choisie]) > static_cast<long>(std::max(mises_[choisie].texte.size(), utf8.size()) / 2))
        choisie = mises_.size();
    // With lengths 10 and 4 the gap of 6 exceeds half of 10 and a new entry is made; with 10 and 5
    // the gap equals the half and the entry is updated.
    if (choisie == mises_.size()) {
        // The rotation below keeps the most recent entry first, so the last is the least recent.
        if (mises_.size() >= kMisesGardees) mises_.pop_back();
        Mise_ m;
        m.police = police;
        m.largeur = largeur;
        mises_.push_back(std::move(m));
        choisie = mises_.size() - 1;
    }
    if (!memeTexte) Remets(mises_[choisie], utf8);
    std::rotate(mises_.begin(), mises_.begin() + static_cast<long>(choisie),
                mises_.begin() + static_cast<long>(choisie) + 1);
    return mises_.front().paragraphes;
}

// Unlike paragraph heights, this one is not rounded to whole pixels.
double GeometriePango::HauteurLigne(const Police& police) const
{
    auto mise = Mise("X", police, 0);
    PangoRectangle logique;
    pango_layout_get_extents(mise.get(), nullptr, &logique);
    return static_cast<double>(logique.height) / PANGO_SCALE;
}

double GeometriePango::LigneDeBase(const Police& police) const
{
    auto mise = Mise("X", police, 0);
    return static_cast<double>(pango_layout_get_baseline(mise.get())) / PANGO_SCALE;
}

std::vector<FragmentLigne> GeometriePango::FragmentsLignes(const std::string& utf8, const Police& police,
                                                           double largeur) const
{
    std::vector<FragmentLigne> lignes;
    for (const Paragraphe& p : Paragraphes(utf8, police, largeur)) {
        PangoLayoutIter* it = pango_layout_get_iter(p.mise.get());
        do {
            PangoLayoutLine* ligne = pango_layout_iter_get_line_readonly(it);
            PangoRectangle logique;
            pango_layout_iter_get_line_extents(it, nullptr, &logique);
            // Pango's start index counts from the paragraph's first byte and its y from the
            // paragraph's top, so both are shifted to the whole text.
            lignes.push_back(FragmentLigne{p.debut + ligne->start_index, ligne->length,
                                           Rect{static_cast<double>(PANGO_PIXELS(logique.x)),
                                                static_cast<double>(p.haut + PANGO_PIXELS(logique.y)),
                                                static_cast<double>(PANGO_PIXELS(logique.width)),
                                                static_cast<double>(PANGO_PIXELS(logique.height))}});
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }
    return lignes;
}

std::vector<Rect> GeometriePango::RectanglesGlyphes(const std::string& utf8, const Police& police, double largeur,
                                                    long debut, long longueur) const
{
    std::vector<Rect> r;
    const std::vector<Paragraphe>& paragraphes = Paragraphes(utf8, police, largeur);
    const long fin = std::min<long>(debut + longueur, static_cast<long>(utf8.size()));
    // The paragraph of the range's first byte, then on.
    auto p = std::upper_bound(paragraphes.begin(), paragraphes.end(), std::max<long>(debut, 0),
                              [](long i, const Paragraphe& q) { return i < q.debut; });
    if (p != paragraphes.begin()) --p;
    for (; p != paragraphes.end() && p->debut < fin; ++p) {
        // Stopping at the paragraph's text means its end characters get no rectangle.
        const long finParagraphe = std::min(fin, p->debut + p->longueur);
        for (long i = std::max(debut, p->debut); i < finParagraphe;) {
            PangoRectangle q;
            pango_layout_index_to_pos(p->mise.get(), static_cast<int>(i - p->debut), &q);
            // Negative widths come from right-to-left runs.
            int x = q.x, l = q.width;
            if (l < 0) {
                x += l;
                l = -l;
            }
            // Both edges are rounded, not the width, so neighbours meet without gaps: at x 1500
            // with width 1500 the edges round to 1 and 3, giving 2 pixels where the width alone
            // would round to 1.
            r.push_back(Rect{static_cast<double>(PANGO_PIXELS(x)), static_cast<double>(p->haut + PANGO_PIXELS(q.y)),
                             static_cast<double>(PANGO_PIXELS(x + l) - PANGO_PIXELS(x)),
                             static_cast<double>(PANGO_PIXELS(q.height))});
            // Skips UTF-8 continuation bytes, so a two-byte "é" gives one rectangle.
            ++i;
            while (i < finParagraphe && (static_cast<unsigned char>(utf8[static_cast<size_t>(i)]) & 0xC0) == 0x80) ++i;
        }
    }
    return r;
}

long GeometriePango::IndexEnPoint(const std::string& utf8, const Police& police, double largeur, Point p) const
{
    const std::vector<Paragraphe>& paragraphes = Paragraphes(utf8, police, largeur);
    const Paragraphe& dernier = paragraphes.back();
    // Past the text's end: its length.
    if (p.y >= dernier.haut + dernier.hauteur) return static_cast<long>(utf8.size());
    // Finds the last paragraph whose top is at or above the point: with tops 0 and 18, y 20 falls
    // in the second, 2 pixels down. A point above the text uses the first.
    auto q = std::upper_bound(paragraphes.begin(), paragraphes.end(), p.y,
                              [](double y, const Paragraphe& x) { return y < x.haut; });
    if (q != paragraphes.begin()) --q;
    int index = 0, suite = 0;
    pango_layout_xy_to_index(q->mise.get(), static_cast<int>(p.x * PANGO_SCALE),
                             static_cast<int>((p.y - q->haut) * PANGO_SCALE), &index, &suite);
    // `suite`, which tells whether the point is in the character's trailing half, is not used: the
    // result is the start of the character hit, even near its far edge.
    return std::min<long>(q->debut + std::min<long>(index, q->longueur), static_cast<long>(utf8.size()));
}

}  // namespace plat::ui::gtk
