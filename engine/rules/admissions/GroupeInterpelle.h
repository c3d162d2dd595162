#pragma once
// The noun group that reads as the person spoken to by its determiner,
// installed by the rule base as
// AdmissionsEnAttente::admetApostropheSelonDeterminant.

class SArbre;

// A noun group read as the person addressed, by its determiner. Its head
// word is a common noun (word category 45) or a proper noun (68). With a
// determiner, only a possessive of the first person (trait 1072, the
// lexemes «mon» and «notre») makes it one: «Mes amis, venez», «Mon cher Paul»; an
// article, a demonstrative or another possessive («Le chat, viens», «Ses
// amis, venez») is refused. Without a determiner, a proper noun or a noun
// of a person (sense 1645) is one when the other node speaks to the second
// person: no verb («Merci, Paul»), or a verb in the imperative or with the
// second person among its persons («Viens, Paul»; «Paul, tu viens»). A bare
// noun beside a verb of the first or third person is refused: «Paul, je le
// connais» puts Paul in relief, it does not call him.
bool GroupeInterpelleSelonDeterminant(SArbre* noeud, SArbre* autre);
