/*
 * Gives the default answers to two requests of the lexeme records, building a new object on each
 * call.
 */
#include "engine/lexicon/ServicesAnalexLexie.h"

#include <cstring>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/RecueilTraits.h"

CoocDico* ServicesAnalexLexie::DonneCoocDicoVerbe(std::uint32_t tableRelations, std::uint32_t listeRecords)
{
    // With listeRecords at 0, tableRelations goes unread.
    if (listeRecords != 0) return CoocDico::ConstruisCoocDico(this, tableRelations, listeRecords, 0, 0, 0);
    Tas* tas = DonneTas();
    return tas != nullptr ? new (tas) CoocDico(DonneDico()) : nullptr;
}

SememeLexie* ServicesAnalexLexie::DonneSememes(const SememeLexie* sememes, std::int32_t nombre)
{
    Tas* tas = DonneTas();
    // A count of -1 must stop here: the unsigned cast below would make it a huge size.
    if (tas == nullptr || sememes == nullptr || nombre <= 0) return nullptr;
    auto* copie = static_cast<SememeLexie*>(tas->Alloue(sizeof(SememeLexie) * static_cast<std::uint64_t>(nombre)));
    // The copy is bytewise, so a pointer held in a sememe would keep its target.
    std::memcpy(static_cast<void*>(copie), static_cast<const void*>(sememes),
                sizeof(SememeLexie) * static_cast<std::size_t>(nombre));
    return copie;
}
