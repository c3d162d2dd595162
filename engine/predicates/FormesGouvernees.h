#pragma once
// The verb form that the word right before a verb requires, where the
// lexical stage sees it: after a finite form of «avoir», the past
// participle («j’ai terminer» → «terminé»); after the prepositions «à»,
// «de», «pour», «sans», «par» and the verbs «pouvoir», «devoir»,
// «vouloir», «savoir», «falloir», «aller», the infinitive for a form that
// sounds like it: in «-ez» («vous devez envoyez» → «envoyer»), in «-it» or
// «-is» («nous allons partit» → «partir»). Only object pronouns, «en»,
// «y», «ne» and the negative adverbs («pas», «jamais») may stand between.
// The confusable forms' pass (FormesVerbalesConfondues.h) has added, next
// to the written reading, the variant of the other form with its
// detection (here, the infinitive of a form in «-ez» where it has not);
// when the word before requires that form, the readings of the token as
// written are set aside so that the analysis, complete or in pieces, takes
// the variant.

class Analex;

// Runs over the analyser's token range once the variants are added.
void RetientFormesGouvernees(Analex& analex);
