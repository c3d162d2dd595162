#pragma once
// The remark on a word whose traditional and rectified spellings differ
// (trait 2678, whose value names the change), by the setting
// choixRectificationOrthographe: the rectified spelling recommended (1),
// the traditional one required (0), nothing when both are accepted (2). The
// word records the variant its rule expects; a word linked to another
// reading gets the mark without the remark. Nothing for a null word.

class Mot;

void SignaleGraphieRectifiee(Mot* mot);
