#pragma once
// The gender and number of an adjective right after its noun, where the
// lexical stage sees the whole group «déterminant nom adjectif»: «des
// chemins relatif» → «relatifs», «une représentation abstrait» →
// «abstraite», «un tube nommés» → «nommé». The analysis checks this
// agreement where it attaches the epithet; an epithet that disagrees is
// what keeps it from attaching, and the partial analysis then leaves it
// alone.
//
// Acts on a word whose readings as written are adjectives (or past
// participles of one verb other than «être» and «avoir», no finite form),
// and nouns, which the lexicon gives many adjectives («relatif»,
// «physique»), all of one number, the adjectives of one gender where they
// tell one, right after a common noun of one number (its other readings,
// verbs, are left to its determiner) after a determiner whose every
// reading admits the noun's number: the adjective disagrees with the
// noun in number, or in gender where both tell one. Left alone, as the
// group may be no group of its own or the adjective may qualify another
// word: a noun group after a noun, an adjective, a participle or a name
// (the complement of a noun, «la liste des fichiers installée»: the
// adjective may qualify «liste»), after «de» («le contenu de la liste
// modifié»), after «et», «ou», «ni» (coordinated nouns, «un fichier et un
// dossier temporaires»); a word with no adjective or participle reading
// («des fichiers source»), or one that may stand in apposition or keeps
// its own number (a noun in «-eur», «les comptes utilisateur»; a
// compound with a hyphen, «un système multi-utilisateurs»); «seul» and
// «prêt», which may qualify the subject («il fait les choses seul»); a
// word with a capital; a locution ending at the noun («une fois
// terminé»).
//
// As the participle after «être» (AccordApresEtre.h), the adjective in
// the noun's gender and number is added as a variant with its detection,
// and the readings as written are set aside.

class Analex;

// Runs over the analyser's token range once the variants are added.
void RetientAccordEpitheteApresNom(Analex& analex);
