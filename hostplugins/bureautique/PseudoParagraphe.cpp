/*
 * Lets a separate host text stand among paragraphs by forwarding position and text requests to a
 * Texte built over it. Lis must run first: without a Texte, the forwards answer null or -1 or
 * append nothing. Relis changes the host text and builds the Texte anew.
 */
#include "hostplugins/bureautique/PseudoParagraphe.h"

#include "hostplugins/bureautique/Positions.h"
#include "hostplugins/bureautique/Texte.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

PseudoParagraphe::PseudoParagraphe(const Reference<text::XText>& texteHote, std::int32_t debut_, std::int32_t numero)
    : Paragraphe(uno::Any(texteHote), debut_, numero), monTexteHote(texteHote)
{}

// Defined here, where Texte is a complete type, as the unique_ptr needs to delete it.
PseudoParagraphe::~PseudoParagraphe() = default;

void PseudoParagraphe::Lis()
{
    // Dropped before the new one is built, so if the construction throws, no outdated Texte
    // remains.
    monTexte.reset();
    monTexte = std::make_unique<Texte>(monTexteHote, debut);
    fin = monTexte->Fin();
}

void PseudoParagraphe::Relis(const uno::Any& element)
{
    monTexte.reset();
    monElement = element;
    Reference<text::XText> texteHote(element, UNO_QUERY);
    // An element that is not a text leaves the former host text in place, and Lis reads that one
    // again.
    if (texteHote.is()) monTexteHote = texteHote;
    Lis();
}

void PseudoParagraphe::Decale(std::int32_t delta)
{
    debut += delta;
    fin += delta;
    // The inner Texte keeps positions of its own, which must move with debut and fin.
    if (monTexte) monTexte->Decale(delta);
}

std::int32_t PseudoParagraphe::DonnePosFinBoite(std::int32_t)
{
    return fin;
}

Reference<text::XTextRange> PseudoParagraphe::DonnePlageA(std::int32_t p, bool pourDebut)
{
    return monTexte ? monTexte->DonnePlageA(p, pourDebut) : nullptr;
}

Reference<text::XTextCursor> PseudoParagraphe::DonneCurseur(std::int32_t p, bool pourDebut)
{
    return monTexte ? monTexte->DonneCurseur(p, pourDebut) : nullptr;
}

void PseudoParagraphe::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b)
{
    if (monTexte) monTexte->DonneTexte(s, a, b);
}

std::int32_t PseudoParagraphe::DonnePosition(const Reference<text::XTextRange>& r)
{
    return monTexte ? monTexte->DonnePosition(r) : -1;
}

Reference<text::XTextCursor> PseudoParagraphe::DonneCurseurDebut()
{
    return monTexte ? monTexte->DonneCurseur(monTexte->Debut(), true) : nullptr;
}

void PseudoParagraphe::Affiche(int profondeur) const
{
    if (!bur::JournalActif()) return;
    const char* nom = maSorte == kSorteNote    ? "NoteDeBasDePage"
                      : maSorte == kSorteCadre ? "CadreTexte"
                                               : "PseudoParagraphe";
    bur::Journal(profondeur,
                 std::string(nom) + " : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin));
    if (monTexte) monTexte->Affiche(profondeur + 1);
}
