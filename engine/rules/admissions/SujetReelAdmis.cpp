/*
 * Decides whether a verb may still receive a real subject after it. A filled relation refuses
 * first; after that one source out of three is enough: the impersonal expressions, the verb list
 * or the cooccurrence set.
 */
#include "engine/rules/admissions/SujetReelAdmis.h"

#include <cstdint>
#include <cstring>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/donnees/VerbesSujetReel.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/words/Mot.h"

namespace {

// The cooccurrence relation of a real subject after its verb.
constexpr uint16_t kSujetReel = uint16_t{1} << 8;

bool EstVerbeListe(Mot* mot)
{
    // The buffer starts as an empty string, and a null or empty infinitive ends the search before
    // a row is compared.
    char infinitif[Mot::kTailleTamponTexte];
    infinitif[0] = 0;
    const char* lu = mot->DonneInfinitif(infinitif);
    if (lu == nullptr || lu[0] == 0) return false;
    for (int i = 0; i < kNbLignesVerbesSujetReel; ++i)
        if (std::strcmp(VerbesSujetReel[i].verbe, lu) == 0) return true;
    return false;
}

}  // namespace

bool VerbeAttendSonSujetReel(SArbre* verbe)
{
    if (verbe == nullptr || verbe->DonneNoyau() == nullptr || !verbe->EstVerbe()) return false;
    if (verbe->ADrapeauCoocs(kSujetReel)) return false;
    return EstExpressionImpersonnelle(verbe, false) || EstVerbeListe(verbe->DonneNoyau()) ||
           verbe->ASorteCoocs(kSujetReel);
}
