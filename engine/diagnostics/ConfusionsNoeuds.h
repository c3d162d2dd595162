#pragma once
// The words taken for others that the parse betrays («compoter» for
// «comporter», «prit» for «prie», «ouvrer» for «ouvrir», «conter» for
// «compter», «moi» for «mois», «au ban» and «au banc», «en parti» for «en
// partie») and the misuses of set expressions («venir de» + infinitive,
// «en suite», an expression with «faire» written in one word, «aussitôt»
// for «aussi tôt», «au même temps», the formal «en», «au niveau de»,
// «point de vue» without its preposition), recognised on the nodes of the
// finished tree. Where the right word is certain, the builder first makes
// its reading the head word, so that the detection carries the correction
// (when the lexicon has no such reading the word stays and the detection
// is raised all the same). A null node or link makes every builder do
// nothing.

class SArbre;
struct typLien;

void VerifieConfusionCompoterComporter(SArbre* noeud);
// With the pass flag the «prit» of an object that is neither «prière» nor
// a person is left alone.
void VerifieConfusionPritPrie(SArbre* noeud, bool drapeauPasse);
void VerifieConfusionOuvrerOuvrir(SArbre* noeud);
void VerifieConfusionConterCompter(SArbre* noeud);
void VerifieConfusionMoiMois(SArbre* noeud);
void VerifieAuBanAuBanc(const typLien* lien);
// The record's node is `noeud`, `introducteur` its introducer and
// `gouverneur` the record's governor (each may be null).
void VerifieEnPartie(const typLien* lien, SArbre* noeud, SArbre* introducteur, SArbre* gouverneur);
void VerifieTempsDeVenirDe(SArbre* noeud);
void VerifieEnSuite(SArbre* noeud, SArbre* introducteur);
void VerifieFaireEnDeuxMots(SArbre* noeud);
void VerifieTotEnDeuxMots(const typLien* lien);
void VerifieEnMemeTemps(const typLien* lien);
// `determinant`: the node's determiner child.
void VerifieTournureEnSoutenue(SArbre* noeud, SArbre* introducteur, SArbre* determinant);
// For a head word of lexeme 867 («niveau») or 965 («point de vue»).
void VerifieAuNiveau(SArbre* noeud);
