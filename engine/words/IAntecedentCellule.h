#pragma once
// An antecedent record kept by a sentence cell for the anaphora of later
// sentences. The records are defined by the parse layer; the cell only
// compares, re-homes and deletes them.

class Tas;

class IAntecedentCellule {
public:
    virtual ~IAntecedentCellule() = default;
    // Describes the same referent as the other record.
    virtual bool EstEgal(const IAntecedentCellule& autre) const = 0;
    // Moves what the record keeps of the sentence's pools into the cell's
    // pool, so that the record outlives the analysis of the sentence.
    virtual void CopieDansTas(Tas* tas) = 0;
};
