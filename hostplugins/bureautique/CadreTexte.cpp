/*
 * Builds a pseudo-paragraph on a frame's own text, marks its kind as a frame and keeps the frame;
 * a null frame passes on a null text.
 */
#include "hostplugins/bureautique/CadreTexte.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;

namespace {
uno::Reference<text::XText> TexteDuCadre(const uno::Reference<text::XTextFrame>& cadre)
{
    return cadre.is() ? cadre->getText() : nullptr;
}
}  // namespace

CadreTexte::CadreTexte(const uno::Reference<text::XTextFrame>& cadre, std::int32_t debut_, std::int32_t numero)
    : PseudoParagraphe(TexteDuCadre(cadre), debut_, numero), monCadre(cadre)
{
    maSorte = kSorteCadre;
}
