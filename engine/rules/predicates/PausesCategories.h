#pragma once
// Which nodes may take a comma pause (the comma of category 184 attached
// after the node under function 294, before it under 295), by the node's
// category, and the nodes that refuse one. The category lists are constant
// tables; nothing here changes a node or the candidate. A null node makes
// each test false.

class SArbre;

// The node's category admits a comma pause: the classes 632, 634, 585, 588,
// 636, 595, 642 and 633; class 622 outside class 624 (but not 492 nor 553);
// 37 at the sentence start on lexeme 326, 30 on lexeme 876;
// EstNoeud131Ou132OuTrait1418Entre12Et227; 287 with a right child of
// function 136; and the categories of the fixed lists.
bool AdmetPauseSelonCategorie(SArbre* noeud);
// The narrower list for a pause taken as part of the node: class 633, the
// categories of a short list, 407 on lexeme 673 or 803 with a feminine
// singular determiner of trait 1066 and a neutral complement 87 of category
// 469, 1 unless it stands at the sentence start with a single right child of
// function 35 that ends the sentence, and
// EstNoeud131Ou132OuTrait1418Entre12Et227.
bool AdmetPauseSelonCategorieStricte(SArbre* noeud);
// Node category 131 or 132, or 129 on a head word of trait 1418; every child
// (comma pauses skipped) of function 91 or 12; and a first child of
// function 91 of category 250 passing EstLexie277_234_826 whose own
// children (comma pauses skipped) are all of function 227.
bool EstNoeud131Ou132OuTrait1418Entre12Et227(SArbre* noeud);
// The node must not take a comma pause: bit 0x100 of its second mark word;
// lexeme 1020 in category 511; lexeme 502 in category 121; category 45 of
// trait 1197, or of lexeme 271 without children; an undetermined node
// passing NoyauATrait1128Ou2016OuFilsGauche197 that is not a proper noun or
// has a left child 138 of lexeme 507; category 38 unless a reading over the
// span is lexeme 950 at the sentence start; else
// IntroducteurEstLexie555Ou284AvecModifieur1022.
bool EstNoeudRefusantPause(SArbre* noeud);
// The preposition node p passes NoyauEstLexie555Ou284, its modifier m has a
// head word of trait 1022 and no children, and neither stands at the
// sentence start or end.
bool EstLexie555Ou284AvecModifieur1022EnMilieu(SArbre* preposition, SArbre* modifieur);
// p, the node itself when its head word is a preposition (category 4), else
// its introducer; m, p's left child of function 23; then
// EstLexie555Ou284AvecModifieur1022EnMilieu(p, m). False without p or m.
bool IntroducteurEstLexie555Ou284AvecModifieur1022(SArbre* noeud);
