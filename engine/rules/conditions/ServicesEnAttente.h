#pragma once
// The tests of the rule base that the detached-epithet, epithet and
// modifier conditions call and that are not built in this tree yet, under
// the names and arguments those conditions use. Each answers as a test that
// lacks its data: false, so that the condition built on it stays silent
// (a detached epithet is not possible, no attachment is particular, no
// subject is admitted before its verb, no modifier is blocked). A test built
// later takes the place of its line here, and its callers drop the
// namespace.

#include "engine/parse/SArbre.h"

namespace en_attente {

// Whether the node may stand as a detached epithet (strict: of a clause).
inline bool EpitheteDetacheePossible(SArbre*, bool)
{
    return false;
}
// Whether the pair makes one of the particular attachments that block a
// detached epithet.
inline bool EstAttachementParticulier(SArbre*, SArbre*)
{
    return false;
}
// Whether the other node may stand as a detached epithet before the head.
inline bool PeutEtreEpitheteDetacheeAvant(SArbre*, SArbre*)
{
    return false;
}
// The agreement and placement test of a subject before its verb.
inline bool VerifieSujetDevantVerbe(SArbre*, SArbre*, bool)
{
    return false;
}
// Lexeme 206, a pronoun 148 or a determiner of trait 1066 at the node's end.
inline bool NoyauDeterminantOuLexie206(SArbre*)
{
    return false;
}
// The fixed test on the head's child for the other node.
inline bool ModifieurBloqueParFils(SArbre*, SArbre*, bool)
{
    return false;
}

}  // namespace en_attente
