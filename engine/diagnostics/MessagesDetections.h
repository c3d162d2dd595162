#pragma once
// The messages of a word's detections: each detection of lists 0 and 1 is
// re-checked against the word's final state, its text expanded with the
// final forms of the words it names, given a message id, and kept unless
// it became stale; graver messages come first. Also the per-word mask by
// which some detections hide others, and the count of valid detections.

#include <cstdint>

class Liste;
class Mot;
class Tas;
struct typLien;
namespace bdx {
class TamponMemoire;
}

// The list of typMessageDetection records in the pool (null when none is
// kept): gravity 1 and 2 at the front, the last found first, then gravity 0
// in order. Nothing of the word or of its detections is changed.
Liste* DonneMessagesDetections(Mot* mot, Tas* tas, bool demande, const typLien* lien);

// Appends the expanded text of a detection: each byte 7 and its form code
// becomes the next reference written in that code (the value 1 is the
// word), each byte 8 the next reference as a text, in the order of the
// control bytes; a reference missing writes the emphasis pair (7) or
// nothing (8). The list is read with a cursor of its own.
void DevelopeMessage(bdx::TamponMemoire& sortie, const char* texte, const Liste* references, Mot* mot);

// The message id of a detection number on the word (see typMessageDetection);
// `supplement` receives a text of the word's traits for a few numbers, the
// three counters rank those texts within one call.
uint16_t DonneNoMessage(Mot* mot, const typLien* lien, uint16_t numero, uint8_t gravite, char** supplement,
                        int compteurs[3], Tas* tas);

// Whether a message of gravity below 2 became stale: the gender or number it
// was about changed since the word was fixed.
bool MessageEstPerime(const Mot* mot, uint16_t noMessage);

// Whether a detection of the type still holds on the word; detections of list
// 0 (`indiceListe` 0) are not re-checked.
bool DetectionEstValide(Mot* mot, uint16_t type, uint16_t indiceListe);

// Marks in the word's mask the types that its detections of lists 0 and 1
// hide.
void CalculeDrapeauxDetection(Mot* mot);

// Whether the word's mask hides detections of the type.
bool ADrapeauDetectionPour(const Mot* mot, uint16_t type);

// The valid detections of lists 0 and 1 that the settings enable; only those
// of gravity 2 with `gravesSeules`.
int32_t CompteDetections(Mot* mot, bool gravesSeules);
