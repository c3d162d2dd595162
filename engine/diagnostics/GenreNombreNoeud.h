#pragma once
// The gender and number with which other words agree with a node (the
// agreement gender and number of its head word, kept apart from the word's
// own morphology), settled on every node by the first tree walk before the
// agreement rules run, and the writer's settings applied to the personal
// pronouns «je», «tu», «nous» and «vous», whose gender (and, for «nous» and
// «vous», number) the text cannot show. The «-même(s)» forms that
// contradict the settings are corrected and explained.
//
// Gender codes: 1 masculine, 2 feminine, 3 both; number codes: 1 singular,
// 2 plural, 3 both. A null link, node or head word is left alone.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// Settles the agreement gender and number of the link's node from its
// determiner, its complements, its subject or its category. With `impose`
// the tree is written (the agreement values, and for a cardinal «un» its
// own number, for a node of category 276 its person) and the outputs are
// ignored; without it nothing of the tree changes and each output is
// written only when a rule gives it (else it keeps the caller's value).
// The rules' services answer the gender and number of a node
// (ServicesReglesPhrase::DonneGenreNombreNoeud) with it.
void EtablisGenreNombreNoeud(const typCadreNoeud* lien, bool impose, uint8_t* genre = nullptr,
                             uint8_t* nombre = nullptr);

// The settings genreJe, genreTu, genreVous and genreNous (2 feminine, 3
// masculine) and nombreVous (1 one person, 2 several) and nombreNous (1 one
// person, else several) on the pronoun of the link's node, or on the verb
// of an imperative that stands for it. A set gender or number marks the
// head word (indicator 4, 8).
void AppliqueReglageGenreJe(const typCadreNoeud* lien);
void AppliqueReglageGenreTu(const typCadreNoeud* lien);
void AppliqueReglagesVous(const typCadreNoeud* lien);
void AppliqueReglagesNous(const typCadreNoeud* lien);
