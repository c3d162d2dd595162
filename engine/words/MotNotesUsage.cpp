// Word readings: the usage notes of a word for the dictionaries, asked of
// the diagnostics, and the word queries those notes read (homophones that
// share a line, elision before the word, the spelling the settings prefer).

#include <cstring>

#include "base/text/TamponMemoire.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "settings/_Reglages.h"

namespace {

using Sorte = ServicesDiagnosticsMot::SorteNotes;

// Common path of the note methods. Without a diagnostics service or an output buffer it answers 0
// and writes nothing; kinds that take no option leave the request at its defaults.
uint32_t Notes(Mot* mot, bdx::TamponMemoire* sortie, Sorte sorte, ServicesDiagnosticsMot::DemandeNotes demande = {})
{
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s != nullptr && sortie != nullptr ? s->EcrisNotesUsage(mot, *sortie, sorte, demande) : 0;
}

}  // namespace

uint32_t Mot::DonneNotesDErreur(bdx::TamponMemoire* sortie, uint8_t mode)
{
    return Notes(this, sortie, Sorte::kErreur, {false, mode, 0, 0});
}

uint32_t Mot::DonneNotesDUsage(bdx::TamponMemoire* sortie, bool sansRegistres, uint8_t mode, uint8_t optionA,
                               uint8_t optionB)
{
    return Notes(this, sortie, Sorte::kUsage, {sansRegistres, mode, optionA, optionB});
}

uint32_t Mot::DonneNotesGenreNombre(bdx::TamponMemoire* sortie)
{
    return Notes(this, sortie, Sorte::kGenreNombre);
}

uint32_t Mot::DonneNotesDeSens(bdx::TamponMemoire* sortie, uint8_t, uint8_t mode, uint8_t, uint8_t)
{
    // Of the four option parameters only mode reaches the request; the unnamed ones are ignored.
    return Notes(this, sortie, Sorte::kSens, {false, mode, 0, 0});
}

uint32_t Mot::DonneTypeVerbe(bdx::TamponMemoire* /*sortie*/)
{
    // A reading that is not a verb has no verb type; Mot_Verbe gives the real answer.
    return 0;
}

uint32_t Mot_Verbe::DonneTypeVerbe(bdx::TamponMemoire* sortie)
{
    return Notes(this, sortie, Sorte::kTypeVerbe);
}

uint32_t Mot_Verbe::DonneNotesDUsage(bdx::TamponMemoire* sortie, bool premier, uint8_t mode, uint8_t optionA,
                                     uint8_t optionB)
{
    // premier travels in the field that the general version fills with sansRegistres; the kind
    // kUsageVerbe tells the two requests apart.
    return Notes(this, sortie, Sorte::kUsageVerbe, {premier, mode, optionA, optionB});
}

bool Mot::EstGroupableHomophone() const
{
    const uint16_t c = DonneCategorie();
    // Both bounds are included, so nouns (45) and adjectives (51) pass while verbs (151) fall just
    // outside.
    if (c < 45 || c > 150 || ATrait(58)) return false;
    const char* entree = DonneFormeLexie();
    // With trait 346 the entry must be longer than one byte, and a missing entry counts as too
    // short.
    return !ATrait(346) || (entree != nullptr && std::strlen(entree) > 1);
}

bool Mot::AdmetElision() const
{
    const uint16_t c = DonneCategorie();
    return CommenceParVoyelleOuH() && !ATrait(1230) && !ATrait(1229) && c != 70 && c != 74 && c != 84;
}

bool Mot::InterditElision() const
{
    // Not the plain opposite of AdmetElision: a word with trait 1229 or of category 84 answers
    // false to both.
    return !AdmetElision() && !ATrait(1229) && DonneCategorie() != 84;
}

uint16_t Mot::DonneOptionGraphie() const
{
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(DonneLexieLecture());
    const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
    // Without settings the answer is the same as for the unrectified spelling.
    if (reglages == nullptr) return 4096;
    const _Reforme& r = reglages->rectification;
    // Choice 2 leaves the decision to the second setting: 2 with 1 gives 64, 2 with any other
    // value gives 4096.
    const bool rectifiee = r.choixRectificationOrthographe == 1 ||
                           (r.choixRectificationOrthographe == 2 && r.choixAmbiguiteRectification == 1);
    return rectifiee ? 64 : 4096;
}
