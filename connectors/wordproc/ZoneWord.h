#pragma once
// A zone of the word processor's document as the later agent keeps it
// (the main text, a header or footer story, another story), and a hidden
// segment: `longueur` characters of the host from `position` on that the
// local copy does not show (position -1: to be removed).

#include <cstdint>
#include <list>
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

    // The zone's host bounds (debut, fin for types 1 and 99, else debut2,
    // fin2).
    int32_t DebutHote() const { return type == 1 || type == 99 ? debut : debut2; }
    int32_t FinHote() const { return type == 1 || type == 99 ? fin : fin2; }
};

using ListeZonesWord = std::list<ZoneWord>;

struct SegmentMasque {
    int32_t longueur = 0;
    int32_t position = 0;
    bool operator==(const SegmentMasque&) const = default;
};

using ListeSegments = std::vector<SegmentMasque>;
