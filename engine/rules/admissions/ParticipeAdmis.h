#pragma once
// The participle admission the rule base installs for the rule conditions
// (InstalleEstVerbeParticipeAdmis): whether a verb node stands as the verb
// its own category asks for.

class SArbre;

// A verb node is admitted unless its reading cannot head what its node
// stands for:
// - a coordination: admitted when each of its conjuncts is (a verb after a
//   comma joins a clause only if that clause is one);
// - no head word: refused (nothing to admit);
// - a head word that is neither a verb nor a participle: admitted (the
//   participle admission has nothing to refuse in it);
// - a verb whose readings kept no mood (every mood dropped by the agreement
//   or by the subject): refused;
// - a relative clause of «être» (node categories 489 to 493) whose «que»
//   is the attribute of its subject, right before a participle: refused,
//   «être» is the participle's auxiliary and «que» a conjunction («chaque
//   fois qu’un utilisateur est ajouté»);
// - a compound form (a participle with its auxiliary, «a écrites», «s’est
//   souvenue»): admitted, its moods are its auxiliary's;
// - a participle standing alone is a participial group, not a clause: it is
//   refused where its node stands for a clause's verb (node category 151)
//   or where it took a subject without the auxiliary that
//   would make it a tense («que je cueillies»), admitted otherwise;
// - any other verb reading (finite or infinitive): admitted.
bool AdmetVerbeParticipeSelonCategorie(SArbre* noeud);
