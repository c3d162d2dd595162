/*
 * Lays out the lines of the correction text, keeps clickable rectangles over its underlined or
 * coloured ranges, and decides whether a press goes to the delegate or to ordinary selection.
 * Glyphes caches the lines; creeRegionsSoulignes combines them with the temporary attributes into
 * ElementCliquable objects, whose tracking rectangles mouseMoved compares with the pointer.
 * Presses pass through mouseDown, ClicAuControleur and mouseDownSysteme, with one timer shared by
 * both waits. Timer callbacks check monVivant because they can outlive the view. Stored text,
 * attributes and lines count UTF-8 bytes, whereas the selection counts UTF-16 units.
 */
#include "app/corrector/window/TexoCorrTextView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/TexoTypesetter.h"
#include "app/shell/UtilitairesImpression.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/NombreSVG.h"
#include "platform/ui/SelectionMots.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueDefilement.h"

namespace {

using plat::ui::EvenementSouris;
using plat::ui::Point;
using plat::ui::Rect;

// Fractions of a second are truncated to the steady clock's tick; Delai(0) puts work off to a
// later timer call instead of running it in place.
auto Delai(double secondes)
{
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(secondes));
}

Rect Intersection(const Rect& a, const Rect& b)
{
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.largeur, b.x + b.largeur), y1 = std::min(a.y + a.hauteur, b.y + b.hauteur);
    // Rectangles that merely share an edge give an empty result, which creeRegionsSoulignes skips.
    if (x1 <= x0 || y1 <= y0) return Rect{};
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The record an underline's attribute names ("%p"); null when it names none.
Souligne* SouligneDeValeur(const std::string& valeur)
{
    char* fin = nullptr;
    const unsigned long long v = std::strtoull(valeur.c_str(), &fin, 16);
    // No hexadecimal digit at all leaves fin at the start of the text; a value of zero counts as
    // no record either.
    if (fin == valeur.c_str() || v == 0) return nullptr;
    // The number is the address of a SouligneCocoa, so it becomes that type first and only then a
    // Souligne: the second cast applies any offset between the two, which a direct cast from the
    // integer would miss.
    return static_cast<Souligne*>(reinterpret_cast<SouligneCocoa*>(static_cast<std::uintptr_t>(v)));
}

// The UTF-16 units before a byte of a UTF-8 text.
std::int32_t Unites(const std::string& utf8, long octet)
{
    std::int32_t n = 0;
    // An offset past the end counts the whole text, and a negative one gives 0.
    const long fin = std::min<long>(octet, static_cast<long>(utf8.size()));
    for (long i = 0; i < fin; ++i) {
        const auto o = static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]);
        // Continuation bytes (10xxxxxx) add nothing; a lead byte from 0xF0 opens a four-byte
        // character, which takes a surrogate pair. One letter of one byte, one of two and one of
        // four, 7 bytes in all, give 1 + 1 + 2 = 4 units.
        if ((o & 0xC0) != 0x80) n += o >= 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace

ProprietaireSuivi::~ProprietaireSuivi() = default;
DelegueCorrTextView::~DelegueCorrTextView() = default;

// ---- ElementCliquable

ElementCliquable::ElementCliquable(Rect cadre, std::optional<Souligne*> souligne, TexoCorrTextView* parent,
                                   bool estZonePont)
    : monObjetSouligne(souligne), monFrame(cadre), monParent(parent), jeSuisZonePont(estZonePont)
{}

// The parent must still be alive here, with its list of tracking rectangles, because a remaining
// tag is removed through it.
ElementCliquable::~ElementCliquable()
{
    viewWillMoveToWindow(nullptr);
}

void ElementCliquable::resetCursorRects()
{
    if (monParent == nullptr) return;
    DelegueCorrTextView* delegue = monParent->delegueCorr();
    CtrlCorrecteur* ctrl = delegue != nullptr ? delegue->controleurCorrection() : nullptr;
    // At the user's own selection the text's cursor shows, so that the
    // text can be edited there; elsewhere an underline shows the arrow.
    const bool texte = !jeSuisZonePont && ctrl != nullptr && ctrl->SelectionParUtilisateur() && delegue != nullptr &&
                       delegue->selectionToucheRect(monFrame);
    if (!texte) monParent->addCursorRect(monFrame, "fleche");
    // The former rectangle goes before the new one is added, so that an element never owns more
    // than one and a repeated call leaves no orphan in the parent's list.
    if (monTag != 0) monParent->removeTrackingRect(monTag);
    // A run that has only a background colour carries no record, so its tracking events bring a
    // null one.
    monTag = monParent->addTrackingRect(monFrame, delegue != nullptr ? delegue->proprietaireSuivi() : nullptr,
                                        monObjetSouligne.value_or(nullptr), false);
}

void ElementCliquable::viewWillMoveToWindow(const plat::ui::Fenetre* fenetre)
{
    // Only leaving a window matters. The tag returns to 0 after removal, so the explicit call
    // followed by the destructor's removes the rectangle once.
    if (fenetre != nullptr || monTag == 0) return;
    if (monParent != nullptr) monParent->removeTrackingRect(monTag);
    monTag = 0;
}

std::string ElementCliquable::description() const
{
    using plat::ui::NombreSVG;
    return "ElementCliquable {{" + NombreSVG(monFrame.x) + ", " + NombreSVG(monFrame.y) + "}, {" +
           NombreSVG(monFrame.largeur) + ", " + NombreSVG(monFrame.hauteur) + "}}";
}

// ---- TexoCorrTextView

TexoCorrTextView::TexoCorrTextView(Rect cadre) : DTextView(cadre) {}

// The three timers capture this, so they are cancelled here; the flag lowered first stops a
// callback that would still run.
TexoCorrTextView::~TexoCorrTextView()
{
    *monVivant = false;
    AnnuleAttente();
    if (monMinuteurCurseurs != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurCurseurs);
    if (monMinuteurMiseEnPage != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurMiseEnPage);
    // The elements are retired before the rectangles they name.
    maZonePont.reset();
    mesElementsCliquables.clear();
}

void TexoCorrTextView::vide()
{
    plat::ui::StockageTexte& s = Stockage();
    const long n = static_cast<long>(s.Texte().size());
    // The keys are gathered first, once each, since removing attributes would change the list
    // being walked. They are removed over the whole length before the text itself is, while n
    // still measures it.
    std::vector<std::string> cles;
    for (const plat::ui::AttributTemporaire& a : s.AttributsTemporaires())
        if (std::find(cles.begin(), cles.end(), a.cle) == cles.end()) cles.push_back(a.cle);
    for (const std::string& cle : cles) s.RetireAttributsTemporaires(cle, 0, n);
    s.Remplace(0, n, std::string());
}

void TexoCorrTextView::setTextSizeMultiplier(float m)
{
    // A multiplier of 0 means none was set yet and counts as 1, which also avoids dividing by zero
    // below.
    if (monMultiplicateur == 0) monMultiplicateur = 1;
    plat::ui::Police police = Police();
    // The font is scaled by the ratio of the new multiplier to the last one, not from a stored
    // base size: 12 points at 1 become 18 at 1.5, and going back to 1 gives 18 × 1 / 1.5 = 12.
    police.taille *= static_cast<double>(m) / static_cast<double>(monMultiplicateur);
    MetsPolice(police);
    if (m != monMultiplicateur) {
        if (monDelegueCorr != nullptr)
            monDelegueCorr->invalidateCursorRects();
        else
            invalideRectsCurseur();
    }
    monMultiplicateur = m;
}

// ---- Geometry

void TexoCorrTextView::Glyphes() const
{
    const std::string& texte = Stockage().Texte();
    const double largeur = LargeurConteneur(Limites());
    std::vector<long> sansCoupure = TexoTypesetter::sharedTypesetter().PositionsSansCoupure(Stockage());
    // The lines depend on the width, the font, the text and the positions where no break is
    // allowed; when all four are unchanged, the lines already computed stay valid.
    if (mesGlyphesFaits && largeur == mesGlyphesLargeur && Police() == mesGlyphesPolice && texte == mesGlyphesTexte &&
        sansCoupure == mesGlyphesSansCoupure)
        return;
    // The first layout is not a change of width, so it tells the delegate nothing.
    if (mesGlyphesFaits && largeur != mesGlyphesLargeur) {
        // The container's width changed: the delegate hears it once the
        // layout is done, on the next turn of the loop.
        monLayoutManager.textContainerChangedGeometry();
        // One pending call is enough for several changes of width in the same turn.
        if (monMinuteurMiseEnPage == 0 && monDelegueCorr != nullptr) {
            std::weak_ptr<bool> vivant = monVivant;
            monMinuteurMiseEnPage = plat::ui::Minuteur::Installe().Programme(Delai(0), [this, vivant] {
                if (vivant.expired() || !*vivant.lock()) return;
                // Cleared before the delegate is told, so that a new change of width during its
                // answer can schedule another call.
                monMinuteurMiseEnPage = 0;
                if (monDelegueCorr != nullptr) monDelegueCorr->layoutManagerDidCompleteLayoutForTextContainer(true);
            });
        }
    }
    mesGlyphesFaits = true;
    mesGlyphesTexte = texte;
    mesGlyphesPolice = Police();
    mesGlyphesLargeur = largeur;
    mesGlyphesSansCoupure = std::move(sansCoupure);
    // The test reads the member and not the local list, which was moved from just above. The
    // binary search needs the positions in ascending order.
    const auto coupure = [this](long i) {
        return !std::binary_search(mesGlyphesSansCoupure.begin(), mesGlyphesSansCoupure.end(), i);
    };
    // The lines only: a range's rectangles are asked when it is, so that a
    // long text is not measured character by character at each change.
    mesLignesGlyphes = plat::ui::GeometrieTexte::Installee().FragmentsLignes(texte, Police(), largeur, coupure);
}

// Gives a half-open pair of line indexes, equal when no line is touched. With lines starting at 0,
// 10 and 20, each 10 long, the range at 12 of length 10 ends at 22 and gives {1, 3}.
std::pair<std::size_t, std::size_t> TexoCorrTextView::LignesDePlage(long debut, long longueur) const
{
    // The lines are in text order: the first that ends past the range's
    // start, then those that start before its end.
    auto premiere =
        std::partition_point(mesLignesGlyphes.begin(), mesLignesGlyphes.end(),
                             [&](const plat::ui::FragmentLigne& l) { return l.debut + l.longueur <= debut; });
    auto fin = std::partition_point(premiere, mesLignesGlyphes.end(),
                                    [&](const plat::ui::FragmentLigne& l) { return l.debut < debut + longueur; });
    return {static_cast<std::size_t>(premiere - mesLignesGlyphes.begin()),
            static_cast<std::size_t>(fin - mesLignesGlyphes.begin())};
}

std::vector<Rect> TexoCorrTextView::RectanglesLignes(long debut, long longueur) const
{
    // Brings the cached lines up to date first; the prepared variant below relies on this having
    // been done.
    Glyphes();
    return RectanglesLignesPrepares(debut, longueur);
}

// Expects Glyphes to have run for the current text. Callers with many ranges call it once and then
// this method for each, which spares comparing the whole text every time.
std::vector<Rect> TexoCorrTextView::RectanglesLignesPrepares(long debut, long longueur) const
{
    std::vector<Rect> lignes;
    if (longueur <= 0) return lignes;
    // The text, font and width come from the cache, so that they match the lines even though the
    // view holds its own current values.
    const std::string& texte = mesGlyphesTexte;
    const auto coupure = [this](long i) {
        return !std::binary_search(mesGlyphesSansCoupure.begin(), mesGlyphesSansCoupure.end(), i);
    };
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    // The range's part on each of its lines, its characters' rectangles in
    // order (a geometry may give none to a line's end).
    const auto [premiere, derniere] = LignesDePlage(debut, longueur);
    for (std::size_t k = premiere; k < derniere; ++k) {
        const plat::ui::FragmentLigne& l = mesLignesGlyphes[k];
        // The part of the range on this line: for a line from 10 to 20 and a range from 12 to 22,
        // a is 12 and z is 20.
        const long a = std::max(debut, l.debut), z = std::min(debut + longueur, l.debut + l.longueur);
        if (z <= a) continue;
        for (const Rect& r : g.RectanglesGlyphes(texte, mesGlyphesPolice, mesGlyphesLargeur, a, z - a, coupure)) {
            // Characters at the same height are joined into one rectangle: one at x 10, 5 wide,
            // followed by one at x 15, 7 wide, becomes max(5, 15 + 7 - 10) = 12 wide. The max
            // keeps a narrower or overlapping character from shrinking it.
            if (!lignes.empty() && lignes.back().y == r.y)
                lignes.back().largeur = std::max(lignes.back().largeur, r.x + r.largeur - lignes.back().x);
            else
                lignes.push_back(r);
        }
    }
    return lignes;
}

// Answers -1 when the range lies wholly above the zone, 1 when it starts at or below its lower
// edge, and 0 when it touches the zone or has no line. It reads the cached lines without
// refreshing them, and the zone is in their coordinates, without the view's margin.
int TexoCorrTextView::PlaceDansZone(long debut, long longueur, double hautZone, double basZone) const
{
    // An empty range is treated as one byte long, so that the line it stands on is still found.
    const auto [premiere, derniere] = LignesDePlage(debut, std::max(longueur, 1L));
    if (premiere >= derniere) return 0;
    if (mesLignesGlyphes[premiere].rect.y >= basZone) return 1;
    const Rect& r = mesLignesGlyphes[derniere - 1].rect;
    // A last line at y 84 and 16 high ends at 100, so a zone starting at 100 has it above.
    return r.y + r.hauteur <= hautZone ? -1 : 0;
}

std::vector<plat::ui::FragmentLigne> TexoCorrTextView::Lignes() const
{
    // Computed afresh from the store at each call, without reading or filling the cache of
    // Glyphes.
    const std::vector<long> sansCoupure = TexoTypesetter::sharedTypesetter().PositionsSansCoupure(Stockage());
    return plat::ui::GeometrieTexte::Installee().FragmentsLignes(
        Stockage().Texte(), Police(), LargeurConteneur(Limites()),
        [&](long i) { return !std::binary_search(sansCoupure.begin(), sansCoupure.end(), i); });
}

Rect TexoCorrTextView::RectVisible() const
{
    return plat::ui::VueDefilement::RectVisibleDe(*this);
}

std::int32_t TexoCorrTextView::characterIndexForPoint(Point p) const
{
    const plat::ui::Taille marge = Marge();
    const std::string& texte = Stockage().Texte();
    // The geometry knows nothing of the margin, so it is taken off the point; its answer is a byte
    // offset, which Unites turns into the UTF-16 index that the selection uses.
    const long octet = plat::ui::GeometrieTexte::Installee().IndexEnPoint(
        texte, Police(), LargeurConteneur(Limites()), Point{p.x - marge.largeur, p.y - marge.hauteur});
    return Unites(texte, octet);
}

// ---- Clickable elements

void TexoCorrTextView::creeRegionsSoulignes()
{
    // The former elements give back their tracking rectangles before new ones are made, otherwise
    // the same word would report the pointer twice.
    for (auto& e : mesElementsCliquables) e->viewWillMoveToWindow(nullptr);
    mesElementsCliquables.clear();

    const plat::ui::Taille marge = Marge();
    const Rect visible = RectVisible();
    // Lines are placed from the container's corner, so the visible part is moved by the margin to
    // be compared with them; the finished rectangles are moved back further down.
    const Rect dansConteneur{visible.x - marge.largeur, visible.y - marge.hauteur, visible.largeur, visible.hauteur};
    // The characters of the visible lines.
    Glyphes();
    // A start of -1 means that no visible line has characters; no run is then built, but the
    // bridge to the tooltip still is.
    long debutVisible = -1, finVisible = -1;
    // The lines are in order down the view.
    auto l = std::partition_point(
        mesLignesGlyphes.begin(), mesLignesGlyphes.end(),
        [&](const plat::ui::FragmentLigne& x) { return x.rect.y + x.rect.hauteur <= dansConteneur.y; });
    for (; l != mesLignesGlyphes.end() && l->rect.y < dansConteneur.y + dansConteneur.hauteur; ++l) {
        if (l->longueur <= 0) continue;
        if (debutVisible < 0) debutVisible = l->debut;
        finVisible = l->debut + l->longueur;
    }
    if (debutVisible >= 0) {
        // The runs: the ranges of the same underline object, or failing one
        // of a background colour, cut at every attribute's ends.
        const auto& attributs = Stockage().AttributsTemporaires();
        std::vector<const plat::ui::AttributTemporaire*> utiles;
        std::vector<long> bornes{debutVisible, finVisible};
        for (const plat::ui::AttributTemporaire& a : attributs) {
            // Stopping here relies on the attributes being in order of their start. Their ends
            // have no such order, hence the plain skip on the next test.
            if (a.debut >= finVisible) break;
            if (a.debut + a.longueur <= debutVisible) continue;
            if (a.cle != FenCorrecteurCocoa::kAttributObjetSouligne && a.cle != FenCorrecteurCocoa::kAttributFond)
                continue;
            utiles.push_back(&a);
            // Bounds are cut to the visible characters, so that a long range that begins or ends
            // out of sight creates no piece there.
            bornes.push_back(std::max(a.debut, debutVisible));
            bornes.push_back(std::min(a.debut + a.longueur, finVisible));
        }
        // Sorted and without duplicates, neighbouring bounds enclose pieces that are never empty
        // and inside which no attribute starts or ends.
        std::sort(bornes.begin(), bornes.end());
        bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
        struct Course {
            long debut, fin;
            std::optional<std::string> objet;
        };
        std::vector<Course> courses;
        // With 0 to 100 visible, an underline from 10 to 30 and a background from 20 to 40, the
        // bounds are 0, 10, 20, 30, 40, 100. The pieces 10-20 and 20-30 have the underline and
        // join into one run, 30-40 has the background alone, and the others are dropped.
        for (std::size_t i = 0; i + 1 < bornes.size(); ++i) {
            const long d = bornes[i], f = bornes[i + 1];
            const plat::ui::AttributTemporaire* objet = nullptr;
            bool fond = false;
            for (const plat::ui::AttributTemporaire* a : utiles) {
                // Because every attribute's ends are bounds, one that does not cover the whole
                // piece does not touch it at all.
                if (a->debut > d || a->debut + a->longueur < f) continue;
                if (a->cle == FenCorrecteurCocoa::kAttributObjetSouligne) {
                    // When several underlines cover the same piece, the first in the store's order
                    // wins; an underline also takes precedence over a background.
                    if (objet == nullptr) objet = a;
                } else {
                    fond = true;
                }
            }
            if (objet == nullptr && !fond) continue;
            std::optional<std::string> valeur;
            if (objet != nullptr) valeur = objet->valeur;
            // Pieces join only if they touch and name the same object. Two touching backgrounds
            // also join, both having no value, whatever their colours.
            if (!courses.empty() && courses.back().fin == d && courses.back().objet == valeur)
                courses.back().fin = f;
            else
                courses.push_back(Course{d, f, valeur});
        }
        for (const Course& c : courses) {
            // Stays empty for a background alone, whereas an underline whose value names no record
            // gives a present but null pointer; sourisDansZoneSouligne tells the two apart.
            std::optional<Souligne*> souligne;
            if (c.objet.has_value()) souligne = SouligneDeValeur(*c.objet);
            for (const Rect& r : RectanglesLignesPrepares(c.debut, c.fin - c.debut)) {
                const Rect cadre =
                    Intersection(Rect{r.x + marge.largeur, r.y + marge.hauteur, r.largeur, r.hauteur}, visible);
                // A line of the run outside the visible part gets no element.
                if (cadre.EstVide()) continue;
                auto element = std::make_unique<ElementCliquable>(cadre, souligne, this, false);
                // This is what registers the cursor and tracking rectangles; the constructor only
                // stores the frame.
                element->resetCursorRects();
                mesElementsCliquables.push_back(std::move(element));
            }
        }
    }
    creeRegionEntreSouligneEtInfobulle();
}

void TexoCorrTextView::creeRegionEntreSouligneEtInfobulle()
{
    if (monDelegueCorr == nullptr) return;
    Rect cadreTooltip;
    std::int32_t debut = 0, fin = 0;
    // Without a visible tooltip a former bridge is left as it is;
    // cacheRegionEntreSouligneEtInfobulle is what removes it.
    if (!monDelegueCorr->tooltipVisible(cadreTooltip, debut, fin)) return;
    const std::vector<Rect> rects = monDelegueCorr->rectArrayForCharacterRange(debut, fin - debut);
    if (rects.empty()) return;
    const plat::ui::Fenetre* fenetre = FenetreDeVue();
    const Rect cadreFenetre = fenetre != nullptr ? fenetre->Cadre() : Rect{};
    // The tooltip's corner in the window, the strip along its upper edge
    // that covers the gap from the word's line.
    const double bx = cadreTooltip.x - cadreFenetre.x, by = cadreTooltip.y - cadreFenetre.y;
    const double h0 = rects[0].hauteur;
    const double hauteur = std::rint(1.2 * h0) - h0;
    const Rect origine = VersFenetre(Rect{});
    // From window to view coordinates, ending exactly at the tooltip's upper edge: with that edge
    // at 218, the view at 50 and a strip of 3, y is 218 - 3 - 50 = 165, down to 168.
    const Rect zone{bx - origine.x, by - hauteur - origine.y, cadreTooltip.largeur, hauteur};
    if (maZonePont != nullptr) maZonePont->viewWillMoveToWindow(nullptr);
    // The bridge has no underline of its own, so its events carry a null record, and as a bridge
    // it shows the arrow even at the user's selection.
    maZonePont = std::make_unique<ElementCliquable>(zone, std::optional<Souligne*>(nullptr), this, true);
    maZonePont->resetCursorRects();
}

void TexoCorrTextView::cacheRegionEntreSouligneEtInfobulle()
{
    if (maZonePont != nullptr) maZonePont->viewWillMoveToWindow(nullptr);
    maZonePont.reset();
}

bool TexoCorrTextView::sourisDansZonePont(const EvenementSouris& e) const
{
    return maZonePont != nullptr && maZonePont->contientPoint(e.point);
}

bool TexoCorrTextView::sourisDansZoneSouligne(const std::optional<Souligne*>& souligne) const
{
    if (!souligne.has_value()) return false;
    for (const auto& e : mesElementsCliquables) {
        if (e->objetSouligne() != souligne) continue;
        // The position is the last one mouseMoved recorded; once the pointer has left the view
        // there is none, and the answer is false.
        return maPositionSouris.has_value() && e->contientPoint(*maPositionSouris);
    }
    return false;
}

// ---- Cursor and tracking rectangles

void TexoCorrTextView::resetCursorRects()
{
    // Cursor rectangles are emptied as a whole since they have no tags; tracking rectangles are
    // instead removed one by one by the elements that own them.
    mesRectsCurseur.clear();
    creeRegionsSoulignes();
}

void TexoCorrTextView::invalideRectsCurseur()
{
    // Several requests before the timer runs lead to a single rebuild.
    if (monMinuteurCurseurs != 0) return;
    std::weak_ptr<bool> vivant = monVivant;
    monMinuteurCurseurs = plat::ui::Minuteur::Installe().Programme(Delai(0), [this, vivant] {
        if (vivant.expired() || !*vivant.lock()) return;
        // Reset before the rebuild, so that a request made during it is not lost.
        monMinuteurCurseurs = 0;
        resetCursorRects();
    });
}

long TexoCorrTextView::addTrackingRect(const Rect& r, ProprietaireSuivi* proprietaire, Souligne* donnee,
                                       bool supposeDedans)
{
    // Unless told inside, the rectangle starts where the pointer is: its
    // first event is leaving when the pointer is in it, else entering.
    const bool dedans = supposeDedans || (maPositionSouris.has_value() && r.Contient(*maPositionSouris));
    // The counter is raised before use, so the value returned below is the tag just stored.
    mesRectsSuivi.push_back(RectSuivi{++monProchainTag, r, proprietaire, donnee, dedans});
    return monProchainTag;
}

void TexoCorrTextView::removeTrackingRect(long tag)
{
    std::erase_if(mesRectsSuivi, [tag](const RectSuivi& s) { return s.tag == tag; });
}

void TexoCorrTextView::addCursorRect(const Rect& r, std::string curseur)
{
    mesRectsCurseur.push_back(RectCurseur{r, std::move(curseur)});
}

// ---- Mouse

void TexoCorrTextView::AnnuleAttente()
{
    if (monMinuteurAttente != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurAttente);
    monMinuteurAttente = 0;
    // Clearing the state along with the timer makes a later release do nothing.
    monAttente = Attente::Aucune;
}

void TexoCorrTextView::ApresSysteme(const EvenementSouris& e)
{
    // The selection changes first, because the cursor over an underline depends on whether the
    // selection touches it.
    mouseDownSysteme(e);
    if (monDelegueCorr != nullptr)
        monDelegueCorr->invalidateCursorRects();
    else
        invalideRectsCurseur();
}

void TexoCorrTextView::mouseDown(const EvenementSouris& e)
{
    // A press while a first click waits for its second: the first is
    // dropped, this one is handled on its own.
    AnnuleAttente();
    // Kept for mouseUp, which passes on this press and not the release.
    monDernierClic = e;
    const std::int32_t index = characterIndexForPoint(e.point);
    // The unsigned comparison tests both ends at once. For a selection at 5 of length 3, index 7
    // gives 2 < 3, inside; index 4 gives -1, which becomes a huge number, outside. An empty
    // selection contains nothing.
    const bool dansSelection =
        static_cast<std::uint32_t>(index - DebutSelection()) < static_cast<std::uint32_t>(LongueurSelection());
    if (!e.AvecMajuscule() && dansSelection && e.nbClics == 1) {
        // Held for 0.2 s inside the selection: a drag of the selected text;
        // released before: a click for the controller.
        monAttente = Attente::Relachement;
        std::weak_ptr<bool> vivant = monVivant;
        monMinuteurAttente = plat::ui::Minuteur::Installe().Programme(Delai(kAttenteRelachement), [this, vivant] {
            if (vivant.expired() || !*vivant.lock()) return;
            monMinuteurAttente = 0;
            // The release that follows finds no wait and sends no click.
            monAttente = Attente::Aucune;
            ++monNbGlissements;
            if (monDelegueCorr != nullptr)
                monDelegueCorr->invalidateCursorRects();
            else
                invalideRectsCurseur();
        });
        return;
    }
    ClicAuControleur(e);
}

void TexoCorrTextView::mouseUp(const EvenementSouris&)
{
    // During the wait for a second press a release is ignored, so the timer started by the first
    // click keeps running.
    if (monAttente != Attente::Relachement || !monDernierClic.has_value()) return;
    AnnuleAttente();
    ClicAuControleur(*monDernierClic);
}

void TexoCorrTextView::ClicAuControleur(const EvenementSouris& e)
{
    bool apresDelai = false;
    // The delegate either handles the click, leaves it to the text at once, or asks through
    // apresDelai that the text wait. The flag is looked at only when the click was not handled.
    const bool traite = monDelegueCorr != nullptr && monDelegueCorr->clicDansFenCorr(e, &apresDelai, false);
    if (traite) {
        monDelegueCorr->invalidateCursorRects();
        return;
    }
    if (!apresDelai) {
        ApresSysteme(e);
        return;
    }
    // The first click of a double click? The text system gets it only when
    // no second press comes within 0.6 s.
    monAttente = Attente::DoubleClic;
    std::weak_ptr<bool> vivant = monVivant;
    // The event is captured by copy, since the caller's reference is no longer valid when the
    // timer fires. A second press cancels this timer in mouseDown.
    monMinuteurAttente = plat::ui::Minuteur::Installe().Programme(Delai(kAttenteDoubleClic), [this, vivant, e] {
        if (vivant.expired() || !*vivant.lock()) return;
        monMinuteurAttente = 0;
        monAttente = Attente::Aucune;
        ApresSysteme(e);
    });
}

void TexoCorrTextView::mouseMoved(const EvenementSouris& e)
{
    if (e.genre == EvenementSouris::Sortie)
        maPositionSouris.reset();
    else
        maPositionSouris = e.point;
    // Leaving first, so that entering the next rectangle cancels what
    // leaving the last one asked.
    std::vector<std::pair<bool, RectSuivi>> changes;
    // Every state is updated before the first owner is called, and the changes are copies: an
    // owner may add or remove rectangles, which would invalidate references into the list.
    for (RectSuivi& s : mesRectsSuivi) {
        const bool dedans = maPositionSouris.has_value() && s.rect.Contient(*maPositionSouris);
        if (dedans == s.dedans) continue;
        s.dedans = dedans;
        changes.emplace_back(dedans, s);
    }
    // The stable partition keeps the order of registration among the exits and among the entries.
    std::stable_partition(changes.begin(), changes.end(), [](const auto& c) { return !c.first; });
    for (const auto& [entre, s] : changes) {
        // A rectangle retired by an earlier event is not told.
        if (std::none_of(mesRectsSuivi.begin(), mesRectsSuivi.end(),
                         [tag = s.tag](const RectSuivi& r) { return r.tag == tag; }))
            continue;
        if (s.proprietaire == nullptr) continue;
        const EvenementSuivi suivi{s.tag, s.donnee, e.point};
        if (entre)
            s.proprietaire->mouseEntered(suivi);
        else
            s.proprietaire->mouseExited(suivi);
    }
}

bool TexoCorrTextView::ToucheTexte(const plat::ui::EvenementClavier& e)
{
    // The delegate sees the key first; what it handles never reaches the base class.
    if (monDelegueCorr != nullptr && monDelegueCorr->toucheDuTexte(e)) return true;
    return DTextView::ToucheTexte(e);
}

plat::ui::Menu* TexoCorrTextView::menuForEvent(const EvenementSouris& e)
{
    if (monDelegueCorr == nullptr) return nullptr;
    // The delegate's answer is ignored: the menu is asked for in either case, once the click has
    // been passed on.
    if (e.nbClics == 1) monDelegueCorr->clicDansFenCorr(e, nullptr, true);
    return monDelegueCorr->donneMenuContextuel(0);
}

void TexoCorrTextView::mouseDownSysteme(const EvenementSouris& e)
{
    ++monNbClicsSysteme;
    const std::int32_t index = characterIndexForPoint(e.point);
    const std::u16string texte = Texte();
    // By default a single click proposes an empty range, a caret at the pointer.
    Plage proposee{index, 0};
    Granularite g = Granularite::Caractere;
    if (e.nbClics >= 3) {
        g = Granularite::Paragraphe;
        // The paragraph stops short of its line breaks: in "ab\ncd", index 4 goes back to 3 and
        // forward to 5, proposing {3, 2}.
        std::int32_t d = index, f = index;
        while (d > 0 && texte[static_cast<std::size_t>(d) - 1] != u'\n') --d;
        while (f < static_cast<std::int32_t>(texte.size()) && texte[static_cast<std::size_t>(f)] != u'\n') ++f;
        proposee = Plage{d, f - d};
    } else if (e.nbClics == 2) {
        g = Granularite::Mot;
        const plat::ui::PlageMot m = plat::ui::SelectionMots::DoubleClic(texte, static_cast<std::size_t>(index));
        proposee = Plage{static_cast<std::int32_t>(m.debut), static_cast<std::int32_t>(m.longueur)};
    } else if (e.AvecMajuscule()) {
        // Extended from the selection by its granularity.
        g = maGranularite;
        // The range is the smallest that holds both the selection and the pointer: 5 to 9 with a
        // press at 12 gives 5 to 12. A press inside the selection therefore does not shorten it.
        std::int32_t d = std::min(DebutSelection(), index);
        std::int32_t f = std::max(DebutSelection() + LongueurSelection(), index);
        if (g == Granularite::Mot && !texte.empty()) {
            const auto mot = [&](std::int32_t i) {
                // The index may equal the text's length when the press is past the last character;
                // the clamp brings it back to a real one, which is why an empty text is excluded
                // above.
                return plat::ui::SelectionMots::DoubleClic(
                    texte, static_cast<std::size_t>(std::clamp<std::int32_t>(i, 0, texte.size() - 1)));
            };
            d = std::min<std::int32_t>(d, static_cast<std::int32_t>(mot(d).debut));
            if (f > 0) {
                // The end is exclusive, so the word to complete is the one that holds the
                // character just before it.
                const plat::ui::PlageMot m = mot(f - 1);
                f = std::max<std::int32_t>(f, static_cast<std::int32_t>(m.debut + m.longueur));
            }
        }
        proposee = Plage{d, f - d};
    }
    // The proposal is not final: for a paragraph this returns the current selection instead.
    const Plage p = selectionRangeForProposedRange(proposee, g);
    MetsSelection(p.debut, p.longueur);
}

// ---- Selection

void TexoCorrTextView::MetsSelection(std::int32_t debut, std::int32_t longueurSelection)
{
    DTextView::MetsSelection(debut, longueurSelection);
    // Whatever set the selection, the next extension with Shift goes by whole words.
    maGranularite = Granularite::Mot;
}

TexoCorrTextView::Plage TexoCorrTextView::selectionRangeForProposedRange(Plage proposee, Granularite g)
{
    // The controller is brought up to date before the new range is applied; for a paragraph, the
    // selection returned is read after that call.
    if (monDelegueCorr != nullptr)
        if (CtrlCorrecteur* ctrl = monDelegueCorr->controleurCorrection(); ctrl != nullptr) ctrl->MetsAJourSelection();
    // A triple click never selects a paragraph.
    if (g == Granularite::Paragraphe) return Plage{DebutSelection(), LongueurSelection()};
    return proposee;
}

void TexoCorrTextView::performFindPanelAction(long tag, const std::function<void(DTextView&)>& rechercheTexte)
{
    // The search comes first, so that the controller's update for tags 2 and 3 sees the selection
    // it leaves.
    actionPanneauRecherche(tag, rechercheTexte);
    if ((tag == 2 || tag == 3) && monDelegueCorr != nullptr)
        if (CtrlCorrecteur* ctrl = monDelegueCorr->controleurCorrection(); ctrl != nullptr) ctrl->MetsAJourSelection();
}

// ---- Commands

bool TexoCorrTextView::validateMenuItem(const std::string& action)
{
    if (action != "cut:") return true;
    CtrlCorrecteur* ctrl = monDelegueCorr != nullptr ? monDelegueCorr->controleurCorrection() : nullptr;
    if (ctrl == nullptr) return false;
    const std::int32_t debut = DebutSelection();
    // Cutting is offered only if the controller accepts a default-built string in place of the
    // selection; without a controller it is refused.
    return ctrl->AccepteModification(debut, debut + LongueurSelection(), UniChaine());
}

void TexoCorrTextView::cancel()
{
    if (monDelegueCorr != nullptr)
        if (CtrlCorrecteur* ctrl = monDelegueCorr->controleurCorrection(); ctrl != nullptr) ctrl->Interromps();
}

bool TexoCorrTextView::knowsPageRange()
{
    // The delegate learns here that printing begins, before any page is cut.
    if (monDelegueCorr != nullptr) monDelegueCorr->debuteImpression();
    // The system cuts the pages.
    return false;
}

void TexoCorrTextView::drawPageBorderWithSize(plat::ui::ContexteDessin& c, plat::ui::Taille page,
                                              const std::string& titre, double margeHaut, double margeBas,
                                              double margeGauche, double margeDroite)
{
    // Header and footer span the width between the side margins, each 20 high. On a page of 595 by
    // 842 with margins of 72, they are 451 wide, the header starting at 52 and the footer at 770.
    const double largeur = page.largeur - margeDroite - margeGauche;
    c.Sauve();
    UtilitairesImpression::dessineEnTeteDansLeRect(c, Rect{margeGauche, margeHaut - 20, largeur, 20}, titre,
                                                   EstInversee());
    UtilitairesImpression::dessinePiedDePageDansLeRect(c, Rect{margeGauche, page.hauteur - margeBas, largeur, 20},
                                                       EstInversee());
    c.Restaure();
}

// ---- As a text view of the model

bool TexoCorrTextView::SourisTexte(const EvenementSouris& e)
{
    switch (e.genre) {
        case EvenementSouris::Enfoncee: mouseDown(e); return true;
        case EvenementSouris::Relachee: mouseUp(e); return true;
        case EvenementSouris::Deplacee:
        // Movements update the tracking rectangles but still answer false, unlike presses and
        // releases, which are answered as handled.
        case EvenementSouris::Sortie: mouseMoved(e); return false;
        case EvenementSouris::MenuContextuel: return false;
    }
    return false;
}

void TexoCorrTextView::DessineSurcouche(plat::ui::ContexteDessin& c, const Rect& rect)
{
    monLayoutManager.DessineSoulignes(c, *this, rect);
}
