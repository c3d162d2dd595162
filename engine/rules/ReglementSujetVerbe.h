#pragma once
// The settlement of number and person between a verb and a subject of
// known lexeme 200 («il») or a third-person pronoun that is not masculine
// only, choosing the side to correct: the verb, or the subject (made plural
// or singular); and the singular of the verb, and of its logical subject,
// in an impersonal construction.
//
// The anaphora pass asks the settlement, with correction switched off,
// whether a subject and its verb disagree: InstalleAccordSujetVerbeFautif
// installs that answer among the agreement rules' tests
// (ServicesReglesAccord::accordSujetVerbeFautif).

class SArbre;
struct typCadreNoeud;

// S the subject, V the verb node, N its verbal node; `strict` the calling
// rule's pass flag (the anaphora pass gives true). `manque` is set when the
// verb has no form for the person and number the subject requires;
// `desaccord` (a local flag when null) is set, without correction, in the
// cases where the verb would be corrected. Without `applique` nothing is
// changed and nothing raised: only the two flags move. The link is not
// read. In the engine framework the words carry no anaphora record: the
// branches that read one are not taken.
void AccordeSujetEtVerbe(SArbre* s, const typCadreNoeud* lien, SArbre* v, SArbre* n, bool strict, bool& manque,
                         bool applique, bool* desaccord);
// The logical subject S and the verbal node N of an impersonal construction.
void VerifieAccordSujetImpersonnel(SArbre* s, SArbre* n);

// The answer of the anaphora pass: the settlement without correction finds
// the verb to correct or lacking the form.
bool AccordSujetVerbeEstFautif(SArbre* sujet, SArbre* verbe);
// Installs it among the agreement rules' tests, the others kept as they
// are.
void InstalleAccordSujetVerbeFautif();
