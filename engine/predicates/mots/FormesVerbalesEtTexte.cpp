#include "engine/predicates/mots/FormesVerbalesEtTexte.h"

#include <cstring>

#include "base/bytes/ChainesOctets.h"
#include "base/bytes/Reconnaisseurs.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

bool MotTexteEstAdresseInternet(const Mot* mot)
{
    const char* texte = mot != nullptr ? mot->DonneForme() : nullptr;
    if (texte == nullptr || texte[0] == '\0') return false;
    return EstAdresseInternet(texte, texte + std::strlen(texte));
}

bool MotTexteDiffereDeLaPhrase(const Mot* mot)
{
    if (mot == nullptr) return false;
    const char* lecture = mot->DonneForme();
    const auto longueurLecture = static_cast<int32_t>(lecture != nullptr ? std::strlen(lecture) : 0);
    int32_t longueurPhrase = 0;
    const char* phrase = DonneTexteMot(mot, &longueurPhrase);
    // Within both lengths only: a longer or shorter text differs.
    return !EgalMemoireOuVides(lecture, longueurLecture, phrase, longueurPhrase);
}
