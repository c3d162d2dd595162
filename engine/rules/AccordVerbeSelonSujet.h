#pragma once
// The agreement of a finite verb with its subject by the kind of subject:
// the subject rule (VerifieAccordSujet) has found the subject S of the link,
// its agreement source A (S, or a relative pronoun's antecedent) and the
// verbal node N that carries person, number and tense; each routine puts N
// in the person and number the subject asks for and reports the
// disagreement on it, or, when N has no such form, sets the caller's
// missing-form flag (the caller then raises the missing form itself).
// Persons are masks 1, 2, 4 (first, second, third), numbers 1 singular, 2
// plural, 3 both; the tense is SArbre::DonneTemps (1 present, 4 future, 8
// simple past). The penalty is the counter of the link's weighing
// (PonderationLienSujet.h), handed on as the extra byte of the reports.
// Nothing for a null node.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// A clause or infinitive subject A: the verb in the third person singular
// (or, for a coordination of clauses, the plural; for a coordination of
// infinitives, their number). Without such a form, the missing form is
// raised here (detection 68 with the given extra byte). `nombre` is not
// read.
void AccordeVerbeAvecSujetProposition(SArbre* a, SArbre* s, SArbre* n, uint16_t nombre, uint8_t extra);
// A subject that always takes the third person singular.
void AccordeVerbeTroisiemeSingulier(SArbre* s, SArbre* n, bool& manque);
// First- and second-person subjects.
void AccordeVerbeSujetPremierePersonne(SArbre* s, const typCadreNoeud* lien, SArbre* a, SArbre* n, bool& manque);
void AccordeVerbeSujetDeuxiemePersonne(SArbre* s, const typCadreNoeud* lien, SArbre* a, SArbre* n, bool& manque);
// A third-person subject A of the verb node V. With `discret` a plural
// subject leaves a plural verb of another person as it is.
void AccordeVerbeSujetTroisiemePersonne(SArbre* a, SArbre* v, SArbre* n, bool& manque, const typCadreNoeud* lien,
                                        int16_t& penalite, bool discret);
// A third-person subject S with its complement C introduced by «de»
// (ChercheComplementIntroduitParLexie642): the complement decides for the
// pronouns «nous» and «vous» of a matching verb, the subject otherwise.
// `force` is not read.
void AccordeVerbeSujetAvecComplement(SArbre* s, SArbre* a, SArbre* c, SArbre* v, SArbre* n, bool& manque,
                                     const typCadreNoeud* lien, int16_t& penalite, bool discret, bool force);

// The missing form on N: detection 68 quoting the verb's canonical form
// (the head word's own form for a word that is not a verb), with the extra
// byte given.
void SignaleFormeVerbaleAbsente(SArbre* n, uint8_t extra);
