#pragma once
// The noun group a verb sets out before a subject that opens with «de»,
// glued to it: the parse may read a noun's complement as a partitive or
// indefinite subject and the noun as an element in relief («La gestion de
// paquets est simple.»: «la gestion» set out, «de paquets» the subject),
// while the same reading is right after a time expression («Chaque jour de
// nouveaux paquets arrivent.»). The agreement rules of the subject and of
// its attribute ask here which of the two groups may be the subject.

class SArbre;

// The element in relief (function 129, the verb V's left child or its
// verbal node N's) that ends at the very token where the subject S starts,
// or where only complements introduced by a preposition lie between them
// («Les fichiers à l’intérieur de dossier ne sont pas visibles.»), S
// opening with a bare «de» or «d’», or with «du» or «des» (the written
// form decides: the determiner «de» of a plural noun reads under the
// indefinite article's lexeme, the preposition under its own); null
// otherwise, and with a comma or any other word between the two.
SArbre* GroupeEnReliefColleAuSujetEnDe(SArbre* v, SArbre* n, SArbre* s);

// The attribute of V (function 45) agrees in gender and in number with
// the group in relief R and not with the subject S: the agreement the
// writer made names R as the subject («La liste de paquets sont longue.»:
// «longue» goes with «liste», not with «paquets»). False without an
// attribute, or when the attribute agrees with S too or with neither.
bool AttributDesigneLeGroupeEnRelief(SArbre* v, SArbre* r, SArbre* s);

// A subject that a determiner opens right after «tout», «toute», «tous» or
// «toutes» read as a pronoun of the same number, right after a verb
// («Apprendre à utiliser toutes ses possibilités n’est pas facile.»): the
// word is the predeterminer of that noun group, which the parse has set
// apart from it as the subject while the whole group is the verb's object.
// The agreement rules of the subject and of its attribute say nothing on
// such a subject; a subject that «tout» itself opens, or that follows a
// «tout» after no verb, is left to their other steps.
bool SujetApresToutDetache(SArbre* s);
