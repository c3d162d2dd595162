#pragma once
// The comments of the spreadsheet's sheet: their texts read in one request
// (the list kept), one comment's text written, one comment shown or hidden
// (through the object model, or through the add-in's macros in the macro
// generation).
#include <string>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/office/RefExcel.h"

class CommentairesExcel {
public:
    // Every comment's text of the sheet ('smXL'/'XCmT' of every 'X229');
    // errors leave no texts.
    void Lis(const RefExcel& feuille);
    // The number of texts read; 0 on error.
    long Compte() const;
    // Text n (from 1), Mac Roman; true when not empty.
    bool LisTexte(long n, std::string& texte) const;
    // Writes comment n's text; `texte` becomes the text the program
    // answers. False on error.
    bool EcrisTexte(long n, std::string& texte) const;
    // Shows or hides comment n (not waiting); errors escape.
    void Montre(long n) const;
    void Cache(long n) const;

private:
    AEDesc Commentaire(long n) const;

    const AEDesc* maCible = nullptr;
    AEDesc mesTextes;
    AEDesc maFeuille;
};
