#pragma once
// The word after a verb that lets the verb stand without a subject before
// it, installed by the rule base as AdmissionsEnAttente::motAdmetSujetNonExprime.

class Mot;

// The subject pronoun put after its verb: the callers know «vous» (lexeme
// 366) and «il» (lexeme 200); the other personal subject pronouns (word
// category 113: «je», «tu», «elle», «nous», «ils», «elles», «on») and the
// subject «ce» (122, «est-ce») stand there the same way («Viendrez-vous»,
// «Pars-tu», «Est-ce»). Any other word is refused: a noun or an object
// pronoun after the verb («Prends-le») is no subject.
bool MotEstSujetInverse(const Mot* mot);
