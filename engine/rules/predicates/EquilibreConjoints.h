#pragma once
// The weighting of a new conjunct by how far its length (in head words)
// falls short of the last conjunct's.

class SArbre;

// Compares the last conjunct of the coordination with the dependant: a new
// conjunct n head words shorter than the last weighs the candidate by
// 100 - 6n % (94 % for one, 52 % from nine), halved when a node of the
// dependant's category ends the coordination; a longer one by nothing
// unless it is more than 12 head words longer (4 once the candidate is
// already weighed). Verbs, a proper noun after a noun group and two words
// of the same entry without complements are left alone. Always true.
bool PondereSelonEquilibreDesConjoints(SArbre* coordination, SArbre* dependant);
