#pragma once
// A storage-layer file that writes Mac Roman text converted to an encoding of
// its own: the personal dictionary's export and the lexicon entries written
// as text.

#include "base/text/UniChaine.h"
#include "engine/lexicon/Fichier.h"

class FichierMultiOS : public Fichier {
public:
    explicit FichierMultiOS(UniChaine::eCodage codage = UniChaine::kCodageMacRoman) : monCodageTexte(codage) {}
    ~FichierMultiOS() override = default;

    void MetsCodageTexte(UniChaine::eCodage codage) { monCodageTexte = codage; }
    UniChaine::eCodage DonneCodageTexte() const { return monCodageTexte; }

    // Converts the NUL-terminated Mac Roman text to the file's encoding and
    // writes the bytes, without terminator, at the file position.
    FichierMultiOS& EcrisTexte(const char* texteMacRoman);
    // The same for one Mac Roman character (the low byte of c).
    FichierMultiOS& EcrisCaractere(int c);

private:
    int monDrapeauMultiOS = 1;
    UniChaine::eCodage monCodageTexte;
};
