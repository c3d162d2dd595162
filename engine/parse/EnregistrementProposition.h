#pragma once
// The clause record of a node: whether the clause it stands in is a
// subordinate clause and whether it is a relative clause, as the anaphora
// scoring reads them.

class SArbre;

struct EnregistrementProposition {
    bool subordonnee = false;
    bool relative = false;
};

// The parse keeps no clause record on its nodes yet, so both flags answer
// clear: the adjustments that read them leave the scores as they are
// rather than guess a clause kind.
inline EnregistrementProposition DonneEnregistrementProposition(const SArbre* /*noeud*/)
{
    return {};
}
