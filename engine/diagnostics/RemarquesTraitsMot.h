#pragma once
// The usage remarks that a word's lexical traits carry, raised on the word
// with their explanations: improprieties, anglicisms and calques to replace,
// anglicisms of meaning, pleonasms, genders and numbers usual only in some
// senses, free usage notes, rare forms that may hide a typing error,
// regional (Quebec) and register uses, old and sensitive words. The tree walk
// that visits the word's node gives its link; `tout` (the window that
// explains a silenced word) signals every remark without asking whether the
// sentence around the word suits it (RemarqueDUsageEstASignalerSelon).
//
// The texts of the lexeme: the sense text and the replacement text of a
// usage trait (Mot::CopieTexteTrait: one text a trait, the sense for the
// sense-bound codes, the replacement for the others), the gloss of the
// word's sense (Mot::DonneQualificatifSens, "the definition" below), the
// free text of a remark trait (Mot::DonneRemarqueTrait, 256 bytes at most).
// An empty text counts as missing.

#include <cstdint>

class Mot;
struct typLien;

// Every remark of the word's traits, in a fixed order (a word may get
// several). A null word raises nothing.
void SignaleRemarquesDUsageMot(Mot* mot, const typLien* lien, bool tout);

// The remark of one sense-bound code with its sense text ("Au sens de ..."),
// or, without one, the word and its definition; `suppression` set: nothing.
void SignaleRemarqueDeSens(Mot* mot, uint16_t code, bool suppression, const typLien* lien, bool tout);

// The remark of one register code (164 familiar, 165 formal, 166 very
// familiar); with `avecAutres`, 164 is raised as 141 and 165 as 143, and
// 166 is followed by the old-usage remark. True when a remark was raised.
bool SignaleRemarqueDeRegistre(Mot* mot, uint16_t code, bool avecAutres, const typLien* lien, bool tout);

// The word of the link's node is known lexeme 830 and its right child of
// function 85 passes the rules' EstNomSemantique1511AvecEpithete.
bool EstLexie830AvecNomSemantique1511(const typLien* lien);

// An anglicism whose variant form the word itself gives. The compiled
// lexicon gives no such form: false.
bool EstAnglicismeAvecVariante(const Mot* mot);
