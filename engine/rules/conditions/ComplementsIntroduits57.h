#pragma once
// The adverbial complements of functions 57 and 278 introduced or not, the
// body of the function-57 condition for introduced dependants, and the
// comparison of two determiners that the coordinated groups and the
// elements set in relief share.
//
// The node tests that the correlative searches hand to the tree walks are
// built in engine/rules/admissions/AdmissionsVerbales.h under their code
// names: PeutPorterCorrelative is NoyauEstComparable;
// AttenteCorrelative20000 and AttenteCorrelative40000 are
// EstComparatifMarque20000SansCorrelative and
// EstComparatifMarque40000SansCorrelative.

class SArbre;

// The introduced complement `autre` of function 57 after its head `tete`:
// the head's right border, the introducer and its lexeme, the complement's
// own children; it lowers the candidate's weight and may set its indicator
// 0x80. `strict` refuses an introducer of trait 1260 and weighs a noun
// complement's unmarked children.
bool VerifieComplementIntroduit57(SArbre* tete, SArbre* autre, bool strict);

// Whether the determiners `detNoeud` of `noeud` and `detAutre` of `autre`
// express the same kind of quantity: both of traits 1080 or 1064, both of
// 1066 to 1072, both of trait 1233 or both of 1232; otherwise, when either
// group is not quantified (AutreClasse583OuFilsGauche197), whether the two
// determiners are of the same node category; true else. False for a null
// node.
bool DeterminantsDeMemeQuantite(SArbre* noeud, SArbre* autre, SArbre* detNoeud, SArbre* detAutre);
