#pragma once
// The verb form that the word right before a verb requires, where the
// lexical stage sees it: after a finite form of «avoir», the past
// participle («j’ai terminer» → «terminé», «vous avez envoyez» →
// «envoyé»); after the prepositions «à»,
// «de», «pour», «sans», «par» and the verbs «pouvoir», «devoir»,
// «vouloir», «savoir», «falloir», «aller», the infinitive for a form that
// sounds like it: in «-ez» («vous devez envoyez» → «envoyer»), in «-it» or
// «-is» («nous allons partit» → «partir»), the participle in «-é» of a verb
// in «-er» («elle veut mangé» → «manger»). Only object pronouns, «en»,
// «y», «ne» and the negative adverbs («pas», «jamais») may stand between,
// and after «avoir» another adverb too («j’ai bien terminer», but «il a
// beau essayer»). A form in «-é» keeps its reading where correct French puts a participle
// or an adjective there: after «de» following a pronoun, a quantity or a
// word that also reads as a noun («rien de changé», «le style de
// souligné»), as a bound of «de … à …» or a setting's value after «à»
// («passe de masqué à affiché», «réglé à activé»), after the degree
// adverb «plus» («de plus en plus compliqué»), right after a word that
// also reads as an article («de l’usé»), after a preposition with a word
// between («pour vous adapté», «à jamais effacé»), and as the attribute of
// an object pronoun before the verb («si vous le voulez activé»). After a
// preposition, a form in «-é» that also reads as an adjective, and after
// «de» following a word that is no verb («afin de», «possible de»), is the
// infinitive only where a determiner follows it («pour vérifié ce
// fichier»); a form that also reads as a noun, only right after «pour»,
// «sans», or «de» following no noun, before a determiner that starts no
// superlative («pour envoyé des messages», but «l’étude de marché la plus
// récente»). Right after «avoir» and its subject pronoun at a clause's
// start, an imperfect gets the participle the lexicon conjugates («il a
// mangeait» → «mangé»; «ce qu’il a valait cher» says nothing). A
// participle in «-é» that the confusable forms' pass gave no infinitive
// (the verbs whose participle does not agree: «il peut semblé») gets it
// here. Right after the subject «vous» that opens its clause (at the
// sentence's start, after a punctuation sign, a coordinating conjunction,
// «si», «quand», «lorsque», «puisque»), an infinitive in «-er» is the
// writer's «-ez» form («Vous cliquer sur le bouton.» → «cliquez»); after a
// verb, a preposition or «comment», «vous» is its object.
// The confusable forms' pass (FormesVerbalesConfondues.h) has added, next
// to the written reading, the variant of the other form with its
// detection (here, the infinitive or the participle of a form in «-ez»
// where it has not);
// when the word before requires that form, the readings of the token as
// written are set aside so that the analysis, complete or in pieces, takes
// the variant.

class Analex;

// Runs over the analyser's token range once the variants are added.
void RetientFormesGouvernees(Analex& analex);
