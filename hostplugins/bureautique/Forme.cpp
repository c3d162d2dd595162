/*
 * Lays a shape's whole string over a run of document positions and turns those positions back into
 * text or cursors. Construction and Relis query the shape's text and derive the end from its
 * length, whereas Decale shifts both bounds without consulting the host. Text and cursors come
 * from the live host text, so after that text changes, Relis must run before positions can be
 * relied on.
 */
#include "hostplugins/bureautique/Forme.h"

#include <algorithm>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

Forme::Forme(const Reference<com::sun::star::drawing::XShape>& forme, std::int32_t debut_, std::int32_t numero)
    : maForme(forme), monNumero(numero), debut(debut_), fin(debut_)
{
    monTexteHote.set(forme, UNO_QUERY);
    // A shape without text is accepted here and takes no position, since fin stays at debut; Relis
    // and DonneTexte throw for such a shape instead.
    if (monTexteHote.is()) fin = debut + monTexteHote->getString().getLength();
}

void Forme::Relis()
{
    monTexteHote.set(maForme, UNO_QUERY);
    if (!monTexteHote.is()) throw ExceptionInterface("XTextRange");
    fin = debut + monTexteHote->getString().getLength();
}

void Forme::Decale(std::int32_t delta)
{
    debut += delta;
    fin += delta;
}

void Forme::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const
{
    if (!monTexteHote.is()) throw ExceptionInterface("XTextRange");
    const rtl::OUString t = monTexteHote->getString();
    const std::int32_t longueur = t.getLength();
    const std::int32_t de = (a == -1 || a <= debut) ? 0 : std::min(a - debut, longueur);
    // The end is counted back from fin: with debut 10, fin 15 and a five-unit string, a = 12 and b
    // = 13 give de = 2 and jusqua = 3, so one unit is appended.
    const std::int32_t jusqua = (b == -1 || b > fin) ? longueur : std::max(longueur - (fin - b), 0);
    if (jusqua > de)
        s.append(reinterpret_cast<const char16_t*>(t.getStr()) + de, static_cast<std::size_t>(jusqua - de));
}

Reference<text::XTextRange> Forme::DonnePlageA(std::int32_t p) const
{
    Reference<text::XTextCursor> curseur = DonneCurseur();
    if (!curseur.is()) return nullptr;
    curseur->gotoStart(false);
    bur::AvanceCurseur(curseur, std::max(p, debut) - debut, false);
    return Reference<text::XTextRange>(curseur, UNO_QUERY);
}

Reference<text::XTextCursor> Forme::DonneCurseur() const
{
    return monTexteHote.is() ? monTexteHote->createTextCursor() : nullptr;
}

void Forme::Affiche(int profondeur) const
{
    if (!bur::JournalActif()) return;
    std::u16string texte;
    DonneTexte(texte, -1, -1);
    bur::Journal(profondeur, "Forme : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin) + " :  [ " +
                                 bur::EnUtf8(texte) + " ]");
}
