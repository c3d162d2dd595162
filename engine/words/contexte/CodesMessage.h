#pragma once
// The encoding of a diagnostic message: its control bytes, the form code that
// follows a designated word, and what a form code asks for (a label in front
// of the word, and the base form written).
//
// A message is 8-bit Mac Roman text, NUL-ended once stored, in which:
//   7, code    a designated word or node stands here (the next reference);
//   8          the next long text of the references stands here;
//   11, letter a style marker ("\vG" opens emphasis, "\vg" closes it ...);
//   13         the end of a line: every expanded message ends with one.

#include <cstdint>

inline constexpr char kCarMotDesigne = 7;
inline constexpr char kCarTexteLong = 8;
inline constexpr char kCarStyle = 0x0B;
inline constexpr char kCarFinLigne = 0x0D;

// Bits of a form code.
inline constexpr uint8_t kCodeFormeMot = 0x80;  // the reference is a word; clear: a node
inline constexpr uint8_t kCodeFormeDe = 0x40;   // a labelled form after "de" (du, de la, de l’)
inline constexpr uint8_t kCodeFormeA = 0x20;    // a labelled form after "à" (au, à la, à l’); not with 0x40
inline constexpr uint8_t kMasqueNoForme = 0x1F;

// The label a form number puts in front of the word.
enum class EtiquetteForme : uint8_t {
    Aucune,
    Categorie,        // the category name with its article (forms 12 to 17)
    MotOuExpression,  // "mot" or "expression" with its article (forms 18 to 20)
};

// The form number F of a code (its low five bits).
constexpr int DonneNoForme(uint8_t code)
{
    return code & kMasqueNoForme;
}

constexpr EtiquetteForme DonneEtiquetteForme(uint8_t code)
{
    const int f = DonneNoForme(code);
    if (f >= 12 && f <= 17) return EtiquetteForme::Categorie;
    if (f >= 18 && f <= 20) return EtiquetteForme::MotOuExpression;
    return EtiquetteForme::Aucune;
}

// The base form b that the form number selects: 1 the written form, 2 the
// entry form, 3 the form fixed last, 4 to 11 the words of a node with a
// selection of its dependants; 0 and 21 to 31 write nothing for a word and
// the head word alone for a node.
constexpr int DonneFormeDeBase(uint8_t code)
{
    const int f = DonneNoForme(code);
    switch (DonneEtiquetteForme(code)) {
        case EtiquetteForme::Categorie: return f - 11;
        case EtiquetteForme::MotOuExpression: return f - 17;
        case EtiquetteForme::Aucune: break;
    }
    return f;
}

constexpr bool EstCodeDeMot(uint8_t code)
{
    return (code & kCodeFormeMot) != 0;
}

// The reference that stands for the word the detection is attached to,
// resolved when the message is expanded.
inline void* const kReferenceMotDetection = reinterpret_cast<void*>(static_cast<uintptr_t>(1));
