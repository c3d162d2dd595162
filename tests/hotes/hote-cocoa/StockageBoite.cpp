#include "tests/hotes/hote-cocoa/StockageBoite.h"

#include <stdexcept>

#include "app/shell/DTextView.h"

bool StockageBoite::string(std::u16string& texte)
{
    texte = maVue.Texte();
    return true;
}

std::int32_t StockageBoite::characterCount()
{
    return maVue.Longueur();
}

void StockageBoite::replaceCharactersInRange(PlageMiseEnPage plage, const std::u16string& texte)
{
    if (plage.location < 0 || plage.length < 0 || plage.Fin() > maVue.Longueur())
        throw std::out_of_range("plage hors de la boîte");
    Remplace(plage, texte);
}

bool StockageBoite::Remplace(PlageMiseEnPage plage, const std::u16string& texte)
{
    if (plage.location < 0 || plage.length < 0 || plage.Fin() > maVue.Longueur()) return false;
    if (!maVue.shouldChangeTextInRange(plage.location, plage.length, texte)) return false;
    maVue.replaceCharactersInRange(plage.location, plage.length, texte);
    maVue.didChangeText();
    return true;
}
