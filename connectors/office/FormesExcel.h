#pragma once
// The spreadsheet's sheet as the container of its shapes ('pShp' by
// index): their count, one shape designated, its text rewritten, and its
// visibility set.
#include <string>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/office/RefExcel.h"

class FormesExcel {
public:
    // The sheet whose shapes these are.
    void Prepare(const RefExcel& feuille);
    // The number of shapes, at most kFormesMax (a larger count answered is
    // taken as that, so that a wrong answer cannot hold the agent in
    // billions of requests); 0 on error.
    static constexpr long kFormesMax = 32767;
    long Compte() const;
    // Shape n (from 1).
    void DesigneForme(long n, RefExcel& forme) const;
    // Shape n's text read again, bytes [debut, fin) replaced by `texte`,
    // and the whole text written back (not waiting); false on error or
    // when the range lies outside the text read.
    bool EcrisTexteForme(long n, int debut, int fin, const std::string& texte) const;
    // Shape n scrolled into view and made visible (not waiting); errors
    // ignored.
    void MontreForme(long n) const;
    // Shape n hidden (not waiting), in the object-model generation only;
    // errors escape.
    void CacheForme(long n) const;

private:
    const AEDesc* maCible = nullptr;
    AEDesc maFeuille;
};
