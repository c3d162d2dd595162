#include "dictionaries/personal/window/TextFieldNouveauMot.h"

TextFieldNouveauMot::TextFieldNouveauMot(plat::ui::Rect cadre) : Controle(plat::ui::GenreControle::Champ, cadre) {}

void TextFieldNouveauMot::setStringValue(std::string texte)
{
    if (texte == monTexte) return;
    monTexte = std::move(texte);
    SignalePropriete("texte", monTexte);
}

void TextFieldNouveauMot::TexteEditeNatif(const std::string& texte, std::size_t, std::size_t)
{
    setStringValue(texte);
    if (monQuandChange) monQuandChange();
}
