#include "engine/words/ServicesMotsMot.h"

#include "engine/words/Mot.h"

bool ServicesMotsMot::EstLexie(const Mot* mot, int connue) const
{
    return mot != nullptr && connue >= 0 && connue <= 0xFFFF && mot->EstLexie(static_cast<uint16_t>(connue));
}

int32_t ServicesMotsMot::DonneNoLexie(const Mot* mot) const
{
    return mot != nullptr ? mot->DonneNoLexie() : 0;
}

int ServicesMotsMot::DonneCategorie(const Mot* mot) const
{
    return mot != nullptr ? mot->DonneCategorie() : 0;
}

bool ServicesMotsMot::ATrait(const Mot* mot, int trait) const
{
    return mot != nullptr && trait >= 0 && trait <= 0xFFFF && mot->ATrait(static_cast<uint16_t>(trait));
}

bool ServicesMotsMot::ATraitSemantique(const Mot* mot, int trait, int /*argument*/) const
{
    return mot != nullptr && trait >= 0 && trait <= 0xFFFF && mot->ATraitSemantique(static_cast<uint16_t>(trait));
}

bool ServicesMotsMot::AValeurUnAQuatre(const Mot* mot) const
{
    return mot != nullptr && mot->ANiveau1A4();
}

bool ServicesMotsMot::ADrapeau4(const Mot* mot) const
{
    return mot != nullptr && mot->ADrapeauAnalyse4();
}

bool ServicesMotsMot::ALexieVerbeMarquee(const Mot* mot) const
{
    return mot != nullptr && mot->EstVerbeLexieA();
}

bool ServicesMotsMot::TesteDansAnalex(const Mot*, int) const
{
    return false;
}

bool ServicesMotsMot::CommenceParMajuscule(const Mot* mot) const
{
    return mot != nullptr && mot->AMajusculeInitiale();
}

bool ServicesMotsMot::EstPronomAccordable(const Mot* mot) const
{
    if (mot == nullptr) return false;
    const uint16_t categorie = mot->DonneCategorie();
    return categorie == 108 || (categorie >= 146 && categorie <= 150);
}

bool ServicesMotsMot::ACooccurrenceAvec(const Mot*, const Mot*, int) const
{
    return false;
}

Mot* ServicesMotsMot::DonneAutreLecture(const Mot* mot, int categorie) const
{
    if (mot == nullptr || categorie < 0 || categorie > 0xFFFF) return nullptr;
    return mot->ChercheLectureDeCategorie(static_cast<uint16_t>(categorie));
}

// A possessive determiner (trait 1072) designates its possessors by the
// value of its trait 442, which the lexicon gives each possessive lexeme:
// 0x01 «mon», 0x02 «ton», 0x04 «son», 0x08 «notre», 0x10 «votre», 0x20
// «leur» (with their feminine and plural forms). Any other word designates
// none (0), and so does a possessive whose value is outside the six bits.
int ServicesMotsMot::DonnePersonnesPossesseur(const Mot* mot) const
{
    if (mot == nullptr || !mot->ATrait(1072)) return 0;
    return mot->DonnePersonnesLexie() & 0x3F;
}

void InstalleServicesMotsMot()
{
    static ServicesMotsMot services;
    InstalleServicesMots(&services);
}
