/*
 * Groups word categories into families and calls two readings competitors when their families
 * differ. MotSansLectureConcurrente runs that test over the other readings of a word; the noun and
 * preposition tests narrow it to their categories, and the node test reverses it on a head word.
 */
#include "engine/rules/admissions/LecturesConcurrentes.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"

namespace {

constexpr uint16_t kModifieurs = 1;
constexpr uint16_t kAdverbes = 2;
constexpr uint16_t kDevantNom = 3;

// Another reading of the word's first token of another family.
bool EstConcurrente(const Mot* candidat, const Mot* reference)
{
    const uint16_t famille = FamilleDeLecture(reference->DonneCategorie());
    const uint16_t autre = FamilleDeLecture(candidat->DonneCategorie());
    // Family 0 gathers unrelated categories, so the categories themselves are compared: 45 and 68
    // compete although both give 0, while 5 and 53, both of family 3, reach the last line and do
    // not.
    if (famille == 0 || autre == 0) return candidat->DonneCategorie() != reference->DonneCategorie();
    return famille != autre;
}

}  // namespace

uint16_t FamilleDeLecture(uint16_t categorie)
{
    switch (categorie) {
        case 51:
        case 205:
        case 207:
        case 208: return kModifieurs;
        case 35:
        case 38: return kAdverbes;
        case 4:
        case 5:
        case 6:
        case 53: return kDevantNom;
        default: return 0;
    }
}

bool MotSansLectureConcurrente(const Mot* mot)
{
    // A word with a gap above 1 is refused before any search, so NoyauALectureConcurrente answers
    // true for it even if it has a single reading.
    if (mot == nullptr || mot->DonneEcart() > 1) return false;
    // The search takes a reading it may hand to its test; it changes none.
    return ChercheAutreLectureRelativeSelon(const_cast<Mot*>(mot), &RappelRelatif<&EstConcurrente>, false) == nullptr;
}

bool NomSansLectureConcurrente(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 45 && MotSansLectureConcurrente(mot);
}

bool PrepositionSansLectureConcurrente(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    // Category 4 belongs to the same family but is not admitted here.
    return (c == 5 || c == 6) && MotSansLectureConcurrente(mot);
}

bool NoyauALectureConcurrente(SArbre* noeud)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return mot != nullptr && !MotSansLectureConcurrente(mot);
}
