#pragma once
// The punctuation and layout of a sentence as a whole (commas at its edges,
// a complement cut from its verb by a comma, empty brackets, the capital
// after a full stop or a semicolon), the conventions of letters and postal
// addresses, and the dates that cannot exist (day in month, leap years, the
// calendar change of 1582, the weekday, years on two digits). Each builder
// tests in a fixed order, stops silently at its first failed test (a null
// node, word or link included), corrects the tree first and raises its
// detection afterwards.

#include <cstdint>

class Mot;
class SArbre;
struct typLien;

// Today's date as the date checks read it (tests install their own); null:
// back to the system clock in the local time zone.
using SourceDateDuJour = void (*)(int& annee, int& mois, int& jour);
void InstalleSourceDateDuJour(SourceDateDuJour source);

// A complement of node category 425 (functions 74, 77, 78, 271) that a comma
// cuts from its verb.
void SignaleComplementSepareParVirgule(const typLien* lien, SArbre* parent);
// A sentence that begins with a comma.
void SignalePhraseCommencantParVirgule(SArbre* noeud, uint16_t fonction);
// A sentence, or an address line, that ends with a comma.
void SignaleVirguleFinale(const typLien* lien);
// A postal code alone on the first line (function code 0).
void SignaleCodePostal(SArbre* noeud, uint16_t fonction);
// The colon after a letter's salutation becomes a comma.
void SignaleDeuxPointsFormuleDAppel(SArbre* noeud);
// Brackets (parentheses, square brackets, braces, tags) with nothing inside.
void SignaleSignesVides(SArbre* noeud);
// The month of the link's node with its day, year and weekday.
void VerifieDate(const typLien* lien);
// The case of the first word of a sentence after a full stop (a capital) or
// a semicolon (a lower-case letter); the node is marked examined (16).
void VerifieMajusculeApresPonctuation(SArbre* noeud, Mot* mot);
// The value of a cardinal node (`cardinal` set), else 1 (`cardinal`
// cleared).
int64_t DonneValeurSiCardinal(SArbre* noeud, bool& cardinal);

// A node that stands as a sentence of its own, as the rules tell it
// (ServicesReglesPhrase::EstEnonceComplet); without them: not a comma, from
// the start of the sentence to its end.
bool EstEnonceComplet(SArbre* noeud);
// A number word written as a positive integer in digits.
bool EstEntierPositif(const Mot* mot);
// A cardinal node (not lexeme 1137, value not 1), or a head word of category
// 71 or 76.
bool EstNombreOuAnnee(SArbre* noeud);
