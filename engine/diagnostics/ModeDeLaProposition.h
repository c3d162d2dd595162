#pragma once
// The mood of a clause verb once the sentence is parsed: the dispatcher that
// recognises the kind of clause from the node category and the link's
// function and either raises a mood remark itself or hands the clause to
// its check (main clause, conjunction, «si», incise, adjective, relative),
// the «si» clause check, and the future of «je» before a verbal complement.
// Null links and nodes end every check quietly.

#include <cstdint>

class SArbre;
struct typLien;

// The clause verb of the link's node, under the walk's pass flag.
void VerifieModeDeLaProposition(const typLien* lien, bool drapeauPasse);
// Whether the clause is a «si» clause (or a coordination of clauses) whose
// mood the «si» check settles; `verbe` is its verbal node, `introducteur`
// its introducer (left child of function 95), `code` the clause code.
bool PropositionEnSiAVerifier(const typLien* lien, SArbre* verbe, SArbre* introducteur, uint16_t code);
// The «si» clause: the imparfait for a conditional, the present or
// imparfait for a future, else the indicative.
void VerifieModeApresSi(SArbre* noeud, SArbre* verbe, SArbre* introducteur, uint16_t fonction, SArbre* parent);
// The future of «je» before a verbal complement: a remark on the node.
void VerifieConditionnelPremierePersonne(SArbre* noeud);
// The clause code: the node category, or the secondary category of a node
// of category 322.
uint16_t DonneCodeProposition(SArbre* noeud);
