#pragma once
// The capitalisation rules of feasts, dates, months, days and common words,
// and the conventions every capitalisation rule follows: the case asked for
// is set on the word before the detection is raised (remarks of type 19 set
// none), a word examined is marked (indicator 16 on the head word, so that
// the final pass does not examine it again), and each detection is raised on
// the node named with flags 1 and extra byte 0.

#include <cstdint>

class SArbre;
class typContexte;

// The detection types of the capitalisation rules: a case to correct, a
// remark, a piece of advice.
inline constexpr uint16_t kTypeCasse = 18;
inline constexpr uint16_t kTypeRemarque = 19;
inline constexpr uint16_t kTypeConseil = 12;

// The case a rule asks for.
enum class CasseDemandee : uint8_t { aucune, minuscule, majuscule };

// Sets the case asked for on the node's head word, then raises the
// detection on the node with the context.
void SignaleCasse(SArbre* noeud, CasseDemandee casse, uint16_t type, uint8_t gravite, uint16_t numero,
                  int32_t categorie, typContexte& contexte);
// Marks the node's head word as examined for its case.
void MarqueCasseExaminee(SArbre* noeud);
// Writes the node into a message: its words under the form code.
void AjouteNoeud(typContexte& contexte, SArbre* noeud, uint8_t code = 1);

// The lower case chosen by a lexical trait (trademarks, days and months,
// followers, generic nouns of places…); the message by the trait.
void SignaleMinusculeSelonTrait(SArbre* noeud, uint16_t trait);
void VerifieMajusculeDeFeteDatee(SArbre* noeud);
void VerifiePeriodeDesFetes(SArbre* noeud);
// `an`: the node's right child of function 106.
void VerifiePremierDeLAn(SArbre* noeud, SArbre* an);
void VerifieMomentHistorique(SArbre* noeud);
void VerifieNomApposeAJour(SArbre* noeud);
void VerifieMinusculeSaufSeulOuDefini(SArbre* noeud);
void VerifieMinusculeApresNomPropre(SArbre* noeud);
void VerifieALaManiereDe(SArbre* noeud);
void VerifieMotMisEnApostrophe(SArbre* noeud);

// The shared reports.
void SignaleMinusculeRequise(SArbre* noeud, int32_t categorie);
void SignaleMinusculeSurDeterminant(SArbre* noeud, int32_t categorie);
void SignaleMinusculesDesDependants(SArbre* noeud, int32_t categorie);
void SignaleMemeDecisionDeCasse(SArbre* noeud, SArbre* autre);
