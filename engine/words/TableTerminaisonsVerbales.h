#pragma once
// Verb endings that writers commonly put for others ("nous chantont" for
// "chantons", "vous chanté" for "chantez" ...), and the detections that the
// word analysis files on a reading: the messages of the verb-ending
// confusions, of apostrophes and separations, of homophones and of
// misspelled words.
//
// The word analysis walks the table in order up to the row with an empty
// ending: for a token ending with a row's ending (with at least one byte
// before it) whose test accepts, it analyses stem + replacement, keeps the
// readings the filter accepts and hands each to the signal.

#include <cstdint>

class Analex;
class Mot;

// Test on the token: (analyser, token, token length, stem length, token
// capitalised).
using TestTerminaison = bool (*)(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                                 bool majuscule);
// Filter on each reading of stem + replacement.
using FiltreTerminaison = bool (*)(const Mot* mot);
// Signal on a kept reading, with the token's text as written.
using SignalTerminaison = void (*)(Analex& analex, Mot* mot, const char* texte);

struct LigneTerminaisonVerbale {
    char terminaison[6];
    char remplacement[10];
    TestTerminaison test;
    FiltreTerminaison filtre;
    SignalTerminaison signal;
};

// 22 rows and the end row (empty ending).
inline constexpr int kNbTerminaisonsVerbales = 22;
extern const LigneTerminaisonVerbale TableTerminaisonsVerbales[kNbTerminaisonsVerbales + 1];

// The subject pronoun (category 113) before the token that `accepte` takes
// (any one when null): among the retained readings ending at the token,
// else past object pronouns, «en», «y» or «ne» before it, at most four
// steps back; null when none.
const Mot* PronomSujetAvant(Analex& analex, int32_t jeton, bool (*accepte)(const Mot*));

// --- Tests (retained readings of the token's start list) ---
bool TesteToujours(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical, bool majuscule);
bool TesteSansVerbe(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical, bool majuscule);
bool TesteSansVerbeSelonAuteur(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                               bool majuscule);
// The two above, and a second-person plural subject before the token
// (« vous », maybe with object pronouns or « ne » between): the ending -ez
// is proposed only where a « vous » asks for it.
bool TesteSansVerbeApresVous(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                             bool majuscule);
bool TesteSansVerbeSelonAuteurApresVous(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                                        bool majuscule);
bool TesteSansParticipe(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical, bool majuscule);
bool TesteSansParticipePresent(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                               bool majuscule);
bool TesteSansLecture(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical, bool majuscule);
bool TesteAdjectifSelonAuteur(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                              bool majuscule);
bool TesteSansVerbeNiParticipe(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                               bool majuscule);
bool TesteSansVerbeNiNom(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical, bool majuscule);
bool TesteApresDeterminant(Analex& analex, int32_t jeton, int32_t longueurJeton, int32_t longueurRadical,
                           bool majuscule);

// --- Filters ---
bool FiltrePremierePluriel(const Mot* mot);
bool FiltreParticipeFemininPluriel(const Mot* mot);
bool FiltreFuturPremiereSingulier(const Mot* mot);
bool FiltreNom(const Mot* mot);
bool FiltreDeuxiemePluriel(const Mot* mot);
bool FiltreDeuxiemePlurielNonFutur(const Mot* mot);
bool FiltreImparfait(const Mot* mot);
bool FiltreParticipePresent(const Mot* mot);
bool FiltreNonParticipe(const Mot* mot);
bool FiltreParticipe208(const Mot* mot);
bool FiltreParticipeMasculin(const Mot* mot);
bool FiltreSingulier(const Mot* mot);
bool FiltreTroisiemePluriel(const Mot* mot);
bool FiltrePremiereOuTroisiemeSingulier(const Mot* mot);
bool FiltreDeuxiemeSingulier(const Mot* mot);
bool FiltreInfinitif(const Mot* mot);

// --- Signals of the verb endings ---
void SignaleTerminaisonNous(Analex& analex, Mot* mot, const char* texte);
void SignaleFuturAi(Analex& analex, Mot* mot, const char* texte);
void SignaleConfusionNom(Analex& analex, Mot* mot, const char* texte);
void SignaleTerminaisonEz(Analex& analex, Mot* mot, const char* texte);
void SignaleImparfait(Analex& analex, Mot* mot, const char* texte);
void SignaleConfusionParticipePresent(Analex& analex, Mot* mot, const char* texte);
void SignaleMotMalEcrit(Analex& analex, Mot* mot, const char* texte);
void SignaleDeuxAccents(Analex& analex, Mot* mot, const char* texte);
void SignaleParticipe(Analex& analex, Mot* mot, const char* texte);
void SignaleParticipeOuConjugue(Analex& analex, Mot* mot, const char* texte);
void SignaleFormeFautiveY(Analex& analex, Mot* mot, const char* texte);
void SignaleParticipePresentAnt(Analex& analex, Mot* mot, const char* texte);
void SignaleTerminaisonFautive(Analex& analex, Mot* mot, const char* texte);
// The signal of the plural rows "ent" to "es" and "ses".
void SignalePluralVerbeTerminaison(Analex& analex, Mot* mot, const char* texte);

// The weight of a corrected reading in competition: 64 when another
// retained reading of its first token has another lexeme and is not marked
// (traits 1223, 1224, 1227 or a low value 219), else 96 when any other
// retained reading starts there; else unchanged.
void AjustePoidsCorrection(Analex& analex, Mot* mot);

// --- Apostrophe and separation detections ---
void SignaleApostropheDouble(Mot* mot);
void SignaleApostropheVirgule(Mot* mot);
void SignaleApostropheRequise(Mot* mot);
void SignaleSeparationInutile(Mot* mot);
void SignaleApostropheInutile(Mot* mot);

// The detection of a homophone confusion: kind 21, gravity 2, the row's
// number, message, category code and indicator. (Named SignaleConfusion
// elsewhere.)
void SignaleConfusionHomophone(Mot* mot, uint16_t numero, const char* message, int32_t categorie, uint16_t indicateur);
