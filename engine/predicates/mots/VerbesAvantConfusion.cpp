/*
 * Looks around a word for the verb that governs it, for a nearby pronoun, or for the context of a
 * comma and «voir». The neighbour searches take one of the small category predicates and return a
 * reading or null, and a longer path is built by starting the next search from the reading just
 * found. TesteConfusionAux34 supplies the verb on which Aux35 and tests 189 and 190 rest, and
 * VerbeApresConfusion219 does the same on the right-hand side for test 219. Nothing is stored
 * between calls.
 */
#include "engine/predicates/mots/VerbesAvantConfusion.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

bool EstVerbeOuParticipe(const Mot* m)
{
    return m->EstVerbe() || m->EstCategorie(206, false) || m->EstCategorie(205, false) || m->EstCategorie(207, false);
}

bool EstNom(const Mot* m)
{
    return m->EstCategorie(45, false);
}

bool EstLexie79(const Mot* m)
{
    return m->EstLexie(lexie::tu);
}

bool EstVerbe151(const Mot* m)
{
    return m->EstVerbe();
}

bool EstAuxiliaire206(const Mot* m)
{
    return m->EstCategorie(206, false);
}

bool EstParticipe205(const Mot* m)
{
    return m->EstCategorie(205, false);
}

bool EstPronom113(const Mot* m)
{
    return m->EstCategorie(113, false);
}

bool EstAdjectifOuParticipe(const Mot* m)
{
    return m->EstCategorie(51, false) || m->EstCategorie(205, false) || m->EstCategorie(208, false);
}

bool EstAdverbe35(const Mot* m)
{
    return m->EstCategorie(35, false);
}

bool EstNumeralCardinal(const Mot* m)
{
    return m->EstCategorie(69, false);
}

bool EstAdverbeMeme(const Mot* m)
{
    // The literal goes through _mr because of its accented letter: a plain literal would carry the
    // bytes of the source encoding.
    return m->EstCategorie(35, false) && EstEcritComme(m, "même"_mr);
}

}  // namespace

const Mot* TesteConfusionAux34(const Mot* mot)
{
    if (mot == nullptr) return nullptr;
    if (const Mot* v = ChercheLecturePrecedente(mot, &Rappel<&EstVerbeOuParticipe>, false)) return v;
    // Reached when no verb touches the word. One adverb is stepped over and the search is not
    // repeated from a second one, so a verb behind two adverbs is found only if the first search
    // reaches it.
    const Mot* adverbe = ChercheLecturePrecedente(mot, &Rappel<&MotEstAdverbeHorsTraits1223a1227>, false);
    return adverbe != nullptr ? ChercheLecturePrecedente(adverbe, &Rappel<&EstVerbeOuParticipe>, false) : nullptr;
}

bool TesteConfusionAux35(const Mot* mot)
{
    if (mot == nullptr) return false;
    // Both masks must be exactly 1. A reading of gender 3 and number 1 is not refused here.
    if (mot->DonneGenre() == 1 && mot->DonneNombre() == 1) return false;
    const Mot* nom = ChercheLecturePrecedente(mot, &Rappel<&EstNom>, false);
    // The masks need one common bit each, not equality: noun gender 3 and word gender 1 give 1 and
    // agree, while 2 and 1 give 0 and do not. Agreement with the noun ends the test before any
    // verb is sought.
    if (nom != nullptr && (nom->DonneGenre() & mot->DonneGenre()) != 0 &&
        (nom->DonneNombre() & mot->DonneNombre()) != 0)
        return false;
    const Mot* verbe = TesteConfusionAux34(mot);
    return verbe != nullptr && !verbe->ATrait(2658);
}

bool TesteMotConfusion189(const Mot* mot)
{
    if (!TesteConfusionAux35(mot)) return false;
    // TesteConfusionAux35 returns only a yes or no, so the verb is searched again to examine its
    // lexeme.
    const Mot* verbe = TesteConfusionAux34(mot);
    return verbe != nullptr && (verbe->EstLexie(lexie::faire) || verbe->EstLexie(1027));
}

bool TesteMotConfusion190(const Mot* mot)
{
    if (!TesteConfusionAux35(mot)) return false;
    const Mot* verbe = TesteConfusionAux34(mot);
    return verbe != nullptr && verbe->ATrait(2681);
}

bool TesteConfusionAux64(const Mot* mot, int profondeur)
{
    if (mot == nullptr) return false;
    const uint16_t personnes = mot->DonnePersonnes();
    if (mot->EstCategorie(113, false) && (personnes == 1 || personnes == 2) && mot->DonneNombre() == 1) return true;
    if (ChercheAutreLectureSelon(mot, &Rappel<&EstLexie79>, false) != nullptr) return true;
    // The depth is checked after the tests of the reading, so a last reading is still examined at
    // depth 5. Starting from 1, the word is tested at depth 1 and the readings before it at 2, 3,
    // 4 and 5, then the walk stops. It stops sooner when the search finds nothing, through the
    // null test at the top.
    if (profondeur > 4) return false;
    return TesteConfusionAux64(ChercheLecturePrecedente(mot, &RappelTout, false), profondeur + 1);
}

bool TesteConfusionAux65(const Mot* mot)
{
    return TesteConfusionAux64(mot, 1);
}

const Mot* VerbeApresConfusion219(const Mot* mot)
{
    if (mot == nullptr) return nullptr;
    if (const Mot* v = ChercheLectureSuivante(mot, &Rappel<&EstVerbe151>, false)) return v;
    const Mot* auxiliaire = ChercheLectureSuivante(mot, &Rappel<&EstAuxiliaire206>, false);
    if (auxiliaire == nullptr) return nullptr;
    // The participle directly after the auxiliary is tried first; the pronoun is stepped over only
    // when that fails, and both searches start from the auxiliary.
    if (const Mot* v = ChercheLectureSuivante(auxiliaire, &Rappel<&EstParticipe205>, false)) return v;
    const Mot* pronom = ChercheLectureSuivante(auxiliaire, &Rappel<&EstPronom113>, false);
    return pronom != nullptr ? ChercheLectureSuivante(pronom, &Rappel<&EstParticipe205>, false) : nullptr;
}

bool TesteMotConfusion219(const Mot* mot)
{
    const Mot* verbe = VerbeApresConfusion219(mot);
    return verbe != nullptr && verbe->VerbeAConstruction(4, 2537);
}

bool MotEstInfinitifSelonContexte(const Mot* mot)
{
    if (mot == nullptr || !mot->EstLexie(lexie::voir) || (mot->DonneModes() & 16) == 0 || !EstEcritComme(mot, "voir"))
        return false;
    // The comma is kept as a reading because the left-hand context is searched from it; searched
    // from the word, it would meet the comma itself.
    const Mot* virgule = ChercheLecturePrecedente(mot, &Rappel<&MotEstVirgule>, false);
    if (virgule == nullptr) return false;
    if (ChercheLectureSuivante(mot, &Rappel<&EstAdverbeMeme>, false) != nullptr) return true;
    // Both sides must belong to the same group: an adjective before the comma and an adverb after
    // the word pass none of the three pairs. The «même» case above asks nothing of the left side.
    if (ChercheLecturePrecedente(virgule, &Rappel<&EstAdjectifOuParticipe>, false) != nullptr &&
        ChercheLectureSuivante(mot, &Rappel<&EstAdjectifOuParticipe>, false) != nullptr)
        return true;
    if (ChercheLecturePrecedente(virgule, &Rappel<&EstNumeralCardinal>, false) != nullptr &&
        ChercheLectureSuivante(mot, &Rappel<&EstNumeralCardinal>, false) != nullptr)
        return true;
    return ChercheLecturePrecedente(virgule, &Rappel<&EstAdverbe35>, false) != nullptr &&
           ChercheLectureSuivante(mot, &Rappel<&EstAdverbe35>, false) != nullptr;
}
