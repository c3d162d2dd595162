/*
 * Lays the text of the shapes on a set of pages out as one run of positions, and carries edits
 * made by position back to the host. Lookups, ranges and edits go by mesFormes, which is filled in
 * the order of ParcoursPages; EstAJour repeats the same walk, so its comparison can go index by
 * index. Corrige finds its shape and cursor first, then writes, reads the shape again and moves
 * what follows. Host objects are matched by identity, never by position or content.
 */
#include "hostplugins/bureautique/DocumentDeDessin.h"

#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <rtl/ustring.hxx>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// Groups nested deeper than this are not walked into (a document made to
// exhaust the stack by nesting gets its outer shapes read only).
constexpr int kProfondeurGroupes = 32;

// Calls `visite` with every shape of the container in its order, a group
// shape without text of its own standing for its shapes, walked in the
// group's order in its place. A shape the container does not give as a
// shape is an error of the host.
template <typename Visite>
void ParcoursFormes(const Reference<com::sun::star::container::XIndexAccess>& conteneur, int profondeur,
                    Visite&& visite)
{
    for (sal_Int32 j = 0; j < conteneur->getCount(); ++j) {
        Reference<com::sun::star::drawing::XShape> hote(conteneur->getByIndex(j), UNO_QUERY);
        if (!hote.is()) throw ExceptionInterface("XShape");
        Reference<com::sun::star::drawing::XShapes> groupe(hote, UNO_QUERY);
        // A group that also offers a text is visited as a single shape; only one without text is
        // opened.
        if (groupe.is() && !Reference<text::XText>(hote, UNO_QUERY).is()) {
            // Shapes directly on the page are at depth 0. A group met at depth 32 is passed over
            // without an error, and its shapes take no positions.
            if (profondeur < kProfondeurGroupes)
                ParcoursFormes(Reference<com::sun::star::container::XIndexAccess>(groupe, UNO_QUERY), profondeur + 1,
                               visite);
            continue;
        }
        visite(hote);
    }
}

template <typename Visite>
void ParcoursPages(const Reference<com::sun::star::container::XIndexAccess>& pages, Visite&& visite)
{
    for (sal_Int32 i = 0; i < pages->getCount(); ++i) {
        Reference<com::sun::star::drawing::XDrawPage> page(pages->getByIndex(i), UNO_QUERY);
        // This error is not caught during construction, so no half-read model comes out of it;
        // EstAJour turns it into false.
        if (!page.is()) throw ExceptionInterface("XDrawPage");
        ParcoursFormes(Reference<com::sun::star::container::XIndexAccess>(page, UNO_QUERY), 0, visite);
    }
}

// The group holds this shape, at any depth.
bool GroupeContient(const Reference<com::sun::star::drawing::XShapes>& groupe, const Reference<uno::XInterface>& forme,
                    int profondeur)
{
    // The same limit as in ParcoursFormes; it also bounds the recursion here, and a shape nested
    // deeper counts as not held.
    if (profondeur >= kProfondeurGroupes) return false;
    for (sal_Int32 j = 0; j < groupe->getCount(); ++j) {
        // UNO defines the identity of an object on XInterface: two references obtained through
        // different interfaces of one object are equal there.
        Reference<uno::XInterface> membre(groupe->getByIndex(j), UNO_QUERY);
        if (membre == forme) return true;
        Reference<com::sun::star::drawing::XShapes> sousGroupe(membre, UNO_QUERY);
        if (sousGroupe.is() && GroupeContient(sousGroupe, forme, profondeur + 1)) return true;
    }
    return false;
}

}  // namespace

DocumentDeDessin::DocumentDeDessin(const Reference<com::sun::star::container::XIndexAccess>& pages, std::int32_t debut_)
    : debut(debut_), fin(debut_)
{
    // Null pages give an empty model, with debut and fin both at the start position.
    if (!pages.is()) return;
    std::int32_t p = debut_;
    ParcoursPages(pages, [&](const Reference<com::sun::star::drawing::XShape>& hote) {
        auto forme = std::make_unique<Forme>(hote, p, 0);
        // A shape without length is not kept and leaves p alone. From 10, shapes of length 5, 0
        // and 3 give two pieces, 10 to 15 and 15 to 18. EstAJour skips empty strings to match.
        if (forme->Fin() <= forme->Debut()) return;
        p = forme->Fin();
        mesFormes.push_back(std::move(forme));
    });
    bur::PrendsBornes(mesFormes, debut, fin);
}

Forme* DocumentDeDessin::Trouve(std::int32_t p, bool pourDebut) const
{
    return bur::PieceTrouvee(mesFormes, p, pourDebut);
}

void DocumentDeDessin::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const
{
    // The order is checked only when both bounds are given: a = 7 with b = -1 is not a reversed
    // range.
    if (a != -1 && b != -1 && a > b) return;
    bur::AjouteTexteEntre(mesFormes, s, a, b, debut, fin);
}

std::int32_t DocumentDeDessin::DonnePosFinBoite(std::int32_t p) const
{
    // Asked as a start, a boundary goes to the later shape: with shapes 10 to 15 and 15 to 18, p =
    // 15 answers 18.
    Forme* forme = Trouve(p, true);
    return forme != nullptr ? forme->Fin() : -1;
}

Forme* DocumentDeDessin::TrouveForme(const Reference<com::sun::star::drawing::XShape>& forme) const
{
    const Reference<uno::XInterface> cherchee(forme, UNO_QUERY);
    if (!cherchee.is()) return nullptr;
    for (auto& gardee : mesFormes)
        if (Reference<uno::XInterface>(gardee->FormeHote(), UNO_QUERY) == cherchee) return gardee.get();
    return nullptr;
}

bool DocumentDeDessin::Bornes(const Reference<com::sun::star::drawing::XShape>& forme, std::int32_t& de,
                              std::int32_t& a) const
{
    // A group without text is never in mesFormes itself, so it fails here and is measured by its
    // members below.
    if (const Forme* trouvee = TrouveForme(forme)) {
        de = trouvee->Debut();
        a = trouvee->Fin();
        return true;
    }
    Reference<com::sun::star::drawing::XShapes> groupe(forme, UNO_QUERY);
    if (!groupe.is()) return false;
    // A group's shapes follow one another in the model: from the first
    // one's start to the last one's end.
    const Forme* premiere = nullptr;
    const Forme* derniere = nullptr;
    for (auto& gardee : mesFormes) {
        if (!GroupeContient(groupe, Reference<uno::XInterface>(gardee->FormeHote(), UNO_QUERY), 0)) continue;
        if (premiere == nullptr) premiere = gardee.get();
        derniere = gardee.get();
    }
    // Members without text are not in the model; a group made only of those covers nothing, and de
    // and a stay as they were.
    if (premiere == nullptr) return false;
    de = premiere->Debut();
    a = derniere->Fin();
    return true;
}

bool DocumentDeDessin::EstDans(const Reference<com::sun::star::drawing::XShape>& forme,
                               const Reference<com::sun::star::drawing::XShape>& selectionnee) const
{
    const Reference<uno::XInterface> cherchee(forme, UNO_QUERY);
    const Reference<uno::XInterface> objet(selectionnee, UNO_QUERY);
    if (!cherchee.is() || !objet.is()) return false;
    if (cherchee == objet) return true;
    Reference<com::sun::star::drawing::XShapes> groupe(selectionnee, UNO_QUERY);
    // The same rule as the page walk: a group with a text of its own is one shape, and its members
    // are not looked into.
    return groupe.is() && !Reference<text::XText>(selectionnee, UNO_QUERY).is() && GroupeContient(groupe, cherchee, 0);
}

Forme* DocumentDeDessin::TrouveTexte(const Reference<text::XText>& texte) const
{
    const Reference<uno::XInterface> cherche(texte, UNO_QUERY);
    if (!cherche.is()) return nullptr;
    for (auto& gardee : mesFormes)
        if (Reference<uno::XInterface>(gardee->TexteHote(), UNO_QUERY) == cherche) return gardee.get();
    return nullptr;
}

Reference<text::XTextCursor> DocumentDeDessin::DonnePlageDansForme(std::int32_t a, std::int32_t b, Forme*& forme) const
{
    // Set before anything can fail, so the caller gets the shape of a even when no cursor is made.
    forme = Trouve(a, true);
    try {
        if (forme == nullptr || a > b) return nullptr;
        Reference<text::XTextRange> r1 = forme->DonnePlageA(a), r2 = forme->DonnePlageA(b);
        Reference<text::XTextCursor> curseur = forme->DonneCurseur();
        if (!r1.is() || !r2.is() || !curseur.is()) return nullptr;
        // The first move collapses the cursor at the start, the second extends it to the end;
        // without the first, the selection would begin wherever the new cursor stood.
        curseur->gotoRange(r1, false);
        curseur->gotoRange(r2, true);
        return curseur;
    } catch (const uno::Exception&) {
        return nullptr;
    }
}

Reference<text::XTextCursor> DocumentDeDessin::DonnePlage(std::int32_t a, std::int32_t b) const
{
    // Both ends must fall in one shape. With shapes 10 to 15 and 15 to 18, the range 10 to 15
    // stays in the first, since b is looked up as an end, while 12 to 16 touches two and gives
    // null.
    if (a > b || a < debut || b > fin) return nullptr;
    // A range is made within one shape: two shapes' texts make no cursor.
    if (Trouve(a, true) != Trouve(b, false)) return nullptr;
    Forme* forme = nullptr;
    return DonnePlageDansForme(a, b, forme);
}

bool DocumentDeDessin::Corrige(std::int32_t a, std::int32_t b, std::int32_t delta, const UniChar* texte)
{
    Forme* forme = Trouve(a, true);
    Reference<text::XTextCursor> plage = DonnePlage(a, b);
    if (forme == nullptr || !plage.is()) return false;
    // Taken before the write, because Relis replaces the bounds it is computed from.
    const std::int32_t longueurAvant = forme->Fin() - forme->Debut();
    plage->setString(bur::DeTampon(texte));
    forme->Relis();
    // Later shapes move by the caller's delta, not by the length just read. Three characters
    // replaced by five, delta 2, turn 10 to 15 into 10 to 17 and the next shape's 15 to 18 into 17
    // to 20. If the host's length disagrees, the text is already written and the false result is
    // the only sign of it.
    bur::DecaleApres(mesFormes, forme, delta);
    fin += delta;
    return forme->Fin() - forme->Debut() == longueurAvant + delta;
}

bool DocumentDeDessin::EstAJour(const Reference<com::sun::star::container::XIndexAccess>& pages) const
{
    // No pages can only match a model without shapes.
    if (!pages.is()) return mesFormes.empty();
    std::size_t k = 0;
    bool aJour = true;
    try {
        ParcoursPages(pages, [&](const Reference<com::sun::star::drawing::XShape>& hote) {
            // The walk cannot be stopped from here, so after the first difference the remaining
            // shapes are passed over without reading their strings.
            if (!aJour) return;
            Reference<text::XText> texte(hote, UNO_QUERY);
            const sal_Int32 longueur = texte.is() ? texte->getString().getLength() : 0;
            if (longueur == 0) return;
            // The bound on k comes first and protects the two accesses after it: a shape with text
            // beyond the last kept one already means a change.
            if (k >= mesFormes.size() || mesFormes[k]->Fin() - mesFormes[k]->Debut() != longueur ||
                Reference<uno::XInterface>(mesFormes[k]->FormeHote(), UNO_QUERY) !=
                    Reference<uno::XInterface>(texte, UNO_QUERY))
                aJour = false;
            ++k;
        });
    } catch (const ExceptionInterface&) {
        // A page or shape that cannot be read counts as a change; the host's own exceptions are
        // not caught here and reach the caller.
        return false;
    }
    // The count catches shapes gone from the end: three kept and two met leave aJour true, but k
    // is 2.
    return aJour && k == mesFormes.size();
}

void DocumentDeDessin::Affiche(int profondeur) const
{
    // Leaves before the strings are built when nothing would be logged.
    if (!bur::JournalActif()) return;
    bur::Journal(profondeur, "DocumentDeDessin : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin));
    for (auto& forme : mesFormes) forme->Affiche(profondeur + 1);
}
