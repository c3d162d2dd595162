#pragma once
// The export of the personal dictionary's words to text files that another
// machine can import: one line per word (DonneLigneExport), every line ended
// by CR, after two comment lines and the column header. With UTF-8 asked
// two files are written: «NOM_LinMacWin.EXT» (the name's extension after
// the suffix, "." and nothing when it had none) in UTF-8 with its byte-order
// mark, readable on every system, and «NOM.EXT» in Mac Roman; with any other
// encoding only the Mac Roman one. Each file is written whole under a
// temporary name of its folder and renamed over the name (an existing file
// of that name is replaced): a failed export leaves no partial file.
//
// The words are Mac Roman records with their definition (as the store gives
// it back, or empty), in the order they are to be written.

#include <string>
#include <vector>

#include "base/text/UniChaine.h"

struct MotDicoUsager;

struct MotExporte {
    const MotDicoUsager* mot = nullptr;
    std::string definition;  // Mac Roman
};

struct ResultatExportDico {
    bool ecrit = false;
    // The alert of the failed step (34 creating the file, 37 writing it), 0
    // when none failed.
    int message = 0;
    // The paths written, the UTF-8 file first.
    std::vector<std::string> chemins;
};

// The name of the UTF-8 file beside `nom`.
std::string NomFichierToutesPlateformes(const std::string& nom);
// The bytes of one file: the header of the variant, the column header and
// the lines, converted from Mac Roman when the encoding is UTF-8.
std::string DonneTexteExport(const std::vector<MotExporte>& mots, UniChaine::eCodage codage);
// One export file written whole at `chemin` (the text of that encoding);
// 0, or the alert of the failed step (34 creating it, 37 writing it).
int EcrisFichierExport(const std::string& chemin, const std::vector<MotExporte>& mots, UniChaine::eCodage codage);
// Writes nothing for an empty list (ecrit false, message 0). `dossier` is a
// path; `nom` a file name in UTF-8.
ResultatExportDico ExporteDico(const std::string& dossier, const std::string& nom, UniChaine::eCodage codage,
                               const std::vector<MotExporte>& mots);
