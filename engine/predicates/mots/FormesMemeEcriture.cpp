/*
 * Equality of writing is an exact strcmp, with case and accents counting, on the sentence form or
 * on the lexeme string. Two of the tests add a condition on the categories or class of the first
 * reading.
 */
#include "engine/predicates/mots/FormesMemeEcriture.h"

#include <cstring>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"

bool MotsDeMemeFormeCompatibles(const Mot* mot, const Mot* autre, int /*a*/, int /*b*/, int /*c*/, int /*d*/)
{
    if (mot == nullptr || autre == nullptr) return false;
    const char* forme = mot->DonneForme();
    const char* autreForme = autre->DonneForme();
    return forme != nullptr && autreForme != nullptr && std::strcmp(forme, autreForme) == 0;
}

bool MotNominalDeMemeForme(const Mot* lecture, const Mot* mot)
{
    // The form comparison comes first because it also rejects a null reading before its categories
    // are read.
    return MotsDeMemeFormeCompatibles(lecture, mot, 0, 0, 1, 1) &&
           (lecture->EstCategorie(45, false) || lecture->EstCategorie(51, false));
}

bool MotAutreLectureMemeChaine(const Mot* mot, const Mot* autre)
{
    if (!MotEstAdjectifTrait1005Ou1000(mot) || autre == nullptr) return false;
    // Both readings must be inside levels 1 to 5, or both outside.
    if (mot->ANiveau1A5() != autre->ANiveau1A5()) return false;
    const char* chaine = mot->DonneFormeLexie();
    const char* autreChaine = autre->DonneFormeLexie();
    return chaine != nullptr && autreChaine != nullptr && std::strcmp(chaine, autreChaine) == 0;
}

bool MotParticipeMemeFormeQueAutre(const Mot* mot, const Mot* autre)
{
    return MotEstParticipe208HorsNiveau(mot) && MotsDeMemeFormeCompatibles(mot, autre, 0, 0, 1, 1);
}
