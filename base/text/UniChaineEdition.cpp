// UniChaine: editing, clean-ups, case and accent folding, derived texts,
// splitting and joining, percent escapes.
//
// Every change goes through the make-mutable step; an operation that finds
// nothing to change leaves the text as it is (still shared with its copies).

#include "base/text/UniChaine.h"

#include <algorithm>

#include "base/text/ExceptionFmt.h"
#include "base/text/PliageCaractere.h"
#include "base/text/UniCaractere.h"
#include "platform/strings/Casse.h"
#include "platform/strings/EchappementsURL.h"
#include "platform/strings/Normalisation.h"

namespace {

// A start and a length cut to a text of n units.
void Borne(long& debut, long& longueur, std::size_t n)
{
    // The start is cut first because the length's upper limit depends on it: with n = 10, (8, 5)
    // becomes (8, 2) and (12, 5) becomes (10, 0). A negative start moves to 0 without shortening
    // the length, so (-3, 4) becomes (0, 4).
    debut = std::clamp<long>(debut, 0, static_cast<long>(n));
    longueur = std::clamp<long>(longueur, 0, static_cast<long>(n) - debut);
}

// A copy of `source` edited by `edite`: the const forms of the editing
// operations.
template <typename Edite>
UniChaine CopieEditee(const UniChaine& source, Edite edite)
{
    // The copy must stay non-const: the lambdas below call methods that exist in both forms, and
    // on a const copy they would pick the const form again and recurse without end.
    UniChaine copie(source);
    edite(copie);
    return copie;
}

}  // namespace

// Replaces units one for one, so the length stays the same. `change` runs twice on the first unit
// that differs, once in the search and once in the loop, so it must depend on its argument alone
// and have no side effects.
template <typename Change>
UniChaine& UniChaine::ChangeUnites(Change change)
{
    const std::u16string_view v = Vue();
    const auto premier = std::find_if(v.begin(), v.end(), [&](UniChar c) { return change(c) != c; });
    if (premier == v.end()) return *this;
    const std::size_t debut = static_cast<std::size_t>(premier - v.begin());
    plat::Chaine* texte = RendsModifiable();
    // Writing goes through the pointer obtained after the make-mutable step, not through `v`,
    // which may view a text this string no longer holds. Units before `debut` are known to be
    // unchanged and are skipped.
    UniChar* u = texte->UnitesModifiables();
    for (std::size_t i = debut; i < texte->Longueur(); ++i) u[i] = change(u[i]);
    return *this;
}

// Takes a finished text of any length, longer or shorter than the current one. The comparison
// comes before the make-mutable step so that an identical result doesn't separate this string from
// its copies.
UniChaine& UniChaine::MetsSiDifferent(const std::u16string& resultat)
{
    if (resultat != Vue()) RendsModifiable(resultat.size())->Mets(resultat.data(), resultat.size());
    return *this;
}

// ---- Appending and inserting

UniChaine& UniChaine::AjouteFin(const UniChaine& texte)
{
    const plat::Chaine* source = texte.monImpl;
    // A null text and an empty one are treated alike, and leaving here avoids a make-mutable step
    // for nothing.
    if (!source || source->EstVide()) return *this;
    // The text may be this string's own: the make-mutable step could free it.
    source->Retiens();
    RendsModifiable(source->Longueur())->AjouteFin(source->Unites(), source->Longueur());
    source->Relache();
    return *this;
}

UniChaine& UniChaine::AjouteFin(UniChar unite)
{
    RendsModifiable(1)->AjouteFin(unite);
    return *this;
}

UniChaine& UniChaine::AjouteDebut(const UniChaine& texte)
{
    const plat::Chaine* source = texte.monImpl;
    if (!source || source->EstVide()) return *this;
    // Same hold as in AjouteFin: `texte` may be this very string, and its units are still read
    // after the make-mutable step.
    source->Retiens();
    RendsModifiable(source->Longueur())->Insere(0, source->Unites(), source->Longueur());
    source->Relache();
    return *this;
}

UniChaine& UniChaine::AjouteDebut(UniChar unite)
{
    // `unite` is a by-value parameter, so its address stays valid whatever the make-mutable step
    // does to the text.
    RendsModifiable(1)->Insere(0, &unite, 1);
    return *this;
}

// ---- Deleting and replacing

UniChaine& UniChaine::EnleveIntervalle(unsigned int debut, unsigned int longueur)
{
    long d = static_cast<long>(debut);
    long l = static_cast<long>(longueur);
    // An interval that runs past the end is cut, not refused: on 10 units, (8, 5) removes the last
    // two and (12, 5) removes nothing.
    Borne(d, l, static_cast<std::size_t>(Longueur()));
    if (l > 0) RendsModifiable()->Enleve(static_cast<std::size_t>(d), static_cast<std::size_t>(l));
    return *this;
}

UniChaine& UniChaine::EnleveDebut(unsigned int n)
{
    return EnleveIntervalle(0, n);
}

UniChaine& UniChaine::EnleveFin(unsigned int n)
{
    const unsigned int longueur = static_cast<unsigned int>(Longueur());
    // The cut must precede the subtraction, which is unsigned and would wrap around: removing 5
    // from a text of 3 gives n = 3 and the interval (0, 3), which empties the text.
    n = std::min(n, longueur);
    return EnleveIntervalle(longueur - n, n);
}

// Covers insertion (length 0) and deletion (empty or null `texte`) as well as replacement. A start
// beyond the end is brought back to the end, so the new text is then appended.
UniChaine& UniChaine::Remplace(int debut, int longueur, const UniChaine& texte)
{
    long d = debut;
    long l = longueur;
    Borne(d, l, static_cast<std::size_t>(Longueur()));
    const plat::Chaine* source = texte.monImpl;
    const std::size_t n = source ? source->Longueur() : 0;
    if (l == 0 && n == 0) return *this;
    if (source) source->Retiens();
    RendsModifiable(n)->Remplace(static_cast<std::size_t>(d), static_cast<std::size_t>(l),
                                 source ? source->Unites() : nullptr, n);
    if (source) source->Relache();
    return *this;
}

UniChaine& UniChaine::MetsCarAIndex(UniChar unite, unsigned int index)
{
    const std::u16string_view v = Vue();
    // An index outside the text is ignored without an error, and writing the unit already there
    // doesn't touch the text.
    if (index < v.size() && v[index] != unite) RendsModifiable()->UnitesModifiables()[index] = unite;
    return *this;
}

UniChaine& UniChaine::Remplace(UniChar a, UniChar b)
{
    return ChangeUnites([a, b](UniChar c) { return c == a ? b : c; });
}

// Replaces from left to right without overlap and never searches the inserted text again: in
// "aaa", replacing "aa" by "b" gives "ba". The result is built apart and stored last, so `a` and
// `b` may be this string: their views are no longer read once the text changes.
UniChaine& UniChaine::Remplace(const UniChaine& a, const UniChaine& b)
{
    const std::u16string_view v = Vue();
    const std::u16string_view cherche = a.Vue();
    // An empty search text matches everywhere and would not move `depuis` forward, so the loop
    // below would never end.
    if (cherche.empty()) return *this;
    std::size_t p = v.find(cherche);
    if (p == std::u16string_view::npos) return *this;
    const std::u16string_view par = b.Vue();
    std::u16string resultat;
    resultat.reserve(v.size());
    std::size_t depuis = 0;
    while (p != std::u16string_view::npos) {
        resultat.append(v.substr(depuis, p - depuis));
        resultat.append(par);
        depuis = p + cherche.size();
        p = v.find(cherche, depuis);
    }
    resultat.append(v.substr(depuis));
    RendsModifiable(resultat.size())->Mets(resultat.data(), resultat.size());
    return *this;
}

UniChaine& UniChaine::RemplaceMotEntier(const UniChaine& mot, const UniChaine& remplacement)
{
    // Copies share the texts: either may be this very string.
    const UniChaine cherche(mot);
    const UniChaine par(remplacement);
    const int w = cherche.Longueur();
    if (w == 0) return *this;
    int depart = 0;
    int p;
    // Each turn either moves the start forward or shortens the text after
    // it, so the loop ends.
    while (depart <= Longueur() && ContientMotEntier(cherche, &p, depart)) {
        Remplace(p, w, par);
        // The search resumes after the inserted text, so a replacement that contains the word
        // itself is not replaced again.
        depart = p + par.Longueur();
    }
    return *this;
}

// ---- Clean-ups

UniChaine& UniChaine::EncodeBackslash()
{
    const std::u16string_view v = Vue();
    // Without a backslash there is nothing to do. The operation is not repeatable without effect:
    // each call doubles the backslashes again, one becoming two, then four.
    if (v.find(u'\\') == std::u16string_view::npos) return *this;
    std::u16string resultat;
    resultat.reserve(v.size() + 4);
    for (const UniChar c : v) {
        resultat.push_back(c);
        if (c == u'\\') resultat.push_back(c);
    }
    RendsModifiable(resultat.size())->Mets(resultat.data(), resultat.size());
    return *this;
}

UniChaine& UniChaine::Deligature()
{
    const std::u16string_view v = Vue();
    // This set and the switch below must list the same units: one added to the switch alone would
    // be missed in a text that has none of the others. Each ligature becomes two units, so
    // ChangeUnites, which keeps the length, can't do this work.
    if (v.find_first_of(u"\u0153\u0152\u00E6\u00C6") == std::u16string_view::npos) return *this;
    std::u16string resultat;
    resultat.reserve(v.size() + 4);
    for (const UniChar c : v) {
        switch (c) {
            case 0x0153: resultat.append(u"oe"); break;
            case 0x0152: resultat.append(u"OE"); break;
            case 0x00E6: resultat.append(u"ae"); break;
            case 0x00C6: resultat.append(u"AE"); break;
            default: resultat.push_back(c); break;
        }
    }
    RendsModifiable(resultat.size())->Mets(resultat.data(), resultat.size());
    return *this;
}

UniChaine& UniChaine::NormaliseApostrophe(UniChar apostrophe)
{
    // A text of a single unit is left alone, even when that unit is an apostrophe.
    if (Longueur() < 2) return *this;
    return ChangeUnites([apostrophe](UniChar c) { return UniCaractere::EstApostrophe(c) ? apostrophe : c; });
}

UniChaine& UniChaine::NettoieBlancs()
{
    const std::u16string_view v = Vue();
    std::size_t debut = 0;
    std::size_t fin = v.size();
    while (debut < fin && plat::EstBlancOuFinDeLigne(v[debut])) ++debut;
    while (fin > debut && plat::EstBlancOuFinDeLigne(v[fin - 1])) --fin;
    if (debut == 0 && fin == v.size()) return *this;
    plat::Chaine* texte = RendsModifiable();
    // The end is cut before the start because `fin` is an index into the untrimmed text. For two
    // blanks, "ab" and one blank, debut = 2 and fin = 4: cutting to 4 units and then removing 2
    // leaves "ab". A text made only of blanks has debut equal to fin and becomes empty.
    texte->Tronque(fin);
    texte->Enleve(0, debut);
    return *this;
}

// Turns each run of blanks and line ends into one space. Runs at the two ends are reduced as well
// but not removed; NettoieBlancs does that.
UniChaine& UniChaine::ConsolideBlancs()
{
    const std::u16string_view v = Vue();
    std::u16string resultat;
    resultat.reserve(v.size());
    bool change = false;
    for (std::size_t i = 0; i < v.size();) {
        if (!plat::EstBlancOuFinDeLigne(v[i])) {
            resultat.push_back(v[i++]);
            continue;
        }
        const std::size_t debut = i;
        while (i < v.size() && plat::EstBlancOuFinDeLigne(v[i])) ++i;
        // Only a run that is already exactly one plain space counts as unchanged, so a lone tab or
        // line end still triggers the rewrite.
        if (i - debut != 1 || v[debut] != u' ') change = true;
        resultat.push_back(u' ');
    }
    if (change) RendsModifiable()->Mets(resultat.data(), resultat.size());
    return *this;
}

UniChaine& UniChaine::NettoieHTML()
{
    const std::u16string_view v = Vue();
    std::size_t ouvrant = v.find(u'<');
    // Requires a '>' after the first '<', which guarantees that the loop removes at least one
    // piece and that the text is only rewritten when it changes.
    if (ouvrant == std::u16string_view::npos || v.find(u'>', ouvrant) == std::u16string_view::npos) return *this;
    std::u16string resultat;
    resultat.reserve(v.size());
    std::size_t depuis = 0;
    while (ouvrant != std::u16string_view::npos) {
        const std::size_t fermant = v.find(u'>', ouvrant);
        if (fermant == std::u16string_view::npos) break;  // an unclosed '<' stays with everything after it
        resultat.append(v.substr(depuis, ouvrant - depuis));
        // Everything from a '<' to the next '>' is dropped, both included, whatever stands between
        // them: "a<b>c<d" gives "ac<d".
        depuis = fermant + 1;
        ouvrant = v.find(u'<', depuis);
    }
    resultat.append(v.substr(depuis));
    RendsModifiable()->Mets(resultat.data(), resultat.size());
    return *this;
}

UniChaine& UniChaine::CoupeAuPremierRC()
{
    const std::u16string_view v = Vue();
    const auto rc = std::find_if(v.begin(), v.end(), [](UniChar c) { return UniCaractere::EstReturn(c); });
    // The return goes too: only what precedes it is kept. A text that starts with a return becomes
    // empty.
    if (rc != v.end()) RendsModifiable()->Tronque(static_cast<std::size_t>(rc - v.begin()));
    return *this;
}

UniChaine& UniChaine::CoupeAuDernierRC()
{
    const std::u16string_view v = Vue();
    const auto rc = std::find_if(v.rbegin(), v.rend(), [](UniChar c) { return UniCaractere::EstReturn(c); });
    // The distance from a reverse iterator to rend() is the index plus one, so the return is
    // removed with what precedes it: with the last return at index 2 of 5 units, 3 units go and
    // the last 2 remain.
    if (rc != v.rend()) RendsModifiable()->Enleve(0, static_cast<std::size_t>(v.rend() - rc));
    return *this;
}

// Letters turn by 13 of 26 and digits by 5 of 10, both half a turn, so a second call restores the
// text: 'n' gives 'a' and '7' gives '2', and the reverse.
UniChaine& UniChaine::CrypterRot13()
{
    return ChangeUnites([](UniChar c) -> UniChar {
        if (c >= u'a' && c <= u'z') return static_cast<UniChar>(u'a' + (c - u'a' + 13) % 26);
        if (c >= u'A' && c <= u'Z') return static_cast<UniChar>(u'A' + (c - u'A' + 13) % 26);
        if (c >= u'0' && c <= u'9') return static_cast<UniChar>(u'0' + (c - u'0' + 5) % 10);
        return c;
    });
}

// ---- Case

UniChaine& UniChaine::Majusculise()
{
    return MetsSiDifferent(plat::MajusculesLocale(Vue()));
}

UniChaine& UniChaine::Minusculise()
{
    return MetsSiDifferent(plat::MinusculesLocale(Vue()));
}

UniChaine& UniChaine::MajusculisePremiereLettre()
{
    const std::u16string_view v = Vue();
    if (!v.empty() && !UniCaractere::EstMajuscule(v[0])) MetsCarAIndex(pliage::Majuscule(v[0]), 0);
    return *this;
}

UniChaine& UniChaine::MinusculisePremiereLettre()
{
    const std::u16string_view v = Vue();
    if (!v.empty() && !UniCaractere::EstMinuscule(v[0])) MetsCarAIndex(pliage::Minuscule(v[0]), 0);
    return *this;
}

// ---- The same on copies

UniChaine UniChaine::AjouteFin(const UniChaine& texte) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.AjouteFin(texte); });
}

UniChaine UniChaine::AjouteFin(UniChar unite) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.AjouteFin(unite); });
}

UniChaine UniChaine::AjouteFin(const char* cstr, eCodage codage, int longueur) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.AjouteFin(cstr, codage, longueur); });
}

UniChaine UniChaine::AjouteDebut(const UniChaine& texte) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.AjouteDebut(texte); });
}

UniChaine UniChaine::AjouteDebut(UniChar unite) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.AjouteDebut(unite); });
}

UniChaine UniChaine::AjouteDebut(const char* cstr, eCodage codage, int longueur) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.AjouteDebut(cstr, codage, longueur); });
}

UniChaine UniChaine::operator+(const UniChaine& texte) const
{
    // This method is const, so the call picks the const AjouteFin, which returns a new string and
    // leaves this one as it is.
    return AjouteFin(texte);
}

UniChaine UniChaine::Remplace(int debut, int longueur, const UniChaine& texte) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.Remplace(debut, longueur, texte); });
}

UniChaine UniChaine::Remplace(UniChar a, UniChar b) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.Remplace(a, b); });
}

UniChaine UniChaine::Remplace(const UniChaine& a, const UniChaine& b) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.Remplace(a, b); });
}

UniChaine UniChaine::RemplaceMotEntier(const UniChaine& mot, const UniChaine& remplacement) const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.RemplaceMotEntier(mot, remplacement); });
}

UniChaine UniChaine::EncodeBackslash() const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.EncodeBackslash(); });
}

UniChaine UniChaine::Majusculise() const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.Majusculise(); });
}

UniChaine UniChaine::Minusculise() const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.Minusculise(); });
}

UniChaine UniChaine::DonneChaineMajusculiseePremiereLettre() const
{
    return CopieEditee(*this, [&](UniChaine& copie) { copie.MajusculisePremiereLettre(); });
}

// ---- Derived texts

UniChaine UniChaine::SousChaine(int debut, int longueur) const
{
    // Only -1 has a meaning among negative lengths: up to the end of the text. Lower values throw,
    // whereas lengths that are too long are cut.
    if (longueur < -1) throw ExceptionFmt(kCodageWindowsLatin1, "UniChaine::SousChaine : laLongueur == %d", longueur);
    const std::u16string_view v = Vue();
    long d = debut;
    long l =
        longueur == -1 ? static_cast<long>(v.size()) - std::clamp<long>(d, 0, static_cast<long>(v.size())) : longueur;
    Borne(d, l, v.size());
    if (l == 0) return UniChaine();
    return UniChaine(v.data() + d, static_cast<int>(l));
}

UniChaine UniChaine::DonneChaineSansAccents() const
{
    std::u16string resultat(Vue());
    for (UniChar& c : resultat) c = pliage::SansAccent(c);
    return UniChaine(resultat.data(), static_cast<int>(resultat.size()));
}

UniChaine UniChaine::DonneChaineMinusculiseSansAccents() const
{
    std::u16string resultat(Vue());
    for (UniChar& c : resultat) c = pliage::Minuscule(pliage::SansAccent(c));
    return UniChaine(resultat.data(), static_cast<int>(resultat.size()));
}

// Builds a sort key: the folded text reduced to letters and digits, a space, then the text as it
// is. "Co-op" gives "coop Co-op".
UniChaine UniChaine::DonneChainePourTri() const
{
    UniChaine plie = DonneChaineMinusculiseSansAccents();
    plie.Deligature();
    std::u16string cle;
    const std::u16string_view v = Vue();
    cle.reserve(plie.Longueur() + 1 + v.size());
    for (const UniChar c : plie.Vue())
        if (UniCaractere::EstAlphaNumerique(c)) cle.push_back(c);
    // The space sorts before letters and digits, so in a unit-by-unit comparison a shorter folded
    // text comes before a longer one that starts with it. The original text after it separates
    // entries whose folded parts are equal, such as "Co-op" and "coop".
    cle.push_back(u' ');
    cle.append(v);
    return UniChaine(cle.data(), static_cast<int>(cle.size()));
}

UniChaine UniChaine::DonneCompositionCanonique() const
{
    // When the test finds nothing to compose, the result is a plain copy of this string and the
    // composition is not run.
    if (!ContientUnCaractereAccentuayNonBaseUniCode()) return *this;
    const std::u16string compose = plat::CompositionCanonique(Vue());
    return UniChaine(compose.data(), static_cast<int>(compose.size()));
}

namespace {

// Calls `ajoute` with each piece of the text between the separators.
template <typename Ajoute>
void Decoupe(std::u16string_view v, UniChar separateur, bool garderVides, Ajoute ajoute)
{
    std::size_t debut = 0;
    for (;;) {
        // With no separator left, find gives npos and the minimum turns it into the end of the
        // text, which marks the last piece.
        const std::size_t fin = std::min(v.find(separateur, debut), v.size());
        // With `garderVides`, n separators give n + 1 pieces: "a,,b" gives "a", "" and "b", "a,"
        // gives "a" and "", and an empty text gives one empty piece. Without it, empty pieces are
        // skipped and an empty text gives none.
        if (fin > debut || garderVides) ajoute(UniChaine(v.data() + debut, static_cast<int>(fin - debut)));
        if (fin == v.size()) break;
        debut = fin + 1;
    }
}

}  // namespace

std::vector<UniChaine> UniChaine::Jetonise(UniChar separateur, bool garderVides) const
{
    std::vector<UniChaine> morceaux;
    Decoupe(Vue(), separateur, garderVides, [&](UniChaine&& m) { morceaux.push_back(std::move(m)); });
    return morceaux;
}

std::list<UniChaine> UniChaine::JetoniseEnListe(UniChar separateur, bool garderVides) const
{
    std::list<UniChaine> morceaux;
    Decoupe(Vue(), separateur, garderVides, [&](UniChaine&& m) { morceaux.push_back(std::move(m)); });
    return morceaux;
}

// This string is the separator. Empty elements keep their place: "," with "a", "" and "b" gives
// "a,,b", which Jetonise splits back when it keeps empty pieces. A single element comes back
// without a separator.
UniChaine UniChaine::Joindre(const std::vector<UniChaine>& elements) const
{
    if (elements.empty()) return UniChaine();
    const std::u16string_view separateur = Vue();
    std::u16string resultat;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) resultat.append(separateur);
        resultat.append(elements[i].Vue());
    }
    return UniChaine(resultat.data(), static_cast<int>(resultat.size()));
}

UniChaine UniChaine::DonneChaineEchappayPourcent(const UniChaine& aLaisser, const UniChaine& aEchapper) const
{
    const std::u16string resultat = plat::EchappePourcent(Vue(), aLaisser.Vue(), aEchapper.Vue());
    return UniChaine(resultat.data(), static_cast<int>(resultat.size()));
}

UniChaine UniChaine::DonneChaineDesechappeePourcent(const UniChaine& aGarder) const
{
    const std::optional<std::u16string> resultat = plat::DesechappePourcent(Vue(), aGarder.Vue());
    // When the decoding yields no value, the caller gets the text still escaped, with nothing to
    // tell it apart from a text that had no escapes.
    if (!resultat) return *this;
    return UniChaine(resultat->data(), static_cast<int>(resultat->size()));
}
