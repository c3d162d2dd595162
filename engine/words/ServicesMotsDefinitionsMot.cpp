/*
 * Answers the definitions reader's questions by passing them on to the reading, its Lexie or the
 * analyser, after giving a null argument a neutral answer (false, 0, -1 or null, but 1 for the
 * lexeme mark). The text queries share one contract: they fill the caller's buffer through the
 * small copy helpers, which leave it NUL-ended whenever it has room for a byte, and return the
 * length written, 0 meaning no form.
 */
#include "engine/words/ServicesMotsDefinitionsMot.h"

#include <algorithm>
#include <cstring>

#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/CodesFormesVerbe.h"
#include "engine/words/Mot.h"

namespace {

// Copies n bytes of texte into dest (capacite bytes, NUL-ended, cut to fit);
// gives the length written.
int Copie(const char* texte, std::size_t n, char* dest, int capacite)
{
    // This test must come first: with a capacity of 0, capacite - 1 would be -1 and turn into a
    // huge size_t. One byte is kept for the NUL, so a text of 6 bytes in a capacity of 4 gives 3
    // bytes and returns 3, the cut length and not the full one.
    if (dest == nullptr || capacite <= 0) return 0;
    n = std::min(n, static_cast<std::size_t>(capacite - 1));
    if (n > 0) std::memcpy(dest, texte, n);
    dest[n] = 0;
    return static_cast<int>(n);
}

// No form: dest empty.
int Vide(char* dest, int capacite)
{
    if (dest != nullptr && capacite > 0) dest[0] = 0;
    return 0;
}

int CopieChaine(const char* texte, char* dest, int capacite)
{
    return texte != nullptr ? Copie(texte, std::strlen(texte), dest, capacite) : Vide(dest, capacite);
}

}  // namespace

HacheDef* ServicesMotsDefinitionsMot::DonneHacheDef(ServicesAnalex* analex)
{
    // The cast gives null both for a null pointer and for another implementation of the interface,
    // so one test covers the two cases.
    auto* a = dynamic_cast<Analex*>(analex);
    return a != nullptr ? a->DonneHacheDef() : nullptr;
}

Mot* ServicesMotsDefinitionsMot::DonneMotSubstitut(ServicesAnalex* analex, Tas* tas)
{
    auto* a = dynamic_cast<Analex*>(analex);
    return a != nullptr ? a->DonneMotEternel(Analex::kMotEternelRepli, tas) : nullptr;
}

int32_t ServicesMotsDefinitionsMot::DonneNoLexie(const Mot* mot)
{
    return mot != nullptr ? mot->DonneNoLexie() : -1;
}

uint16_t ServicesMotsDefinitionsMot::DonneMarqueLexie(const Mot* mot)
{
    // A reading numbered 0 or below, or with morphology flag 0, gets 1 whatever its traits; trait
    // 45 decides only for the rest.
    if (mot == nullptr || mot->DonneNoLexie() <= 0 || mot->ADrapeauMorpho0()) return 1;
    return mot->ATrait(45) ? 1 : 0;
}

bool ServicesMotsDefinitionsMot::ADefinitionsCachees(const Mot* mot)
{
    return mot != nullptr && mot->ATrait(58);
}

int ServicesMotsDefinitionsMot::DonneCategorie(const Mot* mot)
{
    return mot != nullptr ? mot->DonneCategorie() : 0;
}

bool ServicesMotsDefinitionsMot::EstVerbe(const Mot* mot)
{
    return mot != nullptr && mot->EstVerbe();
}

bool ServicesMotsDefinitionsMot::EstVerbeAParticipes(const Mot* mot)
{
    return mot != nullptr && mot->EstVerbe() && mot->AUnParticipePasse();
}

bool ServicesMotsDefinitionsMot::EstInvariableParTrait(const Mot* mot)
{
    return mot != nullptr && mot->AParticipeInvariable(true);
}

bool ServicesMotsDefinitionsMot::EstNomOuAdjectifVariable(const Mot* mot)
{
    if (mot == nullptr) return false;
    const int categorie = mot->DonneCategorie();
    if (categorie != 45 && categorie != 51) return false;
    return mot->EstGenreVariable() || mot->EstNombreVariable();
}

bool ServicesMotsDefinitionsMot::EstElidable(const Mot* mot)
{
    return mot != nullptr && mot->EstElidable();
}

int ServicesMotsDefinitionsMot::DonneGenreLexie(const Mot* mot)
{
    if (mot == nullptr) return 0;
    const int genre = mot->DonneGenreLexie();
    // Only 21 and 22 pass; another gender code comes out as 0, the same answer as for no reading.
    return genre == 21 || genre == 22 ? genre : 0;
}

int ServicesMotsDefinitionsMot::DonneClasseMorpho(const Mot* mot)
{
    if (mot == nullptr) return 0;
    if (mot->EstVerbe()) return 6;
    switch (mot->DonneCategorie()) {
        case 45: return 8;
        case 51: return 4;
        default: return 0;
    }
}

int ServicesMotsDefinitionsMot::DonneFormeCanonique(const Mot* mot, char* dest, int capacite)
{
    const Lexie* lexie = mot != nullptr ? mot->DonneLexieLecture() : nullptr;
    if (lexie == nullptr) return Vide(dest, capacite);
    char tampon[Mot::kTailleTamponTexte];
    int longueur = 0;
    // The result may lie in the local buffer, so it is copied out before returning. The reported
    // length is not used: CopieChaine measures up to the NUL and turns null into an empty form.
    const char* forme = const_cast<Lexie*>(lexie)->DonneFormeCanonique(0, tampon, sizeof tampon, &longueur);
    return CopieChaine(forme, dest, capacite);
}

int ServicesMotsDefinitionsMot::DonneTexteEcrit(const Mot* mot, char* dest, int capacite)
{
    return CopieChaine(mot != nullptr ? mot->DonneForme() : nullptr, dest, capacite);
}

int ServicesMotsDefinitionsMot::DonneFormeFlechie(Mot* mot, int genre, int nombre, char* dest, int capacite)
{
    Lexie* lexie = mot != nullptr ? mot->DonneLexieLecture() : nullptr;
    if (lexie == nullptr || genre < 1 || genre > 2 || nombre < 1 || nombre > 2) return Vide(dest, capacite);
    char tampon[Mot::kTailleTamponTexte];
    int longueur = 0;
    lexie->DonneFormeFlechie(0, genre, nombre, 0, 0, tampon, sizeof tampon, longueur);
    // The buffer is not initialised, so a length of 0 or less must stop here. A length that
    // reaches the buffer's size is refused rather than cut; only the caller's capacity may shorten
    // a form.
    if (longueur <= 0 || longueur >= static_cast<int>(sizeof tampon)) return Vide(dest, capacite);
    return Copie(tampon, static_cast<std::size_t>(longueur), dest, capacite);
}

int ServicesMotsDefinitionsMot::DonneFormeVerbale(Mot* mot, int forme, int genre, int nombre, char* dest, int capacite)
{
    if (mot == nullptr || forme < 0 || forme >= kNbCodesFormesVerbe || !mot->EstVerbe()) return Vide(dest, capacite);
    // A past participle takes the gender and number asked for, when given.
    if (forme >= 44 && forme <= 47) {
        // The four participle codes are laid out as 44 + (g - 1) + 2 * (n - 1), so whichever of
        // the two is not given is read back from the code. Code 45 with gender 0 and number 2: g =
        // 1 + 1 % 2 = 2, n = 2, and the code becomes 44 + 1 + 2 = 47.
        const int g = genre >= 1 && genre <= 2 ? genre : 1 + (forme - 44) % 2;
        const int n = nombre >= 1 && nombre <= 2 ? nombre : 1 + (forme - 44) / 2;
        forme = 44 + (g - 1) + 2 * (n - 1);
    }
    // The form code given as the index conjugates that form alone.
    char tampon[Mot::kTailleTamponTexte] = {};
    int32_t longueur = 0;
    // The text is read through the returned pointer, which need not be the start of the buffer.
    const char* texte = mot->DonneFormeConjuguee(tampon, &longueur, 0, 0, 0, 0, 0, forme, 0);
    if (texte == nullptr || longueur <= 0 || longueur >= static_cast<int32_t>(sizeof tampon))
        return Vide(dest, capacite);
    return Copie(texte, static_cast<std::size_t>(longueur), dest, capacite);
}

bool ServicesMotsDefinitionsMot::EstGentile(const Lexie* lexie)
{
    return lexie != nullptr && lexie->ATraitSemantique(1641);
}

void InstalleServicesMotsDefinitionsMot()
{
    // A local static is built once, on the first call, and keeps its address, so calling again
    // installs the same object.
    static ServicesMotsDefinitionsMot services;
    InstalleServicesMotsDefinitions(&services);
}
