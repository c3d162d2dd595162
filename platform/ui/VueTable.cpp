/*
 * Holds the row count, selection and row geometry of a table whose cell texts are asked of the
 * data source at each use. Recharge copies the count into nbLignes_, and the range checks,
 * geometry and drawing go by that copy, so a longer or shorter source shows only after a reload.
 * Clicks, arrows and typed characters end in SelectionneLigne, which updates choisies_ and
 * derniere_ together before it signals. Row positions come from one fixed step or, with a height
 * function, from the running sums of Debuts, which are rebuilt on demand once debutsValides_ is
 * false.
 */
#include "platform/ui/VueTable.h"

#include <algorithm>

#include "platform/strings/Collation.h"
#include "platform/ui/Glisser.h"
#include "platform/ui/VueDefilement.h"

namespace plat::ui {

namespace {

// The UTF-16 units of a UTF-8 text; an ill-formed byte is dropped.
std::u16string Utf16(const std::string& s)
{
    std::u16string r;
    for (size_t i = 0; i < s.size();) {
        const auto o = static_cast<unsigned char>(s[i]);
        const int n = o < 0x80 ? 1 : (o >> 5) == 6 ? 2 : (o >> 4) == 14 ? 3 : (o >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's own bits: 0x1f for two bytes, 0x0f for three, 0x07 for
        // four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = n == 1 ? o : o & (0x7f >> n);
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3f);
        if (c >= 0x10000) {
            // A surrogate pair carries the 20 bits left after the subtraction: U+1F600 leaves
            // 0xF600, whose halves 0x3D and 0x200 make D83D DE00.
            c -= 0x10000;
            r.push_back(static_cast<char16_t>(0xd800 + (c >> 10)));
            r.push_back(static_cast<char16_t>(0xdc00 + (c & 0x3ff)));
        } else {
            r.push_back(static_cast<char16_t>(c));
        }
        i += static_cast<size_t>(n);
    }
    return r;
}

// Whether a key's characters are one printable character (a key's name,
// a control character or Delete is not).
bool EstUnCaractere(const std::string& s)
{
    if (s.empty()) return false;
    const auto o = static_cast<unsigned char>(s[0]);
    const size_t n = o < 0x80 ? 1 : (o >> 5) == 6 ? 2 : (o >> 4) == 14 ? 3 : (o >> 3) == 30 ? 4 : 0;
    // The first byte's length must be the whole text's: "Tab" asks for 1 byte and has 3. A byte
    // that leads no character gives 0, which no non-empty text matches.
    return n == s.size() && (n > 1 || (o >= 0x20 && o != 0x7f));
}

}  // namespace

VueTable::VueTable(Rect cadre) : Vue(cadre, "table") {}

void VueTable::MetsSource(NbLignes nb, Cellule cellule)
{
    nb_ = std::move(nb);
    cellule_ = std::move(cellule);
}

void VueTable::Recharge()
{
    nbLignes_ = nb_ ? std::max(0L, nb_()) : 0;
    std::erase_if(choisies_, [&](long l) { return l >= nbLignes_; });
    // The last choice falls back to the highest row left: {2, 5, 8} with 8 last, reloaded with 6
    // rows, becomes {2, 5} with 5 last. quandSelection_ is not called for this.
    if (!choisies_.count(derniere_)) derniere_ = choisies_.empty() ? -1 : *choisies_.rbegin();
    debutsValides_ = false;
    Signale(EvenementPair{GenreEvenement::RechargementTable});
}

std::string VueTable::TexteCellule(long ligne, int colonne) const
{
    if (!cellule_ || ligne < 0 || ligne >= nbLignes_) return {};
    return cellule_(ligne, colonne);
}

void VueTable::SelectionneLigne(long ligne, bool etendre)
{
    if (ligne < 0 || ligne >= nbLignes_) return;
    if (!etendre) choisies_.clear();
    choisies_.insert(ligne);
    // Set before the signals, so that a callback reading LigneChoisie or LignesChoisies finds the
    // new selection.
    derniere_ = ligne;
    SignalePropriete("selection", std::to_string(ligne));
    if (quandSelection_) quandSelection_();
}

std::string VueTable::BulleDeCellule(long ligne, int colonne) const
{
    if (!bulle_ || ligne < 0 || ligne >= nbLignes_) return {};
    return bulle_(ligne, colonne);
}

unsigned VueTable::ValideDepotLigne(const InfoGlisser& info, long ligne, bool surLaLigne) const
{
    // The row count is a place only between rows: with 3 rows, 3 means after the last, but there
    // is no row 3 to drop on.
    if (!PrendDesDepots() || ligne < 0 || ligne > nbLignes_ || (surLaLigne && ligne == nbLignes_))
        return kGlisserAucune;
    return valideDepot_(info, ligne, surLaLigne);
}

bool VueTable::AccepteDepotLigne(const InfoGlisser& info, long ligne, bool surLaLigne) const
{
    if (ValideDepotLigne(info, ligne, surLaLigne) == kGlisserAucune) return false;
    return accepteDepot_(info, ligne, surLaLigne);
}

void VueTable::CliqueLigne(long ligne, int nbClics, unsigned modificateurs)
{
    if (ligne < 0 || ligne >= nbLignes_) return;
    frappe_.clear();
    SelectionneLigne(ligne);
    if (quandClic_) quandClic_(ligne, nbClics, modificateurs);
}

bool VueTable::CliqueEnPoint(Point p, int nbClics, unsigned modificateurs)
{
    const long ligne = LigneEnPoint(p);
    if (ligne < 0) return false;
    CliqueLigne(ligne, nbClics, modificateurs);
    return true;
}

void VueTable::DeselectionneTout()
{
    if (choisies_.empty()) return;
    choisies_.clear();
    derniere_ = -1;
    SignalePropriete("selection", "-1");
    if (quandSelection_) quandSelection_();
}

void VueTable::MetsEspacementLignes(double e)
{
    espacement_ = std::max(0.0, e);
    debutsValides_ = false;
}

double VueTable::BasDesLignes() const
{
    if (nbLignes_ == 0) return 0;
    const Rect r = RectDeLigne(nbLignes_ - 1);
    return r.y + r.hauteur;
}

void VueTable::AjusteAuDefilement()
{
    VueDefilement* d = VueDefilement::Englobante(*this);
    if (d == nullptr) return;
    const Rect c = Cadre();
    const double h = std::max(BasDesLignes(), d->TailleClip().hauteur);
    if (c.hauteur != h) MetsCadre(Rect{c.x, c.y, c.largeur, h});
    // Scrolling to the position it already has applies the clamp, so this comes after the frame
    // has its new height.
    d->DefileVers(d->Position());
}

const std::vector<double>& VueTable::Debuts() const
{
    if (!debutsValides_) {
        // One entry more than the rows: heights 20 and 30 with a spacing of 2 give {0, 22, 54}.
        // Negative heights count as 0, which keeps the list sorted for the search in LigneEnPoint.
        // The callers check first that hauteurDeLigne_ is set.
        debuts_.assign(1, 0.0);
        for (long l = 0; l < nbLignes_; ++l)
            debuts_.push_back(debuts_.back() + std::max(0.0, hauteurDeLigne_(l)) + espacement_);
        debutsValides_ = true;
    }
    return debuts_;
}

Rect VueTable::RectDeLigne(long ligne) const
{
    const double pas = hauteurLigne_ + espacement_;
    if (!hauteurDeLigne_) return Rect{Limites().x, ligne * pas, Limites().largeur, pas};
    const auto& d = Debuts();
    if (ligne >= 0 && ligne < nbLignes_)
        return Rect{Limites().x, d[static_cast<size_t>(ligne)], Limites().largeur,
                    d[static_cast<size_t>(ligne) + 1] - d[static_cast<size_t>(ligne)]};
    // Outside the rows: rows of the fixed height before the first or after
    // the last.
    const double y = ligne < 0 ? ligne * pas : d.back() + (ligne - nbLignes_) * pas;
    return Rect{Limites().x, y, Limites().largeur, pas};
}

long VueTable::LigneEnPoint(Point p) const
{
    if (p.y < 0) return -1;
    if (hauteurDeLigne_) {
        const auto& d = Debuts();
        // The first start beyond y, less one, is the row. With {0, 22, 54}, y = 22 gives row 1,
        // and y = 60 gives 2, which is the row count and so no row.
        const auto it = std::upper_bound(d.begin(), d.end(), p.y);
        const long ligne = static_cast<long>(it - d.begin()) - 1;
        return ligne < nbLignes_ ? ligne : -1;
    }
    const double pas = hauteurLigne_ + espacement_;
    if (pas <= 0) return -1;
    long ligne = static_cast<long>(p.y / pas);
    return ligne < nbLignes_ ? ligne : -1;
}

bool VueTable::ToucheEnfoncee(const EvenementClavier& e)
{
    if (!e.EstFlecheHautOuBas()) return SelectionneParFrappe(e);
    frappe_.clear();
    if (nbLignes_ == 0) return false;
    long pas = e.caracteres == kToucheHaut ? -1 : 1;
    // Without a last choice, Up begins at the last row and Down at the first. At either end the
    // clamp selects the same row again.
    long ligne = derniere_ < 0 ? (pas < 0 ? nbLignes_ - 1 : 0) : std::clamp(derniere_ + pas, 0L, nbLignes_ - 1);
    SelectionneLigne(ligne, (e.modificateurs & kModMajuscule) != 0);
    if (VueDefilement* d = VueDefilement::Englobante(*this)) d->RendVisible(RectDeLigne(ligne));
    return true;
}

bool VueTable::LigneChoisissable(long ligne) const
{
    return ligne >= 0 && ligne < nbLignes_;
}

bool VueTable::SelectionneParFrappe(const EvenementClavier& e)
{
    const auto maintenant = std::chrono::steady_clock::now();
    const bool suite = !frappe_.empty() && maintenant - derniereFrappe_ < std::chrono::seconds(1);
    if (!selectionParFrappe_ || (e.modificateurs & (kModControle | kModOption | kModCommande)) != 0 ||
        !EstUnCaractere(e.caracteres) || (e.caracteres == " " && !suite)) {
        frappe_.clear();
        return false;
    }
    if (!suite) frappe_.clear();
    frappe_ += Utf16(e.caracteres);
    derniereFrappe_ = maintenant;
    for (long l = 0; l < nbLignes_; ++l) {
        if (!LigneChoisissable(l)) continue;
        const std::u16string texte = Utf16(TexteCellule(l, 0));
        // Cells shorter than the typed text are passed over first, then only as many UTF-16 units
        // as were typed are compared: "pa" meets the first two of "Paris".
        if (texte.size() < frappe_.size() ||
            CompareLocaliseSansCasse(std::u16string_view(texte).substr(0, frappe_.size()), frappe_) != 0)
            continue;
        SelectionneLigne(l);
        if (VueDefilement* d = VueDefilement::Englobante(*this)) d->RendVisible(RectDeLigne(l));
        return true;
    }
    return true;
}

bool VueTable::SourisEnfoncee(Point p)
{
    frappe_.clear();
    long ligne = LigneEnPoint(p);
    if (ligne < 0) return false;
    SelectionneLigne(ligne);
    return true;
}

void VueTable::Dessine(ContexteDessin& c, const Rect& rect)
{
    // The rows that meet the area (of the bounds).
    Police p;
    const Rect lim = Limites();
    for (long l = 0; l < nbLignes_; ++l) {
        const Rect rl = RectDeLigne(l);
        Rect r{lim.x, lim.y + rl.y, lim.largeur, rl.hauteur};
        // Edges that merely touch do not meet, and the cell text is asked only for rows that pass.
        if (r.y + r.hauteur <= rect.y || r.y >= rect.y + rect.hauteur) continue;
        if (choisies_.count(l)) c.Remplis(Chemin::Rectangle(r), Couleur{0.2, 0.4, 0.8, 1});
        c.DessineTexte(TexteCellule(l, 0), r, p, choisies_.count(l) ? Couleur::Blanc() : Couleur::Noir());
    }
}

std::string VueTable::ValeurArbre() const
{
    std::string s = std::to_string(nbLignes_) + " lignes";
    // The set is sorted, so rows 3 and 1 chosen among 5 read "5 lignes *1 *3".
    for (long l : choisies_) s += " *" + std::to_string(l);
    return s;
}

}  // namespace plat::ui
