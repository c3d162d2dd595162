#pragma once
// The capitals of an honorific title and of what follows it: which words
// of a title and its second element (an adjective that qualifies the
// title, or a second title in apposition) must take a capital or a
// lower-case initial, each raised as its own typography detection.

class SArbre;

// T is the title, S the second element. In this order:
// 1. S a noun (category 45): written with a significant capital, S gets
//    detection 347 (lower case required); then its left determiner
//    (function 110), when it has a significant capital, gets 347 too, and
//    is marked.
// 2. Otherwise S an adjective (51) that begins right where T ends and may
//    take a capital gets detection 348 (capital required).
// 3. S is marked.
// 4. When T has a left determiner (function 110): the determiner, when it
//    has trait 1072 and may take a capital, gets 348; then T, when its head
//    word may take a capital, gets 348; the determiner is marked. A title
//    without a determiner gets no detection.
// 5. T is marked.
// At most four detections (type 18, gravity 2, category 169, flags 1),
// raised in that order. A word reported for a lower-case initial has bit 3
// of its marks byte cleared, one reported for a capital has it set; a word
// marked has bit 16 of its flag word set. Each message names the word as
// written (form code 12) between its opening and its closing text; its
// context is released on every path, a throwing detection included (the
// exception passes through). Nothing for a missing node or head word.
void SignaleMajusculesDeTitre(SArbre* titre, SArbre* second);
