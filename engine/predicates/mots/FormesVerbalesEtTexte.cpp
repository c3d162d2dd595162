#include "engine/predicates/mots/FormesVerbalesEtTexte.h"

#include <cstring>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/Reconnaisseurs.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

// Another reading at the word's start, readings of kind 1 to 5 left out,
// passes the test.
template <bool (*F)(const Mot*)>
bool AutreLecture(const Mot* mot)
{
    return ChercheAutreLectureSelon(mot, &Rappel<F>, true) != nullptr;
}

// "ne" (known lexeme 242) before a reading that passes the test.
template <bool (*F)(const Mot*)>
bool NeDevant(const Mot* mot)
{
    return mot->EstLexie(lexie::ne) && ChercheLectureSuivante(mot, &Rappel<F>, false) != nullptr;
}

bool FrontiereHorsGuillemet(const Mot* mot)
{
    return MotEstFrontiere(mot, true) && !mot->EstCategorie(176);
}

bool LuNomOuAdjectif(const Mot* mot)
{
    return AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(mot) ||
           AutreLecture<&MotEstAdjectif51HorsTraits1223a1227>(mot);
}

}  // namespace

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
    // Within both lengths only: a longer or shorter text differs. The
    // reading writes the lexicon's apostrophe where the text may have
    // another («l'» against «l’»): the apostrophes are one sign here.
    return !EgalAuxApostrophesPres(lecture, phrase, longueurLecture, longueurPhrase);
}

bool MotFrontiereOuVerbeConjugue(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (FrontiereHorsGuillemet(mot)) return true;
    if ((!mot->EstVerbeFini() && !NeDevant<&MotEstVerbeConjugue>(mot)) || LuNomOuAdjectif(mot) ||
        AutreLecture<&MotEstNomPropre68>(mot) || AutreLecture<&MotEstAdverbeComparatif36>(mot))
        return MotEstPreposition4_5_6_8(mot);
    return true;
}

bool MotFrontiereOuVerbe(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (FrontiereHorsGuillemet(mot)) return true;
    if ((mot->EstVerbe() || NeDevant<&MotEstVerbe>(mot)) && !LuNomOuAdjectif(mot)) return true;
    return MotEstPreposition4_5_6_8(mot);
}
