#pragma once
// The spacing the settings ask for: the writer chooses, sign by sign and
// context by context, no space, an ordinary one, a non-breaking one, a thin
// one, two spaces or no check. These rules compare the blanks typed between
// two adjacent words with that choice, report every difference with a
// message that names the sign, the setting and, where it differs, the
// typographic norm, and record the corrected spacing on the left word.

#include <cstdint>

class Mot;
struct typCadreNoeud;

// Values of the spacing settings.
inline constexpr uint8_t kEspaceAucune = 0;
inline constexpr uint8_t kEspaceSecable = 1;
inline constexpr uint8_t kEspaceInsecable = 2;
inline constexpr uint8_t kEspaceDouble = 3;
inline constexpr uint8_t kEspaceNonVerifiee = 4;
inline constexpr uint8_t kEspaceFine = 5;

// The norm of the inner space of a pair sign.
enum class NormeEspace : uint8_t { aucune, secable, insecable, fine };

// Kinds of context (they select the detection numbers).
inline constexpr int kContexteTriades = 0;
inline constexpr int kContexteChiffreEtSymbole = 1;
inline constexpr int kContexteJourEtMois = 2;
inline constexpr int kContexteMoisEtAnnee = 3;
inline constexpr int kContexteNomEtChiffre = 4;
inline constexpr int kContexteTitreEtNom = 5;
inline constexpr int kContextePrenomEtNom = 6;
inline constexpr int kContexteDeterminantNumeral = 7;
inline constexpr int kContexteSignePonctuation = 8;
inline constexpr int kContexteSigneDouble = 9;

// The pair of words W, R (categories CW, CR) through the settings;
// `autresContextes`: the caller came through the other contexts (numbers,
// names, dates), which puts the position word "entre" in the messages.
void VerifieEspacementSelonReglages(Mot* gauche, uint16_t categorieGauche, Mot* droite, uint16_t categorieDroite,
                                    const typCadreNoeud* cadre, bool autresContextes);
// The generic report of a context before a sign or between two words.
void SignaleEspacementContexte(Mot* gauche, Mot* droite, uint8_t valeur, bool sansEspaceToujours, bool normeInsecable,
                               bool normeFine, const char* nom, bool entre, int sorte);
// The inner space of a pair sign (the sign is the left word when it opens,
// else the right one).
void SignaleEspacementSigneDouble(Mot* gauche, uint16_t categorieGauche, Mot* droite, uint16_t categorieDroite,
                                  bool sansEspace, const char* nom);
// The space after a sign.
void SignaleEspacementApresSigne(Mot* signe, uint16_t categorie, uint8_t valeur, const char* nom);
// A space of the wrong kind: `genre` the required kind (0 ordinary, 1
// non-breaking, 2 thin), `position` 0 "devant", 1 "après", 2 "entre", 3
// "entre le mot et" (another position reports nothing). The detection goes
// on `autre` with the flags given.
void SignaleGenreEspaceErrone(Mot* mot, Mot* autre, int genre, uint16_t numero, const char* nom, int position,
                              bool normeInsecable, bool normeFine, uint16_t drapeaux = 4);
// The detection numbers of a setting value in a kind of context: the first
// when a space must be added or removed (`sansEspace`: none is present),
// the second when a space of the wrong kind is present; `apres`: after the
// sign (kind 8 only). False for a kind outside 0-9 (the numbers are then
// those of any other context).
bool DonneNumerosDetectionEspace(uint8_t valeur, int sorte, bool sansEspace, bool apres, uint16_t* premier,
                                 uint16_t* second);
// The name of a sign in the messages (Mac Roman).
const char* DonneNomSigne(const Mot* mot, uint16_t categorie);
// The setting value of a pair sign's inner space and its norm; false when
// the sign has no key (a quote without any of the four quote traits is read
// with the value 6, hence as an ordinary space, and answers true).
bool DonneReglageEspaceSigneDouble(const Mot* signe, uint16_t categorie, uint8_t* valeur, NormeEspace* norme);

// The context predicates, on the left word W and the right word R.
bool EstChiffreEtSymbolePourcent(const Mot* gauche, const Mot* droite);
bool EstChiffreEtSymboleMonetaire(const Mot* gauche, const Mot* droite);
bool EstChiffreEtUniteDeMesure(const Mot* gauche, const Mot* droite);
bool EstJourEtMois(const Mot* gauche, const Mot* droite);
