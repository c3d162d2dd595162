#pragma once
// The attachment predicates of attributive adjectives, subjects placed after
// their verb, infinitive subjects, nouns, interrogative adverbs, quantity
// phrases and the node categories 343, 380, 634 and 636: (head, dependant,
// relation kind 0-15) -> true to let the relation stand. Outside 0-15 and
// for a relation they do not name they answer false. They may lower the
// candidate weight, add its marks or set its category on the paths stated,
// and never change a node. The entries of the attachment table that hold
// each are given with it (the dependant's category; left: the dependant
// precedes its head, right: it follows it).

class SArbre;

// 632, 354, 355 left: relation 2, an adjective attribute.
bool RattacheAGauche354(SArbre* tete, SArbre* dependant, int relation);
// 144 right.
bool RattacheADroite144(SArbre* tete, SArbre* dependant, int relation);
// 127, 141 right.
bool RattacheADroite127(SArbre* tete, SArbre* dependant, int relation);
// 151, 465 left: an infinitive subject.
bool RattacheAGauche151(SArbre* tete, SArbre* dependant, int relation);
// 434, 436 right.
bool RattacheADroite434(SArbre* tete, SArbre* dependant, int relation);
// 347, 433, 459, 460, 637 left.
bool RattacheAGauche347(SArbre* tete, SArbre* dependant, int relation);
// 380 left.
bool RattacheAGauche380(SArbre* tete, SArbre* dependant, int relation);
// 45 left.
bool RattacheAGauche45(SArbre* tete, SArbre* dependant, int relation);
// 346 right.
bool RattacheADroite346(SArbre* tete, SArbre* dependant, int relation);
// 636 right; sets the candidate category (297 or the head's).
bool RattacheADroite636(SArbre* tete, SArbre* dependant, int relation);
// 148 left.
bool RattacheAGauche148(SArbre* tete, SArbre* dependant, int relation);
// 146 left.
bool RattacheAGauche146(SArbre* tete, SArbre* dependant, int relation);
// 634 right.
bool RattacheADroite634(SArbre* tete, SArbre* dependant, int relation);
// 41 right and left: an interrogative adverb.
bool RattacheADroite41(SArbre* tete, SArbre* dependant, int relation);
bool RattacheAGauche41(SArbre* tete, SArbre* dependant, int relation);
// 35 right.
bool RattacheADroite35(SArbre* tete, SArbre* dependant, int relation);
// 108 on both sides: a personal pronoun; never a subject.
bool Rattache108(SArbre* tete, SArbre* dependant, int relation);
// 343 right.
bool RattacheADroite343(SArbre* tete, SArbre* dependant, int relation);
// 380 right: a quantity phrase after its verb.
bool RattacheADroite380(SArbre* tete, SArbre* dependant, int relation);
