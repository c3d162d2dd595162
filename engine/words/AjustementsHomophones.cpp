/*
 * Gives homophone readings their grammatical features by small functions that each write a fixed
 * set of values on one Mot. The helpers at the top write groups of features, and the adjusters are
 * either named functions that accept null or short lambdas that expect a real reading.
 * EnregistreAjustementsHomophones puts them under their names in the homophone registry, which is
 * how a table row reaches them. The order of the setters inside an adjuster is kept on purpose in
 * the helpers, so change it with care.
 */
#include "engine/words/AjustementsHomophones.h"

#include <mutex>

#include "engine/words/Mot.h"
#include "engine/words/TableHomophones.h"

// The operations of the word under their names here: Mot::MetsModes,
// Mot::MetsTemps and Mot::MetsPersonnes are Mot::MetsModesCourants,
// Mot::MetsTempsCourants and Mot::MetsPersonnesCourantes; Mot::MetsNombre
// and Mot::MetsGenre are Mot::MetsNombreCourant and Mot::MetsGenreCourant;
// Mot::MetsMarque4 is Mot::MetsEtatBit2 and Mot::MetsMarqueB
// Mot::MetsEtatBit4; Mot::AjouteIndicateurs is Mot::MetsProprieteLexicale and
// Mot::AjouteIndicateursB Mot::MetsProprieteEtat; Mot::MetsCodeForme is
// Mot::MetsRang (the form code of a variant reading).

namespace {

constexpr uint16_t kNom = 45;
constexpr uint16_t kAuxiliaire = 206;
constexpr uint16_t kParticipePasse = 205;
constexpr uint16_t kParticipePasseAccorde = 208;

// Moods, tenses and persons of a verb reading, then its number.
void Verbe(Mot* mot, uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t nombre)
{
    // Modes and persons are bit masks, so values add up: persons 5 is 1 + 4, the first and the
    // third. The infinitive passes 16, 1, 7, 3, that is all three persons and both numbers.
    mot->MetsModesCourants(modes);
    mot->MetsTempsCourants(temps);
    mot->MetsPersonnesCourantes(personnes);
    mot->MetsNombreCourant(nombre);
}

void GenreNombre(Mot* mot, uint16_t genre, uint16_t nombre)
{
    mot->MetsGenreCourant(genre);
    mot->MetsNombreCourant(nombre);
}

// The shared step of the present subjunctive singular.
void SubjonctifPresentSingulier(Mot* mot)
{
    // Persons are not set here: each caller sets them first, 4 for the third person and 2 for the
    // second, then calls this step.
    mot->MetsModesCourants(2);
    mot->MetsTempsCourants(1);
    mot->MetsNombreCourant(1);
    mot->MetsProprieteEtat(2);
}

// A past participle, singular, of that gender: its category set first (208)
// or last (205).
void Participe(Mot* mot, uint16_t categorie, uint16_t genre)
{
    // This test and the one at the end are opposites, so the category is set exactly once, either
    // before the features or after them.
    if (categorie == kParticipePasseAccorde) mot->MetsCategorie(categorie);
    // Mood 64 with tense 0 and person 0: a past participle carries neither, while number 1 makes
    // it singular.
    Verbe(mot, 64, 0, 0, 1);
    mot->MetsGenreCourant(genre);
    if (categorie != kParticipePasseAccorde) mot->MetsCategorie(categorie);
}

}  // namespace

void AjusteIndicatifPresent3eSingulier(Mot* mot)
{
    if (mot != nullptr) Verbe(mot, 1, 1, 4, 1);
}

void AjusteIndicatifPresent3ePluriel(Mot* mot)
{
    if (mot != nullptr) Verbe(mot, 1, 1, 4, 2);
}

void AjusteAuxiliaireIndicatifPresent3eSingulier(Mot* mot)
{
    if (mot == nullptr) return;
    Verbe(mot, 1, 1, 4, 1);
    // The category comes after the verb features, as in the plural auxiliary adjuster of the table
    // below; the features are those of AjusteIndicatifPresent3eSingulier.
    mot->MetsCategorie(kAuxiliaire);
}

void AjusteSubjonctifPresent3eSingulierB(Mot* mot)
{
    if (mot == nullptr) return;
    mot->MetsPersonnesCourantes(4);
    SubjonctifPresentSingulier(mot);
    // A single bit, number 39, beyond the reach of a 32-bit constant, hence the ULL suffix.
    mot->MetsProprieteLexicale(0x8000000000ULL);
}

void AjusteFemininHorsNom(Mot* mot)
{
    // A reading of category 45 keeps the gender it already has; another category gets gender 2,
    // and its number is left alone.
    if (mot != nullptr && mot->DonneCategorie() != kNom) mot->MetsGenreCourant(2);
}

void AjusteIndicatifPresent3eSingulierForme10(Mot* mot)
{
    if (mot == nullptr) return;
    Verbe(mot, 1, 1, 4, 1);
    // Same features as AjusteIndicatifPresent3eSingulier; the rank 10 is what sets this reading
    // apart.
    mot->MetsRang(10);
}

void EnregistreAjustementsHomophones()
{
    static std::once_flag fait;
    // Later calls do nothing, and a thread that arrives during the first call waits until all the
    // names are registered.
    std::call_once(fait, [] {
        struct Ajusteur {
            const char* nom;
            // The lambdas of the table capture nothing, so they fit here beside the addresses of
            // the named functions.
            OperationHomophone f;
        };
        // Adjusters without a test of their own are written in place.
        static const Ajusteur kAjusteurs[] = {
            {"AjusteIndicateur16", [](Mot* m) { m->MetsProprieteLexicale(16); }},
            {"AjusteIndicateurB10000000", [](Mot* m) { m->MetsProprieteEtat(0x10000000); }},
            {"AjusteMarque4", [](Mot* m) { m->MetsEtatBit2(true); }},
            {"AjusteSansMarque4", [](Mot* m) { m->MetsEtatBit2(false); }},
            {"AjusteFemininHorsNom", &AjusteFemininHorsNom},
            {"AjusteFemininSingulier", [](Mot* m) { GenreNombre(m, 2, 1); }},
            {"AjusteFemininSingulierSansMarque4",
             [](Mot* m) {
                 GenreNombre(m, 2, 1);
                 m->MetsEtatBit2(false);
             }},
            {"AjusteImperatifOuSubjonctif2eSingulier",
             [](Mot* m) {
                 // Mood 10 is 8 + 2, imperative or subjunctive, in the present (1), second person
                 // (2), singular (1). The plural entry differs by its number 2 and does not touch
                 // this mark.
                 Verbe(m, 10, 1, 2, 1);
                 m->MetsEtatBit2(true);
             }},
            {"AjustePluriel", [](Mot* m) { m->MetsNombreCourant(2); }},
            {"AjusteIndicatifPresent2ePluriel", [](Mot* m) { Verbe(m, 1, 1, 2, 2); }},
            {"AjusteIndicatifPresent3ePluriel", &AjusteIndicatifPresent3ePluriel},
            {"AjusteAuxiliaireIndicatifPresent3ePluriel",
             [](Mot* m) {
                 // Same values as AjusteIndicatifPresent3ePluriel, with category 206 added.
                 Verbe(m, 1, 1, 4, 2);
                 m->MetsCategorie(kAuxiliaire);
             }},
            {"AjusteIndicatifPresent1e2eSingulier", [](Mot* m) { Verbe(m, 1, 1, 3, 1); }},
            {"AjusteIndicatifPresent1eSingulier", [](Mot* m) { Verbe(m, 1, 1, 1, 1); }},
            {"AjusteIndicatifPresent3eSingulier", &AjusteIndicatifPresent3eSingulier},
            {"AjusteIndicatifPresent3eSingulierForme10", &AjusteIndicatifPresent3eSingulierForme10},
            {"AjusteAuxiliaireIndicatifPresent3eSingulier", &AjusteAuxiliaireIndicatifPresent3eSingulier},
            {"AjusteIndicatifOuSubjonctifPresent3ePluriel", [](Mot* m) { Verbe(m, 3, 1, 4, 2); }},
            {"AjusteInfinitif", [](Mot* m) { Verbe(m, 16, 1, 7, 3); }},
            {"AjusteMasculinPluriel", [](Mot* m) { GenreNombre(m, 1, 2); }},
            {"AjusteParticipePresent", [](Mot* m) { m->MetsModesCourants(32); }},
            {"AjusteParticipePasse208MasculinSingulier", [](Mot* m) { Participe(m, kParticipePasseAccorde, 1); }},
            {"AjusteSubjonctifPresent3eSingulierB", &AjusteSubjonctifPresent3eSingulierB},
            {"AjusteSubjonctifPresent2eSingulierB",
             [](Mot* m) {
                 // The person goes first, as in AjusteSubjonctifPresent3eSingulierB, but the
                 // lexical property which that one adds is not set here.
                 m->MetsPersonnesCourantes(2);
                 SubjonctifPresentSingulier(m);
             }},
            {"AjusteSubjonctifPresent1e3eSingulier", [](Mot* m) { Verbe(m, 2, 1, 5, 1); }},
            {"AjusteImperatifOuSubjonctif2ePluriel", [](Mot* m) { Verbe(m, 10, 1, 2, 2); }},
            {"AjusteIndicatifImparfait3eSingulier", [](Mot* m) { Verbe(m, 1, 2, 4, 1); }},
            {"AjusteMasculinSingulier", [](Mot* m) { GenreNombre(m, 1, 1); }},
            {"AjusteImperatif2eSingulier", [](Mot* m) { Verbe(m, 8, 1, 2, 1); }},
            {"AjusteParticipePasse205FemininSingulier", [](Mot* m) { Participe(m, kParticipePasse, 2); }},
            {"AjusteParticipePasse205MasculinSingulier", [](Mot* m) { Participe(m, kParticipePasse, 1); }},
            {"AjustePlurielGenresDeux", [](Mot* m) { GenreNombre(m, 3, 2); }},
            {"AjusteMarqueB", [](Mot* m) { m->MetsEtatBit4(true); }},
        };
        // The table is static and its names are literals, so a name or a function pointer kept by
        // the registry stays valid after this call.
        for (const Ajusteur& a : kAjusteurs) EnregistreOperationHomophone(a.nom, a.f);
    });
}
