#include "engine/parse/AnaphoreCopiee.h"

AnaphoreCopiee::AnaphoreCopiee(const Antecedent& source, std::int32_t distance, std::uint8_t apresDetections)
    : Anaphore(nullptr, false, distance, apresDetections), maCopie(source.texte)
{
    source.CopieVers(maCopie);
    antecedent = &maCopie;
    possede = 1;
}

AnaphoreCopiee::~AnaphoreCopiee()
{
    // The description is a member: the base must not delete it.
    antecedent = nullptr;
}
