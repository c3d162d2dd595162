#pragma once
// The comma that marks a short pause after its head (function 294) or
// before it (295): which heads may take one, and the two conditions of
// their rule records.

class SArbre;

// The head `tete` may take the comma after it (`apres`, function 294) or
// before it (function 295). It may lower the candidate's weight (to 90 %
// after a coordinating conjunction, to 75 % before a node of category
// 155).
bool VerifiePauseVirgule(SArbre* tete, bool apres);
