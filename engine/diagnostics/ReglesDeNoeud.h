#pragma once
// The node rules of the final walk: for each visited node the builders that
// explain it, in a fixed order (the order in which the node's detections
// reach its head word), and the few detections of the dispatcher itself.

class SArbre;
struct typLien;

// The node rules of the node of the link (drapeauPasse: the walk's pass
// flag). The determiner, introducer and parent are taken once at entry; a
// builder that replaces the node's head word changes what the later steps
// read of the node, never which nodes they are given. Nothing for a null
// link or node; exceptions from the builders are not caught.
void AppliqueReglesDeNoeud(SArbre* noeud, const typLien* lien, bool drapeauPasse);
// The runs of rules that each begin by asking the head word for one of a
// few lexemes are entered only when a head may be one of them, and three
// rules are entered only when a cheaper test that their first tests imply
// holds (true, the default); or every rule is entered and asks for itself
// (false). Both give the same detections and the same tree.
void MetsReglesDeNoeudParSeries(bool parSeries);
// «de» before an infinitive after an adjective of «être» (lexeme 185) that
// usually calls for «à»: the remark on the preposition.
void VerifiePrepositionDevantVerbeInfinitif(SArbre* noeud);
// A main-clause verb in the first or second person plural of the présent or
// the imparfait of the indicative whose two forms differ only by an «i»
// («croyons», «croyions»): the remark on the verb.
void VerifieImparfaitOuPresentEnI(const typLien* lien);
