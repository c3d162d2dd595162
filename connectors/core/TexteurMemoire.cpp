/*
 * Holds a text and answers the host protocol straight from it. Construction enters the object in
 * the process's table under an identifier made from its address, and destruction takes it out.
 * Reads, selections and replacements all go through Borne, and each replacement raises the flag
 * that synchroFinie clears.
 */
#include "connectors/core/TexteurMemoire.h"

#include <algorithm>

#include "base/text/UniChaine.h"
#include "connectors/core/TableTexteursLocaux.h"

TexteurMemoire::TexteurMemoire(std::u16string texte) : monTexte(std::move(texte))
{
    monIdentifiant = TableTexteursLocaux::Donne().Enregistre(this);
}

TexteurMemoire::TexteurMemoire(const std::string& texteUtf8)
    : TexteurMemoire(std::u16string(UniChaine(texteUtf8, UniChaine::kCodageUTF8).Vue()))
{}

TexteurMemoire::~TexteurMemoire()
{
    // Runs before the members are destroyed, so the watchers called from here still find the text
    // and identifier in place.
    TableTexteursLocaux::Donne().Retire(this);
}

// Cuts the end but refuses a bad start: with 10 units, 4 to 25 becomes 4 to 10, 10 to 10 is a
// valid empty range, and 11 to 12 is refused.
bool TexteurMemoire::Borne(std::int32_t& debut, std::int32_t& fin) const
{
    const auto n = static_cast<std::int32_t>(monTexte.size());
    if (debut < 0 || fin < debut || debut > n) return false;
    fin = std::min(fin, n);
    return true;
}

std::int32_t TexteurMemoire::textLength()
{
    return static_cast<std::int32_t>(monTexte.size());
}

bool TexteurMemoire::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    debut = monDebutSelection;
    fin = maFinSelection;
    return true;
}

bool TexteurMemoire::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    if (!Borne(debut, fin)) return false;
    texte = monTexte.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
    return true;
}

bool TexteurMemoire::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    if (!Borne(debut, fin)) return false;
    monDebutSelection = debut;
    maFinSelection = fin;
    return true;
}

bool TexteurMemoire::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    if (texteUtf8 == nullptr || !Borne(debut, fin)) return false;
    Remplace(debut, fin, std::u16string(UniChaine(texteUtf8, UniChaine::kCodageUTF8).Vue()));
    return true;
}

// Tests the range itself because it is public and also called directly; a bad range changes
// nothing and leaves the flag as it was.
void TexteurMemoire::Remplace(std::int32_t debut, std::int32_t fin, const std::u16string& texte)
{
    if (!Borne(debut, fin)) return;
    monTexte.replace(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut), texte);
    estModifie = true;
}

bool TexteurMemoire::makeSelectionVisible()
{
    return true;
}

bool TexteurMemoire::bringWindowToFront()
{
    ++monNbPremierPlan;
    return true;
}

bool TexteurMemoire::bringAppToFront()
{
    ++monNbPremierPlan;
    return true;
}
