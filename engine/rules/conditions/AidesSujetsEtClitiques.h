#pragma once
// The helpers of the cooccurrence attachment conditions of the clitic
// pronouns, the subjects, the objects and the interrogatives: the inverted
// subject that is no pronoun, the dependant between guillemets, the person
// agreement of an imperative with its pronoun, the mark that records which
// clitic pronoun the verb carries, the inverted pronoun subject, the
// interrogative before its verb and the proper noun after a verb.
//
// Under their names here: SArbre::Precede is the static Precede;
// the secondary category of a node of category 374 is
// SArbre::DonneCategorieAnterieure; "within a compound form" is
// SArbre::EstFormeComposee; word flag B (Mot::EstMarqueB) is Mot::AEtatBit2;
// Mot::EstLexie365Ou1167Ou366 is Mot::EstLexie365_1167_366; FixeCategorieVerbe
// is AjouteMarque0x8000EtCategorieVerbe; VerifieModeEtSujet469
// PondereSujet469EtMarque64; AccordSujetVerbePossible VerifieAccordSujetVerbe;
// VerifieModeSansAuxiliaire EstVerbeFiniSimpleSansFilsDroit;
// Lexie1043AvecSujet200 EstLexie1043AvecSujetLexie200Singulier;
// EstLexie1093AuPresent1reSingulier
// EstLexie1093PresentIndicatifPremierSingulier; the determiner bit
// SArbre::ADeterminant.

class SArbre;

// True when the node has a child of function 270 placed after its head
// whose head word is of neither category 113 nor 122.
bool ASujetInverseNonPronominal(SArbre* noeud);

// A dependant of category 276 (or 374 of secondary category 276) whose first
// word is a guillemet (176): true when the head passes
// NoyauATraitParmi1272_1277_1278_1279_2057 and the dependant has the mark
// 0x400000, or when the dependant's head word is a verb (151) or a
// participle (205) of a compound form; otherwise the mark 0x400000 lowers
// the candidate weight to 40 percent, and the answer is false. False for
// any other dependant, a dependant without words included.
bool DependantEntreGuillemets276(SArbre* tete, SArbre* dependant);

// The persons of an imperative and its pronoun: false for a first-person
// head before a second-person pronoun; with both in the second person,
// false for a plural head before lexeme 340 and for a singular head before
// Mot::EstLexie365_1167_366; true otherwise.
bool AccordPersonneImperatif(SArbre* tete, SArbre* dependant);

// True at once when the head has the mark 0x4 or 0x8. Otherwise the
// dependant's lexeme picks a set, and the head's unskipped left children
// pick the mark: 4 for the pronoun of the subject's own person, else 8 for
// another clitic of the four (225, 337, 249, 365); the mark is added with
// AjouteMarqueSiCompatible, whose answer is the result. No set or no such
// child gives true.
bool AjouteMarqueSelonFilsGauches(SArbre* tete, SArbre* dependant);

// The pronoun subject after its verb: false for lexeme 368; a dependant of
// word flag B is true with Lexie252AvecDeterminant1072, false for lexeme 79,
// without word flag F or at level 1 to 4, and else weighs 50 percent; then
// the finite simple verb and the subject-verb agreement must hold; a head of
// lexeme 110 or 185 followed after the dependant by a participle without
// another reading weighs 10 percent. True.
bool VerifieSujetPronominal(SArbre* tete, SArbre* dependant);

// True when the dependant's head word is not lexeme 202, else whether it
// has word flag F.
bool DependantSansLexie202OuMarqueF(SArbre* tete, SArbre* dependant);

// The interrogative before its verb (see the conditions of records 391 to
// 459): the verb category set on the candidate, the verb a dependant of its
// clause or a clause of category 469, the mark 16 tried for lexeme 312.
bool VerifieInterrogatif(SArbre* tete, SArbre* dependant);

// A proper noun of category 407 after a verb of mark 0x100 or 0x800 that
// passes VerbeLexie110AvecPronom150 (with the bool as its last argument):
// the other node follows the head, its head word is a proper noun (68)
// without determiner, with a left child of function 227 that
// EstNomPropreAdmis accepts. False for no other node.
bool VerifieNomPropre407ApresVerbe(SArbre* tete, SArbre* dependant, SArbre* autre, bool option);
