/*
 * Builds the text of a dictionary export and writes it to one or two files. ExporteDico picks the
 * file names and encodings, EcrisFichierExport writes one file atomically, and DonneTexteExport
 * assembles its header and word lines. The first failed write stops the export and its message
 * number goes into the result.
 */
#include "dictionaries/personal/ExporteDico.h"

#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/ChampsMotDicoUsager.h"
#include "platform/sys/EcritureAtomique.h"

namespace {

// UTF-8.
constexpr const char* kEnteteUtf8[] = {
    "////Ce fichier est encodé en format UTF-8 (ne pas supprimer cette ligne de commentaire).",
    "////Ce fichier peut être importé dans votre dictionnaire personnel d'Elvorin (depuis Vantor v5) sur n'importe "
    "quelle plateforme."};
// Kept in UTF-8 like the other header; DonneTexteExport converts it when the file is written.
constexpr const char* kEnteteMac[] = {
    "////Ce fichier ne peut être importé dans votre dictionnaire personnel d'Elvorin sur Linux ou Windows.",
    "////Pour importer sur Linux ou Windows, veuillez utiliser le fichier dont le nom contient « _LinMacWin »."};
constexpr const char kColonnes[] =
    "/// MOT\tCATEGORIE\tMASC_SING ou MODÈLE\tMASC_PLUR\tFEM_SING\tFEM_PLUR\tATTRIBUTS\tDEFINITION";
constexpr const char kBom[] = "\xEF\xBB\xBF";

std::string Convertis(const std::string& texte, UniChaine::eCodage depuis, UniChaine::eCodage vers)
{
    // The std::string copies the text before the temporary UniChaine is destroyed.
    return std::string(UniChaine(texte, depuis).PreteCString(vers));
}

int MessageEchec(const plat::EchecEcriture& echec)
{
    switch (echec.etape) {
        case plat::EchecEcriture::Etape::Ecriture:
        case plat::EchecEcriture::Etape::Synchronisation: return 37;
        default: return 34;
    }
}

}  // namespace

// "mots.txt" gives "mots_LinMacWin.txt". A name without a dot, or whose only dot comes first, gets
// the suffix and a final dot at its end: ".txt" gives ".txt_LinMacWin.".
std::string NomFichierToutesPlateformes(const std::string& nom)
{
    const std::size_t point = nom.rfind('.');
    if (point == std::string::npos || point == 0) return nom + "_LinMacWin.";
    return nom.substr(0, point) + "_LinMacWin" + nom.substr(point);
}

std::string DonneTexteExport(const std::vector<MotExporte>& mots, UniChaine::eCodage codage)
{
    const bool utf8 = codage == UniChaine::kCodageUTF8;
    std::string texte = utf8 ? kBom : "";
    for (const char* ligne : utf8 ? kEnteteUtf8 : kEnteteMac)
        texte += (utf8 ? std::string(ligne) : Convertis(ligne, UniChaine::kCodageUTF8, codage)) + '\r';
    texte += (utf8 ? std::string(kColonnes) : Convertis(kColonnes, UniChaine::kCodageUTF8, codage)) + '\r';
    for (const MotExporte& m : mots) {
        // An entry without a record is skipped and leaves no blank line.
        if (m.mot == nullptr) continue;
        const std::string ligne = champsmotdicousager::DonneLigneExport(*m.mot, m.definition);
        // DonneLigneExport answers in Mac Roman, so only the UTF-8 file needs a conversion here.
        texte += (utf8 ? Convertis(ligne, UniChaine::kCodageMacRoman, UniChaine::kCodageUTF8) : ligne) + '\r';
    }
    return texte;
}

int EcrisFichierExport(const std::string& chemin, const std::vector<MotExporte>& mots, UniChaine::eCodage codage)
{
    plat::EchecEcriture echec;
    return plat::EcrisFichierAtomique(chemin, DonneTexteExport(mots, codage), &echec) ? 0 : MessageEchec(echec);
}

ResultatExportDico ExporteDico(const std::string& dossier, const std::string& nom, UniChaine::eCodage codage,
                               const std::vector<MotExporte>& mots)
{
    ResultatExportDico resultat;
    if (mots.empty()) return resultat;
    const std::string base = dossier.empty() || dossier.back() == '/' ? dossier : dossier + '/';
    const auto ecris = [&](const std::string& chemin, UniChaine::eCodage c) {
        resultat.message = EcrisFichierExport(chemin, mots, c);
        if (resultat.message != 0) return false;
        resultat.chemins.push_back(chemin);
        return true;
    };
    // A UTF-8 request writes two files, the suffixed one first. If that fails, the Mac Roman file
    // is not tried; if only the second fails, `chemins` still lists the first while `ecrit` is
    // false.
    if (codage == UniChaine::kCodageUTF8 && !ecris(base + NomFichierToutesPlateformes(nom), UniChaine::kCodageUTF8))
        return resultat;
    resultat.ecrit = ecris(base + nom, UniChaine::kCodageMacRoman);
    return resultat;
}
