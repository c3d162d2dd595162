#include "engine/words/ServicesMotsMot.h"

#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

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

// A test of the word through its analyser by a code: the one caller, the
// noun dependant of a verb, asks code 131, a number of the analyser's word
// tests that no table of ours gives; no word passes it.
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
// value of its trait 442 where the lexicon gives one; the compiled lexicon
// gives none to the six possessive lexemes, so their known lexeme answers
// then: 0x01 «mon», 0x02 «ton», 0x04 «son», 0x08 «notre», 0x10 «votre»,
// 0x20 «leur» (with their feminine and plural forms, which read as the
// same lexeme). Any other word designates none (0).
int ServicesMotsMot::DonnePersonnesPossesseur(const Mot* mot) const
{
    if (mot == nullptr || !mot->ATrait(1072)) return 0;
    if (const int valeur = mot->DonnePersonnesLexie() & 0x3F) return valeur;
    static const struct {
        uint16_t lexie;
        int personnes;
    } kPossessifs[] = {{lexie::mon, 0x01},   {lexie::ton, 0x02},   {lexie::son, 0x04},
                       {lexie::notre, 0x08}, {lexie::votre, 0x10}, {lexie::leur, 0x20}};
    for (const auto& p : kPossessifs)
        if (mot->EstLexie(p.lexie)) return p.personnes;
    return 0;
}

void InstalleServicesMotsMot()
{
    static ServicesMotsMot services;
    InstalleServicesMots(&services);
}
