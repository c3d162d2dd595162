#pragma once
// A zone of the word processor's document as the later agent keeps it
// (the main text, a header or footer story, another story), and a hidden
// segment: `longueur` characters of the host from `position` on that the
// local copy does not show (position -1: to be removed).

#include <cstdint>
#include <list>
#include <string>
#include <vector>

struct ZoneWord {
    // 1 the main text; 2 and 3 stories with lists of their own; 4 never
    // read; 5 a story whose host length is 1697; 6 to 11 headers and
    // footers; 99 bounds in debut and fin but no list.
    int32_t type = 1;
    int32_t debut = 0, fin = 0;
    int32_t longueur = 0;
    bool saute = false;
    int32_t debut2 = 0, fin2 = 0;
    char16_t* texte = nullptr;
    int32_t marque = 0;

    // What a segment of the later agent's map holds besides (its record
    // is this one): `type` is its story type (99: protected text between
    // form fields), `debut`/`fin` its range where it stands (its own text,
    // or a note's reference or a frame's anchor), `debut2`/`fin2` its range
    // in its own story, `saute` a segment never read (characters 7 in the
    // copy), `texte` the text kept with it.
    std::string nom;           // a note's index, a frame's shape name
    int32_t localisation = 0;  // frames: the anchor's story; notes: 1
    int32_t noSection = 1;
    bool insere = false;   // a note's own story placed at its reference
    int32_t nbSautes = 0;  // host positions skipped at its last range's start

    // The zone's host bounds (debut, fin for types 1 and 99, else debut2,
    // fin2).
    int32_t DebutHote() const { return type == 1 || type == 99 ? debut : debut2; }
    int32_t FinHote() const { return type == 1 || type == 99 ? fin : fin2; }
};

using ListeZonesWord = std::list<ZoneWord>;
using SegmentCarte = ZoneWord;

struct SegmentMasque {
    int32_t longueur = 0;
    int32_t position = 0;
    bool operator==(const SegmentMasque&) const = default;
};

using ListeSegments = std::vector<SegmentMasque>;
